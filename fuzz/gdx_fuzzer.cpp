// The survey document's take-over of the two entries of a ".gdx" file, without the container (whose reader has its
// own target): the input up to its first zero byte is entry 0 as UTF-8 text, stored as the UTF-16LE the file
// holds, the rest is entry 1, the hatch set's JSON. A document refused leaves the holder as it was; a document
// taken is saved and the save taken again, twice: the first save may still complete what the input left open (an
// empty coordinate list saves one empty entry, a code derived from a layer name is saved as "OTHER" and read back
// as a code of the file), the second and third saves must be equal.

#include "fuzzsupport.h"

#include "document/grundorasettingdata.h"

#include <cstdlib>

namespace {

const QString kKeptPath = QStringLiteral("kept.gdx");

// A holder with one boring of its own, opened from kKeptPath.
void prepare(TGrundoraSettingData &holder)
{
    holder.AddBoring()->log.info.boringName = QStringLiteral("kept");
    holder.AddRecentFile(kKeptPath);
}

struct Saved
{
    QByteArray xml;
    QByteArray json;

    bool operator==(const Saved &) const = default;
};

Saved saved(const TGrundoraSettingData &holder)
{
    Saved entries;
    if (!holder.SaveToEntries(entries.xml, entries.json))
        std::abort(); // a document that cannot be saved again would be lost
    return entries;
}

QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\0');
    const QByteArray xmlEntry = utf16le(QString::fromUtf8(cut < 0 ? input : input.left(cut)));
    const QByteArray jsonEntry = cut < 0 ? QByteArray() : input.mid(cut + 1);

    TGrundoraSettingData holder;
    prepare(holder);
    static const Saved before = saved(holder);
    const std::shared_ptr<grundora::TBoring> kept = holder.data.borings.front();
    int steps = 0;
    if (!holder.LoadFromEntries(xmlEntry, jsonEntry, QStringLiteral("taken.gdx"), [&](int, int) { ++steps; })) {
        if (holder.fileName != kKeptPath || holder.recentFiles != QStringList{kKeptPath}
            || holder.data.borings.size() != 1 || holder.data.borings.front() != kept || saved(holder) != before)
            std::abort();
        return 0;
    }
    if (steps != int(holder.data.borings.size()))
        std::abort();

    Saved saves[3] = {saved(holder)};
    for (int i = 1; i < 3; ++i) {
        TGrundoraSettingData again;
        if (!again.LoadFromEntries(saves[i - 1].xml, saves[i - 1].json, QStringLiteral("again.gdx")))
            std::abort();
        saves[i] = saved(again);
    }
    if (saves[2] != saves[1])
        std::abort();
    return 0;
}
