#include "numbercensusrun.h"

#include "platform/messages.h"
#include "platform/widgets/datagrid.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace grundora::test {

namespace {

const char *commitName(CensusCommit commit)
{
    switch (commit) {
    case CensusCommit::Return: return "Return";
    case CensusCommit::Tab: return "Tab";
    case CensusCommit::Click: return "a click elsewhere";
    case CensusCommit::Close: return "the window's close";
    }
    return "";
}

QString caseName(const CensusCase &c)
{
    return QStringLiteral("\u300c%1\u300d %2, %3")
        .arg(c.text, c.entry == CensusEntry::Typed ? QStringLiteral("typed") : QStringLiteral("pasted"),
             QString::fromLatin1(commitName(c.commit)));
}

// A decimal with one digit more than the field holds.
QString beyondTheField(const platform::NumberField &field)
{
    if (field.significantDigits > 0)
        return QStringLiteral("1.") + QString(field.significantDigits, u'2');
    return QStringLiteral("1.") + QString(field.decimals + 1, u'2');
}

// The extremes of a number text: exponents at and beyond the ends of 32 and 64 bits, a number of 400 digits and a
// fraction whose one digit stands 401 places after the point. A field reads each with work bounded by the text's
// length; the exponents are typed, the long texts pasted, as the user would give them.
const QStringList &extremeExponentTexts()
{
    static const QStringList texts = {QStringLiteral("1e-2147483648"),        QStringLiteral("1e2147483648"),
                                      QStringLiteral("-1e-2147483648"),       QStringLiteral("1e9223372036854775808"),
                                      QStringLiteral("1e-9223372036854775808"), QStringLiteral("1e-2147483647")};
    return texts;
}

const QStringList &extremeLongTexts()
{
    static const QStringList texts = {QStringLiteral("1234567890").repeated(40),
                                      QStringLiteral("0.") + QString(400, u'0') + u'1'};
    return texts;
}

void addExtremes(std::vector<CensusCase> &cases)
{
    for (const QString &text : extremeExponentTexts())
        cases.push_back({text, CensusEntry::Typed, CensusCommit::Return});
    for (const QString &text : extremeLongTexts())
        cases.push_back({text, CensusEntry::Pasted, CensusCommit::Return});
}

// The most the process's peak resident memory may grow by in one case: a text's reading that made something the
// size of its exponent (two billion zeros) goes far beyond it, a commit of any text the field reads stays far
// below it, sanitizers included. A bound on the work, not a timing.
constexpr long kMostGrowthOfOneCaseKiB = 200 * 1024;

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The text a place shows or stores.
QString heldText(const CensusSite &site)
{
    if (site.isCell())
        return static_cast<platform::DataGrid *>(site.widget.data())->cellText(site.row, site.column);
    if (auto *spin = qobject_cast<QSpinBox *>(site.widget))
        return spin->cleanText();
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(site.widget))
        return spin->cleanText();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(site.widget))
        return spin->text();
    if (auto *combo = qobject_cast<QComboBox *>(site.widget))
        return combo->currentText();
    return qobject_cast<QLineEdit *>(site.widget)->text();
}

// Brings the page holding the widget to the front, tab by tab.
void reveal(QWidget &widget)
{
    for (QWidget *w = &widget; w; w = w->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!stack || stack->currentWidget() == w)
            continue;
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
    QCoreApplication::processEvents();
}

// Each character as a key; a character beyond ASCII (a full-width digit) as an input method gives it.
void typeText(const QString &text)
{
    for (const QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return;
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(target, &commit);
        }
    }
}

// Selects what the editor with the focus holds, so the text goes over it.
void selectEditorText()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        line->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(focus))
        spin->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(focus); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

// A widget of the window a click moves the focus to: another cell of the grid, or another field.
std::optional<std::pair<QWidget *, QPoint>> clickTarget(QWidget &window, const CensusSite &site)
{
    if (site.isCell()) {
        auto *grid = static_cast<platform::DataGrid *>(site.widget.data());
        const std::pair<int, int> neighbours[] = {{site.row, site.column - 1}, {site.row, site.column + 1},
                                                  {site.row - 1, site.column}, {site.row + 1, site.column}};
        for (const auto &[row, column] : neighbours) {
            if (row < grid->fixedRows() || column < grid->fixedCols() || row >= grid->rowCount()
                || column >= grid->columnCount())
                continue;
            const QRect cell = grid->visualRect(grid->model()->index(row, column));
            if (grid->viewport()->rect().contains(cell.center()))
                return std::pair<QWidget *, QPoint>(grid->viewport(), cell.center());
        }
        return std::nullopt;
    }
    for (QWidget *other : window.findChildren<QWidget *>()) {
        const bool field = (qobject_cast<QLineEdit *>(other) && !qobject_cast<QAbstractSpinBox *>(other->parentWidget())
                            && !qobject_cast<QComboBox *>(other->parentWidget()))
                           || qobject_cast<QAbstractSpinBox *>(other);
        if (field && other != site.widget && !site.widget->isAncestorOf(other) && other->isVisible()
            && other->isEnabled() && other->focusPolicy() & Qt::ClickFocus)
            return std::pair<QWidget *, QPoint>(other, other->rect().center());
    }
    return std::nullopt;
}

// What the commit set going (a message shown from the next turn of the loop) has run.
void settle()
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Gives the place the text and commits it. False, with why, when the case could not be run.
bool enterText(QWidget &window, const CensusSite &site, const CensusCase &c, bool readsAtOk, QString &why)
{
    reveal(*site.widget);
    if (site.isCell()) {
        auto *grid = static_cast<platform::DataGrid *>(site.widget.data());
        const QModelIndex index = grid->model()->index(site.row, site.column);
        grid->setFocus();
        grid->setCurrentCell(site.row, site.column);
        static_cast<QAbstractItemView *>(grid)->scrollTo(index);
        if (c.entry == CensusEntry::Pasted) {
            QApplication::clipboard()->setText(c.text);
            QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
            settle();
            return true;
        }
        grid->edit(index);
        if (!grid->isEditing()) {
            why = QStringLiteral("the cell opened no editor");
            return false;
        }
    } else {
        site.widget->setFocus(Qt::OtherFocusReason);
    }
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (focus != site.widget && !site.widget->isAncestorOf(focus))) {
        why = QStringLiteral("the place took no focus");
        return false;
    }
    selectEditorText();
    if (c.entry == CensusEntry::Pasted) {
        QApplication::clipboard()->setText(c.text);
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    } else if (c.text.isEmpty()) {
        QTest::keyClick(focus, Qt::Key_Delete);
    } else {
        typeText(c.text);
    }
    QWidget *editor = QApplication::focusWidget();
    switch (c.commit) {
    case CensusCommit::Return: QTest::keyClick(editor, Qt::Key_Return); break;
    case CensusCommit::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
    case CensusCommit::Click: {
        const auto target = clickTarget(window, site);
        if (!target) {
            why = QStringLiteral("nothing else in the window to click");
            if (site.isCell())
                static_cast<platform::DataGrid *>(site.widget.data())->hideInplaceEdit();
            return false;
        }
        QTest::mouseMove(target->first, target->second);
        QTest::mouseClick(target->first, Qt::LeftButton, Qt::NoModifier, target->second);
        break;
    }
    case CensusCommit::Close: {
        QCloseEvent request;
        if (QWindow *handle = window.windowHandle())
            QCoreApplication::sendEvent(handle, &request);
        break;
    }
    }
    settle();
    if (readsAtOk && !site.isCell() && (c.commit == CensusCommit::Tab || c.commit == CensusCommit::Click)) {
        site.widget->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
    return true;
}

// The place found again in the window shown (opened anew when a case closed it); the place known still stands
// while its window is shown.
std::optional<CensusSite> placeAgain(const CensusWindow &window, const QString &key, QWidget *&shown,
                                     const std::optional<CensusSite> &known = std::nullopt)
{
    if (known && known->widget && shown && shown->isVisible() && known->widget->window() == shown)
        return known;
    shown = window.open();
    if (!shown)
        return std::nullopt;
    for (CensusSite &site : findNumberPlaces(*shown, window.name, window.texts).numbers) {
        if (site.key == key)
            return std::move(site);
    }
    return std::nullopt;
}

// A text the field holds, for the place to start from, so that a refusal has a value to keep.
QString startText(const platform::NumberField &field)
{
    for (const char *text : {"2", "1", "5", "10", "0.5", "100", "1000", "-1"}) {
        if (platform::readNumberField(field, QString::fromLatin1(text)).isNumber())
            return QString::fromLatin1(text);
    }
    return {};
}

bool sameValue(double a, double b)
{
    return a == b || std::abs(a - b) <= 1e-14 * std::max(std::abs(a), std::abs(b));
}

QString toldText(const QStringList &told)
{
    return told.isEmpty() ? QStringLiteral("nothing told") : QStringLiteral("told \u300c%1\u300d").arg(told.join(u'|'));
}

// The cases run on one place; each failed case a line.
QStringList runPlace(const CensusWindow &window, const CensusSite &found, const std::vector<CensusCase> &cases,
                     platform::MessageRecorder &messages)
{
    const platform::NumberField &field = *found.field;
    QStringList failures;
    const QString start = startText(field);
    QString startHeld;
    QWidget *shown = nullptr;
    std::optional<CensusSite> site;
    for (const CensusCase &c : cases) {
        site = placeAgain(window, found.key, shown, site);
        if (!site) {
            failures << caseName(c) + QStringLiteral(": the place is gone from the window");
            break;
        }
        QString why;
        if (!start.isEmpty() && (startHeld.isNull() || heldText(*site) != startHeld)) {
            enterText(*shown, *site, {start, CensusEntry::Typed, CensusCommit::Return}, false, why);
            site = placeAgain(window, found.key, shown, site);
            if (!site)
                break;
            startHeld = heldText(*site);
        }
        messages.clear();
        const QString before = heldText(*site);
        const long peakBefore = peakResidentKiB();
        const bool run = enterText(*shown, *site, c, window.readsAtOk, why);
        if (const long growth = peakResidentKiB() - peakBefore; growth > kMostGrowthOfOneCaseKiB)
            failures << caseName(c) + QStringLiteral(": the peak memory grew by %1 MiB").arg(growth / 1024);
        if (!run) {
            failures << caseName(c) + QStringLiteral(": not run, ") + why;
            continue;
        }
        const QStringList told = messages.messages();
        site = placeAgain(window, found.key, shown, site);
        if (!site) {
            failures << caseName(c) + QStringLiteral(": the place is gone from the window");
            break;
        }
        const QString fault =
            judgeCensusCase(field, c.text, before, heldText(*site), told, !site->isCell(), window.otherRefusals);
        if (!fault.isEmpty())
            failures << caseName(c) + QStringLiteral(": ") + fault;
        // An editor a refusal left open goes, as the user's Escape takes it.
        if (site->isCell()) {
            auto *grid = static_cast<platform::DataGrid *>(site->widget.data());
            if (grid->isEditing())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        messages.clear();
    }
    // A refused text a line edit kept for its correction would stop the window's next commits: the place is left
    // holding its start value.
    if (site = placeAgain(window, found.key, shown, site); site && !start.isEmpty() && heldText(*site) != startHeld) {
        QString why;
        enterText(*shown, *site, {start, CensusEntry::Typed, CensusCommit::Return}, false, why);
        messages.clear();
    }
    return failures;
}

// What a field holds, without its name: the cells of one grid with the same shape go through the same commit.
QString fieldShape(const CensusSite &site)
{
    const platform::NumberField &f = *site.field;
    const auto bound = [](const std::optional<double> &b) { return b ? QString::number(*b, 'g', 17) : QString(); };
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(site.key.section(u'[', 0, 0), site.kind)
        .arg(f.decimals)
        .arg(f.significantDigits)
        .arg(bound(f.minimum), bound(f.maximum))
        .arg(f.minimumExcluded);
}

// A digit beyond the field and an exponent, typed and left by Return, and the extremes: what a field of a shape
// already given every case is given, so its own caption's message and its own row's reading are seen.
std::vector<CensusCase> shortCases(const platform::NumberField &field)
{
    std::vector<CensusCase> cases;
    for (const QString &text : {beyondTheField(field), QStringLiteral("1.2e-3")})
        cases.push_back({text, CensusEntry::Typed, CensusCommit::Return});
    addExtremes(cases);
    return cases;
}

} // namespace

std::vector<CensusCase> censusCases(const platform::NumberField &field, bool readsAtOk)
{
    const QString beyond = beyondTheField(field);
    const QString texts[] = {beyond,
                             QStringLiteral("-1.5"),
                             QStringLiteral("+2"),
                             QStringLiteral("1.2e-3"),
                             QStringLiteral("2E+1"),
                             QStringLiteral("\uff10\uff11\uff12"), // ０１２
                             QStringLiteral("1,234"),
                             QStringLiteral("12345678901234567890"),
                             QString(),
                             QStringLiteral("1a")};
    std::vector<CensusCase> cases;
    for (const QString &text : texts)
        cases.push_back({text, CensusEntry::Typed, CensusCommit::Return});
    // A paste goes around the keys: the texts a key filter would change.
    for (const QString &text : {beyond, QStringLiteral("-1.5"), QStringLiteral("1.2e-3"),
                                QStringLiteral("\uff10\uff11\uff12"), QStringLiteral("1,234")})
        cases.push_back({text, CensusEntry::Pasted, CensusCommit::Return});
    addExtremes(cases);
    // Each other way of leaving with a text to refuse and one to hold.
    for (const CensusCommit commit : {CensusCommit::Tab, CensusCommit::Click, CensusCommit::Close}) {
        if (commit == CensusCommit::Close && readsAtOk)
            continue;
        for (const QString &text : {beyond, QStringLiteral("1.2e-3")})
            cases.push_back({text, CensusEntry::Typed, commit});
    }
    return cases;
}

QString judgeCensusCase(const platform::NumberField &field, const QString &text, const QString &before,
                        const QString &after, const QStringList &told, bool keepsTypedText,
                        const QStringList &otherRefusals)
{
    const platform::NumberReading rule = platform::readNumberField(field, text);
    const platform::NumberReading shown = platform::readNumberField(field, after);
    const QString got = QStringLiteral("shows \u300c%1\u300d, %2").arg(after, toldText(told));
    // A line edit may keep a refused text for its correction; what it stores is then still the old value.
    const bool kept = after == before || (keepsTypedText && after == text);
    const auto refusedBy = [&told](const QString &message) {
        return told.size() == 1 && told.front().section(u'\n', 0, 0) == message;
    };
    const bool refusedByAnother =
        kept && told.size() == 1
        && std::any_of(otherRefusals.cbegin(), otherRefusals.cend(),
                       [&told](const QString &ending) { return told.front().endsWith(ending); });
    switch (rule.outcome) {
    case platform::NumberReading::Outcome::Number:
        if ((told.isEmpty() && shown.isNumber() && sameValue(shown.value, rule.value)) || refusedByAnother)
            return {};
        return QStringLiteral("%1; the rule holds %2").arg(got, rule.plain);
    case platform::NumberReading::Outcome::Refused:
        if (refusedBy(rule.refusal) && kept)
            return {};
        return QStringLiteral("%1; the rule refuses it with \u300c%2\u300d, keeping \u300c%3\u300d")
            .arg(got, rule.refusal, before);
    case platform::NumberReading::Outcome::Empty:
        // Whether the field may be empty is its owner's rule: emptied without a word, or refused with a word
        // of the field and the old value kept.
        if ((told.isEmpty() && shown.isEmpty()) || (told.size() == 1 && told.front().startsWith(field.caption) && kept))
            return {};
        return QStringLiteral("%1; the rule reads it empty: emptied, or refused with a message of %2 keeping \u300c%3\u300d")
            .arg(got, field.caption, before);
    }
    return {};
}

CensusReport takeWindowCensus(const CensusWindow &window, platform::MessageRecorder &messages)
{
    CensusReport report;
    QWidget *shown = window.open();
    if (!shown) {
        report.failures << window.name + QStringLiteral(": the window did not open");
        return report;
    }
    const CensusFinding finding = findNumberPlaces(*shown, window.name, window.texts);
    report.places = int(finding.numbers.size());
    report.leftOut = finding.leftOut;
    report.failures << finding.unclassified;
    std::map<QString, bool> fieldsRun;
    std::map<QString, bool> shapesRun;
    // The places without a field, a grid's cells by caption and editor: a field's cells are named once.
    QStringList unstated;
    std::map<QString, QStringList> unstatedCells;
    for (const CensusSite &site : finding.numbers) {
        if (!site.field) {
            const QString name = site.isCell()
                                     ? QStringLiteral("%1 / %2 \u300c%3\u300d [%4]")
                                           .arg(site.window, site.key.section(u'[', 0, 0),
                                                site.place.section(u' ', 1), site.kind)
                                     : site.name();
            if (!unstatedCells.count(name))
                unstated << name;
            if (site.isCell())
                unstatedCells[name] << QStringLiteral("[%1,%2]").arg(site.row).arg(site.column);
            else
                unstatedCells[name];
            continue;
        }
        // The cells of one field in one grid are edited alike: one of them takes the texts. The first field of a
        // shape takes every case, the others of its shape the short ones.
        if (site.isCell() && !fieldsRun.emplace(fieldShape(site) + site.field->caption, true).second)
            continue;
        // A list's entries bound what it takes beyond its field: its own tests give it typed entries.
        if (site.isCell()) {
            const auto kind = static_cast<platform::DataGrid *>(site.widget.data())->editorType(site.row, site.column);
            if (kind == platform::GridEditor::ComboEdit || kind == platform::GridEditor::ComboList)
                continue;
        }
        const bool shapeSeen = site.isCell() && !shapesRun.emplace(fieldShape(site), true).second;
        const std::vector<CensusCase> cases =
            shapeSeen ? shortCases(*site.field) : censusCases(*site.field, window.readsAtOk);
        const QStringList failures = runPlace(window, site, cases, messages);
        report.cases += int(cases.size());
        if (!failures.isEmpty())
            report.failures << QStringLiteral("%1 (%2): %3 case(s) not held as the rule reads them nor refused with "
                                              "the field's message:\n  %4")
                                   .arg(site.name(), site.field->caption)
                                   .arg(failures.size())
                                   .arg(failures.join(QStringLiteral("\n  ")));
    }
    for (const QString &name : unstated) {
        const QStringList &cells = unstatedCells[name];
        report.failures << name + (cells.isEmpty() ? QString() : QStringLiteral(" cells ") + cells.join(QString()))
                               + QStringLiteral(": takes a number but states no number field");
    }
    return report;
}

CensusReport runWindowCensus(const CensusWindow &window, platform::MessageRecorder &messages)
{
    CensusReport report = takeWindowCensus(window, messages);
    for (const QString &failure : report.failures)
        ADD_FAILURE() << failure.toStdString();
    return report;
}

} // namespace grundora::test
