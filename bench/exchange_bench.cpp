// Reading and writing boring exchange documents in memory, beside the XML layer's load and save of the same
// files: the cost the exchange reader adds to a load, and the cost of building and encoding a document. The files
// are the public boring exchange files, or those of GRUNDORA_BENCH_XML_DIR; each benchmark handles the whole set
// per iteration. Writes are of each file's own version in the standard form, in code page 932.
#include "boringdata/boringlog.h"
#include "classification/rockformdatas.h"
#include "exchange/beddocument.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <vector>

namespace {

QString folderPath()
{
    const QByteArray overridden = qgetenv("GRUNDORA_BENCH_XML_DIR");
    if (!overridden.isEmpty())
        return QFile::decodeName(overridden);
    return QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR "/boring-xml");
}

struct ExchangeFile
{
    QByteArray bytes;
    TBoringLog log; // as read, for the writes
};

// Every file that reads, with the shipped rock-form database loaded as the program does at start-up.
std::vector<ExchangeFile> &allFiles()
{
    static std::vector<ExchangeFile> files = [] {
        zandrel::TRockFormDatas::Instance().LoadRockFormData(
            QStringLiteral(GRUNDORA_DATA_DIR "/org/Grundora/RockFormData2.dat"));
        std::vector<ExchangeFile> list;
        const QDir folder(folderPath());
        for (const QString &name : folder.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ExchangeFile entry{file.readAll(), {}};
            QByteArray bytes = entry.bytes;
            zandrel::TXmlData document;
            if (zandrel::loadXmlFromBytes(bytes, document, 0) && ReadBedDocument(entry.log, document, false))
                list.push_back(std::move(entry));
        }
        return list;
    }();
    return files;
}

void finish(benchmark::State &state)
{
    int64_t total = 0;
    for (const ExchangeFile &file : allFiles())
        total += file.bytes.size();
    state.SetBytesProcessed(state.iterations() * total);
    state.counters["files"] = double(allFiles().size());
}

void BM_XmlLoad(benchmark::State &state)
{
    for (auto _ : state) {
        for (const ExchangeFile &file : allFiles()) {
            QByteArray bytes = file.bytes;
            zandrel::TXmlData document;
            benchmark::DoNotOptimize(zandrel::loadXmlFromBytes(bytes, document, 0));
        }
    }
    finish(state);
}
BENCHMARK(BM_XmlLoad)->Unit(benchmark::kMillisecond);

void BM_BoringRead(benchmark::State &state)
{
    for (auto _ : state) {
        for (const ExchangeFile &file : allFiles()) {
            QByteArray bytes = file.bytes;
            zandrel::TXmlData document;
            zandrel::loadXmlFromBytes(bytes, document, 0);
            TBoringLog log;
            benchmark::DoNotOptimize(ReadBedDocument(log, document, false));
        }
    }
    finish(state);
}
BENCHMARK(BM_BoringRead)->Unit(benchmark::kMillisecond);

// The XML layer's save of the loaded trees, for scale beside the boring write.
void BM_XmlSave(benchmark::State &state)
{
    std::vector<std::unique_ptr<zandrel::TXmlData>> documents;
    for (const ExchangeFile &file : allFiles()) {
        QByteArray bytes = file.bytes;
        documents.push_back(std::make_unique<zandrel::TXmlData>());
        zandrel::loadXmlFromBytes(bytes, *documents.back(), 0);
    }
    for (auto _ : state) {
        for (const auto &document : documents) {
            QByteArray bytes;
            benchmark::DoNotOptimize(zandrel::saveXmlToBytes(bytes, *document, zandrel::TXmlData::ShiftJis, true));
        }
    }
    finish(state);
}
BENCHMARK(BM_XmlSave)->Unit(benchmark::kMillisecond);

// A write sorts and prunes the boring in place, the same way every time, so the same logs serve every iteration.
void BM_BoringWrite(benchmark::State &state)
{
    for (auto _ : state) {
        for (ExchangeFile &file : allFiles()) {
            zandrel::TXmlData document;
            int encoding = 0;
            bool selfClosing = false;
            WriteBedDocument(file.log, document, false, file.log.version, encoding, selfClosing);
            QByteArray bytes;
            benchmark::DoNotOptimize(zandrel::saveXmlToBytes(bytes, document, encoding, selfClosing));
        }
    }
    finish(state);
}
BENCHMARK(BM_BoringWrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
