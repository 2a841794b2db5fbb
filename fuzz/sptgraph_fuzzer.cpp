// The N-value graph drawer and the result text on any tests and options. The input is read as a 12-byte header of
// options and 13-byte tests (blows, penetration and depth as little-endian int32, then a byte of flags that
// empty a value, negate N as a drawing before would have, or pick a remark). The tests are drawn in a column on a
// back-end that counts strokes, on the metafile or the DXF target, once or twice over the same list, and each is
// worded. Nothing may crash, and the facade's origin must come back.

#include "fuzzsupport.h"

#include "boringdata/spt.h"
#include "chart/drawgrundorasptgraph.h"
#include "chart/sptgraphpoint.h"
#include "chart/spttext.h"
#include "countingrecorder.h"
#include "draw/backendfactory.h"
#include "draw/drawif.h"
#include "draw/saturatedint.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t HeaderSize = 12;
constexpr std::size_t TestSize = 13;
// Enough for every rule of the line passes to meet every other; more only slows the run.
constexpr std::size_t MostTests = 64;

const char16_t *const Remarks[] = {u"", u"ハンマー自沈", u"モンケン自沈のちロッド自沈", u"自沈"};

qint32 int32At(const std::uint8_t *data)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | data[i];
    return qint32(value);
}

qint16 int16At(const std::uint8_t *data)
{
    return qint16(std::uint16_t(data[0] | (data[1] << 8)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    if (size < HeaderSize)
        return 0;
    static grundora::test::CountingBackends backends;

    // Byte 2: sixty_line in its low three bits, the wording options above them; byte 3: how to draw.
    const std::uint8_t wording = data[2];
    const std::uint8_t flags = data[3];
    TSPTGraphSetting setting;
    setting.over50.value = ecSPTOver50(data[0] % 4);
    setting.arrow.value = ecSPTArrow(data[1] % 4);
    setting.sixty_line.value = ecSPT60Line((wording & 0x07) % 5);
    setting.round_conversion.value = (wording & 0x08) != 0;
    setting.show_conversion.value = (wording & 0x10) == 0;
    setting.show_sucide.value = (wording & 0x20) != 0;
    setting.always_denominator.value = (wording & 0x40) != 0;
    setting.show_no_length.value = (wording & 0x80) == 0;
    const qint16 pitch = int16At(data + 4);
    setting.fix_pitch.value = pitch == INT16_MIN ? zandrel::NoValueInt : pitch;
    setting.circle_size.value = int16At(data + 6);
    const int scale = std::uint16_t(data[8] | (data[9] << 8));
    const int width = int16At(data + 10);

    std::vector<TSPTGraphPoint> points;
    std::vector<zandrel::TSPT> tests;
    for (std::size_t at = HeaderSize; at + TestSize <= size && points.size() < MostTests; at += TestSize) {
        const std::uint8_t testFlags = data[at + 12];
        TSPTGraphPoint point;
        point.blows = testFlags & 0x02 ? zandrel::NoValueInt : int32At(data + at);
        point.penetration = testFlags & 0x04 ? zandrel::NoValueInt : int32At(data + at + 4);
        point.depth = zandrel::TDepth(testFlags & 0x08 ? zandrel::NoValueInt : int32At(data + at + 8));
        // As the survey document works it out, held at the int range.
        point.convertedN = point.penetration == 0 ? 1500.0 : point.blows * 300.0 / point.penetration;
        point.N = zandrel::draw::truncatedInt(point.convertedN);
        if (testFlags & 0x01)
            point.N = point.N == INT32_MIN ? INT32_MAX : -point.N;
        point.label = QString::number(point.N);
        points.push_back(point);

        zandrel::TSPT test;
        test.totalBlows.value = point.blows;
        test.totalPenetration.value = point.penetration;
        test.remark = QString::fromUtf16(Remarks[(testFlags >> 4) % 4]);
        tests.push_back(test);
    }

    zandrel::TDrawIF draw((flags & 0x08) ? zandrel::draw::TargetDxf : zandrel::draw::TargetMetafile, 0);
    draw.SetScale(scale < 1 ? 100 : scale);
    draw.SetOrigin(123, 456);
    TDrawGrundoraSPTGraph graph;
    graph.Setup(&draw, scale, (flags & 0x02) != 0, 8, (flags & 0x10) != 0, (flags & 0x01) ? 60 : 50, setting);
    draw.BeginDraw();
    for (int drawing = 0; drawing < ((flags & 0x04) ? 2 : 1); ++drawing) {
        graph.Draw(points, 1000, -500, width);
        int x = 0;
        int y = 0;
        draw.GetOriginX(x);
        draw.GetOriginY(y);
        if (x != 123 || y != 456)
            std::abort();
    }
    draw.EndDraw();
    for (const zandrel::TSPT &test : tests) {
        MakeSPTText(test, (flags & 0x02) != 0, setting);
        graph.GetResultText(test);
    }
    backends.take();
    backends.log().calls.clear();
    return 0;
}
