// A menu of the main window closed by one Escape gives the keys back to where the user was: the header field or the
// sheet's open editor that still shows its caret, or the sheet. Before, the menu bar kept them after the Escape with
// nothing shown of it: the next characters were lost, or opened another menu, and Return opened the menu again.
// Alt pressed and released alone leaves the keys there too (the bar took them, as unseen).

#include "sheetfixture.h"
#include "sheetmodelgestures.h"
#include "sheetrecordbuilders.h"

#include "app/sheets/testsheetrows.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <ostream>
#include <string>
#include <tuple>

namespace grundora::test {
namespace {

using platform::DataGrid;
using Form = TGrundoraMainForm;

enum class Opening { AltE, F10, Click, AltEThenRight };

const char *const kOpeningNames[] = {"AltE", "F10", "Click", "AltEThenRight"};

// Where the user is when the menu opens: a header field with the text typed at its end, a sheet cell's editor opened
// by typing the text, a cell's list editor opened by F2 (typed empty: it has no caret, and takes a key as a choice),
// or a sheet with the cell current and no editor (typed empty).
enum class Where { Field, Editor, List, Grid };

struct PlaceCase
{
    const char *name;
    Where where;
    QLineEdit *Form::*field; // Where::Field
    DataGrid *Form::*sheet;  // Where::Editor, Where::List, Where::Grid
    int row;                 // a normal row; for the laboratory sheet, its line's code
    int column;
    const char *typed; // ASCII, before the menu
};

// The row of a laboratory line the sheet does not show.
constexpr int kNoRow = -1;

PlaceCase fieldCase(const char *name, QLineEdit *Form::*field, const char *typed)
{
    return {name, Where::Field, field, nullptr, 0, 0, typed};
}

PlaceCase cellCase(const char *name, Where where, DataGrid *Form::*sheet, int row, int column, const char *typed)
{
    return {name, where, nullptr, sheet, row, column, typed};
}

const PlaceCase kPlaces[] = {
    fieldCase("survey_name", &Form::SurveyEdit, "sand"),
    fieldCase("survey_elevation_text", &Form::ElevationTextEdit, "sand"),
    fieldCase("boring_name", &Form::BoringEdit, "sand"),
    fieldCase("elevation", &Form::ElevationEdit, "12.5"),
    fieldCase("start_date", &Form::StDateEdit, "2019/02/1"),
    fieldCase("end_date", &Form::EdDateEdit, "2019/02/1"),
    cellCase("soil_name_editor", Where::Editor, &Form::SoilSheet, 2, 2, "sand"),
    cellCase("soil_depth_editor", Where::Editor, &Form::SoilSheet, 2, 1, "12.5"),
    cellCase("spt_depth_editor", Where::Editor, &Form::SptSheet, 2, 1, "12.5"),
    cellCase("spt_remark_editor", Where::Editor, &Form::SptSheet, 2, 3, "sand"),
    cellCase("water_date_editor", Where::Editor, &Form::WaterLevelSheet, 2, 1, "2019/02/1"),
    cellCase("water_level_editor", Where::Editor, &Form::WaterLevelSheet, 2, 2, "12.5"),
    cellCase("water_kind_list", Where::List, &Form::WaterLevelSheet, 2, 3, ""),
    cellCase("permeability_bottom_editor", Where::Editor, &Form::SitePermeabilitySheet, 2, 2, "12.5"),
    cellCase("permeability_coefficient_editor", Where::Editor, &Form::SitePermeabilitySheet, 2, 4, "1.5E-0"),
    cellCase("permeability_method_list", Where::List, &Form::SitePermeabilitySheet, 2, 3, ""),
    cellCase("laboratory_sample_name_editor", Where::Editor, &Form::TestSheet, testsheet::SampleName, 4, "sand"),
    cellCase("laboratory_wet_density_editor", Where::Editor, &Form::TestSheet, testsheet::WetDensity, 4, "2.05"),
    cellCase("soil_sheet_without_editor", Where::Grid, &Form::SoilSheet, 2, 2, ""),
    cellCase("laboratory_sheet_without_editor", Where::Grid, &Form::TestSheet, testsheet::WetDensity, 4, ""),
};

void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

zandrel::TRockSoil escapeLayer(const char *depth, const char *name)
{
    zandrel::TRockSoil made;
    made.depth = zandrel::TDepth(QString::fromLatin1(depth));
    made.name = QString::fromUtf8(name);
    return made;
}

TPoreWaterLevel escapeReading(const char *date, const char *level)
{
    TPoreWaterLevel made;
    made.date = QString::fromLatin1(date);
    made.waterLevel = zandrel::TDepth(QString::fromLatin1(level));
    made.levelKindCode = zandrel::TInt(10);
    return made;
}

// The main window over a few rows of every sheet, for a user going to a place and typing there.
class PlaceTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        TBoringLogData &data = boring().log.data;
        data.rockSoils = {escapeLayer("1", "粘土"), escapeLayer("5", "砂"), escapeLayer("7", "礫")};
        data.spts = {intervalSpt("1.15", 3, 4, 5, "a"), intervalSpt("2.15", 6, 7, 8, "b")};
        data.poreWaterLevels = {escapeReading("2017-01-01", "1"), escapeReading("2018-01-01", "2")};
        data.permeabilities = {methodPermeability("1", "2", "揚水"), methodPermeability("3", "4", "注水")};
        TSoilPropertyData sample;
        sample.sample_name = QStringLiteral("S1");
        sample.wet_density = 1.8;
        boring().samples = {sample, sample};
        showCurrentBoring();
    }

    QWindow *window() const { return form->windowHandle(); }

    void type(const char *text) const
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window(), *c);
    }

    int rowOf(const PlaceCase &place) const
    {
        if (place.sheet != &Form::TestSheet)
            return place.row;
        for (std::size_t i = 0; i < form->testSheetRows.size(); ++i) {
            if (form->testSheetRows[i] == place.row)
                return int(i) + form->TestSheet->fixedRows();
        }
        return kNoRow;
    }

    // The user goes to the place and types its text there, through the window.
    void enter(const PlaceCase &place) const
    {
        if (place.where == Where::Field) {
            (form.get()->*place.field)->setFocus(Qt::MouseFocusReason);
        } else {
            DataGrid *grid = form.get()->*place.sheet;
            form->BoringPages->setCurrentWidget(grid == form->TestSheet ? form->TestTab : form->GeneralTab);
            grid->setFocus(Qt::MouseFocusReason);
            grid->setCurrentCell(rowOf(place), place.column);
        }
        if (place.where == Where::List)
            QTest::keyClick(window(), Qt::Key_F2);
        type(place.typed);
    }

    // Goes to the place and types its text there; where then has the keys, showing shown (empty without a line).
    void enterAndNote(const PlaceCase &place, QWidget *&where, QString &shown) const
    {
        enter(place);
        where = QApplication::focusWidget();
        ASSERT_NE(where, nullptr);
        DataGrid *grid = place.sheet ? form.get()->*place.sheet : nullptr;
        if (place.where == Where::Editor || place.where == Where::List) {
            ASSERT_TRUE(grid->isEditing()) << "no editor opened";
            ASSERT_EQ(where, grid->inplaceEditor());
        }
        // What the place shows, the caret at its end.
        const auto *line = qobject_cast<const QLineEdit *>(where);
        shown = line ? line->text() : QString();
        ASSERT_EQ(line != nullptr, place.where == Where::Field || place.where == Where::Editor);
    }

    // The keys at where, as the place was entered: a 9 typed goes into it.
    void expectNineTypedThere(const PlaceCase &place, QWidget *where, const QString &shown) const
    {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(form->menuBar()->activeAction(), nullptr) << "the bar keeps a title";
        EXPECT_EQ(QApplication::focusWidget(), where);
        QTest::keyClick(window(), Qt::Key_9);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

        const QString expected = shown + u'9';
        if (place.where == Where::Field) {
            EXPECT_EQ((form.get()->*place.field)->text(), expected);
            EXPECT_EQ(QApplication::focusWidget(), form.get()->*place.field);
            return;
        }
        DataGrid *grid = form.get()->*place.sheet;
        ASSERT_TRUE(grid->isEditing()) << "the key opened no editor";
        EXPECT_EQ(grid->editingCell(), (platform::GridCell{rowOf(place), place.column}));
        if (place.where == Where::List) {
            // No choice begins with the key: the list stays as it was, and has the keys.
            EXPECT_EQ(QApplication::focusWidget(), where);
            return;
        }
        auto *editor = qobject_cast<QLineEdit *>(grid->inplaceEditor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), expected);
        EXPECT_EQ(QApplication::focusWidget(), editor);
    }
};

class MenuEscape : public PlaceTest, public ::testing::WithParamInterface<std::tuple<PlaceCase, Opening>>
{
protected:
    void open(Opening opening) const
    {
        switch (opening) {
        case Opening::AltE: QTest::keyClick(window(), Qt::Key_E, Qt::AltModifier); break;
        case Opening::F10: QTest::keyClick(window(), Qt::Key_F10); break;
        case Opening::Click: ASSERT_TRUE(openMenuBarMenu(*form, *form->mEdit)); break;
        case Opening::AltEThenRight:
            QTest::keyClick(window(), Qt::Key_E, Qt::AltModifier);
            QTest::keyClick(window(), Qt::Key_Right);
            ASSERT_TRUE(form->mPreview->isVisible());
            break;
        }
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    }
};

TEST_P(MenuEscape, TheNextKeyGoesWhereTheCaretIs)
{
    const auto &[place, opening] = GetParam();
    QWidget *where = nullptr;
    QString shown;
    ASSERT_NO_FATAL_FAILURE(enterAndNote(place, where, shown));
    ASSERT_NO_FATAL_FAILURE(open(opening));
    QTest::keyClick(window(), Qt::Key_Escape);
    expectNineTypedThere(place, where, shown);
}

class AltAlone : public PlaceTest, public ::testing::WithParamInterface<PlaceCase>
{
};

// Alt pressed and released alone: the menu bar takes no key, the next goes into the place and Return, after it,
// opens no menu.
TEST_P(AltAlone, TheNextKeyGoesWhereTheCaretIs)
{
    const PlaceCase &place = GetParam();
    QWidget *where = nullptr;
    QString shown;
    ASSERT_NO_FATAL_FAILURE(enterAndNote(place, where, shown));
    QTest::keyPress(window(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window(), Qt::Key_Alt, Qt::NoModifier);
    expectNineTypedThere(place, where, shown);
    QTest::keyClick(window(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), form->menuBar());
}

std::string placeName(const ::testing::TestParamInfo<std::tuple<PlaceCase, Opening>> &info)
{
    return std::string(std::get<0>(info.param).name) + "_" + kOpeningNames[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Places, MenuEscape,
                         ::testing::Combine(::testing::ValuesIn(kPlaces),
                                            ::testing::Values(Opening::AltE, Opening::F10, Opening::Click,
                                                              Opening::AltEThenRight)),
                         placeName);

INSTANTIATE_TEST_SUITE_P(Places, AltAlone, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace grundora::test
