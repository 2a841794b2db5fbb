#include "app/mainwindow/grundoramainform.h"

#include "app/preview/boringheadertext.h"
#include "app/preview/previewform.h"
#include "app/dialogs/tabcaptions.h"
#include "app/mainwindow/loopturns.h"
#include "app/sheets/waterlevelrows.h"
#include "foundation/dates/datetext.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "platform/text.h"
#include "platform/widgets/refusedfocuschange.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include <limits>
#include <utility>

namespace {

const QString AddBoringCaption = QStringLiteral("(孔の追加+)");
// The height edit shows, and a survey file keeps, hundredths of a metre.
constexpr int kHeightDecimals = 2;
// The greatest length a stored length holds: its integer counts hundred-thousandths of a metre.
constexpr double kLongestLength = std::numeric_limits<std::int32_t>::max() / 100000.0;

// The hole mouth's elevation follows the height, where both it and the correction are known.
void followHeight(TBoringLogInfo &info)
{
    if (!info.height.IsEmpty() && !info.tpCorrection.IsEmpty())
        info.groundElevation = HoleMouthElevation(info.height, info.tpCorrection);
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A one-line edit shows a line break or a tab of its text as a blank: text pasted from several cells (a column's
// "B-1\r\nB-2", a row's "B-1\tB-2") is taken as shown, each break (CR LF as one) or tab one blank. The line end that
// closes a copied cell goes, as the edit shows nothing of it worth keeping.
QString oneLine(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && isLineBreak(text[end - 1]))
        --end;
    QString line;
    line.reserve(end);
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < end && text[i + 1] == u'\n')
            continue;
        line += isLineBreak(c) || c == u'\t' ? QChar(u' ') : c;
    }
    return line;
}

// The names the refusal messages give the header edits that refuse a text.
QString dateEditName(bool start)
{
    return start ? QStringLiteral("調査開始日") : QStringLiteral("調査終了日");
}

} // namespace

QString TGrundoraMainForm::headerEditText(const QLineEdit &edit, const QString &held)
{
    // A text the program showed (a name read from a file, line breaks and all) stands for itself.
    return edit.text() == held ? held : oneLine(edit.text());
}

void TGrundoraMainForm::showHeldText(QLineEdit *edit, const QString &held)
{
    if (edit->text() != held)
        edit->setText(held);
}

// The survey's name and datum, which every boring holds alike: the first boring's. (The boring shown may be gone
// while a new document replaces the old.)
const TBoringLogInfo *TGrundoraMainForm::surveyInfo() const
{
    const auto &borings = settingData.data.borings;
    return borings.empty() ? nullptr : &borings.front()->log.info;
}

void TGrundoraMainForm::SurveyEditChange()
{
    const TBoringLogInfo *survey = surveyInfo();
    const QString text = headerEditText(*SurveyEdit, survey ? survey->surveyName : QString());
    for (const auto &boring : settingData.data.borings)
        boring->log.info.surveyName = text;
    UpdatePreview();
}

void TGrundoraMainForm::ElevationTextEditChange()
{
    const TBoringLogInfo *survey = surveyInfo();
    const QString text = headerEditText(*ElevationTextEdit, survey ? survey->heightDatum : QString());
    for (const auto &boring : settingData.data.borings)
        boring->log.info.heightDatum = text;
    UpdatePreview();
}

void TGrundoraMainForm::BoringEditChange()
{
    const QString name =
        platform::trimmed(headerEditText(*BoringEdit, currentBoring ? currentBoring->log.info.boringName : QString()));
    const int tab = BoringTabs->currentIndex();
    // A caption set again lays the bar out again, also when it is the same.
    if (tab >= 0 && BoringTabs->tabText(tab) != BoringTabCaption(name))
        BoringTabs->setTabText(tab, BoringTabCaption(name));
    if (currentBoring) {
        currentBoring->log.info.boringName = name;
        UpdatePreview();
    }
}

// Left, a one-line edit shows what the boring holds (a name without the blanks around it, a pasted text on one
// line); the step recorded is that text.
void TGrundoraMainForm::SurveyEditExit()
{
    if (const TBoringLogInfo *survey = surveyInfo())
        showHeldText(SurveyEdit, survey->surveyName);
    controlUndoSet.GetUndoRedo()->Record(SurveyEdit);
}

void TGrundoraMainForm::ElevationTextEditExit()
{
    if (const TBoringLogInfo *survey = surveyInfo())
        showHeldText(ElevationTextEdit, survey->heightDatum);
    controlUndoSet.GetUndoRedo()->Record(ElevationTextEdit);
}

void TGrundoraMainForm::BoringEditExit()
{
    if (currentBoring)
        showHeldText(BoringEdit, currentBoring->log.info.boringName);
    controlUndoSet.GetUndoRedo()->Record(BoringEdit);
}

bool TGrundoraMainForm::ElevationEditKeyPress(QKeyEvent *event)
{
    // Keys without a character (arrows, Delete), Tab and Backtab, which move on, and shortcuts (copy, paste, undo)
    // are no typing.
    if (event->text().isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
        || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    switch (ElevationKeyRule(event->text().front())) {
    case ElevationKey::Accept:
        return false;
    case ElevationKey::NextControl:
        focusNextChild();
        return true;
    }
    return false;
}

void TGrundoraMainForm::ElevationEditExit()
{
    if (!currentBoring)
        return;
    if (!takeElevationEdit(currentBoring->log.info.height)) {
        refuseHeaderEdit(ElevationEdit);
        return;
    }
    showTakenElevation();
    // A text refused is no step: it was never held.
    controlUndoSet.GetUndoRedo()->Record(ElevationEdit);
    // At once, as a store makes it: the preview draws it.
    followHeight(currentBoring->log.info);
    UpdatePreview();
}

void TGrundoraMainForm::StDateEditExit()
{
    storeDateEdit(StDateEdit, true);
}

void TGrundoraMainForm::EdDateEditExit()
{
    storeDateEdit(EdDateEdit, false);
}

// The refused text stays for correction and the user stays in the edit: what it shows is not what the boring holds,
// so it is not left. The focus comes back once the focus change under way is over, and a click that took it away
// does nothing more, so the text is told once.
void TGrundoraMainForm::refuseHeaderEdit(QLineEdit *edit)
{
    platform::showMessage(headerRefusal(edit));
    new platform::RefusedFocusChange(*edit);
}

QString TGrundoraMainForm::headerRefusal(const QLineEdit *edit) const
{
    const platform::NumberReading height = platform::readNumberField(ElevationField(), edit->text());
    return edit != ElevationEdit ? dateEditName(edit == StDateEdit) + QStringLiteral("に入力できる日付ではありません")
           : height.isRefused()  ? height.refusal
                                 : platform::notANumberMessage(ElevationField().caption);
}

void TGrundoraMainForm::storeDateEdit(QLineEdit *edit, bool start)
{
    if (!currentBoring)
        return;
    QString &stored = start ? currentBoring->log.info.surveyStart : currentBoring->log.info.surveyEnd;
    if (!takeDateEdit(*edit, stored)) {
        refuseHeaderEdit(edit);
        return;
    }
    edit->setText(StoredDateToText(stored));
    controlUndoSet.GetUndoRedo()->Record(edit);
    UpdatePreview();
}

// An edit still showing the stored date as the boring's load wrote it leaves the date alone: a stored text that
// is no full date ("2001-03", kept from an exchange file) shows empty and would otherwise be lost. A text that is no
// date leaves it alone too, never emptying it behind the text still shown.
bool TGrundoraMainForm::takeDateEdit(const QLineEdit &edit, QString &stored) const
{
    if (edit.text() == StoredDateToText(stored))
        return true;
    const QString &shown = &edit == StDateEdit ? shownSurveyStart : shownSurveyEnd;
    if (edit.text() == StoredDateToText(shown)) {
        stored = shown;
        return true;
    }
    const QString date = TextToStoredDate(edit.text());
    if (date.isEmpty() && !platform::trimmed(edit.text()).isEmpty())
        return false;
    stored = date;
    return true;
}

bool TGrundoraMainForm::headerEditReads(const QLineEdit *edit) const
{
    if (!currentBoring)
        return true;
    const TBoringLogInfo &info = currentBoring->log.info;
    if (edit == ElevationEdit) {
        zandrel::TMeter height = info.height;
        return takeElevationEdit(height);
    }
    if (edit == StDateEdit || edit == EdDateEdit) {
        QString taken = edit == StDateEdit ? info.surveyStart : info.surveyEnd;
        return takeDateEdit(*edit, taken);
    }
    return true;
}

QLineEdit *TGrundoraMainForm::unreadHeaderEdit() const
{
    for (QLineEdit *edit : {ElevationEdit, StDateEdit, EdDateEdit}) {
        if (!headerEditReads(edit))
            return edit;
    }
    return nullptr;
}

std::vector<platform::LeavingRefusal> TGrundoraMainForm::headerRefusals() const
{
    std::vector<platform::LeavingRefusal> refusals;
    for (QLineEdit *edit : {ElevationEdit, StDateEdit, EdDateEdit}) {
        if (!headerEditReads(edit))
            refusals.push_back({edit, edit->text(), headerRefusal(edit)});
    }
    return refusals;
}

void TGrundoraMainForm::forgetLeavingTold()
{
    mLeavingTold.forget();
}

bool TGrundoraMainForm::headerTextsRead()
{
    QLineEdit *edit = unreadHeaderEdit();
    if (edit)
        refuseHeaderEdit(edit);
    return !edit;
}

// The edit shows two decimals: one still showing the stored height as the load wrote it leaves the height alone,
// so that a height with more decimals (3.456 from an exchange file) is not rounded by a mere visit or store; one
// showing again the text the boring was shown with (an undo of a paste) gives that height back.
// A text that is no height the value can hold (a 20-digit number, a pasted word) leaves it alone too, never
// turning it empty behind the text still shown.
bool TGrundoraMainForm::takeElevationEdit(zandrel::TMeter &stored) const
{
    if (ElevationEdit->text() == stored.ToString(2))
        return true;
    if (ElevationEdit->text() == shownHeight.ToString(2)) {
        stored = shownHeight;
        return true;
    }
    // Typed or pasted, a height is the number its text stands for, an exponent worked in and full-width digits
    // read, of the hundredths the edit shows and a survey file keeps (no file text stands behind it): a digit
    // beyond them is refused, never rounded away.
    const platform::NumberReading reading = platform::readNumberField(ElevationField(), ElevationEdit->text());
    if (reading.isRefused())
        return false;
    // Read into an empty value: a text that does not read leaves the value as it was, which must not pass for it.
    zandrel::TMeter typed;
    typed.SetText(reading.plain);
    if (reading.isNumber() && typed.IsEmpty())
        return false;
    stored.SetText(typed.ToString(kHeightDecimals));
    return true;
}

platform::NumberField TGrundoraMainForm::ElevationField()
{
    return platform::NumberField::withDecimals(QStringLiteral("標高"), kHeightDecimals, -kLongestLength,
                                               kLongestLength)
        .storageLimits();
}

void TGrundoraMainForm::showTakenElevation()
{
    const zandrel::TMeter &held = currentBoring->log.info.height;
    zandrel::TMeter shown;
    shown.SetText(platform::trimmed(ElevationEdit->text()));
    if (shown.value != held.value && ElevationEdit->text() != held.ToString(2))
        ElevationEdit->setText(held.ToString(2));
}

QString TGrundoraMainForm::FormatDate(double date) const
{
    return DateCellText(date, settingData.chart.gengo.value);
}

QString TGrundoraMainForm::TextToStoredDate(const QString &text)
{
    return StoredDateOfCell(text);
}

QString TGrundoraMainForm::StoredDateToText(const QString &stored) const
{
    return FormatDate(zandrel::IsoTextToDate(stored));
}

bool TGrundoraMainForm::StoreBoring()
{
    if (!currentBoring)
        return false;
    TBoringLogInfo &info = currentBoring->log.info;
    // As its change handler stores it.
    info.boringName = platform::trimmed(headerEditText(*BoringEdit, info.boringName));
    // A text refused stays shown for correction and is never stored: the commands that store stop at it first.
    if (takeElevationEdit(info.height))
        showTakenElevation();
    takeDateEdit(*StDateEdit, info.surveyStart);
    takeDateEdit(*EdDateEdit, info.surveyEnd);
    followHeight(info);
    // Every sheet is stored, also after one has failed.
    bool stored = StoreSoilSheet();
    stored = StoreWaterLevelSheet() && stored;
    stored = StoreSitePermeabilitySheet() && stored;
    stored = StoreSptSheet() && stored;
    stored = StoreTestSheet() && stored;
    return stored;
}

void TGrundoraMainForm::ShowBoring(int index)
{
    const auto &borings = settingData.data.borings;
    if (index < 0 || index >= static_cast<int>(borings.size()))
        return;
    currentBoring = borings[index].get();
    currentBoringIndex = index;
    const TBoringLogInfo &info = currentBoring->log.info;
    shownHeight = info.height;
    shownSurveyStart = info.surveyStart;
    shownSurveyEnd = info.surveyEnd;
    BoringEdit->setText(info.boringName);
    ElevationEdit->setText(info.height.ToString(2));
    StDateEdit->setText(StoredDateToText(info.surveyStart));
    EdDateEdit->setText(StoredDateToText(info.surveyEnd));
    // An undo in the header goes back to what this boring showed, never to another's texts.
    RegisterUndoControls();
    BoringEdit->setFocus();
    LoadSoilSheet();
    LoadWaterLevelSheet();
    LoadSitePermeabilitySheet();
    LoadSptSheet();
    LoadTestSheet();
    const auto sheets = Sheets();
    for (int i = 0; i < SheetCount; ++i)
        sheetUndoSets[i].Attach(sheets[i]);
}

void TGrundoraMainForm::UpdateBoringTabs()
{
    const auto &borings = settingData.data.borings;
    if (borings.empty()) {
        RefreshDocumentView();
        return;
    }
    {
        // Tabs made by the program select no boring of their own.
        const QSignalBlocker blocker(BoringTabs);
        currentBoring = nullptr;
        currentBoringIndex = -1;
        QStringList captions;
        captions.reserve(qsizetype(borings.size()) + 1);
        for (const auto &boring : borings)
            captions << BoringTabCaption(boring->log.info.boringName);
        captions << AddBoringCaption;
        // Thousands of new captions take a while to measure: the window goes on being drawn meanwhile.
        LoopTurns turns(turnEvery);
        setTabCaptions(*BoringTabs, captions, [&](int, int) { turns.step(); });
        BoringTabs->setCurrentIndex(0);
    }
    ShowBoring(0);
}

void TGrundoraMainForm::BoringTabsChanging()
{
    StoreBoring();
}

void TGrundoraMainForm::BoringTabsChange(int index)
{
    if (index < 0)
        return;
    if (BoringTabs->tabText(index) == AddBoringCaption) {
        if (platform::askQuestion(QStringLiteral("孔を追加します"), platform::QuestionButtons::YesNo)
            != platform::Answer::Yes) {
            const QSignalBlocker blocker(BoringTabs);
            BoringTabs->setCurrentIndex(currentBoringIndex);
            return;
        }
        index = AppendBoringTab();
        SetModified();
    }
    ShowBoring(index);
    // Showing it tells the preview only when the name shown changes.
    UpdatePreview();
}

int TGrundoraMainForm::AppendBoringTab()
{
    settingData.AddBoring();
    const QSignalBlocker blocker(BoringTabs);
    const int index = BoringTabs->count() - 1;
    BoringTabs->setTabText(index, BoringTabCaption(QString()));
    BoringTabs->addTab(AddBoringCaption);
    return index;
}

void TGrundoraMainForm::SelectBoringTab(int index)
{
    if (index < 0 || index >= static_cast<int>(settingData.data.borings.size()))
        return;
    // A header text refused stops the command at its edit, as it stops a save; a preview that moved to the boring
    // chosen comes back to the one shown here.
    if (!headerTextsRead()) {
        UpdatePreview();
        return;
    }
    // A boring typed into but not yet left would otherwise lose what was typed.
    StoreBoring();
    {
        const QSignalBlocker blocker(BoringTabs);
        BoringTabs->setCurrentIndex(index);
    }
    ShowBoring(index);
}

void TGrundoraMainForm::BoringPagesChange()
{
    meAddUniaxialCompressionRow->setVisible(BoringPages->currentWidget() == TestTab);
}

void TGrundoraMainForm::UpdatePreview()
{
    UpdatePreview(PreviewTabs::Shown);
}

void TGrundoraMainForm::UpdatePreview(PreviewTabs which)
{
    UpdatePreviewForm(BoringTabs->currentIndex(), which);
}
