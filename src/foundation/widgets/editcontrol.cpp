/*
 * Reads, writes and colors edit boxes and combo boxes through one set of functions. The combo box
 * test comes first, so that a combo box and its inner edit field count as one control with one
 * text. The color follows from the enabled state, the "Tag" property and the text, so
 * colorRequiredControl() has to run again after one of them changes.
 */
#include "foundation/widgets/editcontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace zandrel::undo {

QComboBox *comboBoxOf(QObject *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo;
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        auto *combo = qobject_cast<QComboBox *>(edit->parent());
        // Being a child of the combo box is not enough; the edit must be the very field the combo
        // box uses.
        if (combo && combo->lineEdit() == edit)
            return combo;
    }
    return nullptr;
}

std::optional<QString> editControlText(QObject *control)
{
    if (QComboBox *combo = comboBoxOf(control))
        return combo->currentText();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    return std::nullopt;
}

bool setEditControlText(QObject *control, const QString &text)
{
    if (QComboBox *combo = comboBoxOf(control)) {
        // Index first: selecting an item also rewrites the edit text.
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
        // With items "Sand" and "Clay", the text "Silt" finds index -1: an editable combo box
        // still shows "Silt", one that cannot be edited shows no item.
        if (combo->isEditable())
            combo->setEditText(text);
        return true;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
        return true;
    }
    return false;
}

bool isRequiredControl(const QWidget *control)
{
    return control && control->property("Tag").toInt() == 1;
}

void colorRequiredControl(QWidget *control)
{
    if (!control)
        return;
    // Taken from the application's palette, not the control's own, which may still hold the pink
    // or silver of an earlier call.
    QColor color = QApplication::palette(control).color(QPalette::Active, QPalette::Base);
    if (!control->isEnabled())
        color = QColor(192, 192, 192);
    else if (isRequiredControl(control))
        color = editControlText(control).value_or(QString()).isEmpty() ? QColor(255, 221, 221)
                                                                         : QColor(204, 238, 238);
    QPalette palette = control->palette();
    // Without a color group, setColor sets all groups, so the silver shows on a disabled control
    // and editControlColor() can read the Active group in either state.
    palette.setColor(QPalette::Base, color);
    // A combo box that cannot be edited paints its field with the button colour.
    if (qobject_cast<QComboBox *>(control))
        palette.setColor(QPalette::Button, color);
    control->setPalette(palette);
}

QColor editControlColor(const QWidget *control)
{
    return control ? control->palette().color(QPalette::Active, QPalette::Base) : QColor();
}

} // namespace zandrel::undo
