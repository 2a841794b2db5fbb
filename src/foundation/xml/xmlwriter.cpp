// The text writer of TXmlData: the common text form of every XML file the program writes (CR LF after every
// line, the indent unit per level, double-quoted attribute values kept as their raw text, escaped texts).

#include "foundation/xml/xmldata.h"

#include "foundation/xml/xmlescape.h"
#include "foundation/xml/xmllimits.h"
#include "foundation/xml/xmlwriter_p.h"
#include "platform/hugepages.h"

#include <algorithm>
#include <cstring>

namespace zandrel {

namespace {
const QLatin1String kLineEnd("\r\n");

bool isFoldedBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool isTrimmedBlank(char16_t c)
{
    return isFoldedBlank(c) || c == u'\n' || c == u'\r';
}

void appendCharacterReference(QString &out, char16_t c)
{
    out.append(QLatin1String("&#"));
    out.append(QString::number(c));
    out.append(QLatin1Char(';'));
}

// appendXmlEscaped, with each character the parser would not give back as it is written as a reference: the
// blanks at the ends (trimmed), a blank or tab after a blank or tab (folded), a lone carriage return or line feed
// (the load makes every line break CR LF). A control character is not trimmed where such texts are read, and
// stays as it is.
void appendEscapedExactly(QString &out, QStringView text)
{
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype begin = 0;
    qsizetype end = size;
    while (begin < end && isTrimmedBlank(data[begin]))
        appendCharacterReference(out, data[begin++]);
    while (end > begin && isTrimmedBlank(data[end - 1]))
        --end;
    qsizetype run = begin;
    for (qsizetype i = begin + 1; i < end; ++i) {
        const char16_t c = data[i];
        const bool loneBreak = (c == u'\r' && data[i + 1] != u'\n') || (c == u'\n' && data[i - 1] != u'\r');
        if (loneBreak || (isFoldedBlank(c) && isFoldedBlank(data[i - 1]))) {
            appendXmlEscaped(out, text.sliced(run, i - run));
            appendCharacterReference(out, c);
            run = i + 1;
        }
    }
    appendXmlEscaped(out, text.sliced(run, end - run));
    for (qsizetype i = end; i < size; ++i)
        appendCharacterReference(out, data[i]);
}
} // namespace

// Four characters at a time and without a branch on what they hold: every name, attribute text and node text a
// save writes passes here, and hardly any holds a break.
bool XmlWriter::holdsLineBreak(QStringView text)
{
    constexpr quint64 kLaneOnes = 0x0001000100010001;
    constexpr quint64 kLaneHighBits = 0x8000800080008000;
    const auto zeroLanes = [](quint64 lanes) { return (lanes - kLaneOnes) & ~lanes; };
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    quint64 marks = 0;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 lanes;
        std::memcpy(&lanes, data + i, sizeof lanes);
        marks |= zeroLanes(lanes ^ (kLaneOnes * u'\r')) | zeroLanes(lanes ^ (kLaneOnes * u'\n'));
    }
    bool found = (marks & kLaneHighBits) != 0;
    for (; i < size; ++i)
        found |= (data[i] == u'\r') | (data[i] == u'\n');
    return found;
}

void XmlWriter::endLine()
{
    mOut.append(kLineEnd);
    ++mLineEnds;
}

void XmlWriter::appendNoted(QStringView text)
{
    mLineBreaksWritten = mLineBreaksWritten || holdsLineBreak(text);
    mOut.append(text);
}

void XmlWriter::appendEscapedNoted(QStringView text)
{
    mLineBreaksWritten = mLineBreaksWritten || holdsLineBreak(text);
    if (mTextsExactly)
        appendEscapedExactly(mOut, text);
    else
        appendXmlEscaped(mOut, text);
}

void XmlWriter::writeOpening(const TXmlNode &node, const QString &indentation)
{
    mOut.append(indentation);
    mOut.append(QLatin1Char('<'));
    if (node.kind == TXmlNode::ProcessingInstruction)
        mOut.append(QLatin1Char('?'));
    else if (node.kind == TXmlNode::Declaration)
        mOut.append(QLatin1Char('!'));
    appendNoted(node.name);
    if (!node.attribute.rawText.isEmpty()) {
        mOut.append(QLatin1Char(' '));
        appendNoted(node.attribute.rawText);
    }
}

void XmlWriter::writeLeafRest(const TXmlNode &node)
{
    if (node.kind == TXmlNode::Declaration) {
        mOut.append(QLatin1Char('>'));
    } else if (node.kind == TXmlNode::ProcessingInstruction) {
        mOut.append(QLatin1String("?>"));
    } else if (node.text.isEmpty() && mSelfClosingEmpty) {
        mOut.append(QLatin1String(" />"));
    } else {
        mOut.append(QLatin1Char('>'));
        appendEscapedNoted(node.text);
        mOut.append(QLatin1String("</"));
        mOut.append(node.name); // noted with the start tag just before
        mOut.append(QLatin1Char('>'));
    }
    endLine();
}

void XmlWriter::writeStartRest(const TXmlNode &node, QString &indentation)
{
    mOut.append(QLatin1Char('>'));
    endLine();
    indentation.append(mIndentUnit);
    if (node.kind == TXmlNode::Element && !node.text.isEmpty()) {
        mOut.append(indentation);
        appendEscapedNoted(node.text);
        endLine();
    }
}

void XmlWriter::writeEnd(const TXmlNode &node, QString &indentation)
{
    indentation.chop(mIndentUnit.size());
    mOut.append(indentation);
    mOut.append(QLatin1String("</"));
    appendNoted(node.name); // its start tag may have gone out with an earlier piece
    mOut.append(QLatin1Char('>'));
    endLine();
}

void XmlWriter::write(const TXmlNode &node, QString &indentation)
{
    ++mExtent.nodes;
    if (node.kind == TXmlNode::Element)
        mExtent.deepestElement = std::max(mExtent.deepestElement, mDepth);
    writeOpening(node, indentation);
    if (node.children.empty()) {
        writeLeafRest(node);
        return;
    }
    writeStartRest(node, indentation);
    ++mDepth;
    for (const TXmlNodePtr &child : node.children)
        write(*child, indentation);
    --mDepth;
    writeEnd(node, indentation);
}

namespace {
// The characters write() gives for node at depth, references aside: the output is reserved at this size once
// instead of being grown (and copied) as a large document's text comes in.
qsizetype writtenSize(const TXmlNode &node, qsizetype depth, qsizetype indentUnit)
{
    constexpr qsizetype kMarkup = 9; // the brackets, slashes and blank around the names and the line ends
    qsizetype size = depth * indentUnit + 2 * node.name.size() + node.attribute.rawText.size() + node.text.size()
        + kMarkup;
    if (node.children.empty())
        return size;
    size += (depth + 1) * indentUnit + depth * indentUnit + 2;
    for (const TXmlNodePtr &child : node.children)
        size += writtenSize(*child, depth + 1, indentUnit);
    return size;
}
} // namespace

bool renderXmlText(TXmlData &document, QString &out, const QString &indentUnit, bool selfClosing,
                   XmlTreeExtent &extent)
{
    document.indentUnit = indentUnit;
    document.selfClosingEmpty = selfClosing;
    out.clear();
    qsizetype size = 0;
    for (const TXmlNodePtr &node : document.document.children)
        size += writtenSize(*node, 0, document.indentUnit.size());
    out.reserve(size);
    platform::preferHugePages(out.data(), out.capacity() * qsizetype(sizeof(QChar)));
    XmlWriter writer(out, document.indentUnit, document.selfClosingEmpty);
    writer.keepTextsExactly(document.keepsForbiddenCharacters);
    QString indentation;
    for (const TXmlNodePtr &node : document.document.children)
        writer.write(*node, indentation);
    extent = writer.extent();
    return true;
}

bool TXmlData::ToText(QString &out, const QString &indentUnit, bool selfClosing)
{
    XmlTreeExtent extent;
    return renderXmlText(*this, out, indentUnit, selfClosing, extent);
}

QString TXmlData::NodeToText(const TXmlNode &node, const QString &indentation) const
{
    QString out;
    QString running = indentation;
    XmlWriter(out, indentUnit, selfClosingEmpty).write(node, running);
    return out;
}

} // namespace zandrel
