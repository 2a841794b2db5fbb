// Reading and writing a million fixed-point and exponential number texts, the way the exchange readers and
// writers and the data sheets do, so that changes to the number code can be compared.
#include "foundation/values/depth.h"
#include "foundation/values/exponential.h"
#include "foundation/values/exponentialtext.h"
#include "foundation/values/floattext.h"
#include "foundation/values/numbertext.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The length of every sample list here and the number of items each benchmark reports per pass.
// The lists must hold exactly this many entries, or the items-per-second figures would be wrong.
constexpr int Count = 1000000;

// One random sequence with a fixed seed, shared by depths() and coefficients(). Each run draws the
// same numbers as long as the two lists are first asked for in the same order; the list built
// second continues where the first stopped.
std::mt19937 &generator()
{
    static std::mt19937 random(20240607);
    return random;
}

// Depths in metres with five decimals, as the boring records hold them.
const std::vector<zandrel::TDepth> &depths()
{
    static const std::vector<zandrel::TDepth> values = [] {
        // The integers count hundred-thousandths of a metre, so 123456 stands for 1.23456 m.
        std::uniform_int_distribution<std::int32_t> scaled(-100000, 10000000); // -1 m to 100 m
        std::vector<zandrel::TDepth> list;
        list.reserve(Count);
        for (int i = 0; i < Count; ++i)
            list.emplace_back(scaled(generator()));
        return list;
    }();
    return values;
}

const QStringList &depthTexts()
{
    // Built once, on the first call, from depths(), which is built then too if it does not exist
    // yet.
    static const QStringList texts = [] {
        QStringList list;
        list.reserve(Count);
        for (const zandrel::TDepth &depth : depths())
            list.append(depth.ToString(5));
        return list;
    }();
    return texts;
}

// Coefficients such as permeabilities: two-decimal mantissas with exponents -12 to 3.
const std::vector<double> &coefficients()
{
    static const std::vector<double> values = [] {
        // A mantissa from 1 up to but not including 10 keeps the value in the decade of its
        // exponent: 2.5 with exponent -3 gives 0.0025.
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-12, 3);
        std::vector<double> list;
        list.reserve(Count);
        for (int i = 0; i < Count; ++i)
            list.push_back(mantissa(generator()) * std::pow(10.0, exponent(generator())));
        return list;
    }();
    return values;
}

const std::vector<zandrel::TExponential> &exponentials()
{
    // Derived from coefficients() index by index, so the benchmarks on doubles, on exponentials
    // and on their texts all work on the same numbers.
    static const std::vector<zandrel::TExponential> values = [] {
        std::vector<zandrel::TExponential> list(Count);
        for (int i = 0; i < Count; ++i)
            list[size_t(i)].SetDouble(coefficients()[size_t(i)]);
        return list;
    }();
    return values;
}

const QStringList &exponentialTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        list.reserve(Count);
        for (const zandrel::TExponential &x : exponentials())
            list.append(x.ToString());
        return list;
    }();
    return texts;
}

void FixedParse(benchmark::State &state)
{
    // Fetched ahead of the timed loop, so that making the million texts is not measured.
    const QStringList &texts = depthTexts();
    zandrel::TDepth depth;
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(depth.FromString(text));
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void FixedPrint(benchmark::State &state)
{
    for (auto _ : state) {
        // The qualified call takes the base class's ToString even though the object is a TDepth;
        // DepthPrint measures the same values through the unqualified call.
        for (const zandrel::TDepth &depth : depths())
            benchmark::DoNotOptimize(depth.TFixFloat::ToString());
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void DepthPrint(benchmark::State &state)
{
    for (auto _ : state) {
        for (const zandrel::TDepth &depth : depths())
            benchmark::DoNotOptimize(depth.ToString());
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void ExponentialParse(benchmark::State &state)
{
    const QStringList &texts = exponentialTexts();
    zandrel::TExponential x;
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(x.FromString(text));
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

// Goes from the text through the free function, without a TExponential object of its own, on the
// same input as ExponentialParse.
void ExponentialNormalise(benchmark::State &state)
{
    const QStringList &texts = exponentialTexts();
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(zandrel::TextToExponential(text, 2, 2));
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void ExponentialPrint(benchmark::State &state)
{
    for (auto _ : state) {
        for (const zandrel::TExponential &x : exponentials())
            benchmark::DoNotOptimize(x.ToString());
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void ExponentialFromDouble(benchmark::State &state)
{
    // One object takes all the values in turn, so its construction stays out of the measurement.
    zandrel::TExponential x;
    for (auto _ : state) {
        for (double value : coefficients())
            benchmark::DoNotOptimize(x.SetDouble(value));
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void ExponentialToDouble(benchmark::State &state)
{
    for (auto _ : state) {
        for (const zandrel::TExponential &x : exponentials())
            benchmark::DoNotOptimize(x.AsDouble());
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void DoubleToAutoText(benchmark::State &state)
{
    for (auto _ : state) {
        for (double value : coefficients())
            benchmark::DoNotOptimize(zandrel::FloatToTextDot(value, -1, false));
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

// Reads the texts of ExponentialParse into plain doubles, so the two times can be compared
// directly.
void TextToDouble(benchmark::State &state)
{
    const QStringList &texts = exponentialTexts();
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(zandrel::TextToFloatDef(text, 0.0));
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

// Benchmarks run in the order they are registered. FixedParse and ExponentialParse come first in
// their groups and build the shared lists before their loops, so the later ones, which call
// depths(), exponentials() or coefficients() inside the loop, find them ready. With a million
// numbers a pass, the milliseconds shown equal nanoseconds per number: 250 ms means 250 ns each.
BENCHMARK(FixedParse)->Unit(benchmark::kMillisecond);
BENCHMARK(FixedPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(DepthPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(ExponentialParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ExponentialNormalise)->Unit(benchmark::kMillisecond);
BENCHMARK(ExponentialPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(ExponentialFromDouble)->Unit(benchmark::kMillisecond);
BENCHMARK(ExponentialToDouble)->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleToAutoText)->Unit(benchmark::kMillisecond);
BENCHMARK(TextToDouble)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Needs no preparation step, since the sample lists are made on first use.
    return runBenchmarks(argc, argv);
}
