#include "stb/widgets/stbsheetdialog.h"

#include "document/boringcaption.h"
#include "document/data.h"
#include "foundation/values/numbertext.h"
#include "platform/text.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/valuelisteditor.h"
#include "stb/stbsheetrows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

// Showing a boring in the editor's controls and writing them back.

namespace {

// The codes of the combo items, index 0 first, and the code stored when nothing is selected.
struct ComboCodes
{
    std::array<std::int32_t, 5> codes;
    int count;
    std::int32_t unselected;
};
constexpr ComboCodes kAcquisitionMethods{{1, 2, 3, 9}, 4, 9};
constexpr ComboCodes kAccuracies{{0, 1, 2, 3, 4}, 5, 9};
constexpr ComboCodes kDatums{{0, 1, 2}, 3, 99};

int itemOfCode(const ComboCodes &codes, std::int32_t code)
{
    int index = -1;
    for (int i = 0; i < codes.count; ++i) {
        if (codes.codes[std::size_t(i)] == code)
            index = i;
    }
    return index;
}

void selectCode(QComboBox *combo, const ComboCodes &codes, std::int32_t code)
{
    combo->setCurrentIndex(itemOfCode(codes, code));
}

std::int32_t selectedCode(const QComboBox *combo, const ComboCodes &codes)
{
    const int index = combo->currentIndex();
    return index >= 0 && index < codes.count ? codes.codes[std::size_t(index)] : codes.unselected;
}

// The code a combo stands for: the stored one while the combo still shows it (a code without an item shows no
// selection), so that a boring only looked at keeps codes the list does not offer.
std::int32_t storedCode(const QComboBox *combo, const ComboCodes &codes, std::int32_t stored)
{
    return combo->currentIndex() == itemOfCode(codes, stored) ? stored : selectedCode(combo, codes);
}

bool anyText(std::initializer_list<const QLineEdit *> edits)
{
    return std::any_of(edits.begin(), edits.end(), [](const QLineEdit *edit) { return !platform::trimmed(edit->text()).isEmpty(); });
}

struct AngleEdits
{
    QLineEdit *degrees;
    QLineEdit *minutes;
    QLineEdit *seconds;
};

void showAngle(const AngleEdits &edits, const zandrel::TCoodinate &angle)
{
    edits.degrees->setText(angle.degreeText);
    edits.minutes->setText(angle.minuteText);
    edits.seconds->setText(angle.secondText);
}

// The edited angle when its texts differ from those shown; none when they are the same or do not make an angle.
// Emptying all three texts removes the angle.
std::optional<zandrel::TCoodinate> editedAngle(const AngleEdits &edits, const zandrel::TCoodinate &stored)
{
    if (edits.degrees->text() == stored.degreeText && edits.minutes->text() == stored.minuteText
        && edits.seconds->text() == stored.secondText)
        return std::nullopt;
    zandrel::TCoodinate angle;
    angle.degreeText = platform::trimmed(edits.degrees->text());
    angle.minuteText = platform::trimmed(edits.minutes->text());
    angle.secondText = platform::trimmed(edits.seconds->text());
    if (angle.degreeText.isEmpty() && angle.minuteText.isEmpty() && angle.secondText.isEmpty())
        return angle;
    if (!angle.SetFromText())
        return std::nullopt;
    return angle;
}

} // namespace

grundora::TBoring *TStbSheetDialog::ShownBoring() const
{
    if (!mData || mShownIndex < 0 || mShownIndex >= int(mData->borings.size()))
        return nullptr;
    return mData->borings[std::size_t(mShownIndex)].get();
}

void TStbSheetDialog::SetData(grundora::TData &survey)
{
    mData = &survey;
    mShownIndex = -1;
    {
        const QSignalBlocker blocker(BoringTabs);
        while (BoringTabs->count() > 0)
            BoringTabs->removeTab(0);
        for (const auto &boring : survey.borings)
            BoringTabs->addTab(grundora::BoringCaption(boring->log.info.boringName));
        BoringTabs->setCurrentIndex(0);
    }
    BoringTabsChange(0);
}

void TStbSheetDialog::BoringTabsChanging()
{
    StoreBoring();
}

void TStbSheetDialog::BoringTabsChange(int index)
{
    if (!mData || index < 0 || index >= int(mData->borings.size()))
        return;
    mShownIndex = index;
    // The fields show another boring's values now: nothing of them was told yet.
    mLeavingTold.forget();
    const grundora::TBoring &boring = *mData->borings[std::size_t(index)];
    const TBoringLogInfo &info = boring.log.info;
    AgencyEdit->setText(info.ordererName);
    CompanyEdit->setText(info.companyName);
    IndexEdit->setText(zandrel::IntToTextOrEmpty(boring.index.value));
    FolderNameEdit->setText(boring.folder.value);
    OrganizeDateEdit->setText(boring.organizeDate.value);
    OrganizerEdit->setText(boring.personName.value);
    LoadCoordinates(boring);
    LocalCoodinateList->clearLines();
    for (const TTextPair &pair : info.localCoordinates)
        LocalCoodinateList->addLine(pair.definition, pair.value);
    LoadSamples(boring);
}

void TStbSheetDialog::StoreBoring()
{
    grundora::TBoring *boring = ShownBoring();
    if (!boring)
        return;
    TBoringLogInfo &info = boring->log.info;
    // Only an edit the user typed into is taken: one shown and left keeps the value as it was (blanks, a serial
    // that shows otherwise).
    if (AgencyEdit->isModified())
        info.ordererName = platform::trimmed(AgencyEdit->text());
    if (CompanyEdit->isModified())
        info.companyName = platform::trimmed(CompanyEdit->text());
    // A text refused is no value: the serial or the angle stays as it was.
    if (IndexEdit->isModified() && editRefusal(IndexEdit).isEmpty())
        boring->index.value = zandrel::TextToIntDef(IndexEdit->text(), zandrel::NoValueInt, 0);
    if (FolderNameEdit->isModified())
        boring->folder.value = platform::trimmed(FolderNameEdit->text());
    if (OrganizeDateEdit->isModified())
        boring->organizeDate.value = platform::trimmed(OrganizeDateEdit->text());
    if (OrganizerEdit->isModified())
        boring->personName.value = platform::trimmed(OrganizerEdit->text());
    StoreCoordinates(*boring);
    info.localCoordinates.clear();
    for (int line = 0; line < LocalCoodinateList->lineCount(); ++line) {
        TTextPair pair{platform::trimmed(LocalCoodinateList->key(line)),
                       platform::trimmed(LocalCoodinateList->value(line))};
        if (!pair.definition.isEmpty() || !pair.value.isEmpty())
            info.localCoordinates.push_back(std::move(pair));
    }
    StoreSamples(*boring);
}

// An empty coordinate list shows empty edits and no selection; storing creates its entry once something is entered.
void TStbSheetDialog::LoadCoordinates(const grundora::TBoring &boring)
{
    const TCoordinateList &list = boring.log.info.coordinates;
    const TCoordinateEntry entry = list.empty() ? TCoordinateEntry{} : list.front();
    showAngle({LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit}, entry.longitude);
    showAngle({LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit}, entry.latitude);
    selectCode(AcquisitionMethodCombo, kAcquisitionMethods, list.empty() ? -1 : entry.acquisitionMethod);
    AcquisitionTextEdit->setText(entry.acquisitionNote);
    selectCode(AccuracyCombo, kAccuracies, list.empty() ? -1 : entry.precision);
    selectCode(GeodeticSystemCombo, kDatums, list.empty() ? -1 : entry.datum);
}

void TStbSheetDialog::StoreCoordinates(grundora::TBoring &boring)
{
    TCoordinateList &list = boring.log.info.coordinates;
    // A boring without a position gets one only when something was entered: looking at it changes nothing.
    if (list.empty() && GeodeticSystemCombo->currentIndex() < 0 && AcquisitionMethodCombo->currentIndex() < 0
        && AccuracyCombo->currentIndex() < 0
        && !anyText({AcquisitionTextEdit, LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit, LatitudeDegEdit,
                     LatitudeMinEdit, LatitudeSecEdit}))
        return;
    if (list.empty())
        list.emplace_back();
    TCoordinateEntry &entry = list.front();
    entry.datum = storedCode(GeodeticSystemCombo, kDatums, entry.datum);
    entry.acquisitionMethod = storedCode(AcquisitionMethodCombo, kAcquisitionMethods, entry.acquisitionMethod);
    if (AcquisitionTextEdit->text() != entry.acquisitionNote)
        entry.acquisitionNote = platform::trimmed(AcquisitionTextEdit->text());
    entry.precision = storedCode(AccuracyCombo, kAccuracies, entry.precision);
    // Only an angle the user changed is parsed again, so that one shown and left keeps its value exactly.
    const auto refused = [this](std::initializer_list<const QLineEdit *> edits) {
        return std::any_of(edits.begin(), edits.end(), [this](const QLineEdit *edit) { return !editRefusal(edit).isEmpty(); });
    };
    if (const auto longitude = editedAngle({LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit}, entry.longitude);
        longitude && !refused({LongitudeDegEdit, LongitudeMinEdit, LongitudeSecEdit}))
        entry.longitude = *longitude;
    if (const auto latitude = editedAngle({LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit}, entry.latitude);
        latitude && !refused({LatitudeDegEdit, LatitudeMinEdit, LatitudeSecEdit}))
        entry.latitude = *latitude;
}

void TStbSheetDialog::LoadSamples(const grundora::TBoring &boring)
{
    const int samples = int(boring.samples.size());
    const platform::DataGrid::UpdateGuard update(*TestSheet);
    TestSheet->setColumnCount(1 + std::max(samples, 1));
    for (int row = 1; row < StbSheetRowCount; ++row) {
        for (int j = 0; j < samples; ++j)
            TestSheet->setCellText(row, 1 + j, StbSampleText(boring.samples[std::size_t(j)], row));
        // A boring without samples shows one empty sample column.
        if (samples == 0)
            TestSheet->setCellText(row, 1, QString());
    }
}

// The empty column of a boring without samples stands for the sample typed into it: one is made once a cell of
// the column holds a text, so that what the user typed is kept, as a column typed into on the main window's
// laboratory sheet is a new sample (its name and depths are typed there).
void TStbSheetDialog::StoreSamples(grundora::TBoring &boring)
{
    if (boring.samples.empty() && columnHoldsText(1))
        boring.samples.emplace_back();
    const int samples = std::min(int(boring.samples.size()), TestSheet->columnCount() - 1);
    for (int j = 0; j < samples; ++j) {
        TSoilPropertyData &sample = boring.samples[std::size_t(j)];
        for (int row = StbSheetFixedRows; row < StbSheetRowCount; ++row)
            StoreStbSampleText(sample, row, TestSheet->cellText(row, 1 + j));
    }
}

bool TStbSheetDialog::columnHoldsText(int column) const
{
    for (int row = StbSheetFixedRows; row < StbSheetRowCount; ++row) {
        if (!platform::trimmed(TestSheet->cellText(row, column)).isEmpty())
            return true;
    }
    return false;
}

// The agency and the company stand for the whole survey: leaving either edit after typing into it writes it into
// every boring. An edit only passed through (the focus it gets when the editor opens, a click elsewhere) changes
// nothing: each boring keeps its own value.
void TStbSheetDialog::AgencyEditExit()
{
    if (AgencyEdit->isModified())
        CopyToEveryBoring(&TBoringLogInfo::ordererName, AgencyEdit->text());
}

void TStbSheetDialog::CompanyEditExit()
{
    if (CompanyEdit->isModified())
        CopyToEveryBoring(&TBoringLogInfo::companyName, CompanyEdit->text());
}

void TStbSheetDialog::CopyToEveryBoring(QString TBoringLogInfo::*field, const QString &text)
{
    if (!mData)
        return;
    const QString trimmed = platform::trimmed(text);
    for (const auto &boring : mData->borings)
        boring->log.info.*field = trimmed;
}
