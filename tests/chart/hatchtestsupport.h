#pragma once

#include "boringdata/rocksoil.h"
#include "classification/hachentry.h"
#include "draw/drawif.h"
#include "drawrecorder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

// Building hatch data in code and reading what the renderer drew.
namespace grundora::test {

THachCommand hatchCommand(qint32 type, qint32 p1 = 0, qint32 p2 = 0, qint32 p3 = 0, qint32 p4 = 0, qint32 p5 = 0);

struct TileLayout
{
    qint32 offsetX = 0;
    qint32 offsetY = 0;
    qint32 moveX = 0;
    qint32 moveY = 0;
    qint32 slide = 0;
};

THachPattern hatchTile(const TileLayout &layout, std::initializer_list<THachCommand> commands);
THachPattern referTile(qint32 code);
THachEntry hatchEntry(qint32 codeType, qint32 code, std::initializer_list<THachPattern> tiles);
// A layer whose one rock-class set has the kind and classes.
zandrel::TRockSoil layerOf(int kind, std::initializer_list<TRockClass> classes);

// The recorded calls with every stroked path turned into its segments "(x1,y1)-(x2,y2)"; MoveTo, LineTo and
// StrokePath disappear, every other call stays as recorded.
QStringList segments(const QStringList &calls);

// A facade on the screen target over recording back-ends.
class HatchDrawingTest : public ::testing::Test
{
protected:
    HatchDrawingTest() { backends.takeCalls(); }

    // The calls since the last look, the pending path stroked first.
    QStringList calls();
    // calls() as segments.
    QStringList strokes() { return segments(calls()); }

    RecordingBackends backends;
    zandrel::TDrawIF draw{zandrel::draw::TargetScreen, 0};
};

} // namespace grundora::test
