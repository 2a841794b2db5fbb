// Each exchange file stored as the one entry of a container in memory (AddEntry and SaveImage) and read back
// (OpenImage and ReadEntry), beside zlib's compress and uncompress of the same bytes, the floor the container
// builds on. The files are the public boring exchange files and samples, or GRUNDORA_BENCH_XML_DIR. Each
// benchmark handles the whole set per iteration and reports bytes per second of XML.
// The check of one compressed chunk (256 KiB) by the container's Adler-32, by each of its ways, beside
// zlib's adler32_z.
#include "exchange/adler32_p.h"
#include "exchange/bdffile.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <vector>

namespace {

QStringList folderPaths()
{
    const QByteArray overridden = qgetenv("GRUNDORA_BENCH_XML_DIR");
    if (!overridden.isEmpty())
        return {QFile::decodeName(overridden)};
    return {QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR "/boring-xml"),
            QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR "/boring-xml-samples")};
}

const std::vector<QByteArray> &allFiles()
{
    static const std::vector<QByteArray> files = [] {
        std::vector<QByteArray> list;
        for (const QString &path : folderPaths()) {
            const QDir folder(path);
            for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
                QFile file(folder.filePath(name));
                if (name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) && file.open(QIODevice::ReadOnly))
                    list.push_back(file.readAll());
            }
        }
        return list;
    }();
    return files;
}

QByteArray containerOf(const QByteArray &bytes)
{
    zandrel::TBdfFile container;
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    QByteArray image;
    container.AddEntry(source);
    container.SaveImage(image);
    return image;
}

QByteArray zlibOf(const QByteArray &bytes)
{
    QByteArray compressed(qsizetype(compressBound(uLong(bytes.size()))), Qt::Uninitialized);
    uLongf length = uLongf(compressed.size());
    compress2(reinterpret_cast<Bytef *>(compressed.data()), &length, reinterpret_cast<const Bytef *>(bytes.constData()),
              uLong(bytes.size()), Z_DEFAULT_COMPRESSION);
    compressed.truncate(qsizetype(length));
    return compressed;
}

void finish(benchmark::State &state)
{
    int64_t total = 0;
    for (const QByteArray &file : allFiles())
        total += file.size();
    state.SetBytesProcessed(state.iterations() * total);
    state.counters["files"] = double(allFiles().size());
}

void BM_ContainerWrite(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QByteArray &file : allFiles())
            benchmark::DoNotOptimize(containerOf(file));
    }
    finish(state);
}

void BM_ZlibCompress(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QByteArray &file : allFiles())
            benchmark::DoNotOptimize(zlibOf(file));
    }
    finish(state);
}

void BM_ContainerRead(benchmark::State &state)
{
    std::vector<QByteArray> images;
    for (const QByteArray &file : allFiles())
        images.push_back(containerOf(file));
    for (auto _ : state) {
        for (const QByteArray &image : images) {
            zandrel::TBdfFile container;
            QBuffer destination;
            destination.open(QIODevice::ReadWrite);
            benchmark::DoNotOptimize(container.OpenImage(image) && container.ReadEntry(0, destination));
        }
    }
    finish(state);
}

void BM_ZlibUncompress(benchmark::State &state)
{
    std::vector<QByteArray> compressed;
    for (const QByteArray &file : allFiles())
        compressed.push_back(zlibOf(file));
    for (auto _ : state) {
        for (std::size_t i = 0; i < compressed.size(); ++i) {
            QByteArray out(allFiles()[i].size(), Qt::Uninitialized);
            uLongf length = uLongf(out.size());
            benchmark::DoNotOptimize(uncompress(reinterpret_cast<Bytef *>(out.data()), &length,
                                                reinterpret_cast<const Bytef *>(compressed[i].constData()),
                                                uLong(compressed[i].size())));
        }
    }
    finish(state);
}

// A chunk's worth of bytes; the check costs the same whatever they are.
QByteArray chunkBytes()
{
    QByteArray bytes(256 * 1024, Qt::Uninitialized);
    quint32 seed = 3;
    for (char &byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = char(seed >> 24);
    }
    return bytes;
}

void BM_Adler32Zlib(benchmark::State &state)
{
    const QByteArray chunk = chunkBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            adler32_z(1, reinterpret_cast<const Bytef *>(chunk.constData()), z_size_t(chunk.size())));
    state.SetBytesProcessed(state.iterations() * chunk.size());
}

void BM_Adler32(benchmark::State &state)
{
    const auto way = zandrel::zlibstream::TAdlerWay(state.range(0));
    if (!zandrel::zlibstream::hasAdlerWay(way)) {
        state.SkipWithError("this processor lacks the way");
        return;
    }
    const QByteArray chunk = chunkBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(zandrel::zlibstream::adler32Of(1, chunk, way));
    state.SetBytesProcessed(state.iterations() * chunk.size());
}

BENCHMARK(BM_ContainerWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContainerRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibUncompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Adler32Zlib)->Unit(benchmark::kMicrosecond);
// The way: 1 SSE2, 2 AVX2 (what adler32Of takes where the processor has it).
BENCHMARK(BM_Adler32)
    ->Arg(int(zandrel::zlibstream::TAdlerWay::Sse2))
    ->Arg(int(zandrel::zlibstream::TAdlerWay::Avx2))
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
