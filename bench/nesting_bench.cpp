// How long the readers take to refuse files that nest without end: a 100 MB file of nested <a> elements, read
// from disk as the program opens a file, and a JSON text of 100,000 nested arrays. Both must be refused within a
// second; the tests check that they are refused, this measures how fast.
#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonparse.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"

#include "platform/messages.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

void BM_LoadXmlFileOfNestedElements(benchmark::State &state)
{
    platform::setMessageHandler([](const QString &) {});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("nested.xml"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("<a>").repeated(100'000'000 / 3));
    }
    for (auto _ : state) {
        zandrel::TXmlData document;
        benchmark::DoNotOptimize(zandrel::LoadXmlFromFile(path, document, 0));
        zandrel::ClearErrors();
    }
}
BENCHMARK(BM_LoadXmlFileOfNestedElements)->Unit(benchmark::kMillisecond);

void BM_ParseJsonOfNestedArrays(benchmark::State &state)
{
    const int depth = 100'000;
    const QByteArray text = "{\"a\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
    for (auto _ : state) {
        zandrel::TJsonParse document;
        benchmark::DoNotOptimize(document.Parse(text));
        zandrel::ClearErrors();
    }
}
BENCHMARK(BM_ParseJsonOfNestedArrays)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
