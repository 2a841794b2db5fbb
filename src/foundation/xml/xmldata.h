#pragma once

#include "foundation/xml/xmlelementsink.h"
#include "foundation/xml/xmlnode.h"

#include <QString>

namespace zandrel {

// One XML document: its top-level nodes (declaration, DOCTYPE, root element) are the children of `document`.
// Parse and ToText are the text form; LoadXml*/SaveXml* (xmlio.h) add the file encodings.
class TXmlData
{
public:
    // Encoding codes; the declaration names them "utf-16", "utf-16be", "utf-8", "utf-7", "shift_jis", "jis",
    // "euc_jp".
    static constexpr int Utf16LE = 1;
    static constexpr int Utf16BE = 2;
    static constexpr int Utf8 = 3;
    static constexpr int Utf7 = 4;
    static constexpr int ShiftJis = 5;
    static constexpr int Jis = 6;
    static constexpr int EucJp = 7;

    // Open elements nested deeper than this make Parse fail, so that no later recursive walk of a tree that came
    // from a file can run out of stack.
    static constexpr int MaximumDepth = 256;
    // Parse also refuses a text of more nodes than xmlNodeLimit (xmllimits.h) allows for its length.

    TXmlData();
    virtual ~TXmlData();
    TXmlData(const TXmlData &) = delete;
    TXmlData &operator=(const TXmlData &) = delete;

    // Creates or updates the leading "xml" processing instruction and stores code as the encoding code.
    void SetDeclaration(int major, int minor, int code);
    // Appends <!DOCTYPE root SYSTEM "file">.
    void SetDocType(const QString &file, const QString &root);
    // The first top-level "!" node named DOCTYPE in any letter case, or null.
    TXmlNode *FindDocType();
    // The root name the DOCTYPE gives; "" without a DOCTYPE.
    QString GetDocTypeRoot();
    // The top-level element that the DOCTYPE names, or null (also when there is no DOCTYPE).
    TXmlNode *GetRootElement();

    // Replaces the content with the tree of text and stores code. False on a syntax error (the error list says
    // which, and the designed false that ended the scan stays inside). After false the tree is partial.
    bool Parse(const QString &text, int code);
    // Renders every top-level node into out, each line ending in CR LF; stores indentUnit and selfClosing.
    // Always true.
    bool ToText(QString &out, const QString &indentUnit, bool selfClosing);
    // The text of node and its subtree, each line starting with indentation.
    QString NodeToText(const TXmlNode &node, const QString &indentation) const;

    // The encoding name written into the declaration for code ("utf-16" for a code outside 2-7).
    static QString encodingName(int code);

    TXmlNode document;
    QString indentUnit;
    bool selfClosingEmpty = true;
    int encodingCode = Utf16LE;
    // When set, Parse and the loaders hand the nodes at its path to it as they close (the caller keeps it alive).
    TXmlElementSink *elementSink = nullptr;
    // Parse and the loaders refuse a character XML forbids (a control character other than tab, line feed and
    // carriage return, U+FFFE, U+FFFF, a lone surrogate) in a name, a text or an attribute text, and the savers
    // do not write one, unless this is set: for the text of the program's own containers, whose saved values (a
    // cell pasted with such a character in it) come back as they were saved.
    bool keepsForbiddenCharacters = false;
};

} // namespace zandrel
