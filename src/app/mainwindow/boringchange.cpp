/*
 * Detects a change by writing the boring as XML text at construction and again when asked, then
 * comparing the strings. The boring is held by plain pointer and must outlive the BoringChange.
 */
#include "app/mainwindow/boringchange.h"

#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"

bool BoringFileText(const grundora::TBoring &boring, QString &text)
{
    text.clear();
    // What the writers could not carry is the save's to tell, not a comparison's.
    const zandrel::TErrorCapture quiet;
    zandrel::TXmlData xml;
    if (!boring.WriteXml(xml.document))
        return false;
    return xml.ToText(text, QString(), true);
}

// mBefore must stay declared ahead of mWritten, whose initialiser fills it.
BoringChange::BoringChange(const grundora::TBoring *boring)
    : mBoring(boring)
    , mWritten(!boring || BoringFileText(*boring, mBefore))
{
}

bool BoringChange::happened() const
{
    if (!mBoring)
        return false;
    QString now;
    if (!mWritten || !BoringFileText(*mBoring, now))
        return true;
    return now != mBefore;
}
