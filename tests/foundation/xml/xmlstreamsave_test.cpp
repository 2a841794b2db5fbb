// A document saved piece by piece gives the text of the whole-tree saver, character for character, and is refused
// for the same reasons: however the caller splits it into opened elements and written subtrees.

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmllimits.h"
#include "foundation/xml/xmlstreamsave.h"

#include "platform/failurereasons.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using zandrel::TXmlData;
using zandrel::TXmlNode;
using zandrel::TXmlStreamSave;

constexpr int kStreamOpensEverything = 1000;

// Streams the document's top-level nodes, opening every element above openDepth and writing the rest whole.
bool streamNodeSplit(TXmlStreamSave &out, const TXmlNode &node, int depth, int openDepth)
{
    if (node.kind != TXmlNode::Element || depth >= openDepth)
        return out.write(node);
    if (!out.open(node))
        return false;
    for (const zandrel::TXmlNodePtr &child : node.children) {
        if (!streamNodeSplit(out, *child, depth + 1, openDepth))
            return false;
    }
    return out.close();
}

struct StreamedText
{
    bool saved = false;
    QString text;
    QStringList reasons;
    bool piecesEndLines = true;
};

StreamedText streamSplit(const TXmlData &document, int openDepth, bool selfClosing = true)
{
    StreamedText result;
    const platform::TFailureReasons reasons;
    TXmlStreamSave out(
        [&](QStringView piece) {
            result.piecesEndLines = result.piecesEndLines && piece.endsWith(u"\r\n");
            result.text += piece;
            return true;
        },
        selfClosing);
    bool written = true;
    for (const zandrel::TXmlNodePtr &top : document.document.children)
        written = written && streamNodeSplit(out, *top, 0, openDepth);
    result.saved = written && out.finish();
    result.reasons = reasons.texts();
    return result;
}

struct WholeText
{
    bool saved = false;
    QString text;
    QStringList reasons;
};

WholeText renderWhole(TXmlData &document, bool selfClosing = true)
{
    WholeText result;
    const platform::TFailureReasons reasons;
    result.saved = zandrel::renderXmlForSaving(result.text, document, TXmlData::Utf16LE, selfClosing);
    result.reasons = reasons.texts();
    return result;
}

void nestedForStreaming(TXmlData &document, int depth)
{
    TXmlNode *node = &document.document;
    for (int i = 0; i < depth; ++i)
        node = node->AddChild(QStringLiteral("e"));
}

void manyChildrenForStreaming(TXmlData &document, const QString &name, qsizetype count)
{
    TXmlNode *root = document.document.AddChild(QStringLiteral("r"));
    root->children.reserve(std::size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        root->AddChild(name);
}

// Every form the writer has: a declaration, a DOCTYPE, attributes, texts beside children and alone, empty
// elements, markup and lone line breaks in texts (which the saver turns into CR LF).
void everyWriterForm(TXmlData &document)
{
    document.SetDeclaration(1, 0, TXmlData::Utf16LE);
    document.SetDocType(QStringLiteral("survey.dtd"), QStringLiteral("root"));
    TXmlNode *root = document.document.AddChild(QStringLiteral("root"));
    root->attribute.rawText = QStringLiteral("version=\"2\" kind=\"a&amp;b\"");
    root->text = QStringLiteral("beside\nthe children");
    root->AddChild(QStringLiteral("empty"));
    root->AddChild(QStringLiteral("texted"), QStringLiteral("a < b & c\rd"));
    TXmlNode *list = root->AddChild(QStringLiteral("list"));
    list->AddChild(QStringLiteral("emptyInList"));
    TXmlNode *deeper = list->AddChild(QStringLiteral("deeper"));
    deeper->AddChild(QStringLiteral("leaf"), QStringLiteral("\u5730\u5c64\r\n\u7802"));
    deeper->AddChild(QStringLiteral("openedEmpty"))->attribute.rawText = QStringLiteral("a=\"1\"");
    TXmlNode *texted = list->AddChild(QStringLiteral("textOnly"));
    texted->text = QStringLiteral("only text");
}

// Enough borings-like children that the text goes out in several pieces, one text per child with a lone LF.
void manyTextPieces(TXmlData &document)
{
    TXmlNode *root = document.document.AddChild(QStringLiteral("root"));
    TXmlNode *list = root->AddChild(QStringLiteral("borings"));
    for (int i = 0; i < 20000; ++i) {
        TXmlNode *boring = list->AddChild(QStringLiteral("boring"));
        boring->AddChild(QStringLiteral("name"), QStringLiteral("B-%1\nline").arg(i));
        boring->AddChild(QStringLiteral("depth"), QString::number(i * 0.25));
    }
}

// Many pieces without a line break of their own beside one with a lone CR in an attribute, one with a lone CR
// ending a text, and a start tag whose name holds a lone LF, its end tag going out many pieces later.
void rareLineBreaks(TXmlData &document)
{
    TXmlNode *root = document.document.AddChild(QStringLiteral("root\nname"));
    TXmlNode *list = root->AddChild(QStringLiteral("borings"));
    for (int i = 0; i < 20000; ++i) {
        TXmlNode *boring = list->AddChild(QStringLiteral("boring"));
        boring->AddChild(QStringLiteral("depth"), QString::number(i * 0.25));
        if (i == 12345)
            boring->attribute.rawText = QStringLiteral("note=\"a\rb\"");
        if (i == 777)
            boring->AddChild(QStringLiteral("remark"), QStringLiteral("abcd\r"));
    }
}

} // namespace

TEST(XmlStreamSave, GivesTheWholeTreeTextHoweverTheTreeIsSplit)
{
    const struct
    {
        const char *name;
        std::function<void(TXmlData &)> build;
    } cases[] = {
        {"every form", everyWriterForm},
        {"many pieces", manyTextPieces},
        {"rare line breaks", rareLineBreaks},
        {"nothing", [](TXmlData &) {}},
        {"deepest nesting", [](TXmlData &d) { nestedForStreaming(d, TXmlData::MaximumDepth); }},
    };
    for (const auto &c : cases) {
        for (const bool selfClosing : {true, false}) {
            TXmlData document;
            c.build(document);
            const WholeText whole = renderWhole(document, selfClosing);
            ASSERT_TRUE(whole.saved);
            for (const int openDepth : {0, 1, 2, 3, kStreamOpensEverything}) {
                SCOPED_TRACE(std::string(c.name) + (selfClosing ? " self-closing" : "") + " open to "
                             + std::to_string(openDepth));
                const StreamedText streamed = streamSplit(document, openDepth, selfClosing);
                ASSERT_TRUE(streamed.saved);
                EXPECT_TRUE(streamed.reasons.isEmpty());
                EXPECT_TRUE(streamed.piecesEndLines);
                EXPECT_TRUE(streamed.text == whole.text);
            }
        }
    }
}

TEST(XmlStreamSave, RefusesWhatTheParserWouldRefuseForTheSaversReason)
{
    constexpr qsizetype kManyNodes = zandrel::kMinimumXmlNodeLimit + 1000;
    const struct
    {
        const char *name;
        std::function<void(TXmlData &)> build;
        QString reason;
        std::vector<int> openDepths;
    } cases[] = {
        {"nesting too deep", [](TXmlData &d) { nestedForStreaming(d, TXmlData::MaximumDepth + 1); },
         QStringLiteral("XMLの入れ子が深すぎます(e)"), {0, 1, 200, kStreamOpensEverything}},
        {"packed nodes", [](TXmlData &d) { manyChildrenForStreaming(d, QStringLiteral("e"), kManyNodes); },
         QStringLiteral("XMLの要素が多すぎます"), {1}},
        {"spread nodes",
         [](TXmlData &d) { manyChildrenForStreaming(d, QStringLiteral("layer_description"), kManyNodes); },
         QString(), {1}},
    };
    for (const auto &c : cases) {
        TXmlData document;
        c.build(document);
        const WholeText whole = renderWhole(document);
        for (const int openDepth : c.openDepths) {
            SCOPED_TRACE(std::string(c.name) + " open to " + std::to_string(openDepth));
            const StreamedText streamed = streamSplit(document, openDepth);
            EXPECT_EQ(whole.saved, c.reason.isEmpty());
            EXPECT_EQ(streamed.saved, whole.saved);
            EXPECT_EQ(streamed.reasons, whole.reasons);
            EXPECT_EQ(whole.reasons, c.reason.isEmpty() ? QStringList() : QStringList{c.reason});
        }
    }
}

// A sink that cannot take the text stops the save at once; its reason is its own.
TEST(XmlStreamSave, StopsWhenTheSinkFails)
{
    TXmlData document;
    manyTextPieces(document);
    int pieces = 0;
    const platform::TFailureReasons reasons;
    TXmlStreamSave out([&](QStringView) { return ++pieces < 2; });
    bool written = true;
    for (const zandrel::TXmlNodePtr &top : document.document.children)
        written = written && streamNodeSplit(out, *top, 0, 2);
    EXPECT_FALSE(written && out.finish());
    EXPECT_FALSE(out.finish());
    EXPECT_EQ(pieces, 2);
    EXPECT_TRUE(reasons.texts().isEmpty());
}
