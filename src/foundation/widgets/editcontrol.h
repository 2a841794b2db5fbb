#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QComboBox;
class QObject;
class QWidget;

// The text of the edit controls that share one undo history: edit boxes (QLineEdit) and combo boxes (QComboBox).
namespace zandrel::undo {

// The combo box that control is, or whose own edit field it is; null otherwise.
QComboBox *comboBoxOf(QObject *control);

// The text of an edit box or combo box; nothing for any other object.
std::optional<QString> editControlText(QObject *control);
// Gives an edit box or combo box the text; a combo box that cannot be edited selects the item with that text, or
// none. False for any other object.
bool setEditControlText(QObject *control, const QString &text);

// A required field is marked by the dynamic property "Tag" holding 1.
bool isRequiredControl(const QWidget *control);
// Paints the control by the required-field rule: silver when disabled, pink when required and empty, light
// blue-green when required and filled, the window colour otherwise.
void colorRequiredControl(QWidget *control);
// The background colour that colorRequiredControl() sets.
QColor editControlColor(const QWidget *control);

} // namespace zandrel::undo
