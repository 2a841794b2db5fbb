/*
 * Sorts what a window offers for input into number places, text places nobody has declared, and
 * parts left out with a reason. findNumberPlaces goes once over the window's descendants, drops
 * those under a left-out dialog, out of reach or disabled, and then chooses by widget type; a grid
 * is handed to walkGrid, which does the same sorting cell by cell. Both append to one
 * CensusFinding, so its entries follow the order of the walk. The captions made here serve two
 * ends: they name a cell in messages and they are matched against the caller's list of known text
 * cells.
 */
#include "numberwidgetcensus.h"

#include "platform/widgets/datagrid.h"
#include "platform/widgets/griddelegate.h"

#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QStackedWidget>

#include <map>

namespace grundora::test {

namespace {

const char *editorName(platform::GridEditor kind)
{
    using platform::GridEditor;
    // The switch has no default label, so a compiler that checks enum switches can point out an
    // enumerator added later. The return after it serves a value outside the enumerators.
    switch (kind) {
    case GridEditor::None: return "None";
    case GridEditor::Normal: return "Normal";
    case GridEditor::Numeric: return "Numeric";
    case GridEditor::PositiveNumeric: return "PositiveNumeric";
    case GridEditor::Float: return "Float";
    case GridEditor::PositiveFloat: return "PositiveFloat";
    case GridEditor::Date: return "Date";
    case GridEditor::Time: return "Time";
    case GridEditor::ComboList: return "ComboList";
    case GridEditor::ComboEdit: return "ComboEdit";
    case GridEditor::Spin: return "Spin";
    case GridEditor::Button: return "Button";
    case GridEditor::ColorPicker: return "ColorPicker";
    case GridEditor::CheckBox: return "CheckBox";
    }
    return "?";
}

// The object names from below window down to widget, the class for a widget without a name.
QString pathOf(const QWidget &window, const QWidget &widget)
{
    // The window's own name is not part of the path, and an unnamed ancestor is skipped: a line
    // edit "depth" in an unnamed container inside "box" gives "box/depth".
    QStringList names;
    for (const QWidget *w = &widget; w && w != &window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
        else if (w == &widget)
            names.prepend(QString::fromLatin1(w->metaObject()->className()));
    }
    return names.join(u'/');
}

// False for a widget hidden for itself or under such a widget; the pages of a stacked widget (a tab widget's) are
// hidden only until they are chosen.
bool reachable(const QWidget &window, const QWidget &widget)
{
    // isHidden() tells a widget's own state, not its ancestors', so each level is asked in turn.
    // The window itself is not asked.
    for (const QWidget *w = &widget; w && w != &window; w = w->parentWidget()) {
        // Only the direct page of a stack is excused; a widget hidden for itself inside that page
        // still ends the walk with false.
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

// Qt's own dialogs the program shows: what they take is a colour's parts and file names, not a value of the survey.
std::optional<QString> leftOutBecause(const QWidget &widget)
{
    if (qobject_cast<const QColorDialog *>(&widget))
        return QStringLiteral("Qt's colour dialog: its spin boxes are the parts of a colour, bound by Qt");
    if (qobject_cast<const QFileDialog *>(&widget))
        return QStringLiteral("Qt's file dialog: file names only");
    return std::nullopt;
}

// Starts at the parent, so the dialog itself is not counted as inside: findNumberPlaces reports it
// once with its reason and drops its children without a line each.
bool insideLeftOut(const QWidget &window, const QWidget &widget)
{
    for (const QWidget *w = widget.parentWidget(); w && w != &window; w = w->parentWidget()) {
        if (leftOutBecause(*w))
            return true;
    }
    return false;
}

// A line edit that is part of a spin box, a list or a grid's cell editor belongs to them.
bool partOfAnother(const QLineEdit &line)
{
    for (const QWidget *w = line.parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const platform::DataGrid *>(w))
            return true;
    }
    return false;
}

// Joins the texts of the fixed rows from top to bottom, leaving out empty ones: "Depth" above "m"
// gives "Depth m". With no fixed rows the caption is empty.
QString columnCaption(const platform::DataGrid &grid, int column)
{
    QStringList parts;
    for (int row = 0; row < grid.fixedRows(); ++row) {
        if (const QString text = grid.cellText(row, column).simplified(); !text.isEmpty())
            parts << text;
    }
    return parts.join(u' ');
}

// Joins the texts to the left of the cell, taking fixed cells and cells that cannot be edited. An
// editable cell is passed over because its text is a value, and a caption holding it would change
// whenever a case is entered there.
QString rowCaption(const platform::DataGrid &grid, int row, int column)
{
    QStringList parts;
    for (int c = 0; c < column; ++c) {
        if (!grid.isFixedCell(row, c) && grid.isEditableCell(row, c))
            continue;
        if (const QString text = grid.cellText(row, c).simplified(); !text.isEmpty())
            parts << text;
    }
    return parts.join(u' ');
}

void walkGrid(const QWidget &window, const platform::DataGrid &grid, const QString &windowName,
              const CensusTextPlaces &texts, CensusFinding &finding)
{
    const QString path = pathOf(window, grid);
    // The text cells not known as text, by caption and editor: a field's cells are named once.
    QStringList unknown;
    // The map alone would give the names in sorted order; the list beside it keeps them in the
    // order the cells were met.
    std::map<QString, QStringList> unknownCells;
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
        for (int column = grid.fixedCols(); column < grid.columnCount(); ++column) {
            if (!grid.isEditableCell(row, column))
                continue;
            // The field is asked for whatever the editor is, so a cell edited by a list counts as
            // a number place too when it states a field.
            const platform::GridEditor kind = grid.editorType(row, column);
            std::optional<platform::NumberField> field = grid.numberField(row, column);
            const QString caption = cellCaption(grid, row, column);
            const QString cell = QStringLiteral("[%1,%2]").arg(row).arg(column);
            // A spin editor takes a number as much as a number editor does.
            if (field || platform::isNumberKind(kind) || kind == platform::GridEditor::Spin) {
                // The key holds path and indexes only, as "grid[3,2]", while the place adds the
                // caption for the reader.
                const QString key = path + cell;
                // The site keeps a non-const widget pointer, hence the cast; the walk itself only
                // reads the grid. The field is moved from here and must not be read afterwards.
                CensusSite site{windowName, key + u' ' + caption, key,
                                QStringLiteral("cell (%1)").arg(QString::fromLatin1(editorName(kind))),
                                const_cast<platform::DataGrid *>(&grid), row, column, std::move(field)};
                finding.numbers.push_back(std::move(site));
                continue;
            }
            // Lists, dates, colours, buttons and boxes take no typed number.
            if (kind != platform::GridEditor::Normal && kind != platform::GridEditor::ComboEdit)
                continue;
            // The known texts are matched by the grid's object name, not its path, and the
            // column's or the row's caption alone is enough.
            const QString byColumn = grid.objectName() + u'/' + columnCaption(grid, column);
            const QString byRow = grid.objectName() + u'/' + rowCaption(grid, row, column);
            if (texts.cells.contains(byColumn) || texts.cells.contains(byRow))
                continue;
            // All four values go in by one arg() call, so a "%1" inside a caption stays as it is
            // instead of being replaced by a later value.
            const QString name = QStringLiteral("%1 / %2 \u300c%3\u300d (%4)")
                                     .arg(windowName, path, caption, QString::fromLatin1(editorName(kind)));
            if (!unknownCells.count(name))
                unknown << name;
            // Cells with the same name gather here: [1,2] and [2,2] under one caption become one
            // entry reading "cells [1,2][2,2]".
            unknownCells[name] << cell;
        }
    }
    for (const QString &name : unknown)
        finding.unclassified << name + QStringLiteral(" cells ") + unknownCells[name].join(QString())
                                    + QStringLiteral(": a text cell with no number field, not known as text");
}

// Takes any widget, for the disabled check in findNumberPlaces; whatever is not a line edit gives
// false.
bool partOfAnotherWidget(const QWidget &widget)
{
    const auto *line = qobject_cast<const QLineEdit *>(&widget);
    return line && partOfAnother(*line);
}

} // namespace

// Puts the column caption before the row caption, as in "Depth m / 3". An empty part takes its
// separator with it, and a widget that is not a grid gives an empty caption.
QString cellCaption(const QWidget &widget, int row, int column)
{
    const auto *grid = qobject_cast<const platform::DataGrid *>(&widget);
    if (!grid)
        return {};
    QStringList parts;
    for (const QString &part : {columnCaption(*grid, column), rowCaption(*grid, row, column)}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(" / "));
}

CensusFinding findNumberPlaces(QWidget &window, const QString &windowName, const CensusTextPlaces &texts)
{
    CensusFinding finding;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Asked before reachability, so such a dialog is listed even while it is hidden.
        if (const std::optional<QString> reason = leftOutBecause(*widget)) {
            finding.leftOut << windowName + QStringLiteral(" / ") + pathOf(window, *widget) + QStringLiteral(": ")
                                   + *reason;
            continue;
        }
        if (insideLeftOut(window, *widget) || !reachable(window, *widget))
            continue;
        const QString path = pathOf(window, *widget);
        // A widget disabled takes nothing: the census's window enables what a choice of its own enables first.
        if (!widget->isEnabledTo(&window)) {
            // Only spin boxes and line edits are listed as disabled. The inner line edit of a spin
            // box or list is kept out, or one disabled widget would appear twice.
            if ((qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QLineEdit *>(widget))
                && !partOfAnotherWidget(*widget))
                finding.leftOut << windowName + QStringLiteral(" / ") + path + QStringLiteral(": disabled");
            continue;
        }
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
            // A grid's own spin editor is one of its cells.
            if (!qobject_cast<platform::DataGrid *>(spin->parentWidget()))
                finding.numbers.push_back({windowName, path, path, QStringLiteral("spin box"),
                                           spin, -1, -1, platform::numberFieldOf(spin)});
        } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            // findChildren also returns the line edits inside spin boxes, lists and grids; they
            // are dropped here because their owners are handled by the other branches.
            if (partOfAnother(*line) || line->isReadOnly())
                continue;
            std::optional<platform::NumberField> field = platform::numberFieldOf(line);
            // A validator is enough to make a number place. Without a stated field the site goes
            // in with an empty one, which keeps it visible to the caller instead of passing as
            // text.
            if (field || line->validator()) {
                finding.numbers.push_back({windowName, path, path,
                                           (line->validator() ? QStringLiteral("line edit with a validator")
                                                              : QStringLiteral("line edit")),
                                           line, -1, -1, std::move(field)});
            } else if (!texts.lineEdits.contains(line->objectName())) {
                finding.unclassified << windowName + QStringLiteral(" / ") + path
                                            + QStringLiteral(": a line edit with no number field, not known as text");
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->isEditable()) {
            // A list one types into is a line edit with entries.
            if (qobject_cast<platform::DataGrid *>(combo->parentWidget()))
                continue;
            // The names of lists typed into are looked up among the known line edits, so both
            // kinds share one set of object names.
            if (std::optional<platform::NumberField> field = platform::numberFieldOf(combo))
                finding.numbers.push_back({windowName, path, path, QStringLiteral("list typed into"),
                                           combo, -1, -1, std::move(field)});
            else if (!texts.lineEdits.contains(combo->objectName()))
                finding.unclassified << windowName + QStringLiteral(" / ") + path
                                            + QStringLiteral(": a list typed into with no number field, not known as text");
        } else if (auto *grid = qobject_cast<platform::DataGrid *>(widget)) {
            walkGrid(window, *grid, windowName, texts, finding);
        }
    }
    return finding;
}

} // namespace grundora::test
