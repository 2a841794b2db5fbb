/*
 * Runs a single group's reader or writer on its own, without a whole document around it. Each call
 * builds a new context from the fixture's header, version and form, so a test sets these first.
 * The parsed tree and the written title stay in members, because what is handed back points into
 * them; the other write helpers all go through the one that fills the title.
 */
#include "titlegrouptest.h"

#include "exchange/titlecontext.h"

namespace grundora::test {

zandrel::TXmlNode *TitleGroupTest::parse(const QString &text)
{
    EXPECT_TRUE(mParsed.Parse(text, zandrel::TXmlData::Utf16LE)) << text.toStdString();
    // Nodes of other kinds before the root are stepped over. A text without an element records a
    // failure and gives null.
    for (const auto &node : mParsed.document.children)
        if (node->kind == zandrel::TXmlNode::Element)
            return node.get();
    ADD_FAILURE() << "no element in " << text.toStdString();
    return nullptr;
}

bool TitleGroupTest::readGroup(TTitleGroup::Reader reader, const QString &text)
{
    // The null element stands for a group that is absent from the title.
    zandrel::TXmlNode *element = text.isEmpty() ? nullptr : parse(text);
    TTitleContext context(header, version, extended);
    return reader(context, element);
}

const zandrel::TXmlNode &TitleGroupTest::writeGroup(TTitleGroup::Writer writer)
{
    // The same node is used for each write, so a reference from an earlier call shows the later
    // content.
    mTitle.children.clear();
    TTitleContext context(header, version, extended);
    EXPECT_TRUE(writer(context, mTitle));
    return mTitle;
}

QStringList TitleGroupTest::writtenElements(TTitleGroup::Writer writer)
{
    QStringList names;
    for (const auto &child : writeGroup(writer).children)
        names << child->name;
    return names;
}

QString TitleGroupTest::writtenText(TTitleGroup::Writer writer)
{
    const zandrel::TXmlNode &title = writeGroup(writer);
    const zandrel::TXmlData renderer;
    QString text;
    for (const auto &child : title.children)
        text += renderer.NodeToText(*child, {});
    return text;
}

QStringList TitleGroupTest::writtenChildren(TTitleGroup::Writer writer)
{
    const zandrel::TXmlNode &title = writeGroup(writer);
    // Taking the front of an empty list would be undefined, so a writer that appended nothing is
    // reported as a failure.
    if (title.children.empty()) {
        ADD_FAILURE() << "nothing written";
        return {};
    }
    return childTexts(*title.children.front());
}

zandrel::TCoodinate coordinateOf(const char *degrees, const char *minutes, const char *seconds)
{
    zandrel::TCoodinate made;
    made.degreeText = QString::fromUtf8(degrees);
    made.minuteText = QString::fromUtf8(minutes);
    made.secondText = QString::fromUtf8(seconds);
    // The texts must be in place before this call, which works from them.
    made.SetFromText();
    return made;
}

QStringList childTexts(const zandrel::TXmlNode &element)
{
    QStringList texts;
    // Direct children alone are listed; an element nested deeper does not appear.
    for (const auto &child : element.children)
        if (child->kind == zandrel::TXmlNode::Element)
            texts << child->name + QLatin1Char('=') + child->text;
    return texts;
}

} // namespace grundora::test
