// Reading and writing boring exchange documents in memory, beside the XML layer's load and save of the same
// files: the cost the exchange reader adds to a load, and the cost of building and encoding a document. The files
// are the public boring exchange files, or those of GRUNDORA_BENCH_XML_DIR; each benchmark handles the whole set
// per iteration. Writes are of each file's own version in the standard form, in code page 932. The drilling
// benchmarks read and write one made-up boring with n records of every hole, drilling, water supply, fault zone
// and core family, and report how their time grows with n.
#include "boringdata/boringlog.h"
#include "classification/rockformdatas.h"
#include "exchange/beddocument.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"

#include "benchmain.h"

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

// A standard 3.00 boring with n records of each hole, drilling, water supply, fault zone and core length family.
// The speeds and recovery rates, and the maximum lengths and RQD values, all stand at one depth: merging them by
// searching from the first record would take n * n steps.
QByteArray drillingDocument(int n)
{
    const auto element = [](const QString &name, std::initializer_list<std::pair<const char *, QString>> children) {
        QString text = u'<' + name + u'>';
        for (const auto &[child, value] : children)
            text += QStringLiteral("<%1_%2>%3</%1_%2>").arg(name, QString::fromUtf8(child), value);
        return text + QStringLiteral("</") + name + u'>';
    };
    QString core;
    for (int i = 0; i < n; ++i) {
        const QString depth = QString::number(i % 1000) + QStringLiteral(".50");
        core += element("孔径孔壁保護", {{"下端深度", depth}, {"孔径", "66"}, {"孔壁保護コード", "1"}});
        core += element("掘進速度", {{"下端深度", "5.00"}, {"掘進速度", "12"}});
        core += element("コア採取率", {{"下端深度", "5.00"}, {"採取率", "90"}});
        core += element("コアチューブビット", {{"下端深度", depth}, {"コアチューブ名", "T6"}, {"ビット名", "B"}});
        core += element("給圧条件", {{"下端深度", depth}, {"給圧", "1.5"}});
        core += element("回転数", {{"下端深度", depth}, {"回転数", "120"}});
        core += element("送水条件", {{"下端深度", depth}, {"送水圧", i % 2 ? "" : "0.5"}, {"送水量", "10"}, {"排水量", "8"},
                                     {"送水種類コード", "2"}, {"送水種類", ""}});
        core += element("断層破砕帯区分", {{"上端深度", depth}, {"下端深度", depth}, {"性状コード", "4"}, {"性状", ""}, {"備考", ""}});
        core += element("最大コア長", {{"下端深度", "5.00"}, {"コア長", "30"}});
        core += element("RQD", {{"下端深度", "5.00"}, {"RQD", "80"}});
    }
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">"
        "<ボーリング情報 DTD_version=\"3.00\"><基礎情報><適用規格>JIS A 0205-2012</適用規格></基礎情報>"
        "<標題情報><調査基本情報><事業工事名>工事</事業工事名><調査名>調査</調査名><調査目的>01</調査目的>"
        "<調査対象>02</調査対象><ボーリング名>No.1</ボーリング名><ボーリング総数>1</ボーリング総数>"
        "<ボーリング連番>1</ボーリング連番></調査基本情報></標題情報><コア情報>%1</コア情報></ボーリング情報>");
    return text.arg(core).toUtf8();
}

void BM_DrillingFamiliesRead(benchmark::State &state)
{
    const QByteArray bytes = drillingDocument(int(state.range(0)));
    for (auto _ : state) {
        QByteArray copy = bytes;
        zandrel::TXmlData document;
        zandrel::loadXmlFromBytes(copy, document, 0);
        TBoringLog log;
        benchmark::DoNotOptimize(ReadBedDocument(log, document, false));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrillingFamiliesRead)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_DrillingFamiliesWrite(benchmark::State &state)
{
    QByteArray bytes = drillingDocument(int(state.range(0)));
    zandrel::TXmlData read;
    zandrel::loadXmlFromBytes(bytes, read, 0);
    TBoringLog log;
    ReadBedDocument(log, read, false);
    for (auto _ : state) {
        for (const bool extended : {false, true}) {
            zandrel::TXmlData document;
            int encoding = 0;
            bool selfClosing = false;
            benchmark::DoNotOptimize(WriteBedDocument(log, document, extended, log.version, encoding, selfClosing));
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DrillingFamiliesWrite)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
