// The export editor showing a boring and writing it back: header texts, position, local coordinates and the
// sample grid, across tab changes and closing.

#include "stbsheettestsupport.h"

#include "boringdata/soilpropertydata.h"
#include "foundation/values/novalue.h"
#include "modalscript.h"
#include "platform/messages.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/valuelisteditor.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace grundora::test;
using zandrel::NoValueDouble;
using zandrel::NoValueInt;

// Builds small surveys in memory, puts them into the editor through EditorTest, and compares the
// widgets with the borings behind them. Data goes one way when a boring is shown and the other way
// on StoreBoring, which a test calls itself or sets off by changing the tab or closing. Most tests
// look at the boring after such a store, since a changed widget alone proves nothing about what is
// kept. Recurring checks are that fields nobody touched leave their values exactly as they were,
// and that refused input keeps the shown boring in place or the old value standing.
zandrel::TCoodinate angle(const char *degrees, const char *minutes, const char *seconds)
{
    zandrel::TCoodinate value;
    value.degreeText = QString::fromUtf8(degrees);
    value.minuteText = QString::fromUtf8(minutes);
    value.secondText = QString::fromUtf8(seconds);
    // The value is worked out from the three texts, so they must be set first. EXPECT is used
    // because ASSERT returns without a value, which a function returning a coordinate cannot do.
    EXPECT_TRUE(value.SetFromText());
    return value;
}

// Two borings; the first placed and with local coordinates.
grundora::TData placedSurvey()
{
    grundora::TData survey = surveyOf({"B-1", "B-2"});
    TBoringLogInfo &info = survey.borings[0]->log.info;
    // front() needs an entry to be there already: surveyOf has to give the boring one, and the
    // tests wanting none clear the list themselves.
    TCoordinateEntry &entry = info.coordinates.front();
    entry.longitude = angle("136", "17", "05.1234");
    entry.latitude = angle("35", "24", "10.5000");
    entry.datum = 1;
    // The three codes differ from each other so that a mix-up shows: method 3 appears as item 2 of
    // its combo, while datum 1 and precision 4 appear as items 1 and 4.
    entry.acquisitionMethod = 3;
    entry.acquisitionNote = QStringLiteral("地形図");
    entry.precision = 4;
    info.localCoordinates = {{QStringLiteral("X"), QStringLiteral("-12.5")}, {QStringLiteral("Y"), QStringLiteral("30")}};
    return survey;
}

// Covers the way from boring to widgets only; nothing is stored here.
TEST(StbSheetDialog, ShowsTheFirstBoringOfTheSurvey)
{
    EditorTest t(placedSurvey());
    grundora::TBoring &first = t.boring(0);
    first.log.info.ordererName = QStringLiteral("東山県");
    TStbSheetDialog &d = *t.dialog;
    // The agency was set after EditorTest had already shown the survey, so the survey has to be
    // given to the dialog again for the edit to pick it up.
    d.SetData(t.survey);
    EXPECT_EQ(d.BoringTabs->count(), 2);
    EXPECT_EQ(d.BoringTabs->tabText(1), "B-2");
    EXPECT_EQ(d.AgencyEdit->text(), "東山県");
    EXPECT_EQ(d.IndexEdit->text(), "1");
    // The seconds come from the text held, not from the number: a formatted 5.1234 would lose the
    // leading zero.
    EXPECT_EQ(d.LongitudeSecEdit->text(), "05.1234");
    EXPECT_EQ(d.LatitudeDegEdit->text(), "35");
    EXPECT_EQ(d.AcquisitionMethodCombo->currentIndex(), 2);
    EXPECT_EQ(d.AccuracyCombo->currentIndex(), 4);
    EXPECT_EQ(d.GeodeticSystemCombo->currentIndex(), 1);
    ASSERT_EQ(d.LocalCoodinateList->lineCount(), 2);
    EXPECT_EQ(d.LocalCoodinateList->key(0), "X");
    EXPECT_EQ(d.LocalCoodinateList->value(1), "30");
    // Column 0 holds the row captions and column 1 the boring's one sample, so samples start at
    // column 1 in the cell checks below.
    EXPECT_EQ(d.TestSheet->columnCount(), 2);
    EXPECT_EQ(d.TestSheet->cellText(1, 1), "B-1-S1");
    EXPECT_EQ(d.TestSheet->cellText(4, 0), "連番");
}

// A boring only looked at keeps its codes, also those the combos do not offer; a changed combo stores its item's code,
// or the fallback code when its selection was taken away.
TEST(StbSheetDialog, CombosStoreOnlyWhatTheUserChanged)
{
    // One row gives the codes a boring holds, the items they must show as (-1 for no selection),
    // the items then chosen, and the codes expected after the store.
    struct Case
    {
        std::int32_t datum, method, precision;
        int datumItem, methodItem, precisionItem;
        int chooseDatum, chooseMethod, choosePrecision; // item set before storing; -2 leaves the combo as shown
        std::int32_t storedDatum, storedMethod, storedPrecision;
    };
    // Item and code are not the same number throughout: methods 1 and 3 are items 0 and 2, but
    // method 9 is item 3. In the fifth row nothing is selected at first; choosing items 1, 2 and 3
    // stores datum 1, method 3 and precision 3. In the last row the selections are taken away,
    // which gives the fallbacks 99, 9 and 9 rather than -1.
    const Case cases[] = {
        {99, -1, 7, -1, -1, -1, -2, -2, -2, 99, -1, 7},
        {-1, 9, 0, -1, 3, 0, -2, -2, -2, -1, 9, 0},
        {2, 1, 4, 2, 0, 4, -2, -2, -2, 2, 1, 4},
        {0, 5, -1, 0, -1, -1, -2, -2, -2, 0, 5, -1},
        {99, 5, 7, -1, -1, -1, 1, 2, 3, 1, 3, 3},
        {2, 1, 4, 2, 0, 4, -1, -1, -1, 99, 9, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.datum << ' ' << c.method << ' ' << c.precision << ' ' << c.chooseDatum);
        grundora::TData survey = surveyOf({"B-1"});
        TCoordinateEntry &entry = survey.borings[0]->log.info.coordinates.front();
        entry.datum = c.datum;
        entry.acquisitionMethod = c.method;
        entry.precision = c.precision;
        EditorTest t(std::move(survey));
        TStbSheetDialog &d = *t.dialog;
        EXPECT_EQ(d.GeodeticSystemCombo->currentIndex(), c.datumItem);
        EXPECT_EQ(d.AcquisitionMethodCombo->currentIndex(), c.methodItem);
        EXPECT_EQ(d.AccuracyCombo->currentIndex(), c.precisionItem);
        // -2 marks an untouched combo because -1 is itself a choice here: it clears the selection
        // and must end in the fallback code.
        if (c.chooseDatum != -2)
            d.GeodeticSystemCombo->setCurrentIndex(c.chooseDatum);
        if (c.chooseMethod != -2)
            d.AcquisitionMethodCombo->setCurrentIndex(c.chooseMethod);
        if (c.choosePrecision != -2)
            d.AccuracyCombo->setCurrentIndex(c.choosePrecision);
        d.StoreBoring();
        // Read from the boring after the store, since an unlisted code such as 99 cannot be seen
        // in a combo that shows no item.
        const TCoordinateEntry &stored = t.boring(0).log.info.coordinates.front();
        EXPECT_EQ(stored.datum, c.storedDatum);
        EXPECT_EQ(stored.acquisitionMethod, c.storedMethod);
        EXPECT_EQ(stored.precision, c.storedPrecision);
    }
}

TEST(StbSheetDialog, AnEmptyCoordinateListStaysEmptyUntilSomethingIsEntered)
{
    grundora::TData survey = surveyOf({"B-1", "B-2"});
    // surveyOf gives borings a coordinate entry, so both lists are emptied to reach the case
    // without a position.
    survey.borings[0]->log.info.coordinates.clear();
    survey.borings[1]->log.info.coordinates.clear();
    EditorTest t(std::move(survey));
    EXPECT_EQ(t.dialog->LongitudeDegEdit->text(), "");
    EXPECT_EQ(t.dialog->GeodeticSystemCombo->currentIndex(), -1) << "the selection made at creation is replaced";
    t.dialog->StoreBoring();
    EXPECT_TRUE(t.boring(0).log.info.coordinates.empty()) << "a boring only looked at gains no position";

    // One filled field is enough to create the entry. The note is trimmed on its way in, and the
    // fields left alone take their not-given state instead of a combo's fallback code.
    t.dialog->AcquisitionTextEdit->setText(QStringLiteral(" GPS "));
    t.dialog->StoreBoring();
    const TCoordinateList &list = t.boring(0).log.info.coordinates;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().datum, -1) << "a datum nobody chose stays not given";
    EXPECT_EQ(list.front().acquisitionNote, "GPS");
    EXPECT_TRUE(list.front().longitude.IsNull());

    // The tab change shows the second boring, whose list is empty too; there a chosen datum with
    // no text at all must create the entry.
    t.dialog->BoringTabs->setCurrentIndex(1);
    t.dialog->GeodeticSystemCombo->setCurrentIndex(2);
    t.dialog->StoreBoring();
    ASSERT_EQ(t.boring(1).log.info.coordinates.size(), 1u);
    EXPECT_EQ(t.boring(1).log.info.coordinates.front().datum, 2);
}

// The counterpart to the trimmed GPS note above: trimming belongs to an edit, so a store without
// one must give back the spaces around the text.
TEST(StbSheetDialog, AnAcquisitionNoteOnlyLookedAtKeepsItsSpaces)
{
    grundora::TData survey = surveyOf({"B-1"});
    survey.borings[0]->log.info.coordinates.front().acquisitionNote = QStringLiteral(" 地形図 ");
    EditorTest t(std::move(survey));
    t.dialog->StoreBoring();
    EXPECT_EQ(t.boring(0).log.info.coordinates.front().acquisitionNote, " 地形図 ");
}

TEST(StbSheetDialog, OnlyAnEditedAngleIsReadAgain)
{
    EditorTest t(placedSurvey());
    // A copy, because the stores below write into the boring's own entry.
    const TCoordinateEntry before = t.boring(0).log.info.coordinates.front();
    TStbSheetDialog &d = *t.dialog;

    d.StoreBoring();
    // A reference, so the later checks see each store's result without fetching the entry again.
    // It holds only as long as StoreBoring changes the entry in place and does not rebuild the
    // list.
    const TCoordinateEntry &after = t.boring(0).log.info.coordinates.front();
    EXPECT_EQ(after.longitude.value, before.longitude.value) << "no edit leaves both values";
    EXPECT_EQ(after.latitude.value, before.latitude.value);

    d.LongitudeSecEdit->setText(QStringLiteral("06.0000"));
    d.StoreBoring();
    // The value counts ten-thousandths of a second: going from 05.1234 to 06.0000 adds 0.8766
    // seconds, which is 8766.
    EXPECT_EQ(after.longitude.value, before.longitude.value + 8766);
    EXPECT_EQ(after.longitude.secondText, "06.0000");
    EXPECT_EQ(after.latitude.value, before.latitude.value);

    d.LatitudeDegEdit->setText(QStringLiteral("abc"));
    d.StoreBoring();
    EXPECT_EQ(after.latitude.value, before.latitude.value) << "an unreadable angle changes nothing";
    // The texts held are kept together with the value, so the degrees in the boring remain 35
    // although the edit says abc.
    EXPECT_EQ(after.latitude.degreeText, "35");

    // All three texts have to be emptied for the angle to be removed; a single empty one is the
    // incomplete case of the next test.
    for (QLineEdit *edit : {d.LatitudeDegEdit, d.LatitudeMinEdit, d.LatitudeSecEdit})
        edit->clear();
    d.StoreBoring();
    EXPECT_TRUE(after.latitude.IsNull()) << "emptied texts remove the angle";
    EXPECT_EQ(after.latitude.degreeText, "");
}

// An angle typed into with one of its texts left empty is no angle: a tab change stops at it with a word, instead of
// the store dropping it.
TEST(StbSheetDialog, AnAngleLackingATextIsTold)
{
    grundora::TData survey = surveyOf({"B-1", "B-2"});
    survey.borings[0]->log.info.coordinates.clear();
    EditorTest t(std::move(survey));
    TStbSheetDialog &d = *t.dialog;
    // Must exist before the tab change, as it collects only messages raised during its life.
    platform::MessageRecorder messages;
    typeInto(d.LongitudeDegEdit, QStringLiteral("135"));
    d.BoringTabs->setCurrentIndex(1);
    // Handles what the tab change left queued before the message and the current tab are looked
    // at.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.messages(), QStringList{"経度は度、分、秒をすべて入力してください"});
    EXPECT_EQ(d.BoringTabs->currentIndex(), 0);

    typeInto(d.LongitudeMinEdit, QStringLiteral("10"));
    typeInto(d.LongitudeSecEdit, QStringLiteral("5.5"));
    d.BoringTabs->setCurrentIndex(1);
    EXPECT_EQ(d.BoringTabs->currentIndex(), 1);
    ASSERT_EQ(t.boring(0).log.info.coordinates.size(), 1u);
    const zandrel::TCoodinate &longitude = t.boring(0).log.info.coordinates.front().longitude;
    EXPECT_FALSE(longitude.IsNull());
    EXPECT_EQ(longitude.secondText, "5.5");
    // Still the one message from the first attempt: the completed angle went through without
    // another.
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST(StbSheetDialog, LocalCoordinatesAreRebuiltTrimmedWithoutEmptyLines)
{
    EditorTest t(placedSurvey());
    platform::ValueListEditor &list = *t.dialog->LocalCoodinateList;
    list.insertLine(1);
    list.insertLine(3);
    // The table takes ownership of the new item. Only the definition is set, which shows that a
    // line with an empty value is still kept.
    list.setItem(3, 0, new QTableWidgetItem(QStringLiteral(" Z ")));
    t.dialog->StoreBoring();
    const auto &pairs = t.boring(0).log.info.localCoordinates;
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[1].definition, "Y");
    EXPECT_EQ(pairs[2].definition, "Z");
    EXPECT_EQ(pairs[2].value, "");

    t.dialog->BoringTabs->setCurrentIndex(1);
    EXPECT_EQ(list.lineCount(), 1) << "an empty list shows one empty line";
    t.dialog->StoreBoring();
    // The empty line is there for typing only and must not come back as a pair of empty texts.
    EXPECT_TRUE(t.boring(1).log.info.localCoordinates.empty());
}

// A boring without samples shows one empty column standing for the sample to come: a text in any of its value rows
// makes that sample, stored with the rest; a column left or made empty makes none.
TEST(StbSheetDialog, TheColumnOfABoringWithoutSamplesMakesTheSampleTypedIntoIt)
{
    // The typed entries are made in order, so a row may appear twice: in the emptied case row 11
    // gets 12.3 and then an empty text, and the last one counts.
    const struct
    {
        const char *name;
        std::vector<std::pair<int, QString>> typed; // row, text
        bool made;
    } cases[] = {
        {"nothing typed", {}, false},
        {"a strength", {{11, QStringLiteral("12.3")}}, true},
        {"a serial", {{4, QStringLiteral("5")}}, true},
        {"a condition", {{16, QStringLiteral("変水位")}}, true},
        {"typed, then emptied", {{11, QStringLiteral("12.3")}, {11, QString()}}, false},
        {"only blanks", {{8, QStringLiteral("  ")}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grundora::TData survey = surveyOf({"B-1", "B-2"});
        survey.borings[0]->samples.clear();
        EditorTest t(std::move(survey));
        ASSERT_EQ(t.dialog->TestSheet->columnCount(), 2);
        for (const auto &[row, text] : c.typed)
            t.enter(row, 1, text);
        // Stored as the tab changes, and shown again from the boring.
        t.dialog->BoringTabs->setCurrentIndex(1);
        // Coming back fills the grid from the boring again, so the cell check below sees what was
        // stored and not what was left standing in the grid.
        t.dialog->BoringTabs->setCurrentIndex(0);
        ASSERT_EQ(t.boring(0).samples.size(), c.made ? 1u : 0u);
        // back() is undefined on an empty vector, and the case with nothing typed has no cell to
        // look at.
        if (!c.typed.empty()) {
            const auto &[row, text] = c.typed.back();
            EXPECT_EQ(t.dialog->TestSheet->cellText(row, 1), c.made ? text : QString());
        }
    }
    // The lambda is called on the spot, so the survey is complete before EditorTest receives it.
    EditorTest t([] {
        grundora::TData survey = surveyOf({"B-1"});
        survey.borings[0]->samples.clear();
        return survey;
    }());
    // Two rows of the same column must end in one sample holding both values, not in a sample for
    // each cell.
    t.enter(11, 1, QStringLiteral("12.3"));
    t.enter(4, 1, QStringLiteral("5"));
    t.dialog->StoreBoring();
    ASSERT_EQ(t.boring(0).samples.size(), 1u);
    const TSoilPropertyData &sample = t.boring(0).samples.front();
    EXPECT_EQ(sample.shear_total_strength, 12.3);
    EXPECT_EQ(sample.sample_number, 5);
    // A row nobody typed into holds the no-value mark in the new sample, not zero.
    EXPECT_EQ(sample.shear_total_angle, NoValueDouble);
    // Stored again, the column now stands for that sample: no second one.
    t.dialog->StoreBoring();
    EXPECT_EQ(t.boring(0).samples.size(), 1u);
}

TEST(StbSheetDialog, SampleCellsRefuseZeroAndKeepTrimmedText)
{
    EditorTest t(surveyOf({"B-1"}));
    platform::DataGrid &grid = *t.dialog->TestSheet;
    t.enter(4, 1, QStringLiteral("3"));
    // Starts from a valid 3, so that a refusal can be told from a cell that was merely emptied; in
    // the cells below that start empty, a refusal leaves them empty.
    t.enter(4, 1, QStringLiteral("0"));
    EXPECT_EQ(grid.cellText(4, 1), "3") << "refused: the cell keeps its text";
    t.enter(11, 1, QStringLiteral("0.0"));
    EXPECT_EQ(grid.cellText(11, 1), "");
    t.enter(4, 1, QStringLiteral(" 12 "));
    EXPECT_EQ(grid.cellText(4, 1), "12");
    t.enter(12, 1, QStringLiteral("abc"));
    EXPECT_EQ(grid.cellText(12, 1), "") << "refused: no number";
    // A digit beyond the row's decimals is refused, not stored to be drawn and written as another value.
    t.enter(13, 1, QStringLiteral("45.25"));
    EXPECT_EQ(grid.cellText(13, 1), "");
    t.enter(13, 1, QStringLiteral("45.2"));
    EXPECT_EQ(grid.displayText(13, 1), "45.2");
    t.enter(8, 1, QStringLiteral("段階載荷"));
    t.dialog->StoreBoring();
    const TSoilPropertyData &sample = t.boring(0).samples.front();
    EXPECT_EQ(sample.sample_number, 12);
    // Row 12 refused abc, so the angle has no value. Row 13 refused 45.25 and then took 45.2,
    // which is the number expected next.
    EXPECT_EQ(sample.shear_total_angle, NoValueDouble);
    EXPECT_EQ(sample.shear_effective_strength, 45.2);
    EXPECT_EQ(sample.consolidation_test_method, "段階載荷");
}

TEST(StbSheetDialog, ListCellsOfferTheirItemsAndCodesSurviveTheEditor)
{
    grundora::TData survey = surveyOf({"B-1", "B-2"});
    TSoilPropertyData &sample = survey.borings[0]->samples.front();
    sample.permeability_test_code = QStringLiteral("A1218");
    // Unlike the permeability code, this one is not among the row's items. Its cell stays empty,
    // and that empty cell must not be stored over the code.
    sample.shear_test_code = QStringLiteral("B0525");
    EditorTest t(std::move(survey));
    platform::DataGrid &grid = *t.dialog->TestSheet;
    EXPECT_EQ(grid.cellText(15, 1), "土の透水試験");
    EXPECT_EQ(grid.cellText(9, 1), "") << "a code the list lacks shows no item";

    // Going to the other tab stores the first boring and coming back shows it again, so both codes
    // make the full round trip with no cell touched.
    t.dialog->BoringTabs->setCurrentIndex(1);
    t.dialog->BoringTabs->setCurrentIndex(0);
    EXPECT_EQ(grid.cellText(15, 1), "土の透水試験");
    EXPECT_EQ(t.boring(0).samples.front().permeability_test_code, "A1218");
    EXPECT_EQ(t.boring(0).samples.front().shear_test_code, "B0525");

    // Picks go by item number while the boring keeps codes: item 2 of row 6 is stored as status 3,
    // and item 4 of row 9 as B0524, replacing the unlisted code.
    t.pick(6, 1, 2);
    t.pick(9, 1, 4);
    EXPECT_EQ(grid.cellText(9, 1), "三軸圧縮試験(CD)");
    t.dialog->StoreBoring();
    EXPECT_EQ(t.boring(0).samples.front().status, 3);
    EXPECT_EQ(t.boring(0).samples.front().shear_test_code, "B0524");
}

TEST(StbSheetDialog, HeaderTextsAreStoredTrimmedIntoTheShownBoring)
{
    EditorTest t(surveyOf({"B-1", "B-2"}));
    TStbSheetDialog &d = *t.dialog;
    platform::MessageRecorder messages;
    // The bad serial is typed along with three good texts, to show that one refusal holds back the
    // whole store and not just its own field.
    typeInto(d.IndexEdit, QStringLiteral("x"));
    typeInto(d.FolderNameEdit, QStringLiteral(" BRG0001 "));
    typeInto(d.OrganizeDateEdit, QStringLiteral("2024-05-01"));
    typeInto(d.OrganizerEdit, QStringLiteral("担当 "));
    // A serial that is no number keeps the boring shown, with its message; nothing is stored yet.
    d.BoringTabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.messages(), QStringList{"連番に入力できる数値ではありません"});
    EXPECT_EQ(d.BoringTabs->currentIndex(), 0);
    EXPECT_EQ(t.boring(0).index.value, 1);
    EXPECT_EQ(t.boring(0).folder.value, "");
    // Emptied, it leaves the boring without a serial.
    typeInto(d.IndexEdit, QString());
    // The same tab change now goes through, and the three texts typed before the refusal are
    // stored from the edits, where they had stayed.
    d.BoringTabs->setCurrentIndex(1);
    EXPECT_EQ(t.boring(0).index.value, NoValueInt);
    EXPECT_EQ(t.boring(0).folder.value, "BRG0001");
    EXPECT_EQ(t.boring(0).organizeDate.value, "2024-05-01");
    EXPECT_EQ(t.boring(0).personName.value, "担当");
    EXPECT_EQ(d.IndexEdit->text(), "2");
    // The folder typed for the first boring must not follow into the second one when the tab
    // changes.
    EXPECT_EQ(t.boring(1).folder.value, "");
}

TEST(StbSheetDialog, AgencyAndCompanyGoIntoEveryBoring)
{
    EditorTest t(surveyOf({"B-1", "B-2", "B-3"}));
    TStbSheetDialog &d = *t.dialog;
    typeInto(d.CompanyEdit, QStringLiteral(" 東山調査 "));
    // Calls the edit's exit handler directly, so the test does not depend on the window having the
    // focus.
    d.CompanyEditExit();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.boring(i).log.info.companyName, "東山調査");

    // Typing and pausing commits the agency without leaving the edit.
    for (const QChar character : QStringLiteral(" 県 ")) {
        // The key code is 0 and only the text is carried; the line edit inserts a character by the
        // event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(d.AgencyEdit, &press);
    }
    // Makes sure the characters arrived, blanks included, before waiting on them; otherwise a lost
    // key would look like a missing commit.
    ASSERT_EQ(d.AgencyEdit->text(), " 県 ");
    QElapsedTimer clock;
    clock.start();
    // Waits on the last boring, whose agency starts empty. qWait runs the event loop, without
    // which no timer could fire, and the 3000 ms limit keeps a commit that never comes from
    // hanging the test.
    while (t.boring(2).log.info.ordererName.isEmpty() && clock.elapsed() < 3000)
        QTest::qWait(10);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.boring(i).log.info.ordererName, "県");
    // The commit has to wait for a pause of about 700 ms after the last key. A timeout would pass
    // this line too, so it is the name checks above that catch a commit that never came.
    EXPECT_GE(clock.elapsed(), 700);
}

// The editor opens with the focus in the agency edit: a click elsewhere, a pause after a key that types nothing,
// a tab change or closing must leave every boring's own agency, company and serial texts as they were.
TEST(StbSheetDialog, FieldsNotTypedIntoChangeNothing)
{
    grundora::TData survey = surveyOf({"B-1", "B-2", "B-3"});
    // Differing, padded and empty texts, so that both trimming a text and copying one boring's
    // text into the others would show. The companies take them in reverse order.
    const QString agencies[] = {QStringLiteral(" 東山県 "), QStringLiteral("西山市"), QString()};
    for (int i = 0; i < 3; ++i) {
        survey.borings[std::size_t(i)]->log.info.ordererName = agencies[i];
        survey.borings[std::size_t(i)]->log.info.companyName = agencies[2 - i];
        survey.borings[std::size_t(i)]->folder.value = QStringLiteral(" BRG ");
    }
    EditorTest t(std::move(survey));
    TStbSheetDialog &d = *t.dialog;
    // The exit handlers and the pause callback are called directly, each with nothing typed before
    // it; these are the paths that would otherwise write the shown text into all the borings.
    d.AgencyEditExit();
    d.CompanyEditExit();
    d.DelayEvaluationCallback(d.AgencyEdit);
    d.BoringTabs->setCurrentIndex(1);
    d.BoringTabs->setCurrentIndex(0);
    d.StoreBoring();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.boring(i).log.info.ordererName, agencies[i]);
        EXPECT_EQ(t.boring(i).log.info.companyName, agencies[2 - i]);
        EXPECT_EQ(t.boring(i).folder.value, QStringLiteral(" BRG "));
    }
    // Typed into, the agency goes into every boring as before.
    typeInto(d.AgencyEdit, QStringLiteral("南山町"));
    d.AgencyEditExit();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.boring(i).log.info.ordererName, QStringLiteral("南山町"));
}

TEST(StbSheetDialog, ClosingStoresTheShownBoring)
{
    grundora::TData survey = surveyOf({"B-1"});
    // Shared with the script, so the flag outlives whichever of the two ends last.
    auto done = std::make_shared<bool>(false);
    // Has to be set up before the dialog opens: the modal call returns only once the dialog is
    // closed, and it is the script that closes it.
    onNextModal<TStbSheetDialog>([done](TStbSheetDialog &dialog) {
        typeInto(dialog.FolderNameEdit, QStringLiteral("BRG"));
        dialog.mfCloseClick();
        *done = true;
    });
    ScriptedStbDialogs dialogs;
    EXPECT_TRUE(ShowStbSheetDialog(nullptr, survey, dialogs));
    // Without this a script that never ran could be mistaken for a fault in the store.
    EXPECT_TRUE(*done);
    EXPECT_EQ(survey.borings[0]->folder.value, "BRG");
}

TEST(StbSheetDialog, ASurveyWithoutBoringsShowsNothing)
{
    grundora::TData survey;
    ScriptedStbDialogs dialogs;
    EXPECT_FALSE(ShowStbSheetDialog(nullptr, survey, dialogs));
    // A false result alone would not rule out a dialog left open, so the absence of a modal window
    // is checked as well.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
