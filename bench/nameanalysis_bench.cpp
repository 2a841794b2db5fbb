// How long the layer-name analysis takes: every layer name of the public boring files, and single names of
// 10,000 characters that a hostile file may carry (the goal for those: under 10 ms each).
#include "boringdata/rockclassset.h"
#include "classification/analyzerocksoilname.h"
#include "classification/rockformdatas.h"

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmlnode.h"
#include "platform/messages.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <cstdlib>

namespace {

const zandrel::TRockFormDatas &shippedDatabase()
{
    static zandrel::TRockFormDatas forms;
    static const bool loaded = forms.LoadRockFormData(QStringLiteral(GRUNDORA_DATA_DIR "/org/Grundora/RockFormData2.dat"));
    if (!loaded)
        std::abort();
    return forms;
}

void collectNames(const zandrel::TXmlNode &node, QStringList &names)
{
    for (const zandrel::TXmlNodePtr &child : node.children) {
        if (child->name == u"岩石土区分_岩石土名" || child->name == u"工学的地質区分名現場土質名_工学的地質区分名現場土質名")
            names.append(child->text);
        collectNames(*child, names);
    }
}

QStringList publicLayerNames()
{
    platform::setMessageHandler([](const QString &) {});
    const QDir folder(QStringLiteral(GRUNDORA_PUBLIC_DATA_DIR "/boring-xml"));
    QStringList names;
    for (const QString &file : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        zandrel::TXmlData data;
        if (zandrel::LoadXmlFromFile(folder.filePath(file), data, 0))
            collectNames(data.document, names);
    }
    names.removeAll(QString());
    return names;
}

void analyseEach(benchmark::State &state, const QStringList &names)
{
    const zandrel::TRockFormDatas &forms = shippedDatabase();
    for (auto _ : state) {
        for (const QString &name : names) {
            TRockClassSet set;
            std::vector<TRockSoilNamePart> parts;
            benchmark::DoNotOptimize(AnalyzeRockSoilName(name, set, parts, forms));
        }
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}

void BM_PublicLayerNames(benchmark::State &state)
{
    analyseEach(state, publicLayerNames());
}
BENCHMARK(BM_PublicLayerNames)->Unit(benchmark::kMillisecond);

constexpr qsizetype kLongName = 10'000;

// One part that nothing recognises, so that every step, the endings among them, runs to its end.
void BM_LongUnrecognisedName(benchmark::State &state)
{
    analyseEach(state, {QStringLiteral("不明な地質").repeated(kLongName / 5)});
}
BENCHMARK(BM_LongUnrecognisedName)->Unit(benchmark::kMillisecond);

// A part tried again without its last 層 as often as it has one.
void BM_LongNameOfLayerCharacters(benchmark::State &state)
{
    analyseEach(state, {QStringLiteral("層").repeated(kLongName)});
}
BENCHMARK(BM_LongNameOfLayerCharacters)->Unit(benchmark::kMillisecond);

// A soil name of thousands of admixtures.
void BM_LongSoilName(benchmark::State &state)
{
    analyseEach(state, {QStringLiteral("礫混じり").repeated(kLongName / 4 - 1) + QStringLiteral("砂")});
}
BENCHMARK(BM_LongSoilName)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
