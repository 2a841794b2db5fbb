#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

namespace zandrel {

class TXmlNode;
class XmlWriter;

// The text the XML saver renders for a document (two blanks of indent, CR LF after every line, the parser's limits
// checked), made piece by piece so that neither the document's whole tree nor its whole text ever exists: the
// caller writes nodes with their subtrees and opens elements whose children it writes one at a time. The text goes
// to the sink in pieces of about kPieceCharacters, each ending at a line end. For UTF-16 and UTF-8 files, which
// hold every character (no replacement is warned about).
class TXmlStreamSave
{
public:
    static constexpr qsizetype kPieceCharacters = 128 * 1024;
    // False stops the save; the sink gives its own reason.
    using TSink = std::function<bool(QStringView text)>;

    explicit TXmlStreamSave(TSink sink, bool selfClosing = true);
    ~TXmlStreamSave();
    TXmlStreamSave(const TXmlStreamSave &) = delete;
    TXmlStreamSave &operator=(const TXmlStreamSave &) = delete;

    // Texts written so that the parser gives them back as they are (blanks at their ends, runs of blanks, carriage
    // returns): for the program's own containers, whose loads keep them (TXmlData::keepsForbiddenCharacters).
    void keepTextsExactly();

    // node and its subtree, as the next child of the innermost open element (a top-level node when none is open).
    bool write(const TXmlNode &node);
    // element's name, attributes and text as that next child, its children to come until close(); element must
    // stay alive until then. Written as the whole-tree render writes it, also when no child comes.
    bool open(const TXmlNode &element);
    bool close();
    // Closes what is open, hands over the rest and checks the node limit. Every call is false, with the reason (a
    // failure reason), once the parser would refuse the text (nested too deep, too many nodes for its length), and
    // false once the sink has failed.
    bool finish();

private:
    struct TOpenElement
    {
        const TXmlNode *element;
        bool started;
    };
    // Writes the start tag of the innermost open element when its first child comes.
    void startInnermost();
    bool flushIfFull();
    bool flush();
    bool fail(const QString &reason);

    TSink mSink;
    QString mText;
    QString mIndentUnit;
    QString mIndentation;
    std::unique_ptr<XmlWriter> mWriter;
    std::vector<TOpenElement> mOpen;
    qsizetype mNodes = 0;
    qsizetype mCharacters = 0; // handed over, carriage returns left out as the parser's limit counts them
    bool mFailed = false;
};

} // namespace zandrel
