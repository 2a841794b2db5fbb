// A press through the window right after a commit that re-sorts the rows acts on the row under the pointer when
// the user pressed, with the view at either end of its range: the view the press is read against is the one the
// user saw, even where rows inserted since have grown the range past where the view stands.

#include "sheetfixture.h"
#include "sheetmodelgestures.h"
#include "sheetrecordbuilders.h"

#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

constexpr int kScrolledRecords = 40;

QByteArray scrolledNumber(int n, int offset)
{
    return QByteArray::number(2 * n + offset);
}

// Every record sheet filled past its view, in the order it shows its records, and a key that sorts a record above
// them all.
struct ScrolledPressCase
{
    const char *name;
    DataGrid *Form::*sheet;
    std::function<void(TBoringLogData &)> fill;
    int keyColumn;
    const char *firstKey;
};

const ScrolledPressCase kScrolledPressCases[] = {
    {"soil", &Form::SoilSheet,
     [](TBoringLogData &data) {
         for (int n = 1; n <= kScrolledRecords; ++n) {
             zandrel::TRockSoil layer;
             layer.depth = zandrel::TDepth(QString::number(n));
             layer.name = QStringLiteral("層%1").arg(n);
             data.rockSoils.push_back(layer);
         }
     },
     1, "0.5"},
    {"water", &Form::WaterLevelSheet,
     [](TBoringLogData &data) {
         for (int n = 1; n <= kScrolledRecords; ++n) {
             TPoreWaterLevel reading;
             reading.date = QStringLiteral("%1-01-01").arg(2000 + n);
             reading.waterLevel = zandrel::TDepth(QString::number(n));
             reading.levelKindCode = zandrel::TInt(10);
             data.poreWaterLevels.push_back(reading);
         }
     },
     1, "1999/01/01"},
    {"permeability", &Form::SitePermeabilitySheet,
     [](TBoringLogData &data) {
         for (int n = 1; n <= kScrolledRecords; ++n)
             data.permeabilities.push_back(
                 methodPermeability(scrolledNumber(n, 0).constData(), scrolledNumber(n, 1).constData()));
     },
     1, "0.5"},
    {"spt", &Form::SptSheet,
     [](TBoringLogData &data) {
         for (int n = 1; n <= kScrolledRecords; ++n)
             data.spts.push_back(intervalSpt(QByteArray::number(n).append(".15").constData(), 3, 4, 5));
     },
     1, "0.15"},
};

void PrintTo(const ScrolledPressCase &c, std::ostream *os)
{
    *os << c.name;
}

enum class ViewEnd { Top, Bottom };

class SheetScrolledPress : public SheetTest,
                           public ::testing::WithParamInterface<std::tuple<ScrolledPressCase, ViewEnd>>
{
};

// The view at an end of its range, a row inserted in view (the range grows, the view stays), the key of the record
// below it typed so that the record sorts above all others, left in its editor; a click on a record further down
// commits it, and the record clicked becomes the current one, in the column clicked.
TEST_P(SheetScrolledPress, AClickAfterACommitThatSortsLandsOnTheRowUnderThePointer)
{
    const auto &[c, end] = GetParam();
    c.fill(boring().log.data);
    showCurrentBoring();
    DataGrid *grid = (*form).*c.sheet;
    form->BoringPages->setCurrentWidget(form->GeneralTab);
    grid->setFocus();
    QScrollBar *bar = grid->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the sheet's rows fit its view";
    bar->setValue(end == ViewEnd::Bottom ? bar->maximum() : 0);
    std::vector<int> shown;
    // The rows the window shows (a tall sheet may reach below it).
    for (int row = grid->fixedRows(); row < grid->rowCount(); ++row) {
        const std::optional<QPoint> point = windowPointOfCell(*grid, row, c.keyColumn + 1);
        if (point && form->childAt(*point) == grid->viewport())
            shown.push_back(row);
    }
    ASSERT_GE(shown.size(), 3u);
    const int inserted = shown[1];
    grid->setCurrentCell(inserted, c.keyColumn);
    const int maximum = bar->maximum();
    form->aInsertRowExecute();
    ASSERT_GT(bar->maximum(), maximum) << "the inserted row did not grow the range";
    // The record below the new row gets a key that sorts it above all others.
    const int edited = inserted + 1;
    grid->clearSelection();
    grid->setCurrentCell(edited, c.keyColumn);
    QTest::keyClick(grid, Qt::Key_F2);
    auto *line = qobject_cast<QLineEdit *>(grid->inplaceEditor());
    ASSERT_NE(line, nullptr);
    line->setText(QString::fromLatin1(c.firstKey));
    // The record under the pointer, as the view shows it when the user presses.
    const int pointed = shown[shown.size() / 2 + 1];
    const QString record = grid->cellText(pointed, c.keyColumn);
    ASSERT_FALSE(record.isEmpty());
    ASSERT_TRUE(clickAtWindow(*grid, pointed, c.keyColumn + 1, Qt::LeftButton));
    EXPECT_EQ(grid->cellText(grid->currentRow(), c.keyColumn), record);
    EXPECT_EQ(grid->currentColumn(), c.keyColumn + 1);
}

std::string scrolledPressName(const ::testing::TestParamInfo<std::tuple<ScrolledPressCase, ViewEnd>> &info)
{
    return std::string(std::get<0>(info.param).name)
           + (std::get<1>(info.param) == ViewEnd::Bottom ? "_bottom" : "_top");
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetScrolledPress,
                         ::testing::Combine(::testing::ValuesIn(kScrolledPressCases),
                                            ::testing::Values(ViewEnd::Top, ViewEnd::Bottom)),
                         scrolledPressName);

} // namespace
} // namespace grundora::test
