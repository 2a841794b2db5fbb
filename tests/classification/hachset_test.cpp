/*
 * Checks how a hatch set is read from JSON or from a file and written back, and which rows the
 * read puts on the error list. The tests start from an empty set or from filledSet(), whose known
 * content shows what a read cleared, replaced or left alone. Text goes through a parse into
 * LoadFromJson, savedSet turns the set back into bytes, and canonicalJson brings the expected
 * literal into comparable form. A TErrorCapture is created before the read whose rows it is to
 * hold. Where a saved set is read again, ClearErrors comes in between, so that the rows of the two
 * reads do not add up.
 */
#include "hachtestsupport.h"
#include "rockformtestfiles.h"

#include "classification/hachset.h"

#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonparse.h"
#include "foundation/values/novalue.h"
#include "platform/messages.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using grundora::test::canonicalJson;
using grundora::test::parseJson;
using grundora::test::savedSet;

// A set holding one entry in each list, to see that failing reads leave it alone.
THachSet filledSet()
{
    THachSet set;
    // No JSON in these tests states 42, so a maker of 42 after a read means that the read did not
    // touch it.
    set.makerId = 42;
    // GetList is dereferenced unchecked here. The bounds 1 to 4 are what makes that possible,
    // since 0 and 5 give nullptr.
    for (qint32 codeType = 1; codeType <= 4; ++codeType) {
        THachEntry entry;
        entry.codeType = codeType;
        // The codes 100, 200, 300 and 400 differ from list to list, so an entry that ended up in
        // the wrong list would show in the saved text.
        entry.code = codeType * 100;
        set.GetList(codeType)->Append(entry);
    }
    return set;
}

// GoogleTest builds a new fixture object for every TEST_F, so each test gets its own scratch file
// and sees nothing another test wrote.
class HachSetFileTest : public ::testing::Test
{
protected:
    // The returned string is the path that the tests hand on to LoadFromFile.
    QString write(const QByteArray &text) { return file.write(text); }

    grundora::test::ScratchFile file{QStringLiteral("set.tvhach")};
};

TEST(HachSet, ListsByCodeType)
{
    THachSet set;
    EXPECT_TRUE(set.IsEmpty());
    // Addresses are compared, not contents: GetList gives the member list itself, which is why
    // filledSet can append through the pointer.
    EXPECT_EQ(set.GetList(1), &set.rock);
    EXPECT_EQ(set.GetList(4), &set.mform);
    // The two values just outside the range of code types give nullptr, so a caller with an
    // unchecked code type has to test the pointer first.
    EXPECT_EQ(set.GetList(0), nullptr);
    EXPECT_EQ(set.GetList(5), nullptr);
    // Only the last list is filled, so IsEmpty has to look at more than the first lists to answer
    // false.
    set.mform.Append(THachEntry());
    EXPECT_FALSE(set.IsEmpty());
}

// Acceptance hangs on the file type and on a numeric version from 100 to 102, which may stand
// under "file_version" or "version". A maker that is an object also refuses the file, although its
// version is fine.
TEST_F(HachSetFileTest, VersionsAndMakerIdentifier)
{
    const struct
    {
        const char *label;
        // Members only: the loop puts the braces around them and adds an empty "hachs" array.
        const char *header;
        bool result;
        // Version 100 states maker 7 and still ends at 0, while 102 takes its 7 and 101 its 8. An
        // accepted file without a usable maker therefore replaces the 42 with 0 instead of keeping
        // it.
        qint32 makerId; // what the set holds afterwards (42 untouched)
    } cases[] = {
        {"version_100", R"("file_type": "TV_HACH_SET", "file_version": 100, "maker_id": 7)", true, 0},
        {"version_101_without_maker", R"("file_type": "TV_HACH_SET", "file_version": 101)", true, 0},
        {"version_102", R"("file_type": "TV_HACH_SET", "file_version": 102, "maker_id": 7)", true, 7},
        {"version_key", R"("file_type": "TV_HACH_SET", "version": 101, "maker_id": 8)", true, 8},
        {"version_as_text", R"("file_type": "TV_HACH_SET", "file_version": "100")", false, 42},
        {"version_103", R"("file_type": "TV_HACH_SET", "file_version": 103)", false, 42},
        {"version_99", R"("file_type": "TV_HACH_SET", "file_version": 99)", false, 42},
        {"no_version", R"("file_type": "TV_HACH_SET")", false, 42},
        {"other_file_type", R"("file_type": "TV_HACH", "file_version": 100)", false, 42},
        {"file_type_not_text", R"("file_type": 1, "file_version": 100)", false, 42},
        {"maker_id_object", R"("file_type": "TV_HACH_SET", "file_version": 102, "maker_id": {})", false, 42},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs a new filled set, because an accepted file empties the set and the next
        // refused case could no longer show that it left the entries alone.
        THachSet set = filledSet();
        EXPECT_EQ(set.LoadFromFile(write("{" + QByteArray(c.header) + R"(, "hachs": []})")), c.result);
        EXPECT_EQ(set.makerId, c.makerId);
        // One flag serves for both checks because "hachs" is empty: an accepted file leaves no
        // entries, a refused one leaves the four from filledSet().
        EXPECT_EQ(set.IsEmpty(), c.result) << "a refused file leaves the set as it was";
    }
}

TEST_F(HachSetFileTest, FilesThatDoNotReadLeaveTheSetUntouched)
{
    // Nothing is written under this name, so the load meets a path without a file.
    const QString missing = file.filePath(QStringLiteral("missing.tvhach"));
    // The object is never closed, so the file opens but its text is not valid JSON.
    const QString notJson = write("{\"file_type\": \"TV_HACH_SET\",");
    // The third path is the folder itself, which exists but cannot be read as a file.
    for (const QString &path : {missing, notJson, file.folderPath()}) {
        SCOPED_TRACE(path.toStdString());
        THachSet set = filledSet();
        EXPECT_FALSE(set.LoadFromFile(path));
        // Comparing the whole saved text covers the content of all four lists, where counts alone
        // would miss an entry that was altered.
        EXPECT_EQ(savedSet(set), savedSet(filledSet()));
    }
}

TEST(HachSet, EntriesAndTheirFields)
{
    // The elements cover the defaults: no "code_type" means rock, an element that is no object is
    // passed over without failing the read, and an unknown member such as "extra" is ignored. The
    // mform entry stands before the mrock one, to show that the save does not follow the file's
    // order.
    const QByteArray text = R"({"hachs": [
        {"code_type": "Rock", "code": 1, "name": "capital", "patterns": []},
        {"code": 2, "name": "no type", "color": 16777215, "patterns": [], "arrange": "none"},
        {"code_type": "form", "code": 3, "name": "black", "symbol": "Bk", "color": 0, "patterns": [{"refer": 2}],
         "arrange": "tuffecious"},
        "not an object",
        {"code_type": "mform", "code": 4, "color": 255, "patterns": [], "arrange": "Sandy", "extra": {"ignored": 1}},
        {"code_type": "mrock", "code": 5, "patterns": [], "arrange": "gravely"}]})";
    // Starting from a filled set makes the counts below prove two things: the new entries arrived
    // and the old ones are gone.
    THachSet set = filledSet();
    platform::MessageRecorder messages;
    ASSERT_TRUE(set.LoadFromJson(&parseJson(text)->root));
    ASSERT_EQ(set.rock.Count(), 2);
    EXPECT_EQ(set.rock.entries[0].name, QStringLiteral("capital"));
    EXPECT_EQ(set.rock.entries[0].codeType, 1);
    EXPECT_EQ(set.rock.entries[1].name, QStringLiteral("no type"));
    // 16777215 in a file stands for no colour, so the flag stays off even though the member is
    // stated. Black is 0 and does set the flag, so the flag and not a test for zero tells whether
    // there is a colour.
    EXPECT_FALSE(set.rock.entries[1].colorFlag);
    ASSERT_EQ(set.form.Count(), 1);
    const THachEntry &black = set.form.entries[0];
    EXPECT_TRUE(black.colorFlag);
    EXPECT_EQ(black.color, 0);
    EXPECT_EQ(black.symbol, QStringLiteral("Bk"));
    // The arrangement is held as a number and saved as its name: "tuffecious" is 5, "gravely" 4
    // and "none" 0.
    EXPECT_EQ(black.arrange, 5);
    EXPECT_EQ(black.PatternCount(), 1);
    ASSERT_EQ(set.mform.Count(), 1);
    // "Sandy" with a capital is not taken as an arrangement: it reads as 0 and is saved as "none",
    // without failing the entry.
    EXPECT_EQ(set.mform.entries[0].arrange, 0);
    EXPECT_EQ(set.mrock.entries.at(0).arrange, 4);

    // The save groups by list in the order rock, form, mrock, mform, so code 5 comes before code
    // 4. It also writes members the input left out, such as an empty "symbol", with their default
    // values.
    EXPECT_EQ(savedSet(set), canonicalJson(R"({"hachs": [
        {"code_type": "rock", "code": 1, "name": "capital", "symbol": "", "color": 16777215, "patterns": [], "arrange": "none"},
        {"code_type": "rock", "code": 2, "name": "no type", "symbol": "", "color": 16777215, "patterns": [], "arrange": "none"},
        {"code_type": "form", "code": 3, "name": "black", "symbol": "Bk", "color": 0, "patterns": [{"refer": 2}],
         "arrange": "tuffecious"},
        {"code_type": "mrock", "code": 5, "name": "", "symbol": "", "color": 16777215, "patterns": [], "arrange": "gravely"},
        {"code_type": "mform", "code": 4, "name": "", "symbol": "", "color": 255, "patterns": [], "arrange": "none"}]})"));
    EXPECT_TRUE(messages.messages().isEmpty()) << "array items are written without keys";
}

// Whether an entry is special depends on its code together with its list: 599200003 gives 2 as a
// form but 0 as a rock, and there it is an ordinary entry with patterns.
TEST(HachSet, SpecialEntriesCarryNoPatterns)
{
    // The second entry has no "patterns" at all and the read still succeeds, as a special entry
    // does not need the member.
    const QByteArray text = R"({"hachs": [
        {"code_type": "form", "code": 599200003, "patterns": [{"refer": 1}]},
        {"code_type": "form", "code": 599200001},
        {"code_type": "rock", "code": 599200003, "patterns": [{"refer": 1}]},
        {"code_type": "mrock", "code": 534000000, "patterns": [{"refer": 1}]}]})";
    THachSet set;
    ASSERT_TRUE(set.LoadFromJson(&parseJson(text)->root));
    EXPECT_EQ(set.form.entries[0].GetSpecialPattern(), 2);
    EXPECT_EQ(set.form.entries[0].PatternCount(), 0) << "not read for a special entry";
    EXPECT_EQ(set.form.entries[1].GetSpecialPattern(), 1);
    EXPECT_EQ(set.rock.entries[0].GetSpecialPattern(), 0);
    EXPECT_EQ(set.rock.entries[0].PatternCount(), 1);
    EXPECT_EQ(set.mrock.entries[0].GetSpecialPattern(), 3);
    EXPECT_EQ(set.mrock.entries[0].PatternCount(), 0);

    // Special entries are saved without a "patterns" member, not with an empty array. The rock
    // entry with the same code as the first form keeps its pattern.
    const QByteArray written = savedSet(set);
    EXPECT_EQ(written, canonicalJson(R"({"hachs": [
        {"code_type": "rock", "code": 599200003, "name": "", "symbol": "", "color": 16777215, "patterns": [{"refer": 1}],
         "arrange": "none"},
        {"code_type": "form", "code": 599200003, "name": "", "symbol": "", "color": 16777215, "arrange": "none"},
        {"code_type": "form", "code": 599200001, "name": "", "symbol": "", "color": 16777215, "arrange": "none"},
        {"code_type": "mrock", "code": 534000000, "name": "", "symbol": "", "color": 16777215, "arrange": "none"}]})"));
}

// The read is not all or nothing: it empties the lists first, and an entry that does not read costs only itself.
TEST(HachSet, FailingReadsKeepEveryEntryThatReads)
{
    // A null root is turned down before the lists are emptied, so this is the one failure here
    // that keeps the old entries.
    THachSet untouched = filledSet();
    EXPECT_FALSE(untouched.LoadFromJson(nullptr));
    EXPECT_EQ(untouched.rock.Count(), 1);

    THachSet noArray = filledSet();
    // "hachs" is an object where an array is needed. By then the lists are already empty, but the
    // maker keeps its value.
    EXPECT_FALSE(noArray.LoadFromJson(&parseJson(R"({"hachs": {}})")->root));
    EXPECT_TRUE(noArray.IsEmpty());
    EXPECT_EQ(noArray.makerId, 42);

    // Code 3 fails on its second pattern, whose command "Line" is not a known name. Its first
    // pattern would read, but goes with the entry: no half-read entry is kept.
    const QByteArray text = R"({"hachs": [
        {"code": 1, "patterns": []}, {"code_type": "form", "code": 2, "patterns": []},
        {"code": 3, "patterns": [{"refer": 7}, {"commands": [{"command": "Line"}]}]},
        {"code": 4, "patterns": []}, {"code": 5, "patterns": []}]})";
    THachSet partial = filledSet();
    // The result is false although four entries were read, so a caller must not take false to mean
    // that the set is unchanged.
    EXPECT_FALSE(partial.LoadFromJson(&parseJson(text)->root));
    ASSERT_EQ(partial.rock.Count(), 3);
    EXPECT_EQ(partial.rock.entries[0].code, 1);
    EXPECT_EQ(partial.rock.entries[1].code, 4);
    EXPECT_EQ(partial.rock.entries[2].code, 5);
    ASSERT_EQ(partial.form.Count(), 1);
    EXPECT_EQ(partial.form.entries[0].code, 2);
    // filledSet() had put one entry in this list, so finding it empty shows that a partly failing
    // read does not bring old entries back.
    EXPECT_TRUE(partial.mrock.entries.empty());
}

// An entry that cannot be read is left out alone and named by its place in "hachs" (every element counted), the
// member and what it holds; the entries before and after it are read, and the save writes them all.
TEST(HachSet, AnEntryThatDoesNotReadIsLeftOutAloneAndNamed)
{
    // An array or object in place of a single value costs the entry, and so does a command whose
    // name is missing, unknown or not a text. Single values of another kind are converted instead,
    // as the test after this one shows.
    const struct
    {
        const char *label;
        const char *entry; // the members of the third element of "hachs", as JSON
        // The complete row is expected, including the place within "patterns" and "commands".
        // Places count from 1 and include elements that are no objects: in [1, {"commands": ...}]
        // the pattern at fault is the second.
        const char *row;
    } cases[] = {
        {"a code that is an array", R"("code": [534000000], "patterns": [])",
         "ハッチ設定の3番目の項目のcodeが整数ではなく配列です。この項目は読み込みませんでした"},
        {"a code that is an object", R"("code": {"value": 1}, "patterns": [])",
         "ハッチ設定の3番目の項目のcodeが整数ではなくオブジェクトです。この項目は読み込みませんでした"},
        {"a special entry's code that is an array", R"("code_type": "form", "code": [599200003])",
         "ハッチ設定の3番目の項目のcodeが整数ではなく配列です。この項目は読み込みませんでした"},
        {"a name that is an array", R"("code": 7, "name": ["砂岩"], "patterns": [])",
         "ハッチ設定の3番目の項目のnameが文字列ではなく配列です。この項目は読み込みませんでした"},
        {"a colour that is an object", R"("code": 7, "color": {}, "patterns": [])",
         "ハッチ設定の3番目の項目のcolorが整数ではなくオブジェクトです。この項目は読み込みませんでした"},
        {"an arrangement that is an array", R"("code": 7, "patterns": [], "arrange": ["sandy"])",
         "ハッチ設定の3番目の項目のarrangeが文字列ではなく配列です。この項目は読み込みませんでした"},
        {"a reference that is an array", R"("code": 7, "patterns": [{"refer": 1}, {"refer": [2]}])",
         "ハッチ設定の3番目の項目のpatternsの2番目のreferが整数ではなく配列です。この項目は読み込みませんでした"},
        {"a tile step that is an object", R"("code": 7, "patterns": [{"moveX": {}}])",
         "ハッチ設定の3番目の項目のpatternsの1番目のmoveXが整数ではなくオブジェクトです。この項目は読み込みませんでした"},
        {"a command without its name", R"("code": 7, "patterns": [{"commands": [{"command": "move"}, {"x": 1}]}])",
         "ハッチ設定の3番目の項目のpatternsの1番目のcommandsの2番目のcommandがありません。この項目は読み込みませんでした"},
        {"a command of an unknown name", R"("code": 7, "patterns": [1, {"commands": [{"command": "Line"}]}])",
         "ハッチ設定の3番目の項目のpatternsの2番目のcommandsの1番目のcommandが命令の名前ではなく文字列「Line」です。"
         "この項目は読み込みませんでした"},
        {"a command named by a number", R"("code": 7, "patterns": [{"commands": [{"command": 2}]}])",
         "ハッチ設定の3番目の項目のpatternsの1番目のcommandsの1番目のcommandが命令の名前ではなく整数「2」です。"
         "この項目は読み込みませんでした"},
        {"a fill that is an array", R"("code": 7, "patterns": [{"commands": [{"command": "circle", "fill": [1]}]}])",
         "ハッチ設定の3番目の項目のpatternsの1番目のcommandsの1番目のfillが真偽値ではなく配列です。"
         "この項目は読み込みませんでした"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The text element in second place makes the entry under test the third. If only objects
        // were counted, the row would name the second.
        const QByteArray text = QByteArray(R"({"hachs": [{"code": 1, "patterns": []}, "not an entry", {)") + c.entry
                                + R"(}, {"code_type": "form", "code": 2, "patterns": []}, {"code": 3, "patterns": []}]})";
        zandrel::TErrorCapture errors;
        THachSet set = filledSet();
        EXPECT_FALSE(set.LoadFromJson(&parseJson(text)->root));
        // Exactly one row is expected: the bad entry is reported once, and the plain text before
        // it is skipped without a row.
        EXPECT_EQ(errors.errors(), QStringList{QString::fromUtf8(c.row)});
        // Both entries after the bad one are present. The form with code 2 comes last because the
        // save writes the rock list first.
        EXPECT_EQ(savedSet(set), canonicalJson(R"({"hachs": [
            {"code_type": "rock", "code": 1, "name": "", "symbol": "", "color": 16777215, "patterns": [], "arrange": "none"},
            {"code_type": "rock", "code": 3, "name": "", "symbol": "", "color": 16777215, "patterns": [], "arrange": "none"},
            {"code_type": "form", "code": 2, "name": "", "symbol": "", "color": 16777215, "patterns": [],
             "arrange": "none"}]})"));
    }
}

// A code or colour that is no JSON integer is read as the getters read it, and the error list says so, naming the
// entry by its place in "hachs" (non-objects counted too), what the file stated and what was read.
TEST(HachSet, AWholeNumberOfAnotherJsonKindIsReadAndReported)
{
    const struct
    {
        const char *label;
        const char *member; // the second entry's "code" or "color" member, as JSON
        // Digits in a text become their number, 12.5 is cut to 12 and true becomes 1. A text
        // without a number gives NoValueInt, not 0, since 0 is what a missing code reads as.
        qint32 code;
        // The cases about the code state no colour, so they expect the entry's default.
        qint32 color;
        const char *row; // nullptr: none
    } cases[] = {
        {"an integer", R"("code": 534000000)", 534000000, THachEntry::NoColor, nullptr},
        {"a text of digits", R"("code": "534000000")", 534000000, THachEntry::NoColor,
         "ハッチ設定の3番目の項目のcodeが整数ではなく文字列「534000000」です。534000000として読み込みました"},
        {"a text that is no number", R"("code": "砂岩")", zandrel::NoValueInt, THachEntry::NoColor,
         "ハッチ設定の3番目の項目のcodeが整数ではなく文字列「砂岩」です。値なしとして読み込みました"},
        {"an empty text", R"("code": "")", zandrel::NoValueInt, THachEntry::NoColor,
         "ハッチ設定の3番目の項目のcodeが整数ではなく文字列「」です。値なしとして読み込みました"},
        {"a decimal", R"("code": 12.5)", 12, THachEntry::NoColor,
         "ハッチ設定の3番目の項目のcodeが整数ではなく小数「12.5」です。12として読み込みました"},
        {"a truth value", R"("code": true)", 1, THachEntry::NoColor,
         "ハッチ設定の3番目の項目のcodeが整数ではなく真偽値「true」です。1として読み込みました"},
        {"a colour as a text", R"("code": 7, "color": "255")", 7, 255,
         "ハッチ設定の3番目の項目のcolorが整数ではなく文字列「255」です。255として読み込みました"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray text = QByteArray(R"({"hachs": [{"code": 1, "patterns": []}, "not an entry", {)") + c.member
                                + R"(, "patterns": []}]})";
        zandrel::TErrorCapture errors;
        THachSet set;
        // A converted value does not fail the read, unlike an array or object in the same place.
        // Only the error list tells that something was changed.
        ASSERT_TRUE(set.LoadFromJson(&parseJson(text)->root));
        ASSERT_EQ(set.rock.Count(), 2);
        EXPECT_EQ(set.rock.entries[0].code, 1);
        EXPECT_EQ(set.rock.entries[1].code, c.code);
        EXPECT_EQ(set.rock.entries[1].color, c.color);
        EXPECT_EQ(errors.errors(), c.row ? QStringList{QString::fromUtf8(c.row)} : QStringList());
        // The conversions are reported as errors, not warnings, even though LoadFromJson returns
        // true.
        EXPECT_TRUE(errors.warnings().isEmpty());
    }
}

// A null the file states is named: a null code is no code, the empty value, written back as null (never as 0,
// a code the file did not state); a null colour is none, written back as null too. Read as the survey document
// and the hatch-set file read them, nulls kept.
TEST(HachSet, ANullCodeStaysEmptyIsNamedAndIsWrittenBackAsNull)
{
    const QByteArray text =
        R"({"hachs": [{"code": 1, "patterns": []}, {"code": null, "name": "砂岩", "color": null, "patterns": []}]})";
    // The parsed document ends with the lambda, so the later save works from what the set itself
    // keeps. EXPECT_TRUE is used because ASSERT_TRUE returns without a value, which a lambda
    // returning bool does not allow.
    const auto readKeepingNulls = [](const QByteArray &json, THachSet &set) {
        zandrel::TJsonParse document;
        EXPECT_TRUE(document.Parse(json, zandrel::TJsonNulls::Kept));
        return set.LoadFromJson(&document.root);
    };
    const QStringList rows = {"ハッチ設定の2番目の項目のcodeが整数ではなくnullです。値なしとして読み込みました",
                              "ハッチ設定の2番目の項目のcolorが整数ではなくnullです。値なしとして読み込みました"};
    zandrel::TErrorCapture errors;
    THachSet set;
    EXPECT_TRUE(readKeepingNulls(text, set));
    ASSERT_EQ(set.rock.Count(), 2);
    EXPECT_EQ(set.rock.entries[1].code, zandrel::NoValueInt);
    EXPECT_EQ(set.rock.entries[1].name, QStringLiteral("砂岩"));
    EXPECT_FALSE(set.rock.entries[1].colorFlag);
    EXPECT_EQ(errors.errors(), rows);

    const QByteArray written = savedSet(set);
    // Read back, the text must still state null. A 0 here would turn "no code stated" into a code.
    EXPECT_TRUE(written.contains(R"("code": null,)")) << written.toStdString();
    // Without this the capture would still hold the two rows of the first read, and the comparison
    // below would see four.
    zandrel::ClearErrors();
    THachSet again;
    EXPECT_TRUE(readKeepingNulls(written, again));
    ASSERT_EQ(again.rock.Count(), 2);
    EXPECT_EQ(again.rock.entries[1].code, zandrel::NoValueInt);
    // Two rows again prove that both nulls were written: a colour saved as 16777215 would read
    // without a row and leave only the one for the code.
    EXPECT_EQ(errors.errors(), rows) << "the colour went back as null";
    EXPECT_EQ(savedSet(again), written);
}

// A code the entry cannot hold (beyond 32 bits, the number the program uses for the empty value) and a missing
// code are named on open and written back as the file had them: once they became no code, written as null and
// named as a null the file never held, and a missing code was written as 0 without a word.
TEST(HachSet, ACodeTheProgramCannotHoldIsNamedAndWrittenBackAsStated)
{
    // One wording covers both reasons for refusing an integer: it lies outside 32 bits, or it
    // equals the number that marks the empty value. The cases fill in the number as the file
    // spells it.
    const QString unheld = QStringLiteral("ハッチ設定の2番目の項目のcode「%1」はコードとして扱えない整数です"
                                          "（-2147483648～2147483647の外か、値なしを表す-2147483640）。"
                                          "値なしとして読み込み、保存ではそのまま書き出します");
    const struct
    {
        const char *label;
        const char *member; // the second entry's code member, as JSON ("" for none)
        // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits, a code that looks
        // valid, so the range has to be checked before narrowing. A missing code gives 0, not the
        // empty value.
        qint32 code;
        // Empty where no row is expected, as for both ends of the 32-bit range, which are held
        // like any other code.
        QString row;
    } cases[] = {
        {"just_beyond_32_bits", R"("code": 2147483648,)", zandrel::NoValueInt, unheld.arg("2147483648")},
        {"beyond_32_bits_by_a_wrap", R"("code": 4294967297,)", zandrel::NoValueInt, unheld.arg("4294967297")},
        {"below_32_bits", R"("code": -2147483649,)", zandrel::NoValueInt, unheld.arg("-2147483649")},
        {"largest_64_bits", R"("code": 9223372036854775807,)", zandrel::NoValueInt,
         unheld.arg("9223372036854775807")},
        {"the_empty_value", R"("code": -2147483640,)", zandrel::NoValueInt, unheld.arg("-2147483640")},
        {"beyond_64_bits", R"("code": 18446744073709551616,)", zandrel::NoValueInt,
         unheld.arg("18446744073709551616")},
        {"below_64_bits", R"("code": -9223372036854775809,)", zandrel::NoValueInt,
         unheld.arg("-9223372036854775809")},
        {"missing", "", 0,
         QStringLiteral("ハッチ設定の2番目の項目にcodeがありません。コードなし（0）として読み込みました")},
        {"largest_32_bits", R"("code": 2147483647,)", 2147483647, {}},
        {"smallest_32_bits", R"("code": -2147483648,)", -2147483648, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The entry spells out every member the save writes, in the same order, so the input
        // itself can serve as the expected output. In the "missing" case this also requires that
        // the save adds no "code".
        const QByteArray text = QByteArray(R"({"hachs": [{"code_type": "rock", "code": 1, "name": "", "symbol": "",)"
                                           R"( "color": 16777215, "patterns": [], "arrange": "none"},)"
                                           R"( {"code_type": "rock", )")
                                + c.member + R"( "name": "砂岩", "symbol": "", "color": 16777215, "patterns": [],)"
                                + R"( "arrange": "none"}]})";
        zandrel::TErrorCapture errors;
        zandrel::TJsonParse document;
        ASSERT_TRUE(document.Parse(text, zandrel::TJsonNulls::Kept));
        THachSet set;
        EXPECT_TRUE(set.LoadFromJson(&document.root));
        ASSERT_EQ(set.rock.Count(), 2);
        EXPECT_EQ(set.rock.entries[1].code, c.code);
        EXPECT_EQ(set.rock.entries[1].name, QStringLiteral("砂岩"));
        EXPECT_EQ(errors.errors(), c.row.isEmpty() ? QStringList() : QStringList{c.row});
        const QByteArray saved = savedSet(set);
        EXPECT_EQ(saved, canonicalJson(text)) << "the save gives back what the file stated";
        // The "missing" case has an empty member, and a search for an empty text always succeeds,
        // so it would check nothing. For the others the search looks for the stated digits in the
        // saved bytes directly.
        if (*c.member) {
            EXPECT_TRUE(saved.contains(c.member)) << saved.toStdString();
        }
    }
}

// A colour beyond what the entry holds was read as the empty integer, drawn as a colour and saved as -2147483640.
TEST(HachSet, AColourTheProgramCannotHoldIsNamedReadAsNoneAndWrittenBackAsStated)
{
    const QString unheld = QStringLiteral("ハッチ設定の1番目の項目のcolor「%1」は色として扱えない整数です"
                                          "（-2147483648～2147483647の外か、値なしを表す-2147483640）。"
                                          "色なしとして読み込み、保存ではそのまま書き出します");
    const struct
    {
        const char *label;
        const char *member;
        // False wherever the number cannot be held, so that the entry counts as having no colour.
        // The last case, 255, is the counterpart that reads without a row.
        bool colorFlag;
        QString row;
    } cases[] = {
        {"beyond_32_bits", R"("color": 4294967296,)", false, unheld.arg("4294967296")},
        {"below_32_bits", R"("color": -2147483649,)", false, unheld.arg("-2147483649")},
        {"the_empty_value", R"("color": -2147483640,)", false, unheld.arg("-2147483640")},
        {"beyond_64_bits", R"("color": 100000000000000000000,)", false, unheld.arg("100000000000000000000")},
        {"a_colour", R"("color": 255,)", true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray text = QByteArray(R"({"hachs": [{"code_type": "rock", "code": 1, "name": "", "symbol": "", )")
                                + c.member + R"( "patterns": [], "arrange": "none"}]})";
        zandrel::TErrorCapture errors;
        zandrel::TJsonParse document;
        ASSERT_TRUE(document.Parse(text, zandrel::TJsonNulls::Kept));
        THachSet set;
        EXPECT_TRUE(set.LoadFromJson(&document.root));
        ASSERT_EQ(set.rock.Count(), 1);
        EXPECT_EQ(set.rock.entries[0].colorFlag, c.colorFlag);
        if (!c.colorFlag) {
            // The colour falls back to NoColor and not to NoValueInt, which as a colour value
            // could be drawn.
            EXPECT_EQ(set.rock.entries[0].color, THachEntry::NoColor);
        }
        EXPECT_EQ(errors.errors(), c.row.isEmpty() ? QStringList() : QStringList{c.row});
        const QByteArray saved = savedSet(set);
        EXPECT_EQ(saved, canonicalJson(text)) << "the save gives back what the file stated";
        EXPECT_TRUE(saved.contains(c.member)) << saved.toStdString();
        // The stated text is kept only for an untouched value. Once flag and colour are set, the
        // save has to write 128 and not the number from the file.
        set.rock.entries[0].colorFlag = true;
        set.rock.entries[0].color = 128;
        EXPECT_TRUE(savedSet(set).contains(R"("color": 128,)")) << "a colour set since is written";
    }
}

// A code or colour the read names as "値なし" in a form other than an integer (a text that is no number, a decimal
// beyond 32 bits) is held as none and written back in its form: such a colour was held as the empty integer with
// the colour set, drawn near black and saved as -2147483640, and such a code was saved as null.
TEST(HachSet, AValueReadAsNoneInAnyFormIsHeldAsNoneAndWrittenBackAsStated)
{
    // %1 takes the member's name and %2 the kind and spelling of what the file stated.
    const QString asNone = QStringLiteral("ハッチ設定の1番目の項目の%1が整数ではなく%2です。値なしとして読み込みました");
    const struct
    {
        const char *label;
        // The spelling must survive, not just the value: "1e10" may not come back as 10000000000,
        // and 1e400 does not even fit a double. -2147483640.5 is listed because cutting off its
        // fraction gives the very integer that marks the empty value.
        const char *member; // the entry's "code" or "color" member as JSON, as the save must give it back
        const char *stated; // how the row names it
    } cases[] = {
        {"colour_as_a_word", R"("color": "red",)", "文字列「red」"},
        {"colour_as_an_empty_text", R"("color": "",)", "文字列「」"},
        {"colour_as_the_empty_integer_in_a_text", R"("color": "-2147483640",)", "文字列「-2147483640」"},
        {"colour_as_a_decimal_beyond_32_bits", R"("color": 1e10,)", "小数「1e10」"},
        {"colour_just_beyond_32_bits_with_a_fraction", R"("color": 2147483648.5,)", "小数「2147483648.5」"},
        {"colour_truncating_to_the_empty_integer", R"("color": -2147483640.5,)", "小数「-2147483640.5」"},
        {"code_as_a_word", R"("code": "砂岩",)", "文字列「砂岩」"},
        {"code_as_a_decimal_beyond_32_bits", R"("code": -1.5E+12,)", "小数「-1.5E+12」"},
        {"colour_beyond_the_double_range", R"("color": 1e400,)", "小数「1e400」"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The member under test decides which of the two is replaced. The other gets a value that
        // reads without a row, so the single expected row can only come from the case.
        const bool colour = QByteArray(c.member).contains("color");
        const QByteArray code = colour ? R"("code": 1,)" : c.member;
        const QByteArray color = colour ? c.member : R"("color": 16777215,)";
        const QByteArray text = R"({"hachs": [{"code_type": "rock", )" + code + R"( "name": "", "symbol": "", )" + color
                                + R"( "patterns": [], "arrange": "none"}]})";
        const QString row = asNone.arg(colour ? "color" : "code", QString::fromUtf8(c.stated));
        zandrel::TErrorCapture errors;
        zandrel::TJsonParse document;
        ASSERT_TRUE(document.Parse(text, zandrel::TJsonNulls::Kept));
        THachSet set;
        EXPECT_TRUE(set.LoadFromJson(&document.root));
        ASSERT_EQ(set.rock.Count(), 1);
        const THachEntry &entry = set.rock.entries[0];
        EXPECT_FALSE(entry.colorFlag);
        EXPECT_EQ(entry.color, THachEntry::NoColor);
        EXPECT_EQ(entry.code, colour ? 1 : zandrel::NoValueInt);
        EXPECT_EQ(errors.errors(), QStringList{row});
        const QByteArray saved = savedSet(set);
        EXPECT_TRUE(saved.contains(c.member)) << saved.toStdString();

        // The second round reads the saved text with the error list cleared. The same row and the
        // same bytes show that repeated opening and saving does not wear the stated value down.
        zandrel::ClearErrors();
        zandrel::TJsonParse again;
        ASSERT_TRUE(again.Parse(saved, zandrel::TJsonNulls::Kept));
        THachSet reread;
        EXPECT_TRUE(reread.LoadFromJson(&again.root));
        EXPECT_EQ(errors.errors(), QStringList{row}) << "the save gave back what the file stated";
        EXPECT_EQ(savedSet(reread), saved);

        // Code and colour are both set in every case, so whichever of them had a stated text to
        // give back must now drop it.
        set.rock.entries[0].colorFlag = true;
        set.rock.entries[0].color = 128;
        set.rock.entries[0].code = 5;
        const QByteArray edited = savedSet(set);
        EXPECT_TRUE(edited.contains(R"("color": 128,)") && edited.contains(R"("code": 5,)")) << "values set since are written";
    }
}

// A number of a pattern or of a command that reads as no value (a text that is no number, a number beyond 32 bits)
// is named as a code or a colour is, held as the empty integer, and written back as the file stated it: it was
// read in silence and saved as -2147483640.
TEST(HachSet, APatternNumberReadAsNoneIsNamedAndWrittenBackAsStated)
{
    // Used for values of another JSON form, such as a word or a decimal. Integers outside the
    // range have the wording below, which also says that the save writes them as they were.
    const QString notInteger = QStringLiteral("ハッチ設定の1番目の項目のpatternsの%1が整数ではなく%2です。値なしとして読み込みました");
    const QString beyond = QStringLiteral("ハッチ設定の1番目の項目のpatternsの%1「%2」は模様の値として扱えない整数です"
                                          "（-2147483648～2147483647の外か、値なしを表す-2147483640）。"
                                          "値なしとして読み込み、保存ではそのまま書き出します");
    // The members of a tile that follow "offsetX", all readable, so that only the offset in front
    // of them can be reported.
    const char *tile = R"("offsetY": 0, "moveX": 0, "moveY": 0, "slide": 0, "commands": [])";
    const struct
    {
        const char *label;
        // In the case with moveX 1e10 the input leaves out "moveY". The save must leave it out as
        // well, and only moveX gets a row.
        QByteArray patterns; // as the save must give them back
        QString row;
    } cases[] = {
        {"offset_as_a_word", QByteArray(R"([{"offsetX": "左", )") + tile + "}]",
         notInteger.arg("1番目のoffsetX", "文字列「左」")},
        {"step_as_a_decimal_beyond_32_bits_moveY_left_to_follow_it",
         R"([{"offsetX": 0, "offsetY": 0, "moveX": 1e10, "slide": 0, "commands": []}])",
         notInteger.arg("1番目のmoveX", "小数「1e10」")},
        {"reference_as_a_word", R"([{"refer": "砂"}])", notInteger.arg("1番目のrefer", "文字列「砂」")},
        {"reference_beyond_32_bits", R"([{"refer": 99999999999}])", beyond.arg("1番目のrefer", "99999999999")},
        {"second_pattern_slide_as_the_empty_integer",
         R"([{"refer": 3},
             {"offsetX": 0, "offsetY": 0, "moveX": 0, "moveY": 0, "slide": -2147483640, "commands": []}])",
         beyond.arg("2番目のslide", "-2147483640")},
        {"command_number_beyond_the_double_range",
         R"([{"offsetX": 0, "offsetY": 0, "moveX": 0, "moveY": 0, "slide": 0, "commands": [
             {"command": "move", "x": 1, "y": 2},
             {"command": "circle", "fill": true, "x": 1, "y": 2, "size": 1e400}]}])",
         notInteger.arg("1番目のcommandsの2番目のsize", "小数「1e400」")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray text = R"({"hachs": [{"code_type": "rock", "code": 1, "name": "", "symbol": "", )"
                                R"("color": 16777215, "patterns": )"
                                + c.patterns + R"(, "arrange": "none"}]})";
        zandrel::TErrorCapture errors;
        zandrel::TJsonParse document;
        ASSERT_TRUE(document.Parse(text, zandrel::TJsonNulls::Kept));
        THachSet set;
        EXPECT_TRUE(set.LoadFromJson(&document.root));
        ASSERT_EQ(set.rock.Count(), 1);
        const THachEntry &entry = set.rock.entries[0];
        // Any pattern may hold the empty value, since one case has it in the second pattern.
        // HoldsNoValue must also look into the commands, because in the last case the number is a
        // circle's size.
        EXPECT_TRUE(std::any_of(entry.patterns.begin(), entry.patterns.end(),
                                [](const THachPattern &pattern) { return pattern.HoldsNoValue(); }))
            << "held as the empty integer";
        EXPECT_EQ(errors.errors(), QStringList{c.row});
        const QByteArray saved = savedSet(set);
        // Comparing the whole text also covers the readable neighbours: a value kept as stated
        // must not change what the save writes for the rest of the pattern.
        EXPECT_EQ(saved, canonicalJson(text)) << "the save gives back what the file stated";

        zandrel::ClearErrors();
        zandrel::TJsonParse again;
        ASSERT_TRUE(again.Parse(saved, zandrel::TJsonNulls::Kept));
        THachSet reread;
        EXPECT_TRUE(reread.LoadFromJson(&again.root));
        EXPECT_EQ(errors.errors(), QStringList{c.row});
        EXPECT_EQ(savedSet(reread), saved);
    }
}

TEST(HachSet, AnEmptyVersion100FileReadsAsAnEmptySet)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.tvhach"));
    // An assertion, because without the file the load would fail for a reason that has nothing to
    // do with the version.
    ASSERT_TRUE(grundora::test::writeBytes(path, R"({"file_type":"TV_HACH_SET","file_version":100,"hachs":[]})"));
    THachSet set = filledSet();
    EXPECT_TRUE(set.LoadFromFile(path));
    EXPECT_TRUE(set.IsEmpty());
    // The file names no maker, so the 42 is replaced by 0 along with the lists being emptied.
    EXPECT_EQ(set.makerId, 0);
}

TEST(HachSet, ACopyHoldsTheMakerAndTheLists)
{
    const THachSet original = filledSet();
    // Declared first and assigned afterwards, so that the assignment operator runs and not the
    // copy constructor.
    THachSet copy;
    copy = original;
    // The maker is checked by itself, because the saved texts these tests expect hold nothing but
    // "hachs".
    EXPECT_EQ(copy.makerId, 42);
    EXPECT_EQ(savedSet(copy), savedSet(original));
}

} // namespace
