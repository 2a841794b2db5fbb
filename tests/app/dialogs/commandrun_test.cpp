/*
 * Runs ImportEachFile over seven paths and checks what it reports about each. The callback answers
 * for three made-up names by itself and gives the other paths to ImportBedFileIntoBoring, so real
 * reading faults and scripted outcomes meet in one run. Reasons travel through the error list: the
 * callback adds warnings and errors there, and the report must carry their texts. The broken files
 * have to be on disk before the import starts.
 */
#include "app/dialogs/commandrun.h"

#include "controlimage.h"
#include "document/bedimport.h"
#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "platform/messages.h"
#include "scripteddialogs.h"
#include "testenvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// An import of several files names each file that did not come in once, under the files not read with its reason,
// and gives a part of the report only to files that came in with something to say.
TEST(ImportEachFile, NamesEachFileNotReadOnceWithItsReason)
{
    const QString folder = grundora::test::testOutputDir(QStringLiteral("commandrun"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The text stops while the element is still open, and the expected reason names that element.
    const QString cut = folder + QStringLiteral("/cut.xml");
    ASSERT_TRUE(grundora::test::writeFile(cut, QStringLiteral("<?xml version=\"1.0\"?><ボーリング情報>").toUtf8()));
    const QString stray = folder + QStringLiteral("/stray.xml");
    // The opening tag takes 23 bytes: two brackets and seven characters of three bytes each. FF, a
    // byte that UTF-8 never uses, is therefore byte 24, the position the reason must give.
    ASSERT_TRUE(grundora::test::writeFile(stray, QStringLiteral("<ボーリング情報>").toUtf8() + "\xFF"
                                                     + QStringLiteral("</ボーリング情報>").toUtf8()));
    const QString cutCharacter = folder + QStringLiteral("/cutcharacter.xml");
    // Three bytes of byte order mark and 23 of the tag come first, so the unfinished character
    // starts at byte 27. E8 opens a three-byte character and AA continues it; its third byte is
    // absent.
    ASSERT_TRUE(grundora::test::writeFile(cutCharacter, "\xEF\xBB\xBF" + QStringLiteral("<ボーリング情報>").toUtf8()
                                                           + "\xE8\xAA"));
    const QString publicFile = grundora::test::publicDataDir(QStringLiteral("boring-xml"))
        + QStringLiteral("/BOREHOLE_SHIGA_201735400410-BED0009.xml");
    // Files that only this test's import knows: one refused without a message, one read with a warning.
    const QString silent = folder + QStringLiteral("/silent.xml");
    const QString warned = folder + QStringLiteral("/warned.xml");
    const QString lost = folder + QStringLiteral("/lost.xml");

    grundora::test::ScriptedDialogs dialogs;
    const platform::MessageRecorder messages;
    const TCommandReport report = ImportEachFile(dialogs, nullptr, {cut, publicFile, cutCharacter, stray, silent, warned, lost},
                                                 [&](const QString &path) {
        if (path == silent) {
            // The warning is added before the error, yet the expected line gives the error's text
            // first.
            zandrel::AddWarning(QStringLiteral("要素aの記録を読み飛ばしました"));
            zandrel::AddError(QStringLiteral("要素bを読み込めません"));
            return false;
        }
        if (path == warned) {
            zandrel::AddWarning(QStringLiteral("要素cの記録を読み飛ばしました"));
            return true;
        }
        // Refused with nothing in the error list, so the report has to supply a reason of its own.
        if (path == lost)
            return false;
        grundora::TBoring boring;
        return ImportBedFileIntoBoring(path, boring, QString(), QString());
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << "no box stops an import of several files";
    ASSERT_EQ(report.lists.size(), 1u);
    EXPECT_EQ(report.lists[0].title, QStringLiteral("読み込まなかったファイル"));
    // The lines follow the order of the paths passed in, with the two files that came in left out.
    EXPECT_EQ(report.lists[0].lines,
              QStringList({QStringLiteral("cut.xml: ファイルが途中で終わっています(ボーリング情報)"),
                           QStringLiteral("cutcharacter.xml: UTF-8の文字の途中でファイルが終わっています（27バイト目から）"),
                           QStringLiteral("stray.xml: UTF-8として読めないバイトがあります（24バイト目: FF）"),
                           QStringLiteral("silent.xml: 要素bを読み込めません 要素aの記録を読み飛ばしました"),
                           QStringLiteral("lost.xml: インポートを取りやめました")}));
    QStringList reported;
    for (const TFileReport &file : report.files)
        reported << QFileInfo(file.path).fileName();
    EXPECT_FALSE(reported.contains(QStringLiteral("cut.xml")));
    EXPECT_FALSE(reported.contains(QStringLiteral("cutcharacter.xml")));
    EXPECT_FALSE(reported.contains(QStringLiteral("stray.xml")));
    EXPECT_FALSE(reported.contains(QStringLiteral("silent.xml")));
    // A failure has to end the test here: indexOf would give -1, which the cast below turns into a
    // huge index.
    ASSERT_TRUE(reported.contains(QStringLiteral("warned.xml")));
    const TFileReport &warnedPart = report.files[std::size_t(reported.indexOf(QStringLiteral("warned.xml")))];
    ASSERT_EQ(warnedPart.rows.size(), 1u);
    EXPECT_EQ(warnedPart.rows[0].reason, QStringLiteral("要素cの記録を読み飛ばしました"));
}

} // namespace
