/*
 * Checks how the root of a boring exchange document is read and written: which elements the
 * versions demand before the core, what a missing or empty title does, and where the core is
 * found. Each reading case builds a document text, passes it through TitleFrame::read into the
 * fixture's log and compares the result with the messages and warnings gathered meanwhile.
 * titleDocument leaves the DTD name and all root children to the case, while standardDocument
 * fills in an accepted header. The last test goes the other way and looks at the element order of
 * a written text.
 */
#include "exchange/bedtitleinfo.h"

#include "boringdata/boringlog.h"
#include "foundation/errors/errorlist.h"
#include "platform/messages.h"
#include "bedtestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// The one title group these cases fill in. The other groups may be absent: that brings warnings
// but does not stop the read.
const QString kBasics = QStringLiteral("<調査基本情報><調査名>調査</調査名><調査目的>01</調査目的><調査対象>01</調査対象>"
                                       "<ボーリング名>B</ボーリング名><ボーリング総数>1</ボーリング総数>"
                                       "<ボーリング連番>1</ボーリング連番></調査基本情報>");
const QString kCore = QStringLiteral("<コア情報/>");

QString title(const QString &children)
{
    return QStringLiteral("<標題情報>") + children + QStringLiteral("</標題情報>");
}

QString titleDocument(const QString &dtd, const QString &dtdVersion, const QString &rootChildren)
{
    // The DTD name and the version text are separate, so a case can pair "BED0201N.DTD" with
    // "2.01_200404". The three-argument arg substitutes in one pass, so a percent sign in
    // rootChildren is left alone.
    return QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE ボーリング情報 SYSTEM \"%1\">"
                          "<ボーリング情報 DTD_version=\"%2\">%3</ボーリング情報>")
        .arg(dtd, dtdVersion, rootChildren);
}

class TitleFrame : public testing::Test
{
protected:
    bool read(const QString &text)
    {
        // A fresh log for each read, so that no record of an earlier document is left in what a
        // test compares.
        mLog = TBoringLog();
        return readDocumentText(text, mLog);
    }

    TBoringLog mLog;
    platform::MessageRecorder mMessages;
    zandrel::TErrorCapture mErrors;
};

TEST_F(TitleFrame, FromVersion300TheRootBeginsWithBasicInformation)
{
    // The third argument replaces header and core together, so this root starts with the title.
    // The read stops there: the title's missing groups add no warnings.
    EXPECT_FALSE(read(standardDocument(300, {}, title(kBasics) + kCore)));
    EXPECT_EQ(mErrors.warnings(), QStringList({"基礎情報がありません"}));
    EXPECT_TRUE(read(standardDocument(300, {})));
    EXPECT_TRUE(mErrors.warnings().contains("岩石土区分がありません"));
}

TEST_F(TitleFrame, VersionsUpTo201DemandTheToolElements)
{
    const QString hammer = QStringLiteral("<ハンマー落下用具/>");
    const QString shortHammer = QStringLiteral("<ハンマ落下用具/>");
    const QString recorder = QStringLiteral("<N値記録用具/>");
    struct Case
    {
        const char *label;
        const char *dtd;
        const char *dtdVersion;
        QString tools;
        bool read;
        QString warning;
    };
    // Up to 2.01 either missing tool element fails the read; 2.01 also takes the short hammer
    // name, and 2.10 asks for neither.
    const Case cases[] = {
        {"200_without_recorder", "BED0200.DTD", "2.00", hammer, false, "標題情報でN値記録用具が存在しません"},
        {"201_without_hammer", "BED0201.DTD", "2.01", recorder, false, "標題情報でハンマー落下用具が存在しません"},
        {"201_with_the_short_name", "BED0201.DTD", "2.01", shortHammer + recorder, true, {}},
        {"110_with_both", "BED0110.DTD", "1.10", hammer + recorder, true, {}},
        {"210_without_either", "BED0210.DTD", "2.10", {}, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        zandrel::ClearErrors();
        const QString text =
            titleDocument(QString::fromUtf8(c.dtd), QString::fromUtf8(c.dtdVersion), title(kBasics + c.tools) + kCore);
        EXPECT_EQ(read(text), c.read);
        // Asks for membership, not equality, because a title of kBasics and tools may bring
        // warnings about its other groups as well.
        EXPECT_EQ(mErrors.warnings().contains(c.warning), !c.warning.isEmpty()) << mErrors.warnings().join(u',').toStdString();
    }
}

TEST_F(TitleFrame, ARigInAnAgricultureMinistryFileOfVersion2EndsTheTitle)
{
    const QString tools = QStringLiteral("<ハンマー落下用具><ハンマー落下用具_コード>1</ハンマー落下用具_コード></ハンマー落下用具>"
                                         "<N値記録用具><N値記録用具_コード>1</N値記録用具_コード></N値記録用具>"
                                         "<櫓種類港湾局指定コード>1</櫓種類港湾局指定コード>");
    // The same title is read twice and only the DTD name and version text differ. Here the rig
    // code brings a message, yet the read succeeds.
    EXPECT_TRUE(read(titleDocument("BED0201N.DTD", "2.01_200404", title(kBasics + tools) + kCore)));
    EXPECT_EQ(mMessages.messages(), QStringList({"読み込みしたバージョンにおいて櫓種類港湾局指定コードは定義されていません"}));
    EXPECT_EQ(mLog.version.agency, 3);
    mMessages.clear();
    EXPECT_TRUE(read(titleDocument("BED0201.DTD", "2.01", title(kBasics + tools) + kCore)));
    EXPECT_TRUE(mMessages.messages().isEmpty());
}

TEST_F(TitleFrame, MissingOrEmptyTitle)
{
    EXPECT_FALSE(read(titleDocument("BED0210.DTD", "2.10", kCore)));
    EXPECT_EQ(mErrors.warnings(), QStringList({"標題情報がありません"}));
    // An empty title, unlike a missing one, does not fail the read: one message, then a warning
    // for each absent group. The tool elements are not among them, as this is 2.10.
    EXPECT_TRUE(read(titleDocument("BED0210.DTD", "2.10", QStringLiteral("<標題情報/>") + kCore)));
    EXPECT_EQ(mMessages.messages(), QStringList({"標題情報中にデータが存在しません"}));
    EXPECT_EQ(mErrors.warnings(),
              QStringList({"調査基本情報がありません", "経度緯度情報がありません", "調査位置がありません", "発注機関がありません",
                           "調査期間がありません", "調査会社がありません", "ボーリング基本情報がありません", "試錐機がありません",
                           "エンジンがありません", "ポンプがありません", "土質岩種区分がありません"}));
}

// Comments and processing instructions between the root's elements are no elements.
TEST_F(TitleFrame, TheRootsChildrenAreTakenByElement)
{
    const QString plain = standardDocument(400, {});
    QString decorated = plain;
    decorated.replace(QStringLiteral("<基礎情報>"), QStringLiteral("<!-- 注記 --><?pi a?><基礎情報>"));
    decorated.replace(QStringLiteral("<標題情報>"), QStringLiteral("<?pi b?><標題情報>"));
    decorated.replace(QStringLiteral("<コア情報>"), QStringLiteral("<!-- 注記 --><コア情報>"));
    ASSERT_TRUE(read(plain));
    // Dumped before the second read, which replaces mLog.
    const QString expected = dumpBoringLog(mLog);
    ASSERT_TRUE(read(decorated));
    EXPECT_EQ(dumpBoringLog(mLog), expected);
    EXPECT_EQ(mErrors.warnings(), QStringList({"工学的地質区分名現場土質名がありません"}));
}

// The core element is the first "コア情報" after the title, whatever stands between them.
TEST_F(TitleFrame, TheCoreIsTheFirstCoreElementAfterTheTitle)
{
    const QString layer = QStringLiteral("<岩石土区分><岩石土区分_下端深度>1</岩石土区分_下端深度>"
                                         "<岩石土区分_岩石土名>砂</岩石土区分_岩石土名></岩石土区分>");
    // The unknown element stands between title and core; the single layer held afterwards shows
    // that the core behind it was found.
    ASSERT_TRUE(read(standardDocument(300, {}, minimalHeader(300) + QStringLiteral("<他/><コア情報>") + layer
                                                     + QStringLiteral("</コア情報>"))));
    EXPECT_EQ(mLog.data.rockSoils.size(), 1u);
}

TEST_F(TitleFrame, WritingPutsBasicInformationBeforeTheTitleFromVersion300)
{
    for (int version : {210, 300, 400}) {
        SCOPED_TRACE(version);
        zandrel::TBoringVersion written(version);
        const QString text = writtenText(mLog, written, false);
        // indexOf gives -1 for an absent element, so at 2.10 the first order check still holds,
        // and it also proves that the title was written.
        const qsizetype basic = text.indexOf(u"<基礎情報>");
        const qsizetype title = text.indexOf(u"<標題情報>");
        // Searched without the closing bracket, so that an empty core written as a single tag is
        // found too.
        const qsizetype core = text.indexOf(u"<コア情報");
        EXPECT_EQ(basic >= 0, version >= 300);
        EXPECT_LT(basic, title);
        EXPECT_LT(title, core);
    }
}

} // namespace
