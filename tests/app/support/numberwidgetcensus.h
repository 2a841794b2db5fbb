#pragma once

#include "platform/numberfield.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

namespace grundora::test {

// One place of a window that takes a number: a spin box, a line edit, or a cell of a grid.
struct CensusSite
{
    QString window;
    // The object names from the window down to the widget; for a cell, the grid's path, the cell and its caption.
    QString place;
    // The place without captions, which stay the same when the values around it change: how a place is found again
    // in a window opened anew.
    QString key;
    // "spin box", "line edit", "line edit with a validator", "list typed into", "cell (Float)" ...
    QString kind;
    // The widget, or the grid of a cell.
    QPointer<QWidget> widget;
    int row = -1;
    int column = -1;
    // What the place states it holds; none is a place the rule cannot be checked on.
    std::optional<platform::NumberField> field;

    bool isCell() const { return row >= 0; }
    QString name() const { return window + QStringLiteral(" / ") + place + QStringLiteral(" [") + kind + u']'; }
};

// The places of a window the census knows to take text, not a number: line edits by object name, and grid cells
// by "<grid object name>/<caption>" (the caption: the column's header or the row's, whichever names the field).
struct CensusTextPlaces
{
    QStringList lineEdits;
    QStringList cells;
};

struct CensusFinding
{
    // Every place that takes a number, with or without a stated field.
    std::vector<CensusSite> numbers;
    // Line edits and editable text cells that neither state a field nor are known as text: each could be a number
    // that escaped the rule.
    QStringList unclassified;
    // Parts of the window left out, each with the reason.
    QStringList leftOut;
};

// Walks every widget of window that the user can reach (a hidden page of a tab widget counts; a widget hidden for
// itself does not) and every editable cell of its grids. A spin box, a line edit or a list typed into stating a
// field, a line edit holding a validator, and a grid cell stating a field or edited as a number (a number or spin
// editor) are number places. Qt's own colour and file
// dialogs are left out: they take a colour's parts and file names.
CensusFinding findNumberPlaces(QWidget &window, const QString &windowName, const CensusTextPlaces &texts);

// The caption a cell is named by in CensusTextPlaces and in its place: the column's header over the row's header.
QString cellCaption(const QWidget &grid, int row, int column);

} // namespace grundora::test
