#pragma once

#include <QString>
#include <QStringView>

#include <utility>

#include "foundation/xml/xmllimits.h"

namespace zandrel {

class TXmlData;
class TXmlNode;

// Appends into one output text; the indentation grows and shrinks in place, so writing costs no temporary text per
// node or per level. It measures the tree on the way (extent(), the depth counted from the first node written), so
// that the save need not walk it again. The steps of write() are there for a writer that renders an element's
// children one at a time (xmlstreamsave.h).
class XmlWriter
{
public:
    XmlWriter(QString &out, const QString &indentUnit, bool selfClosingEmpty)
        : mOut(out)
        , mIndentUnit(indentUnit)
        , mSelfClosingEmpty(selfClosingEmpty)
        , mLineBreakInIndentUnit(holdsLineBreak(indentUnit))
    {
    }

    // Texts go out so that the parser gives them back as they are: the blanks it would trim at their ends or fold
    // after another blank, and carriage returns, as character references. For the program's own containers
    // (TXmlData::keepsForbiddenCharacters); a file for other readers keeps its usual form.
    void keepTextsExactly(bool exactly) { mTextsExactly = exactly; }

    // Whether text holds a carriage return or a line feed.
    static bool holdsLineBreak(QStringView text);

    void write(const TXmlNode &node, QString &indentation);
    const XmlTreeExtent &extent() const { return mExtent; }
    void resetExtent() { mExtent = {}; }

    // The line ends (CR LF) the writer has ended lines with since the last call, and whether anything it wrote
    // meanwhile (a name, an attribute text, a node's text) held a line break of its own; both start again at none.
    // Without such a break the output holds no carriage return or line feed but those line ends.
    qsizetype takeLineEnds() { return std::exchange(mLineEnds, 0); }
    bool takeLineBreaksWritten() { return std::exchange(mLineBreaksWritten, false) || mLineBreakInIndentUnit; }

    // The indentation, "<", the kind's mark, the name and the attributes.
    void writeOpening(const TXmlNode &node, const QString &indentation);
    // After writeOpening, the rest of a node without children.
    void writeLeafRest(const TXmlNode &node);
    // After writeOpening, the rest of a start tag with children to come, and the element's text on a line of its
    // own; indentation grows by a unit.
    void writeStartRest(const TXmlNode &node, QString &indentation);
    // The end tag after the children; indentation shrinks by a unit.
    void writeEnd(const TXmlNode &node, QString &indentation);

private:
    void endLine();
    // Appends a name, an attribute text or a node's (escaped) text, noting a line break it holds.
    void appendNoted(QStringView text);
    void appendEscapedNoted(QStringView text);

    QString &mOut;
    const QString &mIndentUnit;
    bool mSelfClosingEmpty;
    bool mLineBreakInIndentUnit;
    bool mTextsExactly = false;
    bool mLineBreaksWritten = false;
    qsizetype mLineEnds = 0;
    int mDepth = 0;
    XmlTreeExtent mExtent;
};

// TXmlData::ToText, telling besides what the writer saw of the tree. For the XML saver only.
bool renderXmlText(TXmlData &document, QString &out, const QString &indentUnit, bool selfClosing,
                   XmlTreeExtent &extent);

} // namespace zandrel
