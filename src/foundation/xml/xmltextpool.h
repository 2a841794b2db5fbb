#pragma once

#include <QString>
#include <QStringView>

namespace zandrel {

// The texts one parse keeps (element texts, attribute texts), laid side by side in shared blocks instead of one
// heap block each. Each text is an ordinary QString that shares its block: it stays valid as long as it is held
// (a block lives while any of its texts does), ends in a null like any QString, and a change to it copies it out
// first. For the XML parser only.
class XmlTextPool
{
public:
    // expectedUnits: about how many units the texts will take in all (the blocks are sized from it).
    explicit XmlTextPool(qsizetype expectedUnits);
    ~XmlTextPool();
    XmlTextPool(const XmlTextPool &) = delete;
    XmlTextPool &operator=(const XmlTextPool &) = delete;

    // A string with the units of text; a null string for an empty text.
    QString make(QStringView text);
    // A string of the units fill(char16_t *room) writes straight into the block, in room for at most maxUnits; fill
    // returns how many it wrote, or -1 to give up (then nothing is used and the result is null). A null string too
    // when it wrote none. maxUnits is at most largestFilled(): the room it asks beyond the text may be left unused
    // at the end of a block, so longer texts are made with make().
    template <typename Fill>
    QString makeFilled(qsizetype maxUnits, Fill fill)
    {
        char16_t *const start = roomFor(maxUnits);
        const qsizetype size = fill(start);
        return size > 0 ? taken(start, size) : QString();
    }
    static constexpr qsizetype largestFilled() { return 256; }

private:
    // The largest block a pool takes.
    static constexpr qsizetype kLargestBlockUnits = 8192;
    // A text longer than this gets a block of its own, so that no block is left mostly unused.
    static constexpr qsizetype kOwnBlockUnits = kLargestBlockUnits / 4;

    char16_t *roomFor(qsizetype units);
    QString taken(char16_t *start, qsizetype size);
    void newBlock(qsizetype units);
    void returnUnusedReferences();

    qsizetype mBlockUnits;
    QString mBlock;
    qsizetype mUsed = 0;
    // References on the block counted ahead, one for each text it could still hold, and handed to the texts made.
    int mReferencesAhead = 0;
};

} // namespace zandrel
