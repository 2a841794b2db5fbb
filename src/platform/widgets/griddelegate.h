#pragma once

#include "platform/widgets/gridtypes.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <optional>

namespace platform {

class DataGrid;

// Item data roles the grid keeps beside the text (Qt::BackgroundRole holds the cell colour, Qt::CheckStateRole
// the check box).
enum GridItemRole : int {
    CommentRole = Qt::UserRole + 1,
    CommentColorRole,
};

// True when a cell with an editor of kind that states no NumberField can be given text other than by typing (a
// paste): a number cell takes the characters a number is written with (digits, signs, points, an exponent, blanks;
// no sign in a positive one), a check box no text at all; every other kind takes any text. A cell that states its
// field takes any text, for its owner to read by the number rule. Typed, a number editor takes every key: its
// commit says what the cell holds.
bool editorTakesText(GridEditor kind, const QString &text);
// True for the editors that take a number: integer or decimal, signed or not.
bool isNumberKind(GridEditor kind);

// Draws the cells of a DataGrid (fixed cells as headers, colours, number formats, check boxes, comment marks and
// the cell borders) and makes, fills and reads its in-place editors. Keys typed into an editor reach the grid's
// key handlers first.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(DataGrid *grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The open editor and its kind; null and None when no editor is open.
    QWidget *openEditor() const { return mEditor; }
    GridEditor openEditorKind() const { return mEditor ? mEditorKind : GridEditor::None; }
    // True while the open editor holds a value other than the one the cell gave it, or typing its text box can
    // still take back itself, or a colour was chosen in it; false without an open editor.
    bool openEditorHoldsChange() const;
    // The cell of the open editor; invalid when no editor is open.
    QModelIndex openEditorIndex() const { return mEditor ? QModelIndex(mEditorIndex) : QModelIndex(); }
    // Drop the list of a combo editor as soon as it opens (the editor was opened with the mouse).
    void setDropDownOnOpen(bool on) { mDropDownOnOpen = on; }
    // Where the check box of a cell is drawn.
    QRect checkBoxRect(const QRect &cell, bool hasText) const;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void paintFixed(QPainter *painter, const QRect &rect, int row, int column) const;
    static std::optional<QString> editorValue(const QWidget *editor);

    DataGrid *mGrid;
    mutable QPointer<QWidget> mEditor;
    mutable GridEditor mEditorKind = GridEditor::None;
    mutable std::optional<QString> mOpenedValue; // what the open editor showed when the cell's text was put in
    mutable QPersistentModelIndex mEditorIndex;
    bool mDropDownOnOpen = false;
};

} // namespace platform
