#include "exchange/surveyposition.h"

#include "titlegrouptest.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;
using zandrel::NoValueInt;

class SurveyPosition : public TitleGroupTest
{
};

TEST_F(SurveyPosition, ReadCodesStayAsRead)
{
    ASSERT_TRUE(readGroup(ReadSurveyPosition, QStringLiteral("<調査位置><コード3次>7</コード3次><調査位置住所>東京都</調査位置住所>"
                                                            "<コード1次>537</コード1次><コード2次>x</コード2次></調査位置>")));
    EXPECT_EQ(header.address, "東京都");
    EXPECT_EQ(header.meshCode1, 537);
    EXPECT_EQ(header.meshCode2, NoValueInt);
    EXPECT_EQ(header.meshCode3, 7);
    // The codes are written in their pattern; a text that is no code goes out as the file gave it.
    EXPECT_EQ(writtenChildren(WriteSurveyPosition),
              QStringList({"調査位置住所=東京都", "コード1次=0537", "コード2次=x", "コード3次=07"}));
    EXPECT_EQ(header.meshCode1, 537);
    EXPECT_EQ(header.meshCode3, 7);
}

// The codes are the survey's data: a write neither fills an empty one from the coordinates nor replaces a stated
// one that the coordinates would give otherwise, in either form.
TEST_F(SurveyPosition, WritesTheCodesAsTheyStand)
{
    header.coordinates.front().latitude = coordinateOf("35", "40", "52");
    header.coordinates.front().longitude = coordinateOf("139", "46", "1");
    for (const bool extendedForm : {false, true}) {
        SCOPED_TRACE(extendedForm);
        setVersion(400, 2, extendedForm);
        header.meshCode1 = header.meshCode2 = header.meshCode3 = NoValueInt;
        EXPECT_EQ(writtenChildren(WriteSurveyPosition), QStringList({"調査位置住所=", "コード1次=", "コード2次=", "コード3次="}));
        EXPECT_EQ(header.meshCode1, NoValueInt);
        header.meshCode1 = 5235;
        header.meshCode2 = 36;
        EXPECT_EQ(writtenChildren(WriteSurveyPosition),
                  QStringList({"調査位置住所=", "コード1次=5235", "コード2次=36", "コード3次="}));
        EXPECT_EQ(header.meshCode1, 5235);
    }
}

TEST_F(SurveyPosition, AMissingChildEndsTheGroup)
{
    header.meshCode3 = 5;
    EXPECT_FALSE(readGroup(ReadSurveyPosition, QStringLiteral("<調査位置><調査位置住所>A</調査位置住所><コード1次>5339</コード1次>"
                                                             "<コード3次>11</コード3次></調査位置>")));
    EXPECT_EQ(header.meshCode1, 5339);
    EXPECT_EQ(header.meshCode3, 5);
    EXPECT_FALSE(readGroup(ReadSurveyPosition, {}));
    EXPECT_EQ(errors.warnings(), QStringList({"調査位置がありません"}));
}

// The agriculture ministry's 2.00 and 2.01 name the children their own way; its later files (and a file that
// became agency 3 by its purpose code) use the common names.
TEST_F(SurveyPosition, TheOrderingAgencysNamesFollowAgencyAndVersion)
{
    struct Case
    {
        int version;
        int agency;
        QStringList written;
    };
    const Case cases[] = {
        {200, 3, {"発注者機関事務所名=事務所", "発注者機関コード=00001234"}},
        {201, 3, {"発注機関名称=事務所", "発注者機関コード=00001234"}},
        {210, 3, {"発注機関名称=事務所", "テクリスコード=00001234"}},
        {201, 2, {"発注機関名称=事務所", "テクリスコード=00001234"}},
        {110, 1, {"発注機関名称=事務所", "テクリスコード=00001234"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version * 10 + c.agency);
        setVersion(c.version, c.agency);
        header.ordererName = QStringLiteral("事務所");
        header.tecrisCode = zandrel::TInt(1234);
        const QStringList written = writtenChildren(WriteOrderingAgency);
        EXPECT_EQ(written, c.written);
        header = TBoringLogInfo();
        const QString name = written[0].section(u'=', 0, 0);
        const QString code = written[1].section(u'=', 0, 0);
        ASSERT_TRUE(readGroup(ReadOrderingAgency, QStringLiteral("<発注機関><%1>局</%1><%2>0042</%2></発注機関>").arg(name, code)));
        EXPECT_EQ(header.ordererName, "局");
        EXPECT_EQ(header.tecrisCode.value, 42);
    }
    header.tecrisCode = zandrel::TInt();
    EXPECT_EQ(writtenChildren(WriteOrderingAgency).last(), "テクリスコード=");
    setVersion(200, 3);
    EXPECT_FALSE(readGroup(ReadOrderingAgency, QStringLiteral("<発注機関><発注機関名称>局</発注機関名称>"
                                                             "<テクリスコード>1</テクリスコード></発注機関>")));
}

class SurveyPeriod : public TitleGroupTest
{
protected:
    QStringList written(const QString &start, const QString &end = QStringLiteral("2004-05-06"))
    {
        header.surveyStart = start;
        header.surveyEnd = end;
        return writtenChildren(WriteSurveyPeriod);
    }
};

// A plain calendar date is normalised in the standard form; any other text is the survey's data and is kept. The
// extended form, our own storage, carries every date as it stands.
TEST_F(SurveyPeriod, WritesBothDatesWhateverTheyHold)
{
    struct Case
    {
        const char *start;
        QString later;
        QStringList firstEdition;
    };
    const Case cases[] = {
        {"2003-4-1", "2003-04-01", {"2003", "4", "1"}},
        {"2003-04-01", "2003-04-01", {"2003", "4", "1"}},
        {"2003-12-31", "2003-12-31", {"2003", "12", "31"}},
        {"", "", {"", "", ""}},
        {"1978-03", "1978-03", {"1978", "03", ""}},
        {"0000-00-00", "0000-00-00", {"0000", "00", "00"}},
        {"2003-13-01", "2003-13-01", {"2003", "13", "01"}},
        {"2003-04-32", "2003-04-32", {"2003", "04", "32"}},
        {"2003/04/01", "2003/04/01", {"2003/04/01", "", ""}},
        {"H15-04-01", "H15-04-01", {"H15", "04", "01"}},
        {"2003-04-01-x", "2003-04-01-x", {"2003", "04", "01-x"}},
        {" 2003-4-1", "2003-04-01", {"2003", "4", "1"}},
        {"2003--01", "2003--01", {"2003", "", "01"}},
        {"-2003-04-01", "-2003-04-01", {"", "2003", "04-01"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        const QString start = QString::fromUtf8(c.start);
        setVersion(200, 2);
        EXPECT_EQ(written(start), QStringList({"調査期間_開始年月日=" + c.later, "調査期間_終了年月日=2004-05-06"}));
        setVersion(110, 1, true);
        EXPECT_EQ(written(start), QStringList({"調査期間_開始年月日=" + start, "調査期間_終了年月日=2004-05-06"}));
        setVersion(110, 1);
        EXPECT_EQ(written(start), QStringList({"調査期間_開始年=" + c.firstEdition[0], "調査期間_開始月=" + c.firstEdition[1],
                                               "調査期間_開始日=" + c.firstEdition[2], "調査期間_終了年=2004",
                                               "調査期間_終了月=5", "調査期間_終了日=6"}));
    }
}

// A date the file wrote otherwise than the writer would ("1996-1-10") goes out as the file wrote it in a write of
// the file's version while it is unedited; another version, or an edited date, gets the writer's own form.
TEST_F(SurveyPeriod, AFilesOwnDateTextComesBackInItsVersion)
{
    const QString later = QStringLiteral("<調査期間><調査期間_開始年月日>%1</調査期間_開始年月日>"
                                         "<調査期間_終了年月日>1996-02-03</調査期間_終了年月日></調査期間>");
    const QString firstEdition = QStringLiteral("<調査期間><調査期間_開始年>%1</調査期間_開始年><調査期間_開始月>%2</調査期間_開始月>"
                                                "<調査期間_開始日>%3</調査期間_開始日><調査期間_終了年>1996</調査期間_終了年>"
                                                "<調査期間_終了月>2</調査期間_終了月><調査期間_終了日>3</調査期間_終了日></調査期間>");
    const struct
    {
        const char *name;
        int version;
        QString period;
        const char *editedTo; // nullptr: unedited
        int writtenVersion;
        QStringList written; // the start's children
    } cases[] = {
        {"unpadded_same_version", 210, later.arg("1996-1-10"), nullptr, 210, {"調査期間_開始年月日=1996-1-10"}},
        {"unpadded_in_300", 300, later.arg("1996-1-10"), nullptr, 300, {"調査期間_開始年月日=1996-1-10"}},
        {"unpadded_to_400", 210, later.arg("1996-1-10"), nullptr, 400, {"調査期間_開始年月日=1996-01-10"}},
        {"unpadded_edited", 210, later.arg("1996-1-10"), "1996-1-11", 210, {"調査期間_開始年月日=1996-01-11"}},
        {"padded_stays", 400, later.arg("1996-01-10"), nullptr, 400, {"調査期間_開始年月日=1996-01-10"}},
        {"parts_padded_same_version", 110, firstEdition.arg("1996", "01", "09"), nullptr, 110,
         {"調査期間_開始年=1996", "調査期間_開始月=01", "調査期間_開始日=09"}},
        // Each part is an element of its own: the unedited month keeps its text.
        {"parts_padded_day_edited", 110, firstEdition.arg("1996", "01", "09"), "1996-1-8", 110,
         {"調査期間_開始年=1996", "調査期間_開始月=01", "調査期間_開始日=8"}},
        {"parts_to_210", 110, firstEdition.arg("1996", "01", "09"), nullptr, 210, {"調査期間_開始年月日=1996-01-09"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        header = TBoringLogInfo();
        setVersion(c.version, 2);
        ASSERT_TRUE(readGroup(ReadSurveyPeriod, c.period));
        if (c.editedTo)
            header.surveyStart = QString::fromUtf8(c.editedTo);
        // Through our own extended form first: it carries the date as held and the kept text.
        setVersion(c.version, 2, true);
        const QString stored = writtenText(WriteSurveyPeriod);
        const QString held = header.surveyStart;
        const zandrel::TKeptTexts kept = header.kept;
        header = TBoringLogInfo();
        ASSERT_TRUE(readGroup(ReadSurveyPeriod, stored));
        EXPECT_EQ(header.surveyStart, held);
        header.kept = kept; // the extension element carries it
        setVersion(c.writtenVersion, 2);
        const QStringList written = writtenChildren(WriteSurveyPeriod);
        EXPECT_EQ(written.mid(0, c.written.size()), c.written);
    }
}

// A date read is kept as its text exactly where the writer would give another text for it (the reader tells the
// usual form without making the writer's text).
TEST_F(SurveyPeriod, KeepsADateTextOnlyWhereTheWriterGivesAnother)
{
    const struct
    {
        const char *read;
        const char *written;
    } cases[] = {
        {"2003-04-01", "2003-04-01"}, {"2003-4-1", "2003-04-01"},   {"2003-04-1", "2003-04-01"},
        {"02003-04-01", "2003-04-01"}, {"2003 -04-01", "2003-04-01"}, {"2003-04- 1", "2003-04-01"},
        {"0-01-01", "0-01-01"},       {"00-01-01", "0-01-01"},       {"2003-13-01", "2003-13-01"},
        {"2003-00-01", "2003-00-01"}, {"2003-04-32", "2003-04-32"},   {"-5-01-01", "-5-01-01"},
        {"123456789-12-31", "123456789-12-31"}, {"1234567890-12-31", "1234567890-12-31"},
        {"2003-0４-01", "2003-0４-01"}, {"", ""}, {"2003/04/01", "2003/04/01"}, {"+2003-04-01", "2003-04-01"},
    };
    const QString key = QStringLiteral("調査期間_開始年月日");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.read);
        header = TBoringLogInfo();
        setVersion(400, 2);
        ASSERT_TRUE(readGroup(ReadSurveyPeriod, "<調査期間><調査期間_開始年月日>" + QString::fromUtf8(c.read)
                                                    + "</調査期間_開始年月日><調査期間_終了年月日>2004-05-06"
                                                      "</調査期間_終了年月日></調査期間>"));
        const bool writerGivesAnother = QString::fromUtf8(c.read) != QString::fromUtf8(c.written);
        EXPECT_EQ(header.kept.Find(key) != nullptr, writerGivesAnother);
        // Whatever was kept, a write in the version read gives the file's text back.
        EXPECT_EQ(written(header.surveyStart).value(0), "調査期間_開始年月日=" + QString::fromUtf8(c.read));
    }
}

TEST_F(SurveyPeriod, TheFirstEditionsDateIsJoinedFromItsParts)
{
    setVersion(110, 1);
    const QString period = QStringLiteral("<調査期間><調査期間_開始年>2003</調査期間_開始年><調査期間_開始月>4</調査期間_開始月>"
                                          "<調査期間_開始日>1</調査期間_開始日><調査期間_終了年>2003</調査期間_終了年>"
                                          "<調査期間_終了月>05</調査期間_終了月>%1</調査期間>");
    ASSERT_TRUE(readGroup(ReadSurveyPeriod, period.arg("<調査期間_終了日>2</調査期間_終了日>")));
    EXPECT_EQ(header.surveyStart, "2003-4-1");
    EXPECT_EQ(header.surveyEnd, "2003-05-2");
    header = TBoringLogInfo();
    EXPECT_FALSE(readGroup(ReadSurveyPeriod, period.arg("")));
    EXPECT_EQ(header.surveyStart, "2003-4-1");
    EXPECT_EQ(header.surveyEnd, "");
    // Empty parts at the end are no part of the date, and a write gives the parts back.
    header = TBoringLogInfo();
    ASSERT_TRUE(readGroup(ReadSurveyPeriod, period.arg("<調査期間_終了日/>").replace(QStringLiteral(">2003</調査期間_開始年"),
                                                                                  QStringLiteral("></調査期間_開始年"))));
    EXPECT_EQ(header.surveyStart, "-4-1");
    EXPECT_EQ(header.surveyEnd, "2003-05");
    const QString written = writtenText(WriteSurveyPeriod);
    EXPECT_TRUE(written.contains(QStringLiteral("<調査期間_終了月>05</調査期間_終了月>"))
                && written.contains(QStringLiteral("<調査期間_終了日 />")))
        << written.toStdString();
    // The standard 1.10 form knows no other children.
    EXPECT_FALSE(readGroup(ReadSurveyPeriod, QStringLiteral("<調査期間><調査期間_開始年月日>2003-04-01</調査期間_開始年月日>"
                                                           "<調査期間_終了年月日/></調査期間>")));
}

// A 1.10 extended document carries the later form as this program writes it, or the first edition's as a
// standard file stored in a container does.
TEST_F(SurveyPeriod, AnExtended110DocumentIsReadInEitherForm)
{
    setVersion(110, 1, true);
    header.surveyStart = QStringLiteral("2003-4-1");
    header.surveyEnd = QStringLiteral("1978-03");
    const QString written = writtenText(WriteSurveyPeriod);
    header = TBoringLogInfo();
    ASSERT_TRUE(readGroup(ReadSurveyPeriod, written));
    EXPECT_EQ(header.surveyStart, "2003-4-1");
    EXPECT_EQ(header.surveyEnd, "1978-03");
    ASSERT_TRUE(readGroup(ReadSurveyPeriod, QStringLiteral("<調査期間><調査期間_開始年>1998</調査期間_開始年><調査期間_開始月>2</調査期間_開始月>"
                                                          "<調査期間_開始日>3</調査期間_開始日><調査期間_終了年/><調査期間_終了月/>"
                                                          "<調査期間_終了日/></調査期間>")));
    EXPECT_EQ(header.surveyStart, "1998-2-3");
    EXPECT_EQ(header.surveyEnd, "") << "empty parts are an empty date";
}

TEST_F(SurveyPeriod, TheLaterFormKeepsTheTexts)
{
    setVersion(400, 2);
    EXPECT_FALSE(readGroup(ReadSurveyPeriod, QStringLiteral("<調査期間><調査期間_開始年月日>H15-04-01</調査期間_開始年月日></調査期間>")));
    EXPECT_EQ(header.surveyStart, "H15-04-01");
    ASSERT_TRUE(readGroup(ReadSurveyPeriod, QStringLiteral("<調査期間><調査期間_終了年月日>2001-03</調査期間_終了年月日>"
                                                          "<調査期間_開始年月日>0000-00-00</調査期間_開始年月日></調査期間>")));
    EXPECT_EQ(header.surveyStart, "0000-00-00");
    EXPECT_EQ(header.surveyEnd, "2001-03");
}

} // namespace
