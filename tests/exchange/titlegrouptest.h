#pragma once

#include "boringdata/boringloginfo.h"
#include "boringdata/boringversion.h"
#include "exchange/titlegroups.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace grundora::test {

// Reading and writing the title element's groups one at a time, on a header of the fixture's version and form,
// with the warnings and messages recorded.
class TitleGroupTest : public testing::Test
{
protected:
    void setVersion(int code, int agencyCode = 2, bool extendedForm = false)
    {
        version.version = code;
        version.agency = agencyCode;
        extended = extendedForm;
    }

    // Parses text (one element, or several inside a wrapper) and returns its root element; the tree lives until
    // the next parse.
    zandrel::TXmlNode *parse(const QString &text);
    // Hands the parsed element to reader; an empty text hands it no element.
    bool readGroup(TTitleGroup::Reader reader, const QString &text);
    // A fresh title element with what writer appends to it.
    const zandrel::TXmlNode &writeGroup(TTitleGroup::Writer writer);
    // The name of each child of the fresh title, in order.
    QStringList writtenElements(TTitleGroup::Writer writer);
    // What writer appends to a fresh title, as XML text.
    QString writtenText(TTitleGroup::Writer writer);
    // "name=text" for each child of the first element writer appends.
    QStringList writtenChildren(TTitleGroup::Writer writer);

    TBoringLogInfo header;
    zandrel::TBoringVersion version{400};
    bool extended = false;
    platform::MessageRecorder messages;
    zandrel::TErrorCapture errors;

private:
    zandrel::TXmlData mParsed;
    zandrel::TXmlNode mTitle;
};

// A coordinate from its degree, minute and second texts, parsed as a read parses them.
zandrel::TCoodinate coordinateOf(const char *degrees, const char *minutes, const char *seconds);

// "name=text" for each child element of element.
QStringList childTexts(const zandrel::TXmlNode &element);

} // namespace grundora::test
