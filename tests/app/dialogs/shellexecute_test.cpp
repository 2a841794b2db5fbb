/*
 * Checks how the manual and other files are handed to the desktop, and what the user is told when
 * that fails. FileOpenRecorder stands in for the desktop, keeps the paths it is given and answers
 * with success or with the failure it was built with, while MessageRecorder keeps the message
 * texts. Both have to exist before the call they observe. OpenManual looks for the file first and
 * reports both a missing file and a failed opening; ShellExecuteFile does neither.
 */
#include "app/dialogs/shellexecute.h"
#include "fileopenrecorder.h"
#include "controlimage.h"
#include "platform/messages.h"
#include "urlcatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using grundora::test::FileOpenRecorder;

// The manual the build puts beside this test program, as it puts it beside the program.
QString builtManual()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(zandrel::ProgramManualName);
}

QString missingMessage(const QString &path)
{
    // Both values go into one arg call, which fills the markers in a single pass, so a percent
    // sign inside the path is not taken for a marker.
    return QStringLiteral("マニュアルのファイルが見つかりません。\n%1\nプログラムと同じフォルダーに「%2」があるか"
                          "確かめてください")
        .arg(path, QFileInfo(path).fileName());
}

TEST(Manual, TheBuiltManualBesideTheExecutableIsOpened)
{
    // Without the built file the test would fail for a missing manual and not for the way it is
    // opened.
    ASSERT_TRUE(QFileInfo(builtManual()).isFile()) << builtManual().toStdString();
    platform::MessageRecorder messages;
    FileOpenRecorder desktop;
    EXPECT_TRUE(zandrel::OpenManual(zandrel::ProgramManualName));
    EXPECT_EQ(desktop.paths, QStringList{builtManual()});
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(Manual, WithoutARecorderTheDesktopIsAskedForTheFile)
{
    // With no FileOpenRecorder alive the request goes on as a URL, which the catcher takes.
    grundora::test::UrlCatcher catcher;
    EXPECT_TRUE(zandrel::OpenManual(zandrel::ProgramManualName));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(builtManual()));
}

TEST(Manual, ANameWithAFolderIsOpenedWhereItIs)
{
    const QString folder = grundora::test::testOutputDir(QStringLiteral("manual"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("別の マニュアル.pdf"));
    // QFile::copy does not overwrite, so a copy left by an earlier run would make the next step
    // fail.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(builtManual(), path));
    platform::MessageRecorder messages;
    FileOpenRecorder desktop;
    EXPECT_TRUE(zandrel::OpenManual(path));
    EXPECT_EQ(desktop.paths, QStringList{path});
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A missing manual is not handed to a desktop that would say nothing; the user is told which file is missing.
TEST(Manual, AMissingManualIsNamedInAMessageAndNothingIsOpened)
{
    // A bare name is looked up beside the executable, so the message must show this full path and
    // not the name alone.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("無い マニュアル.pdf"));
    const QString folder = grundora::test::testOutputDir(QStringLiteral("manual"));
    const struct {
        const char *what;
        QString name;
        QString path;
    } cases[] = {
        {"name beside the executable", QStringLiteral("無い マニュアル.pdf"), beside},
        {"path elsewhere", folder + QStringLiteral("/missing/x.pdf"), folder + QStringLiteral("/missing/x.pdf")},
        {"a folder, not a file", QCoreApplication::applicationDirPath(), QCoreApplication::applicationDirPath()},
    };
    // The recorders are made anew for each case, so every case must produce exactly one message of
    // its own. The folder case shows that existing is not enough: the path has to be a file.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(QFileInfo(c.path).isFile());
        platform::MessageRecorder messages;
        FileOpenRecorder desktop;
        EXPECT_FALSE(zandrel::OpenManual(c.name));
        EXPECT_TRUE(desktop.paths.isEmpty());
        EXPECT_EQ(messages.messages(), QStringList{missingMessage(c.path)});
    }
}

TEST(Manual, WhenNoProgramOpensItTheMessageSaysWhyAndWhere)
{
    platform::MessageRecorder messages;
    // The recorder still notes the path but answers that opening failed, which separates this
    // message from the one for a missing file.
    FileOpenRecorder desktop(false);
    EXPECT_FALSE(zandrel::OpenManual(zandrel::ProgramManualName));
    EXPECT_EQ(desktop.paths, QStringList{builtManual()});
    EXPECT_EQ(messages.messages(),
              QStringList{QStringLiteral("マニュアルを開けませんでした。\n%1\nPDFを表示するプログラムが設定されていない"
                                         "可能性があります")
                              .arg(builtManual())});
}

TEST(ShellExecute, HandsTheFileToTheOpenerAndLeavesItsFailureToTheDesktop)
{
    platform::MessageRecorder messages;
    FileOpenRecorder desktop(false);
    // The result is true although the opener answers false, and no message appears: the caller
    // cannot learn of the failure from here.
    EXPECT_TRUE(zandrel::ShellExecuteFile(QStringLiteral("/elsewhere/x.pdf")));
    EXPECT_EQ(desktop.paths, QStringList{QStringLiteral("/elsewhere/x.pdf")});
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
