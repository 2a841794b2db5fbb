// The abuse set of the hatch-set reader: every cut of a file, every encoding the JSON reader takes, members of
// the wrong kind at every key, nesting without end, and a second save giving the same bytes.

#include "hachtestsupport.h"
#include "rockformtestfiles.h"

#include "classification/hachset.h"

#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonparse.h"
#include "foundation/json/jsonvalue.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <functional>

namespace {

using grundora::test::savedSet;
using zandrel::TBasicJsonArray;
using zandrel::TJsonNodePtr;
using zandrel::TJsonParse;

// Every command, every entry key, a special entry and a reference; as UTF-8.
QByteArray fullFile()
{
    const QByteArray utf16 =
        grundora::test::readFile(QStringLiteral(GRUNDORA_TEST_DATA_DIR "/all_commands_utf16le.tvhach"));
    QStringDecoder decoder(QStringConverter::Utf16);
    const QString text = decoder.decode(utf16);
    EXPECT_FALSE(text.isEmpty());
    return text.toUtf8();
}

// A set that a failing file must leave alone.
THachSet markedSet()
{
    THachSet set;
    set.makerId = 5;
    THachEntry entry;
    entry.name = QStringLiteral("before");
    set.rock.Append(entry);
    return set;
}

// Calls visit for every node below container in depth-first order, with the container that holds it and its
// index there.
void forEachNode(TBasicJsonArray &container, const std::function<void(TBasicJsonArray &, size_t)> &visit)
{
    for (size_t i = 0; i < container.children.size(); ++i) {
        visit(container, i);
        if (!container.children[i]->isValue())
            forEachNode(static_cast<TBasicJsonArray &>(*container.children[i]), visit);
    }
}

// The number of nodes below container.
int nodeCount(TBasicJsonArray &container)
{
    int count = 0;
    forEachNode(container, [&count](TBasicJsonArray &, size_t) { ++count; });
    return count;
}

// Replaces the node with the depth-first number target below root by the node replacement makes (given the key
// it must keep); returns whether the replaced node was a value, and gives its key.
bool replaceNode(TBasicJsonArray &root, int target, const std::function<TJsonNodePtr(const QString &)> &replacement,
                 QString *key = nullptr)
{
    int number = 0;
    bool wasValue = false;
    forEachNode(root, [&](TBasicJsonArray &container, size_t index) {
        if (number++ != target)
            return;
        TJsonNodePtr &node = container.children[index];
        wasValue = node->isValue();
        if (key)
            *key = node->key;
        TJsonNodePtr fresh = replacement(node->key);
        fresh->parent = &container;
        node = std::move(fresh);
    });
    return wasValue;
}

class HachSetAbuseTest : public ::testing::Test
{
protected:
    QString write(const QByteArray &bytes) { return file.write(bytes); }

    grundora::test::ScratchFile file{QStringLiteral("abuse.tvhach")};
    zandrel::TErrorCapture errors;
};

// Every cut fails before the set is touched, except the whole text (with or without its final line break).
TEST_F(HachSetAbuseTest, EveryPrefixOfAFileFailsExceptTheWhole)
{
    const QByteArray whole = fullFile();
    THachSet reference;
    ASSERT_TRUE(reference.LoadFromFile(write(whole)));
    const QByteArray wholeSaved = savedSet(reference);
    const QByteArray untouchedSaved = savedSet(markedSet());
    for (qsizetype length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        const QByteArray cut = whole.first(length);
        THachSet set = markedSet();
        const bool read = set.LoadFromFile(write(cut));
        EXPECT_EQ(read, cut.trimmed() == whole.trimmed());
        EXPECT_EQ(savedSet(set), read ? wholeSaved : untouchedSaved);
        EXPECT_EQ(set.makerId, read ? 12 : 5);
    }
}

TEST_F(HachSetAbuseTest, EveryEncodingInGivesTheSameSaveTwice)
{
    const QByteArray whole = fullFile();
    THachSet reference;
    ASSERT_TRUE(reference.LoadFromFile(write(whole)));
    const QByteArray first = savedSet(reference);
    for (const grundora::test::EncodedText &c : grundora::test::markedEncodings(whole)) {
        SCOPED_TRACE(c.label);
        THachSet set;
        ASSERT_TRUE(set.LoadFromFile(write(c.bytes)));
        EXPECT_EQ(savedSet(set), first);
        THachSet again;
        ASSERT_TRUE(again.LoadFromJson(&grundora::test::parseJson(first)->root));
        EXPECT_EQ(savedSet(again), first);
    }
}

// Each value of the file in turn becomes an object or an array: the read gives false instead of an exception.
// Each container in turn becomes a text or a number: no exception, and what reads saves back the same twice.
TEST_F(HachSetAbuseTest, MembersOfTheWrongKindAtEveryKey)
{
    const QByteArray whole = fullFile();
    const int count = nodeCount(grundora::test::parseJson(whole)->root);
    ASSERT_GT(count, 100);
    const std::function<TJsonNodePtr(const QString &)> replacements[] = {
        [](const QString &key) { return std::make_shared<zandrel::TJsonObject>(key); },
        [](const QString &key) { return std::make_shared<zandrel::TJsonArray>(key); },
        [](const QString &key) { return std::make_shared<zandrel::TJsonString>(key, QStringLiteral("x")); },
        [](const QString &key) { return std::make_shared<zandrel::TJsonInteger>(key, 5); },
    };
    QStringList unread;
    for (int target = 0; target < count; ++target) {
        for (size_t kind = 0; kind < std::size(replacements); ++kind) {
            SCOPED_TRACE(testing::Message() << "node " << target << ", replacement " << kind);
            const auto document = grundora::test::parseJson(whole);
            QString key;
            const bool wasValue = replaceNode(document->root, target, replacements[kind], &key);
            if (wasValue != (kind < 2))
                continue;
            THachSet set;
            const bool read = set.LoadFromJson(&document->root);
            if (wasValue) {
                if (read && kind == 0)
                    unread << key;
                continue;
            }
            const QByteArray first = savedSet(set);
            THachSet again;
            again.LoadFromJson(&grundora::test::parseJson(first)->root);
            EXPECT_EQ(savedSet(again), first);
        }
    }
    // The values the reader does not look at: the file header, a key nobody reads, "fill" on a "line", and the
    // patterns of a special entry. Every other one fails the read.
    EXPECT_EQ(unread.join(QLatin1Char(' ')), QStringLiteral("file_type file_version maker_id comment fill refer"));
}

TEST_F(HachSetAbuseTest, WrongKindsInTheFileHeader)
{
    const QByteArray headers[] = {
        R"({"file_type": {}, "file_version": 100, "hachs": []})",
        R"({"file_type": "TV_HACH_SET", "file_version": [], "hachs": []})",
        R"({"file_type": "TV_HACH_SET", "file_version": 101, "maker_id": [1], "hachs": []})",
        R"({"file_type": "TV_HACH_SET", "file_version": 100, "hachs": "x"})",
        R"({"file_type": "TV_HACH_SET", "file_version": 100, "hachs": {"code": 1}})",
    };
    for (const QByteArray &text : headers) {
        SCOPED_TRACE(text.toStdString());
        THachSet set = markedSet();
        EXPECT_FALSE(set.LoadFromFile(write(text)));
    }
}

TEST_F(HachSetAbuseTest, NestingWithoutEnd)
{
    const auto nested = [](int depth) {
        return R"({"file_type": "TV_HACH_SET", "file_version": 100, "hachs": [{"code": 1, "patterns": [{"commands": )"
               + QByteArray(depth, '[') + QByteArray(depth, ']') + "}]}]}";
    };
    THachSet allowed;
    ASSERT_TRUE(allowed.LoadFromFile(write(nested(200))));
    ASSERT_EQ(allowed.rock.Count(), 1);
    EXPECT_EQ(allowed.rock.entries[0].PatternCount(), 1) << "the nested arrays are no commands";

    THachSet set = markedSet();
    EXPECT_FALSE(set.LoadFromFile(write(nested(100'000))));
    EXPECT_EQ(savedSet(set), savedSet(markedSet()));
    EXPECT_EQ(errors.errors().size(), 1);
}

} // namespace
