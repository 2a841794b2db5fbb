// Hatch data that could make a drawing endless, and every hatch-set file of a folder drawn entry by entry: each
// drawing ends within the renderer's work budget and draws nothing outside its rectangle. The folder is the shipped sets and the hatch-set fixtures, or
// the folder GRUNDORA_TEST_HATCH_DIR names.

#include "countingrecorder.h"
#include "hatchtestsupport.h"

#include "chart/admixturemarks.h"
#include "chart/borhachif.h"
#include "chart/drawhachif.h"

#include "boringdata/rocksoil.h"
#include "classification/hachcorrection.h"
#include "classification/hachset.h"
#include "classification/rockformdatas.h"

#include "foundation/json/jsonparse.h"

#include <QDir>
#include <QFile>

using namespace grundora::test;
using zandrel::TDepth;
using zandrel::TRockSoil;
using zandrel::draw::TBorHachIF;
using zandrel::draw::TDrawHachIF;

namespace {

// A unit of work draws at most one stroke of two points, or the four diagonals of a special entry.
constexpr std::int64_t MostPoints = 8 * TDrawHachIF::WorkBudget;

class HatchAbuseTest : public ::testing::Test
{
protected:
    HatchAbuseTest() { renderer.Attach(&draw, &set); }

    // What one entry draws at scale 1.4 into rect; nothing may lie outside it.
    StrokeCount drawn(const THachEntry &entry, const TRect &rect)
    {
        renderer.SetScale(1.4);
        renderer.DrawPattern(entry, rect, true, 0);
        return taken(rect);
    }
    StrokeCount taken(const TRect &rect)
    {
        draw.FlushPath(false, false, true);
        const StrokeCount count = backends.take();
        EXPECT_TRUE(count.within(rect)) << "drawn in " << count.left << ", " << count.top << " - " << count.right
                                        << ", " << count.bottom;
        return count;
    }

    // Every entry of fileSet as a pattern, and by its code as layers of each kind (with the topsoil split and
    // marks); returns how many entries there were.
    qsizetype drawEveryEntry(const THachSet &fileSet);

    CountingBackends backends;
    zandrel::TDrawIF draw{zandrel::draw::TargetScreen, 0};
    THachSet set;
    TDrawHachIF renderer;
};

qsizetype HatchAbuseTest::drawEveryEntry(const THachSet &fileSet)
{
    renderer.Attach(&draw, &fileSet);
    const zandrel::TRockFormDatas database;
    THachCorrection correction(&database);
    correction.Init(fileSet, {1, 3, 2, 4});
    TBorHachIF hatcher;
    hatcher.Attach(&draw, &correction);
    hatcher.SetScale(1.4);
    hatcher.SetColumnWidth(800);
    hatcher.SetFillBackground(true);
    qsizetype entries = 0;
    for (qint32 component = 1; component <= 4; ++component) {
        for (const THachEntry &entry : fileSet.GetList(component)->entries) {
            SCOPED_TRACE(entry.code);
            ++entries;
            EXPECT_LE(drawn(entry, {400, 0, 800, 1000}).total(), MostPoints);
            TRockClass own;
            own.component(component)->value = entry.code;
            // A rock code the entry stands for approximately, under a topsoil form: the split and marks.
            TRockClass coarse;
            coarse.rock.value = qint32(quint32(entry.code) + 45u);
            coarse.form.value = 599200003;
            for (const TRockSoil &layer : {layerOf(1, {own}), layerOf(1, {coarse}), layerOf(2, {own, coarse}),
                                           layerOf(3, {coarse})}) {
                hatcher.DrawLayer(layer, TDepth(0), TDepth(1000000), 0);
                EXPECT_LE(taken({0, 0, 800, 10000}).total(), 4 * MostPoints);
            }
        }
    }
    return entries;
}

THachEntry &add(THachSet &set, qint32 code, std::initializer_list<THachPattern> tiles)
{
    set.rock.Append(hatchEntry(1, code, tiles));
    return set.rock.entries.back();
}

TEST_F(HatchAbuseTest, ReferenceCyclesAndFanOut)
{
    const THachEntry self = add(set, 100, {referTile(100)});
    const THachEntry cycle = add(set, 200, {referTile(300)});
    add(set, 300, {referTile(200)});
    // Eight levels below the top, each code borne by six entries that all refer to the next level: far more
    // expansions than the budget allows.
    for (qint32 level = 0; level < 9; ++level) {
        for (int copy = 0; copy < 6; ++copy) {
            if (level < 8)
                add(set, 1000 + level, {referTile(1001 + level), referTile(1001 + level)});
            else
                add(set, 1000 + level, {hatchTile({.moveX = 10, .moveY = 10}, {})});
        }
    }
    const THachEntry fan = set.rock.entries[3];
    for (const THachEntry *entry : {&self, &cycle, &fan}) {
        const StrokeCount count = drawn(*entry, {0, 0, 800, 1000});
        EXPECT_EQ(count.points, 0);
        EXPECT_EQ(count.shapes, 0);
    }
}

TEST_F(HatchAbuseTest, LatticesThatGoNowhere)
{
    const THachCommand dot = hatchCommand(THachCommand::Circle, 0, 0, 2);
    // A negative row pitch counts as none: one row of 800 / 14 stamps.
    const StrokeCount upwards =
        drawn(hatchEntry(1, 1, {hatchTile({.offsetX = 5, .offsetY = 5, .moveX = 10, .moveY = -100}, {dot})}),
              {0, 0, 800, 1000});
    EXPECT_EQ(upwards.shapes, 57);

    // Rows drifting 1400 further left each time: the stamps left of the column are passed over, so all 7143 rows
    // of about 57 stamps are drawn within the budget.
    const StrokeCount drifting = drawn(
        hatchEntry(1, 1, {hatchTile({.offsetX = 5, .offsetY = 5, .moveX = 10, .moveY = 10, .slide = -1000}, {dot})}),
        {0, 0, 800, 100000});
    EXPECT_GT(drifting.shapes, 7000 * 56);
    EXPECT_LE(drifting.shapes, 7143 * 58);

    // A pitch of one unit over a tall rectangle: the budget ends it.
    const StrokeCount dense = drawn(hatchEntry(1, 1, {hatchTile({.moveX = 1, .moveY = 1}, {dot})}),
                                    {0, 0, 800, 1000000000});
    EXPECT_GT(dense.shapes, 0);
    EXPECT_LE(dense.shapes, TDrawHachIF::WorkBudget);

    // Slanted lines from far left of the column, and lines down a column of the whole int range.
    const StrokeCount slanted =
        drawn(hatchEntry(1, 1, {hatchTile({.offsetX = -2000000000, .moveX = 1}, {hatchCommand(THachCommand::Sline, 0, 0, 50)})}),
              {0, 0, 800, 1000});
    EXPECT_LE(slanted.points, MostPoints);
    const StrokeCount vertical = drawn(hatchEntry(1, 1, {hatchTile({.offsetX = -2000000000, .moveX = 1},
                                                                   {hatchCommand(THachCommand::Vline, 0)})}),
                                       {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_LE(vertical.points, MostPoints);
}

TEST_F(HatchAbuseTest, MarksInExtremeRectangles)
{
    zandrel::draw::TAdmixtureMarks every;
    every.flags.fill(true);
    const struct
    {
        TRect rect;
        double scale;
    } cases[] = {
        {{0, 0, 800, 1000000000}, 1.4}, {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 1.4}, {{800, 1000, 0, 0}, 1.4},
        {{0, 0, 1, 1000}, 1e-9},        {{0, 0, 800, 1000000000}, 1e300},        {{0, 0, 800, 1000}, 0.0},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, -3.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.scale);
        renderer.SetScale(c.scale);
        renderer.DrawAdmixtureMarks(every, every, c.rect);
        EXPECT_LE(taken(c.rect).total(), MostPoints);
    }
}

// The hatch-set files to draw, with how many there must be when no folder is named.
struct HatchFolder
{
    QStringList folders;
    QStringList files;
    qsizetype expected = -1; // -1: any number
};

HatchFolder hatchSetFiles()
{
    HatchFolder result;
    const QByteArray named = qgetenv("GRUNDORA_TEST_HATCH_DIR");
    result.folders = named.isEmpty() ? QStringList{QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR),
                                                   QStringLiteral(GRUNDORA_HATCH_FIXTURE_DIR)}
                                     : QStringList{QFile::decodeName(named)};
    for (const QString &folder : result.folders) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.tvhach")}, QDir::Files, QDir::Name))
            result.files << dir.filePath(name);
    }
    if (named.isEmpty())
        result.expected = 2 + 3; // the two shipped sets and the three fixtures
    return result;
}

TEST_F(HatchAbuseTest, EveryEntryOfEveryHatchSetFile)
{
    const HatchFolder folder = hatchSetFiles();
    ASSERT_FALSE(folder.files.isEmpty())
        << "no hatch-set file found in " << folder.folders.join(u' ').toStdString();
    if (folder.expected >= 0) {
        EXPECT_EQ(folder.files.size(), folder.expected);
    }
    for (const QString &path : folder.files) {
        SCOPED_TRACE(path.toStdString());
        THachSet fileSet;
        ASSERT_TRUE(fileSet.LoadFromFile(path));
        EXPECT_GT(drawEveryEntry(fileSet), 0);
    }
}

// Found by fuzzing: a slanted-line tile whose inset is the empty integer spread its lines far beyond the
// rectangle, and took seconds to draw them.
TEST_F(HatchAbuseTest, SlantedLinesBeyondTheRectangle)
{
    QFile file(QStringLiteral(GRUNDORA_TEST_DATA_DIR "/hatchdraw_slant_beyond_the_rectangle.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    zandrel::TJsonParse document;
    document.Parse(file.readAll());
    THachSet fileSet;
    fileSet.LoadFromJson(&document.root);
    EXPECT_EQ(drawEveryEntry(fileSet), 1);
}

} // namespace
