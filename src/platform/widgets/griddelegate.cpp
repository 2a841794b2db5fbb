#include "platform/widgets/griddelegate.h"

#include "platform/text.h"
#include "platform/widgets/datagrid.h"
#include "platform/widgets/gridcolorpicker.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>

namespace platform {

namespace {

const QColor kGridLine(0xd0, 0xd7, 0xe5);
const QColor kFixedLine(0x9e, 0xa6, 0xb4);
const QColor kFixedFill(0xf0, 0xf1, 0xf4);
const QColor kFixedFillSelected(0xd6, 0xe2, 0xf2);
const QColor kSelectionFill(0xcc, 0xe0, 0xf8);
const QColor kCurrentFrame(0x1f, 0x4e, 0x9c);
const QColor kDefaultComment(0xe0, 0x20, 0x20);
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// The characters a number is written with: signs, a point (also the locale's), an exponent. A paste of other text
// is no number and is kept out by the grid; whether a number fits the cell is for the cell validation to say.
QString numberCharacters()
{
    QString characters = QStringLiteral("+-.eE");
    if (localeDecimalSeparator() != QLatin1Char('.'))
        characters += localeDecimalSeparator();
    return characters;
}

bool isPositiveKind(GridEditor kind)
{
    return kind == GridEditor::PositiveNumeric || kind == GridEditor::PositiveFloat;
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

} // namespace

bool isNumberKind(GridEditor kind)
{
    return kind == GridEditor::Numeric || kind == GridEditor::PositiveNumeric || kind == GridEditor::Float
           || kind == GridEditor::PositiveFloat;
}

bool editorTakesText(GridEditor kind, const QString &text)
{
    // A box holds its tick, never a text: its owner reads the row's text cells and would take the row for data.
    if (kind == GridEditor::CheckBox)
        return text.isEmpty();
    if (!isNumberKind(kind))
        return true;
    const QString allowed = numberCharacters();
    for (const QChar c : text) {
        if ((!c.isDigit() && !c.isSpace() && !allowed.contains(c)) || (isSign(c) && isPositiveKind(kind)))
            return false;
    }
    return true;
}

namespace {

bool isComboKind(GridEditor kind)
{
    return kind == GridEditor::ComboList || kind == GridEditor::ComboEdit;
}

// The colour cell editor: shows the cell's colour and opens the palette at once.
class ColorCellEditor : public QWidget
{
public:
    explicit ColorCellEditor(QWidget *parent) : QWidget(parent) { setAutoFillBackground(true); }
    // The palette is a child, destroyed after this editor's own part is gone: it must not reach back then.
    ~ColorCellEditor() override
    {
        for (QObject *child : children())
            disconnect(child, nullptr, this, nullptr);
    }

    QColor color;
    bool chosen = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect().adjusted(2, 2, -2, -2), color.isValid() ? color : palette().color(QPalette::Base));
        painter.setPen(QColor(96, 96, 96));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
};

} // namespace

GridDelegate::GridDelegate(DataGrid *grid) : QStyledItemDelegate(grid), mGrid(grid) {}

QRect GridDelegate::checkBoxRect(const QRect &cell, bool hasText) const
{
    const QStyle *style = mGrid->style();
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, mGrid);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, mGrid);
    const int y = cell.top() + (cell.height() - h) / 2;
    if (hasText)
        return {cell.left() + 3, y, w, h};
    return {cell.left() + (cell.width() - w) / 2, y, w, h};
}

void GridDelegate::paintFixed(QPainter *painter, const QRect &rect, int row, int column) const
{
    // The header of a row or column that holds the selection is tinted, so the eye finds it in the margins; a
    // selection of whole columns leaves the row headers alone (and whole rows the column headers), or every
    // header would be tinted.
    const QRect selection = mGrid->selectedCells();
    const QRect normal = mGrid->normalArea();
    const bool wholeColumns = selection.top() <= normal.top() && selection.bottom() >= normal.bottom();
    const bool wholeRows = selection.left() <= normal.left() && selection.right() >= normal.right();
    const bool lit = (column < mGrid->fixedCols() && row >= mGrid->fixedRows() && !wholeColumns
                      && row >= selection.top() && row <= selection.bottom())
                     || (row < mGrid->fixedRows() && column >= mGrid->fixedCols() && !wholeRows
                         && column >= selection.left() && column <= selection.right());
    const QColor own = mGrid->cellColor(row, column);
    QColor fill = lit ? kFixedFillSelected : own.isValid() ? own : kFixedFill;
    QFont font = mGrid->font();
    if (mGrid->mCellColor)
        mGrid->mCellColor(row, column, fill, font);
    painter->fillRect(rect, fill);
    painter->setPen(kFixedLine);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(QColor(0xff, 0xff, 0xff));
    painter->drawLine(rect.topLeft(), rect.topRight() - QPoint(1, 0));
    painter->drawLine(rect.topLeft(), rect.bottomLeft() - QPoint(0, 1));
    painter->setFont(font);
    painter->setPen(mGrid->palette().color(QPalette::WindowText));
    painter->drawText(rect.adjusted(3, 1, -4, -1), static_cast<int>(mGrid->cellAlignment(row, column)),
                      mGrid->displayText(row, column));
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row();
    const int column = index.column();
    const QRect rect = option.rect;
    painter->save();
    painter->setClipRect(rect);
    if (mGrid->isFixedCell(row, column)) {
        paintFixed(painter, rect, row, column);
        painter->restore();
        return;
    }
    QColor background = mGrid->cellColor(row, column);
    if (!background.isValid())
        background = mGrid->palette().color(QPalette::Base);
    QFont font = option.font;
    if (mGrid->mCellColor)
        mGrid->mCellColor(row, column, background, font);
    const bool current = mGrid->currentIndex() == index;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->fillRect(rect, background);
    if (selected && !(current && mGrid->selectedCells().width() * mGrid->selectedCells().height() == 1)) {
        QColor tint = kSelectionFill;
        tint.setAlpha(170);
        painter->fillRect(rect, tint);
    }

    QRect textRect = rect.adjusted(3, 1, -4, -1);
    const QString text = mGrid->displayText(row, column);
    if (mGrid->hasCheckBox(row, column)) {
        QStyleOptionButton box;
        box.rect = checkBoxRect(rect, !text.isEmpty());
        box.state = QStyle::State_Enabled | (mGrid->isChecked(row, column) ? QStyle::State_On : QStyle::State_Off);
        mGrid->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, mGrid);
        textRect.setLeft(box.rect.right() + 4);
    }
    painter->setFont(font);
    painter->setPen(mGrid->palette().color(QPalette::Text));
    painter->drawText(textRect, static_cast<int>(mGrid->cellAlignment(row, column)), text);

    if (mGrid->hasComment(row, column)) {
        QColor mark = mGrid->commentColor(row, column);
        QPainterPath triangle;
        const QPoint corner = rect.topRight();
        triangle.moveTo(corner.x() - 6, corner.y());
        triangle.lineTo(corner.x() + 1, corner.y());
        triangle.lineTo(corner.x() + 1, corner.y() + 7);
        triangle.closeSubpath();
        painter->fillPath(triangle, mark.isValid() ? mark : kDefaultComment);
    }
    const GridEditor kind = mGrid->editorType(row, column);
    if (current && isComboKind(kind) && !mGrid->isEditing()) {
        // A small arrow tells that the cell opens a list.
        const int s = 4;
        const QPoint c(rect.right() - 8, rect.center().y());
        QPainterPath arrow;
        arrow.moveTo(c.x() - s, c.y() - s / 2);
        arrow.lineTo(c.x() + s, c.y() - s / 2);
        arrow.lineTo(c.x(), c.y() + s / 2 + 1);
        arrow.closeSubpath();
        painter->fillPath(arrow, QColor(80, 80, 80));
    }

    painter->setPen(kGridLine);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (current) {
        painter->setPen(QPen(kCurrentFrame, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    const int row = index.row();
    const int column = index.column();
    if (mGrid->mEditorProp)
        mGrid->mEditorProp(row, column);
    const GridEditor kind = mGrid->editorType(row, column);
    QWidget *editor = nullptr;
    switch (kind) {
    case GridEditor::Normal:
    case GridEditor::Numeric:
    case GridEditor::PositiveNumeric:
    case GridEditor::Float:
    case GridEditor::PositiveFloat: {
        auto *line = new QLineEdit(parent);
        line->setFrame(false);
        // A number editor takes every key: a point, a minus or a letter swallowed as it is typed would turn 150.5
        // into 1505, -1.5 into 1.5 and 1.2e-3 into 1.2e3 without a word. What the cell cannot hold is refused at the
        // commit, with the cell's message.
        if (isNumberKind(kind))
            line->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        editor = line;
        break;
    }
    case GridEditor::ComboList:
    case GridEditor::ComboEdit: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(kind == GridEditor::ComboEdit);
        combo->addItems(mGrid->comboItems());
        if (combo->isEditable()) {
            // What is typed stays as typed until the commit, which says whether the cell takes it: no entry
            // completes it, none is added to the list.
            combo->setCompleter(nullptr);
            combo->setInsertPolicy(QComboBox::NoInsert);
        }
        DataGrid *grid = mGrid;
        connect(combo, &QComboBox::activated, grid, [grid, combo, row, column](int item) {
            emit grid->comboChange(row, column, item, combo->itemText(item));
        });
        if (mDropDownOnOpen)
            QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
        editor = combo;
        break;
    }
    case GridEditor::Date: {
        auto *date = new QDateEdit(parent);
        date->setDisplayFormat(kDateFormat);
        date->setCalendarPopup(true);
        editor = date;
        break;
    }
    case GridEditor::Time: {
        auto *time = new QTimeEdit(parent);
        time->setDisplayFormat(kTimeFormat);
        editor = time;
        break;
    }
    case GridEditor::Spin: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(-999999999, 999999999);
        spin->setFrame(false);
        editor = spin;
        break;
    }
    case GridEditor::ColorPicker: {
        auto *cell = new ColorCellEditor(parent);
        auto *self = const_cast<GridDelegate *>(this);
        QTimer::singleShot(0, cell, [self, cell, grid = mGrid] {
            auto *popup = new ColorPalettePopup(grid->colorPicker(), cell->color, cell);
            popup->setAttribute(Qt::WA_DeleteOnClose);
            connect(popup, &ColorPalettePopup::colorChosen, cell, [self, cell](const QColor &color) {
                cell->color = color;
                cell->chosen = true;
                emit self->commitData(cell);
                emit self->closeEditor(cell);
            });
            connect(popup, &QObject::destroyed, cell, [self, cell] {
                if (!cell->chosen)
                    emit self->closeEditor(cell, QAbstractItemDelegate::RevertModelCache);
            });
            popup->move(cell->mapToGlobal(QPoint(0, cell->height())));
            popup->show();
            popup->setFocus();
        });
        editor = cell;
        break;
    }
    case GridEditor::None:
    case GridEditor::Button:
    case GridEditor::CheckBox: return nullptr;
    }
    mGrid->applyImeMode(editor);
    QWidget *target = editor;
    while (target->focusProxy())
        target = target->focusProxy();
    if (target != editor)
        target->installEventFilter(const_cast<GridDelegate *>(this));
    mEditor = editor;
    mEditorKind = kind;
    mEditorIndex = index;
    return editor;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = mGrid->cellText(index.row(), index.column());
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
            // A key that opens the editor replaces the text, as in a text box (the list holds the focus, not its
            // text box, so the view selects nothing itself).
            combo->lineEdit()->selectAll();
        } else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto *date = qobject_cast<QDateEdit *>(editor)) {
        QDate value = QDate::fromString(trimmed(text), kDateFormat);
        if (!value.isValid())
            value = QDate::fromString(trimmed(text), Qt::ISODate);
        date->setDate(value.isValid() ? value : QDate::currentDate());
    } else if (auto *time = qobject_cast<QTimeEdit *>(editor)) {
        const QTime value = QTime::fromString(trimmed(text), kTimeFormat);
        time->setTime(value.isValid() ? value : QTime(0, 0));
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->setValue(trimmed(text).toInt());
    } else if (auto *cell = dynamic_cast<ColorCellEditor *>(editor)) {
        cell->color = mGrid->cellColor(index.row(), index.column());
    }
    mOpenedValue = editorValue(editor);
}

// The text an editor would commit; none for the colour editor and for widgets that are no editor of ours.
std::optional<QString> GridDelegate::editorValue(const QWidget *editor)
{
    if (auto *line = qobject_cast<const QLineEdit *>(editor))
        return line->text();
    if (auto *combo = qobject_cast<const QComboBox *>(editor))
        return combo->currentText();
    if (auto *date = qobject_cast<const QDateEdit *>(editor))
        return date->date().toString(kDateFormat);
    if (auto *time = qobject_cast<const QTimeEdit *>(editor))
        return time->time().toString(kTimeFormat);
    if (auto *spin = qobject_cast<const QSpinBox *>(editor))
        return QString::number(spin->value());
    return std::nullopt;
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    const int row = index.row();
    const int column = index.column();
    if (auto *cell = dynamic_cast<ColorCellEditor *>(editor)) {
        if (cell->chosen)
            mGrid->pickColor(row, column, cell->color);
        return;
    }
    std::optional<QString> value = editorValue(editor);
    if (value)
        mGrid->validateEdit(row, column, *value);
}

// A text box keeps its own history of what was typed into it: while it can take something back, Ctrl+Z is its own.
bool GridDelegate::openEditorHoldsChange() const
{
    if (!mEditor)
        return false;
    if (auto *cell = dynamic_cast<const ColorCellEditor *>(mEditor.data()))
        return cell->chosen;
    const auto *line = qobject_cast<const QLineEdit *>(mEditor.data());
    if (auto *combo = qobject_cast<const QComboBox *>(mEditor.data()))
        line = combo->lineEdit();
    if (line && line->isUndoAvailable())
        return true;
    return editorValue(mEditor) != mOpenedValue;
}

void GridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &) const
{
    editor->setGeometry(option.rect.adjusted(1, 1, -1, -1));
}

bool GridDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    const int row = index.row();
    const int column = index.column();
    if (!mGrid->hasCheckBox(row, column) || mGrid->isFixedCell(row, column))
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QRect box = checkBoxRect(option.rect, !mGrid->displayText(row, column).isEmpty());
    if (mouse->button() != Qt::LeftButton || !box.adjusted(-2, -2, 2, 2).contains(mouse->position().toPoint()))
        return false;
    if (type == QEvent::MouseButtonRelease)
        mGrid->toggleCheckBox(row, column);
    return true;
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && mEditor) {
        QWidget *target = mEditor;
        while (target->focusProxy())
            target = target->focusProxy();
        if (object == target) {
            // A list typed into is left by the keys of a text box: the grid's moves commit it once, at the key.
            auto *key = static_cast<QKeyEvent *>(event);
            const bool consumed = mEditorKind == GridEditor::ComboList ? mGrid->dispatchKeyPress(mEditor, key)
                                                                       : mGrid->dispatchKeyDown(key);
            if (consumed)
                return true;
        }
    }
    // The inner widget of a composite editor is filtered only for its keys.
    if (mEditor && object != mEditor && object->isWidgetType()
        && mEditor->isAncestorOf(static_cast<QWidget *>(object)))
        return false;
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace platform
