/*
 * Places texts in a tree without overwriting any and clears out what stayed empty. The conversion
 * picks the element for an occurrence with FindOrAddCountedElement, fills it through
 * AddChildIfAbsent, and calls PruneEmptyElements once a sample is complete.
 */
#include "stb/gdxtreeoperations.h"

#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

using zandrel::TXmlNode;

namespace {

const QString kCount = QStringLiteral("count");

int countOf(const TXmlNode &element)
{
    return zandrel::TextToIntDef(element.attribute.GetValue(kCount), 0, 0);
}

} // namespace

bool AddChildIfAbsent(TXmlNode &element, const QString &name, const QString &text)
{
    if (element.FindChild(name))
        return false;
    element.AddChild(name, text);
    return true;
}

TXmlNode &FindOrAddCountedElement(TXmlNode &element, int occurrence)
{
    // Tested first, so an element that already has the wanted count needs no parent.
    if (countOf(element) == occurrence)
        return element;
    TXmlNode *parent = element.parent;
    Q_ASSERT(parent); // the conversion's sections all hang under their test element
    if (!parent)
        return element;
    for (const zandrel::TXmlNodePtr &sibling : parent->children) {
        if (sibling->kind == TXmlNode::Element && sibling->name == element.name && countOf(*sibling) == occurrence)
            return *sibling;
    }
    TXmlNode *added = parent->AddChild(element.name);
    added->attribute.SetValue(kCount, QString::number(occurrence));
    return *added;
}

void PruneEmptyElements(TXmlNode &element)
{
    // Runs from the back because deleting a child shifts the indices after it. Pruning the child
    // before testing it lets an element emptied that way go too.
    for (qsizetype i = qsizetype(element.children.size()) - 1; i >= 0; --i) {
        TXmlNode &child = *element.children[size_t(i)];
        PruneEmptyElements(child);
        if (child.children.empty() && child.text.isEmpty())
            element.DeleteChild(i);
    }
}
