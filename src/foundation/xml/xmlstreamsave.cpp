/*
 * Renders nodes through one XmlWriter into a shared text buffer, and hands that buffer to the sink
 * each time it has grown past the piece size. Opened elements wait on a stack, and their start
 * tags are held back until a first child or the close shows which form to write. Any failure is
 * sticky: later calls return false. The caller must end with finish(), which closes what is open
 * and sends the last piece.
 */
#include "foundation/xml/xmlstreamsave.h"

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmllimits.h"
#include "foundation/xml/xmltextcodec.h"
#include "foundation/xml/xmlwriter_p.h"
#include "platform/failurereasons.h"

namespace zandrel {

TXmlStreamSave::TXmlStreamSave(TSink sink, bool selfClosing)
    : mSink(std::move(sink))
    , mIndentUnit(QStringLiteral("  "))
    , mWriter(std::make_unique<XmlWriter>(mText, mIndentUnit, selfClosing))
{
    // The size is tested only after a whole write, so the buffer overshoots: room for 131072 +
    // 32768 = 163840 characters spares most regrowth.
    mText.reserve(kPieceCharacters + kPieceCharacters / 4);
}

TXmlStreamSave::~TXmlStreamSave() = default;

void TXmlStreamSave::keepTextsExactly()
{
    mWriter->keepTextsExactly(true);
}

bool TXmlStreamSave::fail(const QString &reason)
{
    // Only the first failure leaves a reason, and an empty one records nothing.
    if (!mFailed && !reason.isEmpty())
        platform::addFailureReason(reason);
    mFailed = true;
    return false;
}

void TXmlStreamSave::startInnermost()
{
    // Looking at the innermost is enough, since open() starts the parent before pushing a child.
    if (mOpen.empty() || mOpen.back().started)
        return;
    mOpen.back().started = true;
    mWriter->writeOpening(*mOpen.back().element, mIndentation);
    mWriter->writeStartRest(*mOpen.back().element, mIndentation);
}

bool TXmlStreamSave::write(const TXmlNode &node)
{
    if (mFailed)
        return false;
    startInnermost();
    const int depth = int(mOpen.size());
    mWriter->resetExtent();
    mWriter->write(node, mIndentation);
    const XmlTreeExtent &extent = mWriter->extent();
    mNodes += extent.nodes;
    // deepestElement counts from node itself and is negative without elements: under 2 open
    // elements, a value of 3 gives depth 5.
    if (extent.deepestElement >= 0 && depth + extent.deepestElement >= TXmlData::MaximumDepth)
        return fail(xmlDepthFault(node, depth));
    return flushIfFull();
}

bool TXmlStreamSave::open(const TXmlNode &element)
{
    if (mFailed)
        return false;
    startInnermost();
    const int depth = int(mOpen.size());
    if (element.kind == TXmlNode::Element && depth >= TXmlData::MaximumDepth)
        return fail(xmlDepthFault(element, depth));
    ++mNodes;
    mOpen.push_back({&element, false});
    return true;
}

bool TXmlStreamSave::close()
{
    // Closing with nothing open returns false without marking the save as failed.
    if (mFailed || mOpen.empty())
        return false;
    const TOpenElement closing = mOpen.back();
    mOpen.pop_back();
    if (closing.started) {
        mWriter->writeEnd(*closing.element, mIndentation);
    } else {
        mWriter->writeOpening(*closing.element, mIndentation);
        mWriter->writeLeafRest(*closing.element);
    }
    return flushIfFull();
}

bool TXmlStreamSave::finish()
{
    while (!mOpen.empty()) {
        if (!close())
            return false;
    }
    // The last flush must precede the limit check, which needs the full mCharacters.
    if (mFailed || !flush())
        return false;
    // As the whole-tree save: within the least node limit no text is refused, whatever its length.
    if (mNodes > kMinimumXmlNodeLimit && mNodes > xmlNodeLimit(mCharacters))
        return fail(QStringLiteral("XMLの要素が多すぎます"));
    return true;
}

bool TXmlStreamSave::flushIfFull()
{
    return mText.size() < kPieceCharacters || flush();
}

// Every piece ends at a line end, so mending the lone line breaks a node's text may hold piece by piece gives what
// mending the whole text gives. A piece whose only line breaks are the writer's own line ends needs no mending and
// no search for them.
bool TXmlStreamSave::flush()
{
    if (mText.isEmpty())
        return true;
    const qsizetype writersLineEnds = mWriter->takeLineEnds();
    const bool mended = mWriter->takeLineBreaksWritten() || !mText.endsWith(QLatin1Char('\n'));
    if (!mended) {
        // Each CR LF counts as one: "a" and "b" on two lines are 6 - 2 = 4.
        mCharacters += mText.size() - writersLineEnds;
        // The sink's view is valid only during the call, as the buffer is reused.
        if (!mSink(mText))
            return fail(QString());
    } else {
        qsizetype lineEnds = 0;
        const QString piece = normalizeLineBreaks(mText, LastLine::Terminated, &lineEnds);
        mCharacters += piece.size() - lineEnds;
        if (!mSink(piece))
            return fail(QString());
    }
    mText.resize(0);
    return true;
}

} // namespace zandrel
