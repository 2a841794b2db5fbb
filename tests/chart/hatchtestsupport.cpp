/*
 * Builds hatch commands, tiles, entries and layers from plain numbers, and turns recorded drawing
 * calls into text that a test can compare. The builders nest: commands go into a tile, tiles into
 * an entry, and classes into a layer. On the reading side the fixture flushes the pending path
 * before it takes the calls, and segments() then joins the points.
 */
#include "hatchtestsupport.h"

#include <QRegularExpression>

namespace grundora::test {

THachCommand hatchCommand(qint32 type, qint32 p1, qint32 p2, qint32 p3, qint32 p4, qint32 p5)
{
    THachCommand command(type);
    command.numbers = {p1, p2, p3, p4, p5};
    return command;
}

THachPattern hatchTile(const TileLayout &layout, std::initializer_list<THachCommand> commands)
{
    THachPattern tile;
    tile.offsetX = layout.offsetX;
    tile.offsetY = layout.offsetY;
    tile.moveX = layout.moveX;
    tile.moveY = layout.moveY;
    tile.slide = layout.slide;
    for (const THachCommand &command : commands)
        tile.AddCommand(command);
    return tile;
}

THachPattern referTile(qint32 code)
{
    THachPattern tile;
    // The flag goes with the code: the tile refers to another entry and carries no commands of its
    // own.
    tile.referFlag = true;
    tile.refer = code;
    return tile;
}

THachEntry hatchEntry(qint32 codeType, qint32 code, std::initializer_list<THachPattern> tiles)
{
    THachEntry entry;
    entry.codeType = codeType;
    entry.code = code;
    entry.patterns = tiles;
    return entry;
}

zandrel::TRockSoil layerOf(int kind, std::initializer_list<TRockClass> classes)
{
    zandrel::TRockSoil result;
    TRockClassSet set;
    set.kind = kind;
    set.classes = classes;
    result.rockClassSets.push_back(set);
    return result;
}

QStringList segments(const QStringList &calls)
{
    static const QRegularExpression point(QStringLiteral(R"(^(MoveTo|LineTo)\((-?\d+), (-?\d+)\)$)"));
    QStringList result;
    // The pen position outlasts a StrokePath, and each LineTo starts where the last call ended:
    // MoveTo(0, 5), LineTo(10, 5), LineTo(10, 9) gives (0,5)-(10,5) and (10,5)-(10,9).
    QString at;
    for (const QString &call : calls) {
        const QRegularExpressionMatch match = point.match(call);
        if (match.hasMatch()) {
            const QString here = QStringLiteral("(%1,%2)").arg(match.captured(2), match.captured(3));
            if (match.captured(1) == QLatin1String("LineTo"))
                result << at + QLatin1Char('-') + here;
            at = here;
        } else if (!call.startsWith(QLatin1String("StrokePath("))) {
            result << call;
        }
    }
    return result;
}

QStringList HatchDrawingTest::calls()
{
    // Without the flush, strokes still pending would be missing here and turn up in a later look.
    draw.FlushPath(false, false, true);
    return backends.takeCalls();
}

} // namespace grundora::test
