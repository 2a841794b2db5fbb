// Every kind of file the program writes, saved over an older file of its kind while the disk fails: on a
// fault-injecting writer (everywhere) and on a really full small disk (where the test may mount one). Each save
// says false, the older file stays byte for byte, and no temporary file is left beside it.

#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "draw/drawdxf.h"
#include "exchange/bedfile.h"
#include "foundation/settings/settingsfileprogramcache.h"
#include "platform/failurereasons.h"
#include "platform/filereplace.h"
#include "stb/stbio.h"
#include "stb/testdatatext.h"

#include "fulldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace {

using platform::filereplace::TWriteFault;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entries(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

// A save of the kind into folder, of a content that differs with round; returns the file it wrote.
using SaveCall = std::function<bool(const QString &folder, int round, QString &written)>;

grundora::TBoring boringOf(int round)
{
    grundora::TBoring boring;
    boring.log.info.boringName = QStringLiteral("B-%1").arg(round);
    boring.log.info.surveyName = QStringLiteral("調査").repeated(round * 50 + 1);
    return boring;
}

struct SaveKind
{
    const char *name;
    SaveCall save;
};

std::vector<SaveKind> saveKinds()
{
    return {
        {"survey_document",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/survey.gdx");
             TGrundoraSettingData holder;
             holder.AddBoring()->log.info.boringName = QStringLiteral("B").repeated(round * 400 + 1);
             return holder.SaveToFile(written);
         }},
        {"last_state",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/last_setting.dat");
             TGrundoraSettingData holder;
             for (int i = 0; i <= round * 10; ++i)
                 holder.AddRecentFile(QStringLiteral("/data/survey%1.gdx").arg(i));
             return holder.SaveLastSetting(written, true);
         }},
        {"exchange_xml",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/boring.xml");
             TBoringLog log = boringOf(round).log;
             zandrel::TBoringVersion version(400);
             version.agency = 2;
             return SaveBedFile(written, log, version, nullptr);
         }},
        {"boring_container",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/boring.bdf");
             TBoringLog log = boringOf(round).log;
             zandrel::TBoringVersion version(400);
             version.agency = 2;
             return SaveBedFile(written, log, version, nullptr);
         }},
        {"soil_test_results",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/STB0001.XML");
             grundora::TBoring boring = boringOf(round);
             return WriteStbFile(written, boring, StbVersion400);
         }},
        {"laboratory_table",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/table.csv");
             TGrundoraSettingData settings;
             grundora::TBoring boring = boringOf(round);
             boring.samples.resize(size_t(round * 20 + 1));
             return WriteTestDataText(written, boring, settings);
         }},
        {"dxf",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/chart.dxf");
             zandrel::draw::TDrawDxf dxf(14);
             dxf.BeginDraw();
             for (int i = 0; i <= round * 20; ++i)
                 dxf.TextOut(0, i * 100, 0, QStringLiteral("行%1").arg(i));
             dxf.EndDraw();
             return dxf.SaveToFile(written);
         }},
        {"settings",
         [](const QString &folder, int round, QString &written) {
             written = folder + QStringLiteral("/Company/Program.conf");
             zandrel::TSettingsFileProgramCache cache(folder);
             return cache.OpenWrite(QStringLiteral("Software\\Company\\Program"))
                 && cache.WriteString(QStringLiteral("value"), QStringLiteral("x").repeated(round * 3000 + 1));
         }},
    };
}

// The older file in place, then the failing save: false, the older file unchanged, nothing else new.
void expectFailedSaveKeepsTheOlderFile(const SaveKind &kind, const QString &folder,
                                       const std::function<void(const std::function<void()> &)> &failing)
{
    QString written;
    ASSERT_TRUE(kind.save(folder, 0, written));
    const QString fileFolder = QFileInfo(written).absolutePath();
    const QByteArray older = readAll(written);
    const QStringList before = entries(fileFolder);
    bool saved = true;
    platform::TFailureReasons reasons;
    failing([&] { saved = kind.save(folder, 1, written); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(written), older);
    EXPECT_EQ(entries(fileFolder), before);
    EXPECT_FALSE(reasons.texts().isEmpty());
}

TEST(SaveKinds, AFailingDiskKeepsEveryKindOfOlderFile)
{
    const struct
    {
        const char *name;
        TWriteFault::Step step;
        qint64 allowed;
    } faults[] = {
        {"first_write", TWriteFault::Step::Write, 0},
        {"later_write", TWriteFault::Step::Write, 300},
        {"flush", TWriteFault::Step::Sync, 0},
    };
    for (const SaveKind &kind : saveKinds()) {
        for (const auto &fault : faults) {
            SCOPED_TRACE(std::string(kind.name) + " " + fault.name);
            QTemporaryDir folder;
            expectFailedSaveKeepsTheOlderFile(kind, folder.path(), [&](const std::function<void()> &save) {
                const TWriteFault failing(fault.step, ENOSPC, fault.allowed);
                save();
            });
        }
    }
}

TEST(SaveKinds, AFullDiskKeepsEveryKindOfOlderFile)
{
    for (const SaveKind &kind : saveKinds()) {
        SCOPED_TRACE(kind.name);
        QTemporaryDir root;
        const QString mountPoint = root.filePath(QStringLiteral("disk"));
        ASSERT_TRUE(QDir().mkpath(mountPoint));
        const grundora::test::SmallDisk disk(mountPoint, "64k");
        if (!disk.isMounted())
            GTEST_SKIP() << qPrintable(disk.skipReason());
        expectFailedSaveKeepsTheOlderFile(kind, mountPoint, [&](const std::function<void()> &save) {
            ASSERT_TRUE(grundora::test::fillUp(mountPoint));
            save();
        });
    }
}

} // namespace
