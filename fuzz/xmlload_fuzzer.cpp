// The XML file loader on any bytes: encoding detection, the JIS and EUC-JP converters, decoding, parsing; a
// loaded document is then saved in one of the written encodings and that saving loaded again.

#include "fuzzsupport.h"

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"

#include <QByteArray>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    // Detection first, as the program opens a file; then the same bytes under a code the caller names, which
    // reaches every decoder with bytes that detection would not have sent it.
    zandrel::TXmlData detected;
    QByteArray bytes = input;
    const bool loaded = zandrel::loadXmlFromBytes(bytes, detected, 0);
    zandrel::TXmlData named;
    bytes = input;
    zandrel::loadXmlFromBytes(bytes, named, int(size % zandrel::TXmlData::EucJp) + 1);
    if (!loaded)
        return 0;

    const int saveCode = int(size % zandrel::TXmlData::ShiftJis) + 1;
    QByteArray saved;
    if (zandrel::saveXmlToBytes(saved, detected, saveCode, (size & 1) != 0)) {
        zandrel::TXmlData reloaded;
        zandrel::loadXmlFromBytes(saved, reloaded, saveCode);
    }
    QStringList lines;
    int code = 0;
    zandrel::XmlToLines(lines, detected, code, true);
    return 0;
}
