// Whole numbers of a hatch set that the file states in another form (a decimal, a text of digits, a truth value,
// a null): what the read makes of them, what it names, and what the save gives back.

#include "hachtestsupport.h"

#include "classification/hachset.h"

#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonparse.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using grundora::test::savedSet;

// The set read from text, nulls kept as the survey document and the hatch-set file read them.
bool readSet(const QByteArray &text, THachSet &set)
{
    zandrel::TJsonParse document;
    EXPECT_TRUE(document.Parse(text, zandrel::TJsonNulls::Kept)) << text.toStdString();
    return set.LoadFromJson(&document.root);
}

// text as the JSON layer writes it, nulls kept.
QByteArray writtenForm(const QByteArray &text)
{
    zandrel::TJsonParse document;
    EXPECT_TRUE(document.Parse(text, zandrel::TJsonNulls::Kept));
    QByteArray written;
    EXPECT_TRUE(document.SaveToStream(written));
    return written;
}

// A pattern number given as a decimal was truncated and saved so without a word, and a null was saved as 0; a
// code or colour of another form was named but saved as the number read. Each is now named and goes back as the
// file stated it while the entry holds what was read from it; a value set since is written as it is.
TEST(HachStatedForm, AWholeNumberOfAnotherFormIsNamedAndWrittenBackAsStated)
{
    const QString row = QStringLiteral("ハッチ設定の1番目の項目の%1が整数ではなく%2です。%3として読み込みました");
    const char *tile = R"("offsetY": 0, "moveX": 0, "moveY": 0, "slide": 0)";
    const struct
    {
        const char *label;
        QByteArray code;              // the code member, as the save must give it back
        QByteArray colourAndPatterns; // the colour and patterns members, likewise
        QString row;
        std::function<qint32 &(THachEntry &)> held; // where the number read is held
        qint32 read;
    } cases[] = {
        {"offset_as_a_decimal",
         R"("code": 1)",
         QByteArray(R"("color": 16777215, "patterns": [{"offsetX": 12.5, )") + tile + R"(, "commands": []}])",
         row.arg("patternsの1番目のoffsetX", "小数「12.5」", "12"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].offsetX; }, 12},
        {"negative_slide_as_a_decimal",
         R"("code": 1)", R"("color": 16777215, "patterns": [{"offsetX": 0, "offsetY": 0, "moveX": 0, "moveY": 0, )"
         R"("slide": -7.75, "commands": []}])",
         row.arg("patternsの1番目のslide", "小数「-7.75」", "-7"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].slide; }, -7},
        {"offset_as_a_null",
         R"("code": 1)", R"("color": 16777215, "patterns": [{"offsetX": 0, "offsetY": null, "moveX": 0, "moveY": 0, )"
         R"("slide": 0, "commands": []}])",
         row.arg("patternsの1番目のoffsetY", "null", "0"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].offsetY; }, 0},
        {"step_as_a_decimal_moveY_left_to_follow_it",
         R"("code": 1)", R"("color": 16777215, "patterns": [{"offsetX": 0, "offsetY": 0, "moveX": 2.9, "slide": 0, )"
         R"("commands": []}])",
         row.arg("patternsの1番目のmoveX", "小数「2.9」", "2"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].moveX; }, 2},
        {"step_as_a_decimal_moveY_stated",
         R"("code": 1)", R"("color": 16777215, "patterns": [{"offsetX": 0, "offsetY": 0, "moveX": 2.9, "moveY": 2, )"
         R"("slide": 0, "commands": []}])",
         row.arg("patternsの1番目のmoveX", "小数「2.9」", "2"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].moveX; }, 2},
        {"reference_as_a_decimal", R"("code": 1)", R"("color": 16777215, "patterns": [{"refer": 3.5}])",
         row.arg("patternsの1番目のrefer", "小数「3.5」", "3"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].refer; }, 3},
        {"reference_as_a_decimal_read_as_a_tile",
         R"("code": 1)", QByteArray(R"("color": 16777215, "patterns": [{"refer": 0.5, "offsetX": 0, )") + tile
             + R"(, "commands": []}])",
         row.arg("patternsの1番目のrefer", "小数「0.5」", "0"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].refer; }, 0},
        {"command_number_as_a_text_of_digits",
         R"("code": 1)", QByteArray(R"("color": 16777215, "patterns": [{"offsetX": 0, )") + tile
             + R"(, "commands": [{"command": "move", "x": "7", "y": 2}]}])",
         row.arg("patternsの1番目のcommandsの1番目のx", "文字列「7」", "7"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].commands[0].numbers[0]; }, 7},
        {"command_number_as_a_truth_value",
         R"("code": 1)", QByteArray(R"("color": 16777215, "patterns": [{"offsetX": 0, )") + tile
             + R"(, "commands": [{"command": "hline", "d": true}]}])",
         row.arg("patternsの1番目のcommandsの1番目のd", "真偽値「true」", "1"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].commands[0].numbers[0]; }, 1},
        {"command_number_as_a_null",
         R"("code": 1)", QByteArray(R"("color": 16777215, "patterns": [{"offsetX": 0, )") + tile
             + R"(, "commands": [{"command": "circle", "fill": false, "x": 1, "y": null, "size": 3}]}])",
         row.arg("patternsの1番目のcommandsの1番目のy", "null", "0"),
         [](THachEntry &e) -> qint32 & { return e.patterns[0].commands[0].numbers[1]; }, 0},
        {"code_as_a_decimal", R"("code": 12.5)", R"("color": 16777215, "patterns": [])",
         row.arg("code", "小数「12.5」", "12"), [](THachEntry &e) -> qint32 & { return e.code; }, 12},
        {"code_as_a_text_of_digits", R"("code": "7")", R"("color": 16777215, "patterns": [])",
         row.arg("code", "文字列「7」", "7"), [](THachEntry &e) -> qint32 & { return e.code; }, 7},
        {"colour_as_a_decimal", R"("code": 1)", R"("color": 255.5, "patterns": [])",
         row.arg("color", "小数「255.5」", "255"), [](THachEntry &e) -> qint32 & { return e.color; }, 255},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray text = R"({"hachs": [{"code_type": "rock", )" + c.code + R"(, "name": "", "symbol": "", )"
                                + c.colourAndPatterns + R"(, "arrange": "none"}]})";
        zandrel::TErrorCapture errors;
        THachSet set;
        EXPECT_TRUE(readSet(text, set));
        ASSERT_EQ(set.rock.Count(), 1);
        EXPECT_EQ(c.held(set.rock.entries[0]), c.read);
        EXPECT_EQ(errors.errors(), QStringList{c.row});
        const QByteArray saved = savedSet(set);
        EXPECT_EQ(saved, writtenForm(text)) << "the save gives back what the file stated";

        zandrel::ClearErrors();
        THachSet reread;
        EXPECT_TRUE(readSet(saved, reread));
        EXPECT_EQ(errors.errors(), QStringList{c.row});
        EXPECT_EQ(savedSet(reread), saved);

        c.held(set.rock.entries[0]) = 40;
        const QByteArray edited = savedSet(set);
        EXPECT_NE(edited, saved);
        THachSet afterEdit;
        zandrel::ClearErrors();
        EXPECT_TRUE(readSet(edited, afterEdit));
        EXPECT_EQ(c.held(afterEdit.rock.entries[0]), 40) << "a value set since is written as it is";
    }
}

// A null colour is no colour, and goes back as null while the entry has none; a colour set since is written.
TEST(HachStatedForm, ANullColourIsNoColourAndWrittenBackAsNull)
{
    const QByteArray text =
        R"({"hachs": [{"code_type": "rock", "code": 1, "name": "", "symbol": "", "color": null, "patterns": [],)"
        R"( "arrange": "none"}]})";
    zandrel::TErrorCapture errors;
    THachSet set;
    EXPECT_TRUE(readSet(text, set));
    ASSERT_EQ(set.rock.Count(), 1);
    EXPECT_FALSE(set.rock.entries[0].colorFlag);
    EXPECT_EQ(errors.errors(),
              QStringList{"ハッチ設定の1番目の項目のcolorが整数ではなくnullです。値なしとして読み込みました"});
    EXPECT_EQ(savedSet(set), writtenForm(text));
    set.rock.entries[0].colorFlag = true;
    set.rock.entries[0].color = 128;
    EXPECT_TRUE(savedSet(set).contains(R"("color": 128,)"));
}

// A decimal of a whole value was named in a code or a colour alone, quoted as the integer it reads as (「2」), and
// passed over in the nine pattern numbers. Every whole number of an entry now names it as the file wrote it, holds
// the integer and gives it back as stated; a colour the entry holds as none is named so, whatever the form.
TEST(HachStatedForm, ADecimalOfAWholeValueIsNamedInEveryWholeNumberAsWritten)
{
    const QString row = QStringLiteral("ハッチ設定の1番目の項目の%1が整数ではなく小数「%2」です。%3として読み込みました");
    const char *tile = R"("offsetX": 1, "offsetY": 1, "moveX": 1, "moveY": 1, "slide": 1)";
    const auto entryWith = [](const QByteArray &code, const QByteArray &colour, const QByteArray &patterns) {
        return R"({"hachs": [{"code_type": "rock", "code": )" + code + R"(, "name": "", "symbol": "", "color": )"
               + colour + R"(, "patterns": [)" + patterns + R"(], "arrange": "none"}]})";
    };
    const auto tileWith = [tile](const char *key, const QByteArray &stated) {
        const QByteArray member = QByteArray("\"") + key + "\": ";
        return "{" + QByteArray(tile).replace(member + "1", member + stated)
               + R"(, "commands": [{"command": "circle", "fill": false, "x": 1, "y": 1, "size": 1}]})";
    };
    const auto commandWith = [tile](const QByteArray &command) {
        return "{" + QByteArray(tile) + R"(, "commands": [)" + command + "]}";
    };
    const struct
    {
        const char *place;
        const char *stated; // as the file writes it
        QByteArray text;
        std::function<qint32(const THachEntry &)> held;
        const char *readAs;
    } cases[] = {
        {"code", "2.0", entryWith("2.0", "255", ""), [](const THachEntry &e) { return e.code; }, "2"},
        {"color", "2.0", entryWith("1", "2.0", ""), [](const THachEntry &e) { return e.color; }, "2"},
        {"color", "255e0", entryWith("1", "255e0", ""), [](const THachEntry &e) { return e.color; }, "255"},
        {"color", "16777215.0", entryWith("1", "16777215.0", ""),
         [](const THachEntry &e) { return e.colorFlag ? e.color : zandrel::NoValueInt; }, "値なし"},
        {"patternsの1番目のrefer", "2.0", entryWith("1", "255", R"({"refer": 2.0})"),
         [](const THachEntry &e) { return e.patterns[0].refer; }, "2"},
        {"patternsの1番目のoffsetX", "2.0", entryWith("1", "255", tileWith("offsetX", "2.0")),
         [](const THachEntry &e) { return e.patterns[0].offsetX; }, "2"},
        {"patternsの1番目のoffsetY", "-3.00", entryWith("1", "255", tileWith("offsetY", "-3.00")),
         [](const THachEntry &e) { return e.patterns[0].offsetY; }, "-3"},
        {"patternsの1番目のmoveX", "0e10", entryWith("1", "255", tileWith("moveX", "0e10")),
         [](const THachEntry &e) { return e.patterns[0].moveX; }, "0"},
        {"patternsの1番目のmoveY", "2.0", entryWith("1", "255", tileWith("moveY", "2.0")),
         [](const THachEntry &e) { return e.patterns[0].moveY; }, "2"},
        {"patternsの1番目のslide", "2.0", entryWith("1", "255", tileWith("slide", "2.0")),
         [](const THachEntry &e) { return e.patterns[0].slide; }, "2"},
        {"patternsの1番目のcommandsの1番目のx", "2.0",
         entryWith("1", "255", commandWith(R"({"command": "move", "x": 2.0, "y": 1})")),
         [](const THachEntry &e) { return e.patterns[0].commands[0].numbers[0]; }, "2"},
        {"patternsの1番目のcommandsの1番目のy", "2.0",
         entryWith("1", "255", commandWith(R"({"command": "line", "x": 1, "y": 2.0})")),
         [](const THachEntry &e) { return e.patterns[0].commands[0].numbers[1]; }, "2"},
        {"patternsの1番目のcommandsの1番目のsize", "2.0",
         entryWith("1", "255", commandWith(R"({"command": "circle", "fill": true, "x": 1, "y": 1, "size": 2.0})")),
         [](const THachEntry &e) { return e.patterns[0].commands[0].numbers[2]; }, "2"},
        {"patternsの1番目のcommandsの1番目のd", "2.0", entryWith("1", "255", commandWith(R"({"command": "hline", "d": 2.0})")),
         [](const THachEntry &e) { return e.patterns[0].commands[0].numbers[0]; }, "2"},
        {"patternsの1番目のcommandsの1番目のslant", "2.0",
         entryWith("1", "255", commandWith(R"({"command": "sline", "dx": 1, "dy": 1, "slant": 2.0})")),
         [](const THachEntry &e) { return e.patterns[0].commands[0].numbers[2]; }, "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.place) + " " + c.stated);
        const QString expected =
            row.arg(QString::fromUtf8(c.place), QString::fromUtf8(c.stated), QString::fromUtf8(c.readAs));
        zandrel::TErrorCapture errors;
        THachSet set;
        EXPECT_TRUE(readSet(c.text, set));
        ASSERT_EQ(set.rock.Count(), 1);
        const QByteArray readAs(c.readAs);
        EXPECT_EQ(c.held(set.rock.entries[0]), readAs == "値なし" ? zandrel::NoValueInt : readAs.toInt());
        EXPECT_EQ(errors.errors(), QStringList{expected});
        const QByteArray saved = savedSet(set);
        EXPECT_EQ(saved, writtenForm(c.text)) << "the save gives back what the file stated";
        EXPECT_TRUE(saved.contains(": " + QByteArray(c.stated))) << saved.toStdString();
        zandrel::ClearErrors();
        THachSet again;
        EXPECT_TRUE(readSet(saved, again));
        EXPECT_EQ(errors.errors(), QStringList{expected});
        EXPECT_EQ(savedSet(again), saved);
    }
}

// A moveY left out beside a moveX of a whole decimal follows it, and goes back left out: a save read again saves
// alike (a fuzz input once saved moveY left out, then written).
TEST(HachStatedForm, AMoveYLeftOutBesideAWholeDecimalStaysLeftOut)
{
    const QByteArray text = R"({"hachs": [{"code": 1, "patterns": [{"moveX": 0e10, "offsetY": 2.0, "commands": []}]}]})";
    zandrel::TErrorCapture errors;
    THachSet set;
    EXPECT_TRUE(readSet(text, set));
    ASSERT_EQ(set.rock.Count(), 1);
    EXPECT_EQ(set.rock.entries[0].patterns[0].moveY, 0);
    EXPECT_EQ(errors.errors().size(), 2) << errors.errors().join(u'\n').toStdString();
    const QByteArray saved = savedSet(set);
    EXPECT_FALSE(saved.contains("moveY")) << saved.toStdString();
    THachSet again;
    EXPECT_TRUE(readSet(saved, again));
    EXPECT_EQ(savedSet(again), saved);
}

} // namespace
