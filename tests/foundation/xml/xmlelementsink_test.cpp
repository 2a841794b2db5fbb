// The element sink: the parse hands over, as each closes, exactly the nodes a walk of the finished tree would find
// at the path, and leaves the rest of the tree as it would have been.

#include "foundation/xml/xmldata.h"

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlio.h"
#include "platform/messages.h"
#include "xmltestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;

const QStringList kPath{"root", "data", "list", "item"};

struct SinkCase
{
    const char *label;
    const char *text;
    int taken; // what the walk finds, so that a case cannot pass with nothing found
};

const SinkCase kSinkCases[] = {
    {"usual", "<?xml version=\"1.0\"?><root><settings a=\"1\"/><data><list><item>1</item><item><x>2</x><y/></item>"
              "</list><other>o</other></data><tail/></root>", 2},
    {"self_closing_items", "<root><data><list><item/><item a='1'/><item>3</item></list></data></root>", 3},
    {"only_the_first_root_data_and_list", "<root><data><list><item>1</item></list><list><item>2</item></list></data>"
                                          "<data><list><item>3</item></list></data></root>"
                                          "<root><data><list><item>4</item></list></data></root>", 1},
    {"first_list_empty", "<root><data><list/><list><item>2</item></list></data></root>", 0},
    {"first_data_self_closing", "<root><data/><data><list><item>1</item></list></data></root>", 0},
    {"items_elsewhere_stay", "<root><item>0</item><data><item>1</item><list><x><item>deep</item></x><item>2</item>"
                             "<other/></list></data></root>", 1},
    {"nodes_of_other_kinds_named_alike", "<root><data><list><?item x?><!-- c --><item>1</item></list>"
                                         "</data></root>", 2},
    {"no_root", "<other><data><list><item>1</item></list></data></other>", 0},
    {"empty", "", 0},
};

// What a walk of the finished tree finds at the path: FindChild down to the last name, then FindChild and FindNext.
std::vector<TXmlNode *> walkPath(TXmlNode &document)
{
    TXmlNode *node = &document;
    for (qsizetype i = 0; node && i + 1 < kPath.size(); ++i)
        node = node->FindChild(kPath[i]);
    std::vector<TXmlNode *> found;
    if (!node)
        return found;
    for (TXmlNode *item = node->FindChild(kPath.back()); item; item = node->FindNext())
        found.push_back(item);
    return found;
}

// The tree without the nodes of the path, as its dump.
QString dumpWithout(TXmlNode &document, const std::vector<TXmlNode *> &removed)
{
    const std::function<void(TXmlNode &)> prune = [&](TXmlNode &node) {
        std::erase_if(node.children, [&](const zandrel::TXmlNodePtr &child) {
            return std::find(removed.begin(), removed.end(), child.get()) != removed.end();
        });
        for (const zandrel::TXmlNodePtr &child : node.children)
            prune(*child);
    };
    prune(document);
    return grundora::test::dumpXmlTree(document);
}

using Parse = std::function<bool(TXmlData &, const QString &)>;

struct Reading
{
    const char *label;
    Parse parse;
};

const Reading kReadings[] = {
    {"utf16_text", [](TXmlData &xml, const QString &text) { return xml.Parse(text, TXmlData::Utf16LE); }},
    {"utf8_bytes",
     [](TXmlData &xml, const QString &text) {
         QByteArray bytes = text.toUtf8();
         return zandrel::loadXmlFromBytes(bytes, xml, TXmlData::Utf8);
     }},
};

TEST(XmlElementSink, TakesWhatAWalkOfTheTreeFindsAndLeavesTheRest)
{
    for (const Reading &reading : kReadings) {
        for (const SinkCase &c : kSinkCases) {
            SCOPED_TRACE(std::string(reading.label) + " " + c.label);
            const QString text = QString::fromUtf8(c.text);
            TXmlData whole;
            ASSERT_TRUE(reading.parse(whole, text) || text.isEmpty());
            const std::vector<TXmlNode *> walked = walkPath(whole.document);
            EXPECT_EQ(walked.size(), std::size_t(c.taken));
            QStringList expected;
            for (const TXmlNode *node : walked)
                expected << grundora::test::dumpXmlTree(*node) + node->name + node->text;

            QStringList taken;
            zandrel::TXmlElementSink sink{kPath, [&](TXmlNode &element) {
                                              taken << grundora::test::dumpXmlTree(element) + element.name
                                                           + element.text;
                                              return true;
                                          }};
            TXmlData streamed;
            streamed.elementSink = &sink;
            ASSERT_TRUE(reading.parse(streamed, text) || text.isEmpty());
            EXPECT_FALSE(sink.stopped);
            EXPECT_EQ(taken, expected);
            EXPECT_EQ(grundora::test::dumpXmlTree(streamed.document), dumpWithout(whole.document, walked));
        }
    }
}

// A reader that refuses an element stops the parse: the load fails in the reader's words alone, with what was read
// before it kept; a syntax error is still the parser's.
TEST(XmlElementSink, ARefusedElementStopsTheParseWithoutAMessageOfTheParser)
{
    const QString text = QStringLiteral("<root><data><list><item>1</item><item>2</item><item>3</item></list></data>"
                                        "</root>");
    for (const Reading &reading : kReadings) {
        SCOPED_TRACE(reading.label);
        QStringList taken;
        zandrel::TXmlElementSink sink{kPath, [&](TXmlNode &element) {
                                          taken << element.text;
                                          return element.text != QStringLiteral("2");
                                      }};
        TXmlData xml;
        xml.elementSink = &sink;
        const zandrel::TErrorCapture errors;
        platform::MessageRecorder messages;
        EXPECT_FALSE(reading.parse(xml, text));
        EXPECT_TRUE(sink.stopped);
        EXPECT_EQ(taken, QStringList({"1", "2"}));
        EXPECT_TRUE(errors.errors().isEmpty());
        EXPECT_TRUE(messages.messages().isEmpty());

        // The same sink on a text that breaks after its items: the parser's own failure.
        taken.clear();
        EXPECT_FALSE(reading.parse(xml, QStringLiteral("<root><data><list><item>1</item></list></data></x>")));
        EXPECT_FALSE(sink.stopped);
        EXPECT_EQ(taken, QStringList({"1"}));
        EXPECT_FALSE(errors.errors().isEmpty());
    }
}

} // namespace
