// A save killed at any moment leaves the path holding one whole earlier save: a process saves two documents to one
// path by turns and is killed after a random delay, then the path is opened; over and over, each time in a new
// copy of the saving program (tests/document/saveloop).
#include "document/grundorasettingdata.h"
#include "exchange/bdffile.h"
#include "exchange/savebytempfile.h"
#include "surveybuilder.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <random>
#include <thread>

namespace {

// A small survey: the test opens the file after every kill, and a hundred full-depth borings take a second to open
// under the sanitizers. The delays follow the time of a save, so the kills land in every step of it whatever its
// size.
constexpr int kSavedBorings = 10;
constexpr int kDepth = 3;
constexpr int kDefaultRounds = 30;
const QString kVariants[] = {QStringLiteral("A"), QStringLiteral("B")};

// GRUNDORA_KILL_ROUNDS raises the count for a longer check (1000 before a release).
int killRounds()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("GRUNDORA_KILL_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : kDefaultRounds;
}

// The container's entries at path, uncompressed; empty when it does not open or an entry does not read.
QList<QByteArray> entriesOf(const QString &path)
{
    zandrel::TBdfFile container;
    if (!container.Open(path))
        return {};
    QList<QByteArray> entries;
    for (int i = 0; i < container.Entries.size(); ++i) {
        QBuffer entry;
        entry.open(QIODevice::ReadWrite);
        if (!container.ReadEntry(i, entry))
            return {};
        entries.append(entry.data());
    }
    return entries;
}

// The variant whose entries found equals, or -1.
int variantOf(const QList<QByteArray> &found, const QList<QByteArray> (&expected)[2])
{
    for (int variant = 0; variant < 2; ++variant) {
        if (found == expected[variant])
            return variant;
    }
    return -1;
}

// The next line the process writes, without its line end; empty when none comes.
QByteArray nextLine(QProcess &process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(120000))
            return {};
    }
    return process.readLine().trimmed();
}

struct KillCase
{
    const char *name;
    const char *loopArgument; // what the child saves: "survey" or "last"
    const char *fileName;
};

void PrintTo(const KillCase &c, std::ostream *os)
{
    *os << c.name;
}

class SaveKill : public testing::TestWithParam<KillCase>
{
protected:
    bool lastSetting() const { return QByteArray(GetParam().loopArgument) == "last"; }
    // The last-state file holds no survey.
    int borings() const { return lastSetting() ? 0 : kSavedBorings; }
    bool save(TGrundoraSettingData &holder, const QString &path) const
    {
        return lastSetting() ? holder.SaveLastSetting(path, true) : holder.SaveToFile(path);
    }
    bool load(TGrundoraSettingData &holder, const QString &path) const
    {
        return lastSetting() ? holder.LoadLastSetting(path, true) : holder.LoadFromFile(path);
    }
};

TEST_P(SaveKill, ThePathAlwaysHoldsOneWholeSave)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("saves"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + u'/' + QString::fromUtf8(GetParam().fileName);
    const QString backup = zandrel::BackupFileName(path);

    // What each variant saves, and how long one save takes in this build.
    QList<QByteArray> expected[2];
    qint64 saveNanoseconds = 0;
    for (int variant = 0; variant < 2; ++variant) {
        TGrundoraSettingData holder;
        ASSERT_TRUE(grundora::test::fillExampleDocument(holder, borings(), kVariants[variant], kDepth));
        const QString reference = root.filePath(kVariants[variant] + QStringLiteral(".reference"));
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(save(holder, reference));
        saveNanoseconds = std::max(saveNanoseconds, timer.nsecsElapsed());
        expected[variant] = entriesOf(reference);
        ASSERT_EQ(expected[variant].size(), 2);
    }
    ASSERT_NE(variantOf(expected[1], expected), 0);

    // Delays over two saves: kills land in every step of a save, and in saves of either document.
    std::mt19937 random(20240531);
    std::uniform_int_distribution<qint64> delay(0, saveNanoseconds * 2);
    const QRegularExpression temporaryName(QStringLiteral("^ZR~%1\\.[0-9A-F]{1,4}\\.TMP$")
                                               .arg(QRegularExpression::escape(QFileInfo(path).fileName())));
    QProcess saver;
    saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    saver.start(QStringLiteral(GRUNDORA_SAVE_LOOP), {QString::fromUtf8(GetParam().loopArgument), path,
                                                     QString::number(borings()), QString::number(kDepth)});
    ASSERT_TRUE(saver.waitForStarted());
    const int rounds = killRounds();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        saver.write("save\n");
        const QByteArray started = nextLine(saver);
        ASSERT_TRUE(started.startsWith("saver ")) << started.constData();
        ASSERT_EQ(nextLine(saver), "first save done");
        std::this_thread::sleep_for(std::chrono::nanoseconds(delay(random)));
        ASSERT_EQ(::kill(started.mid(6).toInt(), SIGKILL), 0);
        ASSERT_EQ(nextLine(saver), "killed") << "the save loop ended by itself";

        const int variant = variantOf(entriesOf(path), expected);
        ASSERT_NE(variant, -1) << "the path holds neither whole save";
        TGrundoraSettingData opened;
        ASSERT_TRUE(load(opened, path));
        EXPECT_EQ(opened.chart.pressure_unit.value, variant == 0 ? zandrel::PressureKiloNewton
                                                                 : zandrel::PressureMegaNewton);
        if (!lastSetting()) {
            ASSERT_EQ(opened.data.borings.size(), size_t(kSavedBorings));
            EXPECT_TRUE(opened.data.borings.back()->log.info.surveyName.startsWith(kVariants[variant]));
        }
        if (QFileInfo::exists(backup)) {
            EXPECT_NE(variantOf(entriesOf(backup), expected), -1) << "the backup holds neither whole save";
        }
        for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            EXPECT_TRUE(folder + u'/' + name == path || folder + u'/' + name == backup
                        || temporaryName.match(name).hasMatch())
                << qPrintable(name);
        }
    }
    saver.closeWriteChannel();
    ASSERT_TRUE(saver.waitForFinished(60000));
    EXPECT_EQ(saver.exitCode(), 0);

    // The temporary files that kills left behind never stop a later save, which removes them.
    TGrundoraSettingData last;
    ASSERT_TRUE(grundora::test::fillExampleDocument(last, borings(), kVariants[0], kDepth));
    EXPECT_TRUE(save(last, path));
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.removeAll(QFileInfo(path).fileName());
    left.removeAll(QFileInfo(backup).fileName());
    EXPECT_TRUE(left.isEmpty()) << qPrintable(left.join(u' '));
}

INSTANTIATE_TEST_SUITE_P(Files, SaveKill,
                         testing::Values(KillCase{"survey_document", "survey", "survey.gdx"},
                                         KillCase{"last_state", "last", "last_setting.dat"}),
                         [](const testing::TestParamInfo<KillCase> &info) { return std::string(info.param.name); });

} // namespace
