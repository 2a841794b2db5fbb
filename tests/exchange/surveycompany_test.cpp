/*
 * These tests read and write the survey company group of a boring log's header, in the element
 * names of version 3.00 and of 4.00. Helpers build the XML text, readGroup passes it to
 * ReadSurveyCompany, and the results show up in the fixture's shared header and in the collected
 * warnings. The write test goes the other way, from header fields to a list of "name=value"
 * children. The version in force decides the names, so setVersion has to come before the read or
 * write it is meant for.
 */
#include "exchange/surveycompany.h"

#include "titlegrouptest.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

QString company(const QString &children)
{
    return QStringLiteral("<調査会社><調査会社_名称>地質社</調査会社_名称><調査会社_TEL>03-1234</調査会社_TEL>%1</調査会社>")
        .arg(children);
}

// The four persons, by the names of the editions up to 3.00 or of 4.00.
QString persons(bool fourHundred)
{
    const QString suffix = fourHundred ? QStringLiteral("_氏名") : QString();
    QString text;
    const std::pair<const char *, const char *> people[] = {
        {"主任技師", "甲"}, {"現場代理人", "乙"}, {"コア鑑定者", "丙"}, {"ボーリング責任者", "丁"}};
    // The suffix comes straight after the role: 主任技師 gives 調査会社_主任技師_氏名 for 4.00 and 調査会社_主任技師
    // with the empty suffix.
    for (const auto &[role, name] : people)
        text += QStringLiteral("<調査会社_%1%2>%3</調査会社_%1%2>").arg(QString::fromUtf8(role), suffix, QString::fromUtf8(name));
    return text;
}

class SurveyCompany : public TitleGroupTest
{
protected:
    QStringList names() const
    {
        return {header.chiefEngineer, header.siteAgent, header.coreExaminer, header.boringManager};
    }
    // The persons' numbers keep the order of names(); the delivery manager's name and number
    // follow as the last two entries.
    QStringList numbers() const
    {
        return {header.chiefEngineerNo, header.siteAgentNo, header.coreExaminerNo, header.boringManagerNo,
                header.deliveryManager, header.deliveryManagerNo};
    }
};

TEST_F(SurveyCompany, Version300ReadsNamesOnly)
{
    // A preset value shows that the read leaves the field alone: the 9 in the text must neither
    // replace it nor raise a warning.
    header.chiefEngineerNo = QStringLiteral("kept");
    setVersion(300, 1);
    ASSERT_TRUE(readGroup(ReadSurveyCompany, company(persons(false) + "<調査会社_主任技師_地質調査技士登録番号>9</調査会社_主任技師_地質調査技士登録番号>")));
    EXPECT_EQ(header.companyName, "地質社");
    EXPECT_EQ(header.companyTel, "03-1234");
    EXPECT_EQ(names(), QStringList({"甲", "乙", "丙", "丁"}));
    EXPECT_EQ(numbers(), QStringList({"kept", "", "", "", "", ""}));
    EXPECT_TRUE(errors.warnings().isEmpty());
}

TEST_F(SurveyCompany, Version400ReadsNamesAndNumbers)
{
    // Only one of the four persons has a number here. Unlike a missing name, a missing number does
    // not end the read; its field stays empty.
    const QString numbersText = QStringLiteral(
        "<調査会社_現場代理人_地質調査技士登録番号>12</調査会社_現場代理人_地質調査技士登録番号>"
        "<調査会社_電子納品管理者_氏名>戊</調査会社_電子納品管理者_氏名>"
        "<調査会社_電子納品管理者_地質情報管理士登録番号>34</調査会社_電子納品管理者_地質情報管理士登録番号>");
    ASSERT_TRUE(readGroup(ReadSurveyCompany, company(persons(true) + numbersText)));
    EXPECT_EQ(names(), QStringList({"甲", "乙", "丙", "丁"}));
    EXPECT_EQ(numbers(), QStringList({"", "12", "", "", "戊", "34"}));
}

// Four of the published 4.00 files carry the 3.00 names: the persons are kept, each with a warning.
TEST_F(SurveyCompany, APersonUnderTheOtherEditionsNameIsKeptWithAWarning)
{
    QString mixed = persons(true);
    mixed.replace(QStringLiteral("調査会社_主任技師_氏名"), QStringLiteral("調査会社_主任技師"));
    ASSERT_TRUE(readGroup(ReadSurveyCompany, company(mixed)));
    EXPECT_EQ(names(), QStringList({"甲", "乙", "丙", "丁"}));
    EXPECT_EQ(errors.warnings(), QStringList({"このバージョンにおいて調査会社_主任技師は定義されていません"}));

    // Without this reset, the names and the warning of the first read would mix with those checked
    // below.
    header = TBoringLogInfo();
    zandrel::ClearErrors();
    setVersion(300, 1);
    ASSERT_TRUE(readGroup(ReadSurveyCompany, company(persons(true))));
    EXPECT_EQ(names(), QStringList({"甲", "乙", "丙", "丁"}));
    EXPECT_EQ(errors.warnings().size(), 4);
    EXPECT_EQ(errors.warnings().last(), "このバージョンにおいて調査会社_ボーリング責任者_氏名は定義されていません");
}

TEST_F(SurveyCompany, AMissingChildEndsTheGroup)
{
    // Children are read in a fixed order up to the first missing one, so 丁 is in the text but
    // never replaces "old".
    header.boringManager = QStringLiteral("old");
    QString text = company(persons(true));
    text.remove(QStringLiteral("<調査会社_コア鑑定者_氏名>丙</調査会社_コア鑑定者_氏名>"));
    EXPECT_FALSE(readGroup(ReadSurveyCompany, text));
    EXPECT_EQ(names(), QStringList({"甲", "乙", "", "old"}));

    header = TBoringLogInfo();
    // The telephone is missing, so reading stops after the name and none of the persons is taken.
    EXPECT_FALSE(readGroup(ReadSurveyCompany, QStringLiteral("<調査会社><調査会社_名称>社</調査会社_名称>") + persons(true)
                                                   + QStringLiteral("</調査会社>")));
    EXPECT_EQ(header.companyName, "社");
    EXPECT_EQ(names(), QStringList({"", "", "", ""}));
    EXPECT_FALSE(readGroup(ReadSurveyCompany, QStringLiteral("<会社/>")));
    // Only the absent group warns; the missing telephone before it added nothing.
    EXPECT_EQ(errors.warnings(), QStringList({"調査会社がありません"}));
}

TEST_F(SurveyCompany, WritesTheChildrenOfTheVersion)
{
    header.companyName = QStringLiteral("社");
    header.chiefEngineer = QStringLiteral("甲");
    header.chiefEngineerNo = QStringLiteral("1");
    // The manager has a number but no name: 4.00 then writes the number alone, while the other
    // persons' empty children are still written.
    header.deliveryManagerNo = QStringLiteral("7");
    setVersion(300, 1);
    EXPECT_EQ(writtenChildren(WriteSurveyCompany),
              QStringList({"調査会社_名称=社", "調査会社_TEL=", "調査会社_主任技師=甲", "調査会社_現場代理人=",
                           "調査会社_コア鑑定者=", "調査会社_ボーリング責任者="}));
    setVersion(400, 2, true);
    EXPECT_EQ(writtenChildren(WriteSurveyCompany),
              QStringList({"調査会社_名称=社", "調査会社_TEL=", "調査会社_主任技師_氏名=甲",
                           "調査会社_主任技師_地質調査技士登録番号=1", "調査会社_現場代理人_氏名=",
                           "調査会社_現場代理人_地質調査技士登録番号=", "調査会社_コア鑑定者_氏名=",
                           "調査会社_コア鑑定者_地質調査技士登録番号=", "調査会社_ボーリング責任者_氏名=",
                           "調査会社_ボーリング責任者_地質調査技士登録番号=",
                           "調査会社_電子納品管理者_地質情報管理士登録番号=7"}));
}

} // namespace
