#include "exchange/recordfamily.h"

namespace recordfamily {

namespace {
const QString kKeyElement = QStringLiteral("保持テキスト_要素");
const QString kTextElement = QStringLiteral("保持テキスト_原文");
const QString kWrittenElement = QStringLiteral("保持テキスト_書出");
const QString kVersionElement = QStringLiteral("保持テキスト_版");

QString childText(const zandrel::TXmlNode &element, const QString &name)
{
    for (const zandrel::TXmlNodePtr &child : element.children) {
        if (child->kind == zandrel::TXmlNode::Element && child->name == name)
            return child->text;
    }
    return {};
}
} // namespace

bool SameNumberText(const QString &first, const QString &second)
{
    bool firstIsNumber = false;
    bool secondIsNumber = false;
    const double a = first.trimmed().toDouble(&firstIsNumber);
    const double b = second.trimmed().toDouble(&secondIsNumber);
    return firstIsNumber && secondIsNumber && a == b;
}

void readKeptTexts(const zandrel::TXmlNode &element, zandrel::TKeptTexts &kept)
{
    for (const zandrel::TXmlNodePtr &child : element.children) {
        if (child->kind != zandrel::TXmlNode::Element || child->name != kKeptElement)
            continue;
        const QString key = childText(*child, kKeyElement);
        if (!key.isEmpty())
            kept.Keep({key, childText(*child, kTextElement), childText(*child, kWrittenElement),
                       childText(*child, kVersionElement).toInt()});
    }
}

void writeKeptTexts(zandrel::TXmlNode &element, const zandrel::TKeptTexts &kept)
{
    for (const zandrel::TKeptText &entry : kept.entries()) {
        zandrel::TXmlNode *node = element.AddChild(kKeptElement);
        node->AddChild(kKeyElement, entry.key);
        node->AddChild(kTextElement, entry.text);
        node->AddChild(kWrittenElement, entry.written);
        node->AddChild(kVersionElement, QString::number(entry.version));
    }
}

} // namespace recordfamily
