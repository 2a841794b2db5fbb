// The swollen files of the memory tests: makes one, or opens one the way the program does and says how it went.
// The test runs the opening under a memory limit, so a file that would take all memory ends this process instead
// of the machine.
//
// Arguments: "make" or "open", the kind ("gdx-inflating": an entry that inflates far beyond its size,
// "gdx-elements" and "xml-elements": more elements than a document may hold, "json-items": more values than a JSON
// text may hold; "gdx-survey": no swollen file but the example survey of 1,000 borings, which fits a limit of some
// hundred MiB; "gdx-survey-N" makes one of N borings), the path. "open" writes the reasons of a refusal, one a line,
// and ends with 0 when the file was refused, 1 when it opened; for "gdx-survey" it writes first what the program had
// in use, the container's allowance, and after the open the peak of the address space; an opened survey is saved
// beside it, opened from there in its place, and opened again after the document was emptied (New).
#include "document/grundorasettingdata.h"
#include "exchange/bdffile.h"
#include "exchange/bedfile.h"
#include "boringdata/boringlog.h"
#include "foundation/json/jsonparse.h"
#include "platform/failurereasons.h"
#include "platform/heapsettings.h"
#include "platform/messages.h"
#include "platform/memoryshortage.h"
#include "platform/savefile.h"
#include "surveybuilder.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

// More than a document may hold.
constexpr qint64 kElements = 1100000;

QByteArray utf16le(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// Element names that differ, so that the text does not compress beyond what a real file does.
QByteArray manyElements(const QString &root, bool asUtf16)
{
    QString text = asUtf16 ? QString() : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    text += QStringLiteral("<") + root + QStringLiteral(">");
    text.reserve(kElements * 14);
    for (qint64 i = 0; i < kElements; ++i)
        text += QStringLiteral("<e%1/>").arg(i * 7919 % 1000003);
    text += QStringLiteral("</") + root + QStringLiteral(">");
    return asUtf16 ? utf16le(text) : text.toUtf8();
}

// A container laid out as the program lays one out, but written here: the program itself refuses to write an
// entry that swells beyond the ratio its open accepts.
bool writeGdxByHand(const QString &path, const QList<QByteArray> &entries)
{
    const auto appendUtf16 = [](QByteArray &bytes, const QString &text) { bytes += utf16le(text); };
    const qint64 headerSize = 16 + 2 * (4 + 2) + 2 * (189 + 2) * qint64(entries.size());
    QList<zandrel::TBdfEntry> index;
    QList<QByteArray> streams;
    qint64 position = headerSize;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        streams.prepend(qCompress(entries[i]).sliced(4)); // the zlib stream without Qt's length in front
        zandrel::TBdfEntry entry;
        entry.Id = qint32(i + 1);
        entry.Kind = i == 0 ? 1 : 2;
        entry.Timestamp = 45000;
        entry.Offset = position;
        entry.Size = streams.front().size();
        index.prepend(entry);
        position += 8 + entry.Size;
    }
    QByteArray image;
    appendUtf16(image, QString::asprintf("%08lld", static_cast<long long>(headerSize)) + QStringLiteral("0100\r\n"));
    for (const zandrel::TBdfEntry &entry : index)
        appendUtf16(image, zandrel::TBdfFile::FormatIndexLine(entry) + QStringLiteral("\r\n"));
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        appendUtf16(image, QString::asprintf("%04d", int(index[i].Id)));
        image += streams[i];
    }
    return platform::saveWholeFile(path, image);
}

bool writeGdx(const QString &path, QIODevice &xmlEntry)
{
    zandrel::TBdfFile container;
    QBuffer json;
    json.setData("{}");
    json.open(QIODevice::ReadOnly);
    container.FileName = path;
    return container.AddEntry(xmlEntry) && container.AddEntry(json) && container.Save();
}

bool make(const QString &kind, const QString &path)
{
    if (kind == u"gdx-inflating") {
        // 64 MB of text, eight million elements (more memory than the limit allows, were they parsed), in a few
        // dozen kilobytes.
        const QByteArray swollen = utf16le(QStringLiteral("<root>")) + utf16le(QStringLiteral("<e/>")).repeated(8000000)
                                   + utf16le(QStringLiteral("</root>"));
        return writeGdxByHand(path, {swollen, "{}"});
    }
    if (kind == u"gdx-elements") {
        QBuffer source;
        source.setData(manyElements(QStringLiteral("root"), true));
        source.open(QIODevice::ReadOnly);
        return writeGdx(path, source);
    }
    if (kind.startsWith(u"gdx-survey")) {
        // "gdx-survey-5000": as many borings.
        const int borings = kind == u"gdx-survey" ? 1000 : kind.sliced(11).toInt();
        TGrundoraSettingData holder;
        return borings > 0 && grundora::test::fillExampleDocument(holder, borings, QStringLiteral("A"))
               && holder.SaveToFile(path);
    }
    if (kind == u"xml-elements")
        return platform::saveWholeFile(path, manyElements(QStringLiteral("ボーリング情報"), false));
    if (kind == u"json-items")
        return platform::saveWholeFile(path, "{\"a\": [" + QByteArray("0,").repeated(kElements) + "0]}");
    return false;
}

// The peak of the process's address space so far in MiB (VmPeak of /proc/self/status); -1 when it cannot be read.
qint64 peakAddressSpaceMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').front().toLongLong() >> 10;
    }
    return -1;
}

bool open(const QString &kind, const QString &path)
{
    if (kind == u"gdx-survey") {
        std::printf("in use: %lld MiB; allowance: %lld MiB\n", static_cast<long long>(platform::memoryInUse() >> 20),
                    static_cast<long long>(zandrel::TBdfFile::memoryInflateLimit() >> 20));
        TGrundoraSettingData holder;
        const bool opened = holder.LoadFromFile(path);
        std::printf("peak address space: %lld MiB\n", static_cast<long long>(peakAddressSpaceMiB()));
        // What opens under the limit also saves under it, and opens again in its place, also once the window was
        // emptied.
        if (opened) {
            std::printf("in use: %lld MiB; allowance of the save: %lld MiB\n",
                        static_cast<long long>(platform::memoryInUse() >> 20),
                        static_cast<long long>(zandrel::TBdfFile::memoryInflateLimit() >> 20));
            const QString savedPath = path + QStringLiteral(".saved.gdx");
            const bool saved = holder.SaveToFile(savedPath);
            std::printf("%s; peak address space: %lld MiB\n", saved ? "saved" : "not saved",
                        static_cast<long long>(peakAddressSpaceMiB()));
            const bool reopened = saved && holder.LoadFromFile(savedPath);
            std::printf("%s; in use: %lld MiB; peak address space: %lld MiB\n", reopened ? "reopened" : "not reopened",
                        static_cast<long long>(platform::memoryInUse() >> 20),
                        static_cast<long long>(peakAddressSpaceMiB()));
            holder.New();
            const bool afterNew = saved && holder.LoadFromFile(savedPath);
            std::printf("%s; in use: %lld MiB; peak address space: %lld MiB\n",
                        afterNew ? "opened after new" : "not opened after new",
                        static_cast<long long>(platform::memoryInUse() >> 20),
                        static_cast<long long>(peakAddressSpaceMiB()));
        }
        return opened;
    }
    if (kind.startsWith(u"gdx")) {
        TGrundoraSettingData holder;
        return holder.LoadFromFile(path);
    }
    if (kind == u"xml-elements") {
        TBoringLog log;
        return LoadBedFile(path, log, false, false);
    }
    zandrel::TJsonParse json;
    return json.LoadFromFile(path);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    // The heap as the program sets it at start-up (one heap for every thread under an address-space limit).
    platform::settleHeap();
    const QString kind = QString::fromLocal8Bit(argv[2]);
    const QString path = QString::fromLocal8Bit(argv[3]);
    if (std::strcmp(argv[1], "make") == 0)
        return make(kind, path) ? 0 : 2;
    // Messages the loaders show go to the output with the reasons.
    platform::setMessageHandler([](const QString &text) { std::printf("%s\n", text.toUtf8().constData()); });
    const platform::TFailureReasons reasons;
    const bool opened = open(kind, path);
    for (const QString &reason : reasons.texts())
        std::printf("%s\n", reason.toUtf8().constData());
    return opened ? 1 : 0;
}
