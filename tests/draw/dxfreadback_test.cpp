#include "draw/drawif.h"
#include "dxftestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using grundora::test::DxfCase;

namespace {

// Debian's own interpreter, where python3-ezdxf installs; another python3 may come first on PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Version 12 files are kept as that form writes them: HATCH, MTEXT and IMAGE without their subclass markers, TEXT
// naming a style the short tables lack. Readers take such files apart, and nothing in the program writes version
// 12, so only version 12 files without them are read back.
bool readableAsWritten(const DxfCase &c)
{
    if (c.version != 12)
        return true;
    for (const QString &type : c.readBack.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (type == u"HATCH" || type == u"MTEXT" || type == u"IMAGE" || type == u"TEXT")
            return false;
    }
    return true;
}

// Every drawing of the DXF tests is read back with ezdxf (tests/draw/dxfcheck.py): it must read, pass the audit
// without an error or a fix, and give back the entities drawn, in order.
TEST(DxfReadBack, EveryDrawingReadsBackAndPassesTheAudit)
{
    if (!QFileInfo::exists(kPython))
        GTEST_SKIP() << "no " << kPython.toStdString() << ": the DXF files are not read back (install python3)";
    QProcess probe;
    probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        GTEST_SKIP() << "no ezdxf for " << kPython.toStdString()
                     << ": the DXF files are not read back (install python3-ezdxf, as scripts/setup.sh does)";

    std::vector<DxfCase> cases = grundora::test::pathCases();
    for (auto table : {grundora::test::shapeCases, grundora::test::textCases}) {
        for (DxfCase &c : table())
            cases.push_back(std::move(c));
    }
    cases.push_back(grundora::test::pictureCase());
    for (const int version : {12, 13, 14}) {
        static const char *const names[] = {"empty_v12", "empty_v13", "empty_v14"};
        cases.push_back({names[version - 12], version, [](zandrel::TDrawIF &) {}, {}, {}});
    }
    // Every entity kind in one drawing, as a chart mixes them, in each version.
    for (const int version : {12, 13, 14}) {
        static const char *const names[] = {"mixed_v12", "mixed_v13", "mixed_v14"};
        cases.push_back({names[version - 12], version,
                         [](zandrel::TDrawIF &d) {
                             d.SetScale(100);
                             d.AddLayer({QStringLiteral("log"), 3, 0x00FF00});
                             d.SelectLayer(QStringLiteral("log"));
                             d.HLine(0, 0, 1000);
                             d.Rectangle(0, 0, 1000, 500, false);
                             d.Circle(500, 500, 100, true);
                             d.Ellipse(500, 500, 100, 50, false);
                             d.Arc(0, 0, 100, 100, 100, 50, 50, 0);
                             d.MoveTo(0, 0);
                             d.BezierTo(0, 100, 100, 100, 100, 0);
                             d.FlushPath(false, false, true);
                         },
                         {},
                         u"LINE POLYLINE POLYLINE ELLIPSE ARC POLYLINE"_qs});
    }
    cases.back().readBack = u"LINE POLYLINE HATCH CIRCLE ELLIPSE ARC POLYLINE"_qs;

    QStringList manifest;
    int read = 0;
    for (const DxfCase &c : cases) {
        grundora::test::drawDxfCase(c);
        if (!readableAsWritten(c))
            continue;
        manifest.append(grundora::test::dxfOutputPath(QString::fromLatin1(c.name)) + QLatin1Char('\t') + c.readBack);
        ++read;
    }
    EXPECT_EQ(read, int(cases.size()) - 2) << "version 12 files left unread: one with a text, one with a hatch";

    const QString manifestPath = QDir(grundora::test::dxfOutputDir()).filePath(QStringLiteral("readback.txt"));
    QFile file(manifestPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(manifest.join(QLatin1Char('\n')).toUtf8());
    file.close();

    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(kPython, {QStringLiteral(GRUNDORA_TEST_DATA_DIR "/../dxfcheck.py"), manifestPath});
    ASSERT_TRUE(check.waitForFinished(120000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
}

// A reader decodes the texts by the code page the header names: Japanese comes back as drawn in each version
// the program writes texts in.
TEST(DxfReadBack, JapaneseTextsComeBackThroughTheDeclaredCodePage)
{
    QProcess probe;
    probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        GTEST_SKIP() << "no ezdxf for " << kPython.toStdString() << ": the DXF texts are not read back";
    for (const int version : {13, 14}) {
        SCOPED_TRACE(version);
        const QString name = QStringLiteral("japanese_v%1").arg(version);
        grundora::test::drawDxfCase({name.toLatin1().constData(), version,
                                     [](zandrel::TDrawIF &d) {
                                         d.SetScale(100);
                                         d.TextOut(0, 0, 0, QStringLiteral("礫混り砂質シルト"));
                                         d.TextBox(0, 1000, 5000, 0, QStringLiteral("地下水位 ①"));
                                     },
                                     {},
                                     {}});
        QProcess check;
        check.start(kPython, {QStringLiteral(GRUNDORA_TEST_DATA_DIR "/../dxfcheck.py"), QStringLiteral("--texts"),
                              grundora::test::dxfOutputPath(name)});
        ASSERT_TRUE(check.waitForFinished(120000));
        const QString texts = QString::fromUtf8(check.readAllStandardOutput());
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("\t礫混り砂質シルト"))) << texts.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("\t地下水位 ①"))) << texts.toStdString();
    }
}

} // namespace
