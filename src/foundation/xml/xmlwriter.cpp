// The text writer of TXmlData: the common text form of every XML file the program writes (CR LF after every
// line, the indent unit per level, double-quoted attribute values kept as their raw text, escaped texts).

#include "foundation/xml/xmldata.h"

#include "foundation/xml/xmlescape.h"

namespace zandrel {

namespace {
const QLatin1String kLineEnd("\r\n");

// Appends into one output text; the indentation grows and shrinks in place, so writing costs no temporary text per
// node or per level.
class XmlWriter
{
public:
    XmlWriter(QString &out, const QString &indentUnit, bool selfClosingEmpty)
        : mOut(out)
        , mIndentUnit(indentUnit)
        , mSelfClosingEmpty(selfClosingEmpty)
    {
    }

    void write(const TXmlNode &node, QString &indentation);

private:
    QString &mOut;
    const QString &mIndentUnit;
    bool mSelfClosingEmpty;
};

void XmlWriter::write(const TXmlNode &node, QString &indentation)
{
    mOut.append(indentation);
    mOut.append(QLatin1Char('<'));
    if (node.kind == TXmlNode::ProcessingInstruction)
        mOut.append(QLatin1Char('?'));
    else if (node.kind == TXmlNode::Declaration)
        mOut.append(QLatin1Char('!'));
    mOut.append(node.name);
    if (!node.attribute.rawText.isEmpty()) {
        mOut.append(QLatin1Char(' '));
        mOut.append(node.attribute.rawText);
    }
    if (node.children.empty()) {
        if (node.kind == TXmlNode::Declaration) {
            mOut.append(QLatin1Char('>'));
        } else if (node.kind == TXmlNode::ProcessingInstruction) {
            mOut.append(QLatin1String("?>"));
        } else if (node.text.isEmpty() && mSelfClosingEmpty) {
            mOut.append(QLatin1String(" />"));
        } else {
            mOut.append(QLatin1Char('>'));
            appendXmlEscaped(mOut, node.text);
            mOut.append(QLatin1String("</"));
            mOut.append(node.name);
            mOut.append(QLatin1Char('>'));
        }
        mOut.append(kLineEnd);
        return;
    }
    mOut.append(QLatin1Char('>'));
    mOut.append(kLineEnd);
    const qsizetype outerLength = indentation.size();
    indentation.append(mIndentUnit);
    if (node.kind == TXmlNode::Element && !node.text.isEmpty()) {
        mOut.append(indentation);
        appendXmlEscaped(mOut, node.text);
        mOut.append(kLineEnd);
    }
    for (const TXmlNodePtr &child : node.children)
        write(*child, indentation);
    indentation.truncate(outerLength);
    mOut.append(indentation);
    mOut.append(QLatin1String("</"));
    mOut.append(node.name);
    mOut.append(QLatin1Char('>'));
    mOut.append(kLineEnd);
}
} // namespace

bool TXmlData::ToText(QString &out, const QString &indentUnit, bool selfClosing)
{
    this->indentUnit = indentUnit;
    selfClosingEmpty = selfClosing;
    out.clear();
    XmlWriter writer(out, this->indentUnit, selfClosingEmpty);
    QString indentation;
    for (const TXmlNodePtr &node : document.children)
        writer.write(*node, indentation);
    return true;
}

QString TXmlData::NodeToText(const TXmlNode &node, const QString &indentation) const
{
    QString out;
    QString running = indentation;
    XmlWriter(out, indentUnit, selfClosingEmpty).write(node, running);
    return out;
}

} // namespace zandrel
