// Every entry of the shipped default hatch set in a labelled 800 x 1000 box, then the seventeen marks, each drawn
// on the screen target at the chart's hatch scale and shrunk to a quarter into one sheet, which must match the
// reviewed control picture.

#include "controlimage.h"

#include "chart/admixturemarks.h"
#include "chart/drawhachif.h"

#include "classification/hachset.h"
#include "draw/backendfactory.h"
#include "draw/drawif.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using zandrel::TDrawIF;
using zandrel::draw::TAdmixtureMarks;
using zandrel::draw::TDrawHachIF;

constexpr int BoxWidth = 800;
constexpr int BoxHeight = 1000;
constexpr int LabelHeight = 160;
// The label strip and drawing together are 800 x 1160 units, so a shrunk cell is 200 x 290 pixels.
constexpr int Shrink = 4;
constexpr int Columns = 8;

// One box: the label above, the drawing in (0, 0)-(800, 1000) below it, framed.
QImage box(const QString &label, const std::function<void(TDrawIF &)> &drawing)
{
    // The facade lives only for this one box, so pen, font and origin settings cannot carry over
    // into the next cell.
    TDrawIF draw(zandrel::draw::TargetScreen, 0);
    draw.SetPageSize(BoxWidth, LabelHeight + BoxHeight);
    draw.BeginDraw();
    draw.SetPenWidth(0);
    draw.SetStandardFont(1);
    draw.SetFontHeight(110);
    draw.TextOut(10, LabelHeight / 2, 17, label);
    // Moving the origin below the label lets each drawing use (0, 0) as its corner; the label has
    // to be written before this, while y still counts from the top of the page.
    draw.SetOrigin(0, LabelHeight);
    drawing(draw);
    // The frame is drawn after the hatch so that strokes cannot cover it, and ends one unit short
    // so that its right and bottom edges stay on the page.
    draw.Rectangle(0, 0, BoxWidth - 1, BoxHeight - 1, false);
    draw.EndDraw();
    // The scaled copy owns its pixels and may outlive the facade. Without a bitmap the result is a
    // null image.
    const QImage *image = draw.GetBitmap();
    return image ? image->scaled(BoxWidth / Shrink, (LabelHeight + BoxHeight) / Shrink, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation)
                 : QImage();
}

struct Mark
{
    const char *label;
    bool quality;
    int flag;
};

// The order fixes each mark's cell in the control picture, so inserting or moving a row shifts all
// later cells.
const Mark Marks[] = {
    {"礫質", true, 1},          {"砂質", true, 2},          {"シルト質", true, 3},     {"粘土質", true, 4},
    {"有機質", true, 5},        {"火山灰質", true, 6},      {"凝灰質", true, 10},      {"玉石混じり", false, 0},
    {"礫混じり", false, 1},     {"砂混じり", false, 2},     {"シルト混じり", false, 3}, {"粘土混じり", false, 4},
    {"有機質混じり", false, 5}, {"火山灰混じり", false, 6}, {"貝殻混じり", false, 7},  {"空き", false, 8},
    {"軽石混じり", false, 9},
};

TEST(HatchImage, ShippedDefaultSetAndMarks)
{
    THachSet set;
    ASSERT_TRUE(set.LoadFromFile(QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/default.tvhach")));
    std::vector<QImage> boxes;
    for (qint32 component = 1; component <= 4; ++component) {
        for (const THachEntry &entry : set.GetList(component)->entries) {
            boxes.push_back(box(QString::number(entry.code) + u' ' + entry.name, [&](TDrawIF &draw) {
                TDrawHachIF renderer;
                renderer.Attach(&draw, &set);
                renderer.SetScale(1.4);
                renderer.DrawPattern(entry, {0, 0, BoxWidth, BoxHeight}, true, 0);
            }));
        }
    }
    // The marks follow the entries without a gap. With 45 entries the first mark is box 45, which
    // falls in row 5, column 5, both counted from 0; another number of entries would move every
    // mark.
    ASSERT_EQ(boxes.size(), 45u);
    for (const Mark &mark : Marks) {
        boxes.push_back(box(QString::fromUtf8(mark.label), [&](TDrawIF &draw) {
            // The label's group decides which of the two sets gets the flag, as the same number
            // occurs in both: 1 is 礫質 in one and 礫混じり in the other. Marks need no hatch set, hence
            // the null one below.
            TAdmixtureMarks quality;
            TAdmixtureMarks admixture;
            (mark.quality ? quality : admixture)[mark.flag] = true;
            TDrawHachIF renderer;
            renderer.Attach(&draw, nullptr);
            renderer.SetScale(1.4);
            renderer.DrawAdmixtureMarks(quality, admixture, {0, 0, BoxWidth, BoxHeight});
        }));
    }

    const QSize cell = boxes.front().size();
    ASSERT_FALSE(cell.isEmpty());
    // Rounds up: 45 entries and 17 marks make 62 boxes, and (62 + 7) / 8 gives 8 rows.
    const int rows = (int(boxes.size()) + Columns - 1) / Columns;
    QImage sheet(cell.width() * Columns, cell.height() * rows, QImage::Format_RGB888);
    // The last row holds only 6 boxes; a new QImage has undefined pixels, so the two free cells
    // would otherwise differ from run to run.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t i = 0; i < boxes.size(); ++i)
        painter.drawImage(int(i % Columns) * cell.width(), int(i / Columns) * cell.height(), boxes[i]);
    painter.end();
    // The labels' glyphs may differ a little between font versions; a missing font changes far more pixels.
    EXPECT_TRUE(grundora::test::matchesControlImage(sheet, QStringLiteral(GRUNDORA_TEST_DATA_DIR "/default_hatches.png"),
                                                    QStringLiteral("chart"), {48, 1500}));
}

} // namespace
