// Every hatch-set file of the fixture folder, or of the folder GRUNDORA_TEST_HATCH_DIR names: each loads, saves,
// reloads and saves the same bytes again.

#include "hachtestsupport.h"

#include "classification/hachset.h"

#include "foundation/json/jsonparse.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using grundora::test::savedSet;

TEST(HachSetFiles, EveryFileLoadsSavesAndReloads)
{
    // qgetenv gives an empty array both for an unset and for an empty variable, so either one
    // selects the fixture folder.
    const QByteArray overrideFolder = qgetenv("GRUNDORA_TEST_HATCH_DIR");
    const QString folder =
        overrideFolder.isEmpty() ? QStringLiteral(GRUNDORA_TEST_DATA_DIR) : QFile::decodeName(overrideFolder);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.tvhach")}, QDir::Files, QDir::Name);
    // With no files the loop would not run and the test would pass without having checked
    // anything.
    ASSERT_FALSE(files.isEmpty()) << "no hatch-set file found in the folder " << folder.toStdString();
    int read = 0;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        THachSet set;
        if (!set.LoadFromFile(QDir(folder).filePath(name))) {
            // A file that does not load is recorded and the loop goes on, so one run names all
            // such files. The assertion further down ends the test instead.
            ADD_FAILURE() << "does not load";
            continue;
        }
        const QByteArray first = savedSet(set);
        THachSet again;
        ASSERT_TRUE(again.LoadFromJson(&grundora::test::parseJson(first)->root));
        EXPECT_EQ(savedSet(again), first);
        ++read;
    }
    EXPECT_EQ(read, files.size());
    if (overrideFolder.isEmpty()) {
        // The fixed count holds only for the fixture folder and has to change when a .tvhach file
        // is added there or removed.
        EXPECT_EQ(read, 3) << "the fixtures in " << folder.toStdString();
    }
}

// The chart's renderer guards against reference cycles; the set itself keeps them as they are.
TEST(HachSetFiles, ReferenceCyclesLoadAndSaveBackUnchanged)
{
    THachSet set;
    ASSERT_TRUE(set.LoadFromFile(QStringLiteral(GRUNDORA_TEST_DATA_DIR "/refer_cycle.tvhach")));
    // Codes 100 and 200 refer to each other and 300 refers to itself. Reading and saving must
    // treat a reference as a plain number, since following it here would never end.
    EXPECT_EQ(savedSet(set), grundora::test::canonicalJson(R"({"hachs": [
        {"code_type": "rock", "code": 100, "name": "a", "symbol": "", "color": 16777215, "patterns": [{"refer": 200}],
         "arrange": "none"},
        {"code_type": "rock", "code": 200, "name": "b", "symbol": "", "color": 16777215, "patterns": [{"refer": 100},
         {"offsetX": 0, "offsetY": 0, "moveX": 50, "moveY": 50, "slide": 0, "commands": [{"command": "vline", "d": 5}]}],
         "arrange": "none"},
        {"code_type": "rock", "code": 300, "name": "self", "symbol": "", "color": 16777215, "patterns": [{"refer": 300}],
         "arrange": "none"}]})"));
}

TEST(HachSetFiles, AFileWithEveryCommand)
{
    THachSet set;
    ASSERT_TRUE(set.LoadFromFile(QStringLiteral(GRUNDORA_TEST_DATA_DIR "/all_commands_utf16le.tvhach")));
    EXPECT_EQ(set.makerId, 12);
    ASSERT_EQ(set.mform.Count(), 1);
    // Apart from the flags, the commands use the numbers 1 to 20 once each, some of them negative,
    // so swapped members or a lost sign would show. Members a command does not have are printed as
    // 0.
    EXPECT_EQ(grundora::test::describePatterns(set.mform.entries[0]),
              QStringLiteral("tile -10 5 100 90 -30: move 1 2 0 0 0; line 3 4 0 0 0; circle 5 6 7 1 0; "
                             "triangle 8 9 -10 11 0; rectangle 12 13 14 -15 1\n"
                             "tile 0 0 0 0 0: vline 16 0 0 0 0\n"
                             "tile 0 0 0 0 0: hline 17 0 0 0 0\n"
                             "tile 0 0 0 0 0: sline 18 19 -20 0 0\n"
                             "refer 531211000\n"
                             "tile 1 0 0 0 0: "));
    EXPECT_EQ(set.mform.entries[0].name, QStringLiteral("全命令"));
    EXPECT_TRUE(set.mform.entries[0].colorFlag);
    EXPECT_EQ(set.form.Count(), 3);
    EXPECT_EQ(set.mrock.entries.at(0).PatternCount(), 0);
    ASSERT_EQ(set.rock.Count(), 3);
    EXPECT_EQ(set.rock.entries[0].PatternCount(), 1) << "599200003 is special only as a form";
    EXPECT_EQ(set.rock.entries[1].code, 1000000000);
    // Negative codes are ordinary values and are kept with their sign.
    EXPECT_EQ(set.rock.entries[2].code, -1294967296);
    EXPECT_EQ(set.rock.entries[2].arrange, 0);
}

} // namespace
