/*
 * Checks what TDrawDxf puts on disk and what it does when it cannot write. The first two tests
 * draw text, save it and compare the bytes, the lines and the record of characters that code page
 * 932 lacks. The DxfSaveFailure tests share a finished drawing and a temporary folder, make the
 * save fail in different ways, and then look at what the folder holds. In all of them BeginDraw,
 * the drawing calls and EndDraw come before SaveToFile.
 */
#include "draw/drawdxf.h"
#include "dxftestsupport.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using zandrel::draw::TDrawDxf;

namespace {

using grundora::test::readFile;

TEST(DrawDxfSave, TheFileIsCodePage932WithCrLfAndNoByteOrderMark)
{
    TDrawDxf dxf(13);
    dxf.SetScale(1);
    dxf.BeginDraw();
    dxf.TextOut(0, 0, 0, QStringLiteral("地層é"));
    dxf.EndDraw();
    const QString path = grundora::test::dxfOutputPath(QStringLiteral("code_page_932"));
    ASSERT_TRUE(dxf.SaveToFile(path));
    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.startsWith("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1012\r\n"
                                 "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_932\r\n"));
    EXPECT_TRUE(bytes.endsWith("  0\r\nEOF\r\n"));
    // One CR LF per line, the last line included. The next check finds the same number of line
    // feeds, so none stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), dxf.lines().count());
    EXPECT_EQ(bytes.count('\n'), dxf.lines().count()) << "no bare line feed";
    EXPECT_TRUE(bytes.contains("\r\n  1\r\n\x92\x6E\x91\x77?\r\n")) << "地層 in code page 932, é lacking there";
    EXPECT_EQ(dxf.unmappedCharacterCount(), 1);
    const std::vector<zandrel::draw::TUnmappedText> unmapped = dxf.unmappedTexts();
    ASSERT_EQ(unmapped.size(), 1u);
    EXPECT_EQ(unmapped[0].text, QStringLiteral("地層é"));
    EXPECT_EQ(unmapped[0].characters, QStringList{QStringLiteral("é")});
}

TEST(DrawDxfSave, TextBoxesCountTheCharactersCodePage932Lacks)
{
    TDrawDxf dxf(13);
    dxf.BeginDraw();
    dxf.TextBox(0, 0, 100, 0, QStringLiteral("é and ü"));
    // The first character lies outside the Basic Multilingual Plane and takes two QChars, yet it
    // counts once: é, ü and this one make 3.
    dxf.TextBox(0, 0, 100, 0, QStringLiteral("𠮟-1"));
    EXPECT_EQ(dxf.unmappedCharacterCount(), 3);
    dxf.EndDraw();
    ASSERT_TRUE(dxf.SaveToFile(grundora::test::dxfOutputPath(QStringLiteral("unmapped_in_text_box"))));
    EXPECT_EQ(dxf.unmappedCharacterCount(), 3) << "written as \"?\" already, not counted twice";
    EXPECT_TRUE(grundora::test::dxfLines(dxf).contains(QStringLiteral("? and ?")));
    const std::vector<zandrel::draw::TUnmappedText> unmapped = dxf.unmappedTexts();
    ASSERT_EQ(unmapped.size(), 2u) << "each text once, not again from the saved lines";
    EXPECT_EQ(unmapped[0].characters, QStringList({QStringLiteral("é"), QStringLiteral("ü")}));
    EXPECT_EQ(unmapped[1].text, QStringLiteral("𠮟-1"));
    EXPECT_EQ(unmapped[1].characters, QStringList{QStringLiteral("𠮟")});
    dxf.BeginDraw();
    EXPECT_EQ(dxf.unmappedCharacterCount(), 0) << "a new drawing starts from nothing";
    EXPECT_TRUE(dxf.unmappedTexts().empty());
}

// A drawing that cannot be saved reports false and leaves nothing behind, and a good file already there stays
// as it was.
class DxfSaveFailure : public ::testing::Test
{
protected:
    // The saved file must be longer than 4096 bytes, or the save under the file size limit in the
    // last test would succeed.
    DxfSaveFailure()
    {
        dxf.BeginDraw();
        for (int i = 0; i < 100; ++i)
            dxf.FillRect(TRect{0, 0, i, i});
        dxf.EndDraw();
    }

    // Reads the folder anew at each call and lists subfolders too, so a folder created by a failed
    // save would show up.
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir folder;
    TDrawDxf dxf{13};
};

TEST_F(DxfSaveFailure, IntoAFolderThatDoesNotExist)
{
    EXPECT_FALSE(dxf.SaveToFile(folder.filePath(QStringLiteral("missing/chart.dxf"))));
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(DxfSaveFailure, IntoAPathBelowAFile)
{
    // A regular file cannot serve as a folder, so no path below it can be opened.
    QFile plain(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(dxf.SaveToFile(folder.filePath(QStringLiteral("plain/chart.dxf"))));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("plain")});
}

TEST_F(DxfSaveFailure, IntoAReadOnlyFolder)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders; the file size limit case covers a failed write";
    const QString target = folder.filePath(QStringLiteral("chart.dxf"));
    // Read and execute still allow listing and lookup; without write permission no entry can be
    // created.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    // EXPECT, not ASSERT: after a failure the test must still go on to restore the permissions.
    EXPECT_FALSE(dxf.SaveToFile(target));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(entries().isEmpty());
}

// A write that fails half-way (here at the process's file size limit) replaces nothing.
TEST_F(DxfSaveFailure, OverAGoodFileWhenTheWriteFails)
{
    const QString target = folder.filePath(QStringLiteral("chart.dxf"));
    const QByteArray good = "  0\r\nEOF\r\n";
    {
        // The block closes the file before the save, so the good bytes are on disk and no handle
        // stays open.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(good);
    }
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit small = original;
    // Lowers the soft limit alone; an ordinary process may raise that again up to the hard limit,
    // but could not restore a lowered hard limit.
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead, so
    // this must come before the limit is set.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, because the limit holds for the whole process,
    // including files the test framework may write. The limit is lifted before the signal handler
    // returns.
    const bool saved = dxf.SaveToFile(target);
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(target), good);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("chart.dxf")}) << "no temporary file left";
    EXPECT_TRUE(dxf.SaveToFile(target)) << "without the limit the same drawing saves";
    EXPECT_NE(readFile(target), good);
}

} // namespace
