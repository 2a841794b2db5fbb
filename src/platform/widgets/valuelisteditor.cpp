/*
 * Keeps an editable two-column table that its own methods leave with at least one row. Code fills
 * it with clearLines and then addLine, which reads mEmpty to choose between filling row 0 and
 * appending. Key presses become insertLine and deleteLine calls, and other keys go on to
 * QTableWidget.
 */
#include "platform/widgets/valuelisteditor.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace platform {

ValueListEditor::ValueListEditor(const QString &keyTitle, const QString &valueTitle, QWidget *parent)
    : QTableWidget(1, 2, parent)
{
    setHorizontalHeaderLabels({keyTitle, valueTitle});
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ValueListEditor::clearLines()
{
    // Going through zero rows discards the cells' items; setRowCount(1) alone would keep the texts
    // of the first line.
    setRowCount(0);
    setRowCount(1);
    mEmpty = true;
}

void ValueListEditor::addLine(const QString &key, const QString &value)
{
    const int line = mEmpty ? 0 : rowCount();
    if (!mEmpty)
        insertRow(line);
    mEmpty = false;
    setItem(line, 0, new QTableWidgetItem(key));
    setItem(line, 1, new QTableWidgetItem(value));
}

void ValueListEditor::insertLine(int line)
{
    line = std::clamp(line, 0, rowCount());
    insertRow(line);
    mEmpty = false;
    setCurrentCell(line, 0);
}

void ValueListEditor::deleteLine(int line)
{
    if (line < 0 || line >= rowCount())
        return;
    if (rowCount() == 1) {
        clearLines();
        return;
    }
    removeRow(line);
}

QString ValueListEditor::key(int line) const
{
    return textAt(line, 0);
}

QString ValueListEditor::value(int line) const
{
    return textAt(line, 1);
}

QString ValueListEditor::textAt(int line, int column) const
{
    // A cell that was never filled has no item, so item() gives null and the cell reads as empty
    // text.
    const QTableWidgetItem *cell = item(line, column);
    return cell ? cell->text() : QString();
}

bool ValueListEditor::isEmptyLine(int line) const
{
    return key(line).isEmpty() && value(line).isEmpty();
}

void ValueListEditor::keyPressEvent(QKeyEvent *event)
{
    const int line = currentRow();
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        // Without a current cell line is -1, so the new line becomes row 0.
        insertLine(line + 1);
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
        deleteLine(line);
        return;
    }
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier && line == rowCount() - 1
        && !isEmptyLine(line)) {
        insertLine(rowCount());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace platform
