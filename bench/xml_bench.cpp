// Loading (bytes to tree) and saving (tree to bytes) of every XML file in a folder, and, for scale, the parse of
// the UTF-8 files by pugixml and libxml2 on the same bytes. The folder is the public boring exchange files, or
// GRUNDORA_BENCH_XML_DIR. Each benchmark handles the whole set per iteration and reports bytes per second.
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"

#include "benchmain.h"
#include "residentpeak.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <pugixml.hpp>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

struct XmlFile
{
    QByteArray bytes;
    int code = 0;
};

QString folderPath()
{
    const QByteArray overridden = qgetenv("GRUNDORA_BENCH_XML_DIR");
    if (!overridden.isEmpty())
        return QFile::decodeName(overridden);
    return QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR "/boring-xml");
}

// Every file of the folder with the code our loader settles on.
const std::vector<XmlFile> &allFiles()
{
    static const std::vector<XmlFile> files = [] {
        std::vector<XmlFile> list;
        const QDir folder(folderPath());
        for (const QString &name : folder.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            XmlFile entry{file.readAll(), 0};
            QByteArray bytes = entry.bytes;
            zandrel::TXmlData data;
            if (!zandrel::loadXmlFromBytes(bytes, data, 0))
                continue;
            entry.code = data.encodingCode;
            list.push_back(entry);
        }
        return list;
    }();
    return files;
}

std::vector<XmlFile> filesWithCode(int code)
{
    std::vector<XmlFile> selected;
    for (const XmlFile &file : allFiles()) {
        if (code == 0 || file.code == code)
            selected.push_back(file);
    }
    return selected;
}

int64_t totalBytes(const std::vector<XmlFile> &files)
{
    int64_t total = 0;
    for (const XmlFile &file : files)
        total += file.bytes.size();
    return total;
}

void finish(benchmark::State &state, const std::vector<XmlFile> &files)
{
    state.SetBytesProcessed(state.iterations() * totalBytes(files));
    state.counters["files"] = double(files.size());
}

// Our loader over files, each as its own bytes (the loader may convert them in place).
void ourLoadOf(benchmark::State &state, const std::vector<XmlFile> &files)
{
    for (auto _ : state) {
        for (const XmlFile &file : files) {
            QByteArray bytes = file.bytes;
            zandrel::TXmlData data;
            benchmark::DoNotOptimize(zandrel::loadXmlFromBytes(bytes, data, 0));
        }
    }
    finish(state, files);
}

void ourLoad(benchmark::State &state, int code)
{
    ourLoadOf(state, filesWithCode(code));
}

void BM_OurLoadAll(benchmark::State &state)
{
    ourLoad(state, 0);
}

void BM_OurLoadUtf8(benchmark::State &state)
{
    ourLoad(state, zandrel::TXmlData::Utf8);
}

void BM_OurLoadShiftJis(benchmark::State &state)
{
    ourLoad(state, zandrel::TXmlData::ShiftJis);
}

// The UTF-8 files again in code page 932 (their declaration naming shift_jis), so that the Shift_JIS load is
// compared with the UTF-8 load of the same content.
void BM_OurLoadUtf8FilesAsShiftJis(benchmark::State &state)
{
    std::vector<XmlFile> files;
    for (const XmlFile &file : filesWithCode(zandrel::TXmlData::Utf8)) {
        QString text = QString::fromUtf8(file.bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        text.replace(QRegularExpression(QStringLiteral("encoding=\"utf-8\""),
                                        QRegularExpression::CaseInsensitiveOption),
                     QStringLiteral("encoding=\"shift_jis\""));
        XmlFile converted{{}, zandrel::TXmlData::ShiftJis};
        zandrel::encodeXmlText(text, zandrel::TXmlData::ShiftJis, converted.bytes);
        files.push_back(converted);
    }
    ourLoadOf(state, files);
}

// The two halves of a UTF-8 load through decoded text (the path of the other encodings), to see where the time
// goes.
void BM_OurDecodeUtf8(benchmark::State &state)
{
    const std::vector<XmlFile> files = filesWithCode(zandrel::TXmlData::Utf8);
    for (auto _ : state) {
        for (const XmlFile &file : files) {
            QString text;
            benchmark::DoNotOptimize(zandrel::decodeXmlDocumentText(file.bytes, zandrel::TXmlData::Utf8, text));
        }
    }
    finish(state, files);
}

void BM_OurParseUtf8(benchmark::State &state)
{
    const std::vector<XmlFile> files = filesWithCode(zandrel::TXmlData::Utf8);
    std::vector<QString> texts;
    for (const XmlFile &file : files) {
        QString text;
        zandrel::decodeXmlDocumentText(file.bytes, zandrel::TXmlData::Utf8, text);
        texts.push_back(text);
    }
    for (auto _ : state) {
        for (const QString &text : texts) {
            zandrel::TXmlData data;
            benchmark::DoNotOptimize(data.Parse(text, zandrel::TXmlData::Utf8));
        }
    }
    finish(state, files);
}

qsizetype nodeCount(const zandrel::TXmlNode &node)
{
    qsizetype count = 1;
    for (const zandrel::TXmlNodePtr &child : node.children)
        count += nodeCount(*child);
    return count;
}

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What the trees of the loaded files keep on the heap while they are held, against the size of their files:
// "tree_per_file_byte" is the figure the memory goal is about (the files' bytes are not counted; the loader's
// temporaries are gone by then).
void BM_OurTreeMemory(benchmark::State &state)
{
    const std::vector<XmlFile> files = filesWithCode(0);
    std::size_t treeBytes = 0;
    qsizetype nodes = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<zandrel::TXmlData>> documents;
        documents.reserve(files.size());
        const std::size_t before = heapInUse();
        for (const XmlFile &file : files) {
            QByteArray bytes = file.bytes;
            documents.push_back(std::make_unique<zandrel::TXmlData>());
            zandrel::loadXmlFromBytes(bytes, *documents.back(), 0);
        }
        treeBytes = heapInUse() - before;
        nodes = 0;
        for (const auto &document : documents)
            nodes += nodeCount(document->document);
    }
    finish(state, files);
    state.counters["nodes"] = double(nodes);
    state.counters["bytes_per_node"] = double(treeBytes) / double(nodes);
    state.counters["tree_per_file_byte"] = double(treeBytes) / double(totalBytes(files));
}

void BM_OurSaveAll(benchmark::State &state)
{
    const std::vector<XmlFile> files = filesWithCode(0);
    std::vector<std::unique_ptr<zandrel::TXmlData>> documents;
    for (const XmlFile &file : files) {
        QByteArray bytes = file.bytes;
        documents.push_back(std::make_unique<zandrel::TXmlData>());
        zandrel::loadXmlFromBytes(bytes, *documents.back(), 0);
    }
    for (auto _ : state) {
        for (const auto &document : documents) {
            QByteArray out;
            zandrel::saveXmlToBytes(out, *document, document->encodingCode, true);
            benchmark::DoNotOptimize(out);
        }
    }
    finish(state, files);
}

void BM_PugixmlParseUtf8(benchmark::State &state)
{
    const std::vector<XmlFile> files = filesWithCode(zandrel::TXmlData::Utf8);
    for (auto _ : state) {
        for (const XmlFile &file : files) {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer(file.bytes.constData(), size_t(file.bytes.size())));
        }
    }
    finish(state, files);
}

void BM_Libxml2ParseUtf8(benchmark::State &state)
{
    const std::vector<XmlFile> files = filesWithCode(zandrel::TXmlData::Utf8);
    for (auto _ : state) {
        for (const XmlFile &file : files) {
            // No network and no external DTD: only the bytes given are read.
            xmlDocPtr document = xmlReadMemory(file.bytes.constData(), int(file.bytes.size()), nullptr, nullptr,
                                               XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            benchmark::DoNotOptimize(document);
            xmlFreeDoc(document);
        }
    }
    finish(state, files);
}

// Our load and pugixml's parse of the UTF-8 files in one loop, alternating per file, so that both meet the same
// heap and core frequency: "ours_over_pugixml" is the ratio of the two times summed over the run. Each side builds
// and frees its whole tree inside its own timed stretch. The heap keeps freed memory as the program's does
// (`platform::settleHeap`, set by the main), so neither side pays for the system taking it back.
void BM_OurLoadOverPugixmlUtf8(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const std::vector<XmlFile> files = filesWithCode(zandrel::TXmlData::Utf8);
    Clock::duration ours{};
    Clock::duration theirs{};
    for (auto _ : state) {
        for (const XmlFile &file : files) {
            const Clock::time_point start = Clock::now();
            {
                QByteArray bytes = file.bytes;
                zandrel::TXmlData data;
                benchmark::DoNotOptimize(zandrel::loadXmlFromBytes(bytes, data, 0));
            }
            const Clock::time_point middle = Clock::now();
            {
                pugi::xml_document document;
                benchmark::DoNotOptimize(document.load_buffer(file.bytes.constData(), size_t(file.bytes.size())));
            }
            const Clock::time_point end = Clock::now();
            ours += middle - start;
            theirs += end - middle;
        }
    }
    finish(state, files);
    state.counters["ours_over_pugixml"] = theirs.count() > 0 ? double(ours.count()) / double(theirs.count()) : 0.0;
    const auto perIteration = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / double(state.iterations());
    };
    state.counters["ours_ms"] = perIteration(ours);
    state.counters["pugixml_ms"] = perIteration(theirs);
}

// A file with a CDATA section in every element that holds text: beside text on both sides of it, and alone.
QByteArray cdataFile()
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<records>\n";
    for (int i = 0; i < 20000; ++i) {
        bytes += "  <record>\n    <name>層 " + QByteArray::number(i) + " <![CDATA[a < b & c]]> 砂質土</name>\n"
                 + "    <note><![CDATA[" + QByteArray::number(i * 7) + " m]]></note>\n  </record>\n";
    }
    bytes += "</records>\n";
    return bytes;
}

void BM_OurLoadCdata(benchmark::State &state)
{
    ourLoadOf(state, {XmlFile{cdataFile(), zandrel::TXmlData::Utf8}});
}

// A file of 20,000 elements with range(0) attributes each (values of digits and of Japanese text, as the exchange
// files write them): what reading the attributes costs, the refusal of one given twice and of two without a blank
// between them included. The check's own cost is its difference to the build without it (callgrind, src/foundation
// README).
QByteArray attributesFile(int attributes)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<records>\n";
    for (int i = 0; i < 20000; ++i) {
        bytes += "  <record";
        for (int a = 0; a < attributes; ++a) {
            bytes += " 項目" + QByteArray::number(a) + "=\""
                     + (a % 2 == 0 ? QByteArray::number(i * 7 + a) + ".25" : QByteArray("砂質シルト")) + "\"";
        }
        bytes += "/>\n";
    }
    bytes += "</records>\n";
    return bytes;
}

void BM_OurLoadAttributes(benchmark::State &state)
{
    ourLoadOf(state, {XmlFile{attributesFile(int(state.range(0))), zandrel::TXmlData::Utf8}});
}

// A 9 MB file whose internal subset hands a text of 27 million characters down 28 entities, each adding a character,
// to one reference in the root's text: within the budget of the parse (four times the file). "peak_mb" is the rise
// of resident memory while it opens.
void BM_OurLoadEntityChain(benchmark::State &state)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r [\n<!ENTITY e1 \"";
    bytes += QByteArray(9'000'000, 'a');
    bytes += "\">\n<!ENTITY e2 \"&e1;&e1;&e1;\">\n";
    for (int level = 3; level <= 29; ++level)
        bytes += "<!ENTITY e" + QByteArray::number(level) + " \"&e" + QByteArray::number(level - 1) + ";.\">\n";
    bytes += "]>\n<r>&e29;</r>\n";
    qint64 peak = 0;
    bool loaded = false;
    for (auto _ : state) {
        peak = std::max(peak, residentpeak::growthDuring([&bytes, &loaded] {
            QByteArray copy = bytes;
            zandrel::TXmlData data;
            loaded = zandrel::loadXmlFromBytes(copy, data, 0);
        }));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["loaded"] = loaded ? 1 : 0;
    state.counters["peak_mb"] = double(peak) / 1e6;
}

BENCHMARK(BM_OurLoadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurTreeMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurSaveAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurLoadShiftJis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurLoadUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurLoadUtf8FilesAsShiftJis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurDecodeUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurParseUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParseUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurLoadOverPugixmlUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libxml2ParseUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurLoadCdata)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurLoadAttributes)->Arg(4)->Arg(8)->Arg(9)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurLoadEntityChain)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
