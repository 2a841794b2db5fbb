// Any bytes as a container image: the index, every entry's data, then an added entry and a save into memory. A
// container that saves must open again with the added entry readable.

#include "fuzzsupport.h"

#include "exchange/bdffile.h"

#include <QBuffer>

#include <cstdlib>

namespace {

QByteArray readEntry(const zandrel::TBdfFile &container, int index, bool *read)
{
    QBuffer destination;
    destination.open(QIODevice::ReadWrite);
    *read = container.ReadEntry(index, destination);
    return destination.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    zandrel::TBdfFile container;
    // A small input can inflate a thousandfold; a lower limit keeps every run quick.
    container.setInflateLimit(qint64(1) << 24);
    container.OpenImage(input);
    bool read = false;
    for (int i = 0; i < container.Entries.size(); ++i)
        readEntry(container, i, &read);

    const QByteArray added = input.left(64);
    QBuffer source;
    source.setData(added);
    source.open(QIODevice::ReadOnly);
    if (!container.AddEntry(source))
        std::abort();
    container.Save(); // FileName is empty: nothing is written

    zandrel::TBdfFile written;
    QByteArray image;
    if (written.OpenImage(input) && written.AddEntry(source) && written.SaveImage(image)) {
        zandrel::TBdfFile again;
        if (!again.OpenImage(image) || again.Entries.isEmpty())
            std::abort();
        const QByteArray back = readEntry(again, int(again.Entries.size()) - 1, &read);
        if (!read || back != added)
            std::abort();
    }
    return 0;
}
