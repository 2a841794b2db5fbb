#pragma once

#include "numberwidgetcensus.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {
class MessageRecorder;
}

namespace grundora::test {

enum class CensusEntry { Typed, Pasted };
enum class CensusCommit { Return, Tab, Click, Close };

// One text given to a number place, and how it is committed. A text pasted on a grid's cell is committed by the
// paste itself.
struct CensusCase
{
    QString text;
    CensusEntry entry;
    CensusCommit commit;
};

// The texts every number place is given, made for its field: a decimal beyond the field, a sign, an exponent of
// either sign, full-width digits, a group comma, 20 digits, empty, and a text that is no number. Every text is
// typed and committed by Return; those a key filter would change (beyond the field, a minus, a negative exponent,
// full-width digits, a group comma) are pasted too; beyond the field and a negative exponent are also committed
// by Tab, a click elsewhere and the window's close. Then the extremes, left by Return: exponents at and beyond
// 32 and 64 bits typed, 400 digits and a digit 401 places after the point pasted. 29 cases.
// A window that reads its fields at OK has no close among its commits: closing it cancels.
std::vector<CensusCase> censusCases(const platform::NumberField &field, bool readsAtOk = false);

// A window of the census, as the runner needs it.
struct CensusWindow
{
    QString name;
    // Shows the window ready for keys (again, after a case closed it, or opened anew); null when it cannot.
    std::function<QWidget *()> open;
    CensusTextPlaces texts;
    // A dialog that reads its fields at OK (Return): Tab and a click only move on, and the case is committed by
    // Return in the place afterwards; its close cancels, handing nothing on, and is no commit.
    bool readsAtOk = false;
    // The window's own checks between fields (a scale's minimum below its maximum), by the ending of their
    // messages: a number the field's rule holds may be refused by one of them, the old value kept.
    QStringList otherRefusals = {};
};

// How a text came out in a place: empty when it was held as the rule reads it for the place's field (the value the
// place then shows or stores) or refused with exactly the field's message (a paste may add its count of cells
// kept as a line of its own) and the old value kept; otherwise what went wrong.
QString judgeCensusCase(const platform::NumberField &field, const QString &text, const QString &before,
                        const QString &after, const QStringList &told, bool keepsTypedText,
                        const QStringList &otherRefusals = {});

// What the census of one window found.
struct CensusReport
{
    // The number places found, and the cases run on them.
    int places = 0;
    int cases = 0;
    // What the census left out, each with the reason (findNumberPlaces).
    QStringList leftOut;
    // One line (or block) per fault, naming window, widget and cell: each place without a stated field (a grid's
    // cells of one caption together), each line edit or text cell not known as text, and each place that did not
    // follow the rule for a case (all its failed cases in one block).
    QStringList failures;
};

// The census of one window: finds its number places (findNumberPlaces) and runs the cases on each that states its
// field (a cell edited by a list, whose entries bound what it takes, only states it): on every widget, and once
// per field of a grid (its cells of one field and editor behave alike), every case
// on the first field of a shape (decimals or significant digits, range, editor) and a digit beyond the field, an
// exponent and the extremes, left by Return, on the other fields of that shape. A case that makes the process's
// peak memory grow by more than 200 MiB fails: a text's work is bounded by its length.
CensusReport takeWindowCensus(const CensusWindow &window, platform::MessageRecorder &messages);
// The same, each failure a test failure.
CensusReport runWindowCensus(const CensusWindow &window, platform::MessageRecorder &messages);

} // namespace grundora::test
