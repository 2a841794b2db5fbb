/*
 * Compares what a shared store of analysed names returns with an analysis made from scratch, both
 * turned into text by describeSet. Each test sets up its own name database and puts a store over
 * that database's rock forms. The store is asked twice in turn and then from several threads, and
 * in the other test before and after the user's rock forms are loaded.
 */
#include "classification/sharedanalysednames.h"

#include "boringdata/rockclassset.h"
#include "classification/recognisenamepart.h"
#include "classification/setrockclassfromname.h"
#include "nametestdatabase.h"
#include "rockformtestfiles.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using grundora::test::describeSet;
using grundora::test::NameTestDatabase;

namespace {

// Analyses the name with a new lookup on each call, so the expected text does not depend on the
// store.
std::string freshAnalysis(const zandrel::TRockFormDatas &forms, const QString &name)
{
    return describeSet(AnalysedRockClassSet(name, RockFormLookup(forms)));
}

// Kept sets are those a fresh analysis gives, also asked again and from several threads at once.
TEST(AnalysedNameStore, GivesWhatAFreshAnalysisGives)
{
    NameTestDatabase database;
    TAnalysedNameStore store(database.forms());
    const std::vector<QString> names = {QStringLiteral("泥岩・砂岩互層"), QStringLiteral("砂(細粒分混じり)"),
                                        QStringLiteral("塊状泥岩"), QStringLiteral("ホルンフェルス"),
                                        QStringLiteral("名も無き層"), QString()};
    // The second round asks for names the store has already analysed.
    for (int round = 0; round < 2; ++round) {
        for (const QString &name : names)
            EXPECT_EQ(describeSet(*store.analysed(name)), freshAnalysis(database.forms(), name)) << name.toStdString();
    }
    std::vector<std::thread> readers;
    // Sized before the threads start: each thread holds a reference to its own element, which
    // growth of the outer vector would invalidate.
    std::vector<std::vector<std::string>> seen(4);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        readers.emplace_back([&store, &names, &found = seen[i]] {
            for (const QString &name : names)
                found.push_back(describeSet(*store.analysed(name)));
        });
    }
    for (std::thread &reader : readers)
        reader.join();
    for (const std::vector<std::string> &found : seen) {
        ASSERT_EQ(found.size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(found[i], freshAnalysis(database.forms(), names[i]));
    }
}

// A name analysed before the database gained the user's rock forms is analysed again afterwards.
TEST(AnalysedNameStore, FollowsTheDatabaseAsItChanges)
{
    NameTestDatabase database;
    TAnalysedNameStore store(database.forms());
    const QString granite = QStringLiteral("花こう岩");
    // Kept as text, so the later comparison does not need the earlier set to outlive the reload.
    const std::string before = describeSet(*store.analysed(granite));
    ASSERT_TRUE(grundora::test::writeBytes(database.forms().GetUserRockFormPath(), grundora::test::kNameTestUserForms));
    ASSERT_TRUE(database.forms().LoadUserRockForm());
    const std::string after = describeSet(*store.analysed(granite));
    EXPECT_NE(after, before);
    EXPECT_EQ(after, freshAnalysis(database.forms(), granite));
    EXPECT_NE(after.find(std::to_string(grundora::test::kUserGranite)), std::string::npos) << after;
}

} // namespace
