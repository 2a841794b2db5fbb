#include "app/dialogs/shellexecute.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "testenvironment.h"

#include <gtest/gtest.h>

// The user manual as the build lays it out beside the program, read back with poppler's tools.
namespace {

using grundora::test::programOutput;

QString manualPdfPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(zandrel::ProgramManualName);
}

bool havePoppler()
{
    for (const char *tool : {"pdfinfo", "pdftotext", "pdfimages"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

TEST(ManualPdf, IsBuiltBesideTheProgramAsAPdf)
{
    QFile file(manualPdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << manualPdfPath().toStdString();
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(file.size(), 10000);
}

TEST(ManualPdf, HasItsTitleEverySectionHeadingAndBothScreenshotsOnA4Pages)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo, pdftotext and pdfimages are missing (scripts/setup.sh test installs poppler-utils)";
    const QString info = programOutput(QStringLiteral("pdfinfo"), {manualPdfPath()});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Grundora マニュアル"))) << info.toStdString();

    // Headings are laid out as one line each; pdftotext keeps their text whole.
    const QString text = programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                          manualPdfPath(), QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    const QStringList headings = {
        QStringLiteral("Grundora マニュアル"),   QStringLiteral("1. このプログラムについて"),
        QStringLiteral("2. メイン画面"),         QStringLiteral("3. メニュー"),
        QStringLiteral("4. インポートとエクスポート"), QStringLiteral("5. 入力シート"),
        QStringLiteral("6. 土性図とその設定"),   QStringLiteral("7. 印刷とDXF"),
    };
    for (const QString &heading : headings)
        EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
    // Every menu of the main window is described under its own caption.
    for (const char *menu : {"ファイル", "編集", "プレビュー", "設定", "ヘルプ"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(menu) + u'\n')) << menu;

    // The main window and the chart settings, as the screenshot test shows them: two pictures.
    const QStringList images = programOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), manualPdfPath()})
                                   .split(u'\n', Qt::SkipEmptyParts)
                                   .filter(QStringLiteral(" image "));
    EXPECT_EQ(images.size(), 2) << images.join(u'\n').toStdString();
}

} // namespace
