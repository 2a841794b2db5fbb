#pragma once

#include "platform/leavingtold.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

// Commits every editor open in window's item views, whatever the view, as leaving it for another widget would:
// the program's grid through its cell's checks (a text they refuse is told by the grid's owner, and the editor goes
// with the cell keeping its value), another view's editor being typed into through its delegate. Views of other
// windows (a dialog owned by this one) are theirs. False when a grid refused a text.
bool commitOpenEditors(QWidget &window);

// The line edits of window typed into that state a number field (setNumberField) and whose text it refuses, each
// with the field's message. Editors of item views are left to commitOpenEditors.
std::vector<LeavingRefusal> numberEditRefusals(QWidget &window);

// The one rule of a window that keeps what is typed, at every way of leaving it (its close box, Alt+F4, a menu's
// 閉じる, Escape or キャンセル, a switch that hides it): every open editor is committed (commitOpenEditors); then the
// refused texts of its fields are gathered, the number edits' (numberEditRefusals) and those fieldRefusals gives
// (the window's own checks; one of them naming a number edit's field takes that edit's place). A refusal not told
// yet stops the leaving: all of them are told in one message and the focus goes to the refused field the user is in,
// else to the first. Once told, the next leaving goes without them; nextLeaving, when given, ends the message with
// what that leaving does. True when the window may go.
bool closeRuleLets(QWidget &window, LeavingTold &told,
                   const std::function<std::vector<LeavingRefusal>()> &fieldRefusals = {},
                   const QString &nextLeaving = {});

} // namespace platform
