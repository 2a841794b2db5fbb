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

private:
    void newBlock(qsizetype units);
    void returnUnusedReferences();

    qsizetype mBlockUnits;
    QString mBlock;
    qsizetype mUsed = 0;
    // References on the block counted ahead, one for each text it could still hold, and handed to the texts made.
    int mReferencesAhead = 0;
};

} // namespace zandrel
