// Swollen files, made by the test and never kept: each is opened in a process of its own under a memory limit of
// 2 GiB and must be refused with its reason before it could take more. The limit is the system's address-space
// limit (prlimit --as) in a plain build; a sanitizer build reserves far more address space than that for itself
// at start, so there the sanitizer's own allocation limit stands in for it. The example survey of 1,000 borings
// is opened under address-space limits too, in a plain build only.

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kLimitMegabytes = 2048;
// Address-space limits under which the example survey of 1,000 borings opens (the lower some 40 MiB of address
// space above where it is refused, in a process without windows: there, counting the survey held refused it
// again after New), and is refused.
constexpr int kSurveyOpensMegabytes = 600;
constexpr int kSurveyOpensNearItsLimitMegabytes = 400;
constexpr int kSurveyRefusedMegabytes = 250;

struct SwollenCase
{
    const char *kind;
    const char *reason;
};

const SwollenCase kCases[] = {
    {"gdx-inflating", "展開したデータが大きすぎます"},
    {"gdx-elements", "XMLの要素が多すぎます"},
    {"xml-elements", "XMLの要素が多すぎます"},
    {"json-items", "項目が多すぎます"},
};

class SwollenFiles : public testing::TestWithParam<SwollenCase>
{
};

TEST_P(SwollenFiles, AreRefusedWithinTheMemoryLimit)
{
    const SwollenCase &c = GetParam();
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (!kSanitized && prlimit.isEmpty())
        GTEST_SKIP() << "prlimit (util-linux) is missing: no memory limit to run the swollen files under";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The exchange reader takes a file by its extension.
    const QString path = folder.filePath(QStringLiteral("swollen.") + (c.reason == kCases[2].reason ? "xml" : "dat"));
    QProcess maker;
    maker.start(QStringLiteral(GRUNDORA_HOSTILE_LOAD), {QStringLiteral("make"), QString::fromUtf8(c.kind), path});
    ASSERT_TRUE(maker.waitForFinished(300000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().constData();
    ASSERT_LT(QFileInfo(path).size(), 64 << 20);

    QProcess opener;
    QStringList arguments{QStringLiteral("open"), QString::fromUtf8(c.kind), path};
    QString program = QStringLiteral(GRUNDORA_HOSTILE_LOAD);
    if (kSanitized) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           options + QStringLiteral(":malloc_limit_mb=%1:hard_rss_limit_mb=%1").arg(kLimitMegabytes));
        opener.setProcessEnvironment(environment);
    } else {
        arguments.prepend(program);
        arguments.prepend(QStringLiteral("--as=%1").arg(qint64(kLimitMegabytes) << 20));
        program = prlimit;
    }
    opener.start(program, arguments);
    ASSERT_TRUE(opener.waitForFinished(300000));
    const QString said = QString::fromUtf8(opener.readAllStandardOutput());
    EXPECT_EQ(opener.exitStatus(), QProcess::NormalExit) << opener.readAllStandardError().constData();
    EXPECT_EQ(opener.exitCode(), 0) << "opened, or ended by the limit: " << opener.readAllStandardError().constData();
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.reason))) << qPrintable(said);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SwollenFiles, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SwollenCase> &info) {
                             std::string name = info.param.kind;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The example survey of 1,000 borings (a file of 4.9 MiB, 112 MB of text) opened in a process of its own under
// address-space limits. The container kept 1 GiB for the program whatever it held, so the survey was refused under
// every limit up to 1,000 MiB; now it keeps room for what the program has in use and what the open needs: it
// opens, saves, and opens again in its place, where that fits, and where it does not it is refused, in the
// program's words, before it could take more.
TEST(SurveyUnderAnAddressSpaceLimit, OpensWhereItFitsAndIsRefusedWhereItDoesNot)
{
    if (kSanitized)
        GTEST_SKIP() << "a sanitizer build reserves far more address space than the limits here";
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (prlimit.isEmpty())
        GTEST_SKIP() << "prlimit (util-linux) is missing: no address-space limit to open the survey under";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("survey.gdx"));
    QProcess maker;
    maker.start(QStringLiteral(GRUNDORA_HOSTILE_LOAD), {QStringLiteral("make"), QStringLiteral("gdx-survey"), path});
    ASSERT_TRUE(maker.waitForFinished(300000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().constData();
    const struct
    {
        int limitMegabytes;
        bool opens;
    } cases[] = {
        {kSurveyOpensMegabytes, true}, {kSurveyOpensNearItsLimitMegabytes, true}, {kSurveyRefusedMegabytes, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.limitMegabytes);
        QProcess opener;
        opener.start(prlimit, {QStringLiteral("--as=%1").arg(qint64(c.limitMegabytes) << 20),
                               QStringLiteral(GRUNDORA_HOSTILE_LOAD), QStringLiteral("open"),
                               QStringLiteral("gdx-survey"), path});
        ASSERT_TRUE(opener.waitForFinished(300000));
        const QString said = QString::fromUtf8(opener.readAllStandardOutput());
        EXPECT_EQ(opener.exitStatus(), QProcess::NormalExit) << opener.readAllStandardError().constData();
        EXPECT_EQ(opener.exitCode(), c.opens ? 1 : 0) << qPrintable(said);
        if (c.opens) {
            EXPECT_TRUE(said.contains(QStringLiteral("\nsaved;"))) << qPrintable(said);
            // The survey just saved opens again in place of the one held, and after New.
            EXPECT_TRUE(said.contains(QStringLiteral("\nreopened;"))) << qPrintable(said);
            EXPECT_TRUE(said.contains(QStringLiteral("\nopened after new;"))) << qPrintable(said);
        }
        else
            EXPECT_TRUE(said.contains(QStringLiteral("メモリが足りません"))) << qPrintable(said);
    }
}

} // namespace
