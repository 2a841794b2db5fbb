#pragma once

#include "platform/commitgesture.h"
#include "platform/linevalues.h"
#include "platform/mergedblocks.h"
#include "platform/mouselineselection.h"
#include "platform/numberfield.h"
#include "platform/widgets/gridtypes.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QMimeData;
class QContextMenuEvent;
class QInputMethodEvent;

namespace platform {

class GridDelegate;
class GridFixedArea;
class RefusedFocusChange;
struct GridColorPicker;

// The data grid under every sheet of the program: a table whose first fixedRows() rows and fixedCols() columns
// are part of the cell coordinates (they hold the headers, stay in place while the rest scrolls and are never
// edited or selected), with per-cell colours, comments, check boxes, buttons and merged blocks, in-place editors
// chosen per cell, whole-row and whole-column selection, row and column insertion, and its own cut, copy and
// paste of tab-separated text.
//
// Every position is (row, column), as in QTableWidget. The owner answers the grid's questions about a cell
// (is it fixed, its alignment, editor, number format, colour, hint, whether a typed value is valid) through the
// handlers below; each handler receives the grid's own answer by reference and may change it. Events the owner
// reacts to are signals.
class DataGrid : public QTableWidget
{
    Q_OBJECT

public:
    using IsFixedCellHandler = std::function<void(int row, int column, bool &fixed)>;
    using AlignmentHandler = std::function<void(int row, int column, Qt::Alignment &horizontal,
                                                Qt::Alignment &vertical)>;
    using EditorTypeHandler = std::function<void(int row, int column, GridEditor &editor)>;
    // The number a cell holds (platform::NumberField): every number cell states one; nullopt for a text cell.
    using NumberFieldHandler = std::function<std::optional<NumberField>(int row, int column)>;
    // Called before an editor opens, so that the owner can fill the combo items (setComboItems).
    using EditorPropHandler = std::function<void(int row, int column)>;
    using FloatFormatHandler = std::function<void(int row, int column, bool &isFloat, QString &format)>;
    using CellColorHandler = std::function<void(int row, int column, QColor &background, QFont &font)>;
    using HintHandler = std::function<void(int row, int column, QString &hint)>;
    // value holds the edited text; the cell takes value afterwards when valid, and keeps its text when not, so a
    // refused text never stands in a cell.
    using CellValidateHandler = std::function<void(int row, int column, QString &value, bool &valid)>;
    // Every key pressed in the grid or in one of its editors, before the grid or the editor sees it; setting
    // key to 0 consumes it. Keys typed into a combo editor go to the KeyPressHandler instead.
    using KeyDownHandler = std::function<void(int &key, Qt::KeyboardModifiers modifiers)>;
    using KeyPressHandler = std::function<void(QWidget *sender, int &key, Qt::KeyboardModifiers modifiers)>;
    using ColorSelectedHandler = std::function<void(int row, int column, QColor &color)>;
    // What a whole row (or column) copied or cut carries beside its text (what it stands for); invalid for nothing.
    using CarryHandler = std::function<QVariant(int index)>;
    // The lines a paste gave what the copied lines carried.
    enum class CarriedLines { None, Rows, Columns };
    // Writes whole columns pasted with what they carried from what each carries, from column first on: where each
    // row of a column stands for a field, the copy's rows need not be this grid's (another number of rows in a
    // group), so its text cannot be laid out line for line. The handler may add rows for them, writes the columns'
    // cells and sets their column data.
    using ColumnLayoutHandler = std::function<void(int first, const std::vector<QVariant> &carried)>;
    // Asked before a paste of text that carries nothing writes anything, with the cells the text would cover from
    // its first cell (x = column, y = row; beyond the grid where it is longer); a reason set refuses it whole.
    using PasteFitHandler = std::function<void(const QRect &cells, QString &reason)>;

    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // Fixed area: the first rows and columns in cell coordinates.
    int fixedRows() const { return mFixedRows; }
    int fixedCols() const { return mFixedCols; }
    void setFixedRows(int count);
    void setFixedCols(int count);
    // True for a cell of the fixed area, or what the IsFixedCellHandler answers when there is one (it receives
    // the fixed-area answer). False outside the grid.
    bool isFixedCell(int row, int column) const;

    // Cell contents. Reading outside the grid gives the empty value; writing outside the grid does nothing.
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    // The cell's own background; invalid when it has none (the grid's default colour is shown).
    QColor cellColor(int row, int column) const;
    void setCellColor(int row, int column, const QColor &color);

    // Comments: a tooltip text with a coloured mark in the cell's top right corner.
    bool hasComment(int row, int column) const;
    QString cellComment(int row, int column) const;
    // The colour the comment was added with; invalid when the cell has no comment.
    QColor commentColor(int row, int column) const;
    void addComment(int row, int column, const QString &comment); // red mark
    void addColorComment(int row, int column, const QString &comment, const QColor &color);
    void removeComment(int row, int column);

    // Check boxes, kept apart from the cell text.
    bool hasCheckBox(int row, int column) const;
    bool isChecked(int row, int column) const; // false without a check box
    void addCheckBox(int row, int column, bool checked);
    void removeCheckBox(int row, int column);
    void setChecked(int row, int column, bool checked); // only where there is a check box
    // A check box in the column of every normal row.
    void addCheckBoxColumn(int column, bool checked);

    // Push buttons shown in a cell; a click emits buttonClick.
    void addButton(int row, int column, const QString &caption);
    void removeButton(int row, int column);
    bool hasButton(int row, int column) const;

    // Merged blocks. A merge replaces every block it overlaps; a 1 x 1 merge only splits.
    void mergeCells(int row, int column, int rowSpan, int columnSpan);
    void splitCells(int row, int column); // splits the block holding the cell, if any
    void splitAllCells();
    bool isMergedCell(int row, int column) const; // part of a block, base cell included
    bool isBaseCell(int row, int column) const;   // the top left cell of a block
    // The block holding the cell (x = column, y = row), or a null rectangle.
    QRect mergedBlock(int row, int column) const;
    const QList<QRect> &mergedBlocks() const { return mMerges.blocks(); }

    // Emptying: texts only; colours, comments, check boxes and merges stay.
    void clearNormalCells();
    void clearNormalRows(int row, int count);
    void clearCellTexts(const QRect &cells);
    // Emptying as the user's Delete and Cut do: only the cells the user can edit; the others keep their text.
    void clearEditableCells(const QRect &cells);
    // False for a fixed cell, a cell without an editor and a cell covered by its merged block's base cell: no key,
    // paste, Delete or Cut changes its text. False outside the grid.
    bool isEditableCell(int row, int column) const;

    // Rows and columns. Merged blocks, comments, check boxes and buttons move with their cells.
    void insertRows(int row, int count);
    void removeRows(int row, int count);
    void insertColumns(int column, int count);
    void removeColumns(int column, int count);
    // Appends one row as the grid's own navigation does, and emits autoAddRow for it.
    void appendRowByNavigation();
    // A value the owner keeps per column (a link to what the column shows); it moves with its column when columns
    // are inserted or removed, and inserted or added columns have none (an invalid QVariant).
    QVariant columnData(int column) const;
    void setColumnData(int column, const QVariant &data);
    // A value the owner keeps per row (what the row stands for); it moves with its row when rows are inserted,
    // removed, moved or sorted, inserted rows have none, and emptying cells leaves it. Setting either costs no
    // search, however many lines the grid has.
    QVariant rowData(int row) const;
    void setRowData(int row, const QVariant &data);

    // Selection (x = column, y = row). Never empty: without a selected range it is the current cell.
    QRect selectedCells() const;
    void setSelectedCells(const QRect &cells);
    void selectRows(int row, int count);    // normal columns of the rows; the current cell goes to the first
    void selectColumns(int column, int count); // normal rows of the columns
    // Every normal cell, as any selection the user makes: the fixed cells are captions.
    void selectAll() override;
    // While on, pressing a header and dragging selects whole rows (or whole columns); Shift extends the lines from
    // the current cell's, with a header or a normal cell. A press on a normal cell otherwise turns it off and
    // chooses that cell.
    bool mouseRowSelect() const { return mLineSelection.rows(); }
    bool mouseColumnSelect() const { return mLineSelection.columns(); }
    void setMouseRowSelect(bool on) { mLineSelection.setRows(on); }
    void setMouseColumnSelect(bool on) { mLineSelection.setColumns(on); }

    // While on, the column borders in the fixed rows can be dragged to size the columns.
    bool columnSizing() const { return mColumnSizing; }
    void setColumnSizing(bool on) { mColumnSizing = on; }

    // The first normal column scrolled into view, and scrolling to it.
    int leftCol() const;
    void setLeftCol(int column);

    // The cell under a point of this widget, fixed area included; invalid outside the cells.
    GridCell cellAt(const QPoint &position) const;
    // The mouse pointer over the grid, the fixed area included.
    Qt::CursorShape hoverCursor() const { return mHoverCursor; }
    void setHoverCursor(Qt::CursorShape shape);

    NavigationOptions navigation() const { return mNavigation; }
    void setNavigation(NavigationOptions options) { mNavigation = options; }

    // Editors.
    GridEditor editorType(int row, int column) const;
    // The number the cell holds, as its owner states it; nullopt when none is stated.
    std::optional<NumberField> numberField(int row, int column) const;
    bool isEditing() const; // any in-place editor is open
    // One of the drop-down, spin or date editors is open (not a plain text box).
    bool isInplaceEditorActive() const;
    QWidget *inplaceEditor() const;
    // The cell whose editor is open; invalid when none is. It differs from the current cell while a change of the
    // current cell commits the editor.
    GridCell editingCell() const;
    // edit(index) opens the cell's editor, as a key press or double click would.
    using QTableWidget::edit;
    // Commits the open editor's text (through the validation) and closes it. False when the validation refused the
    // text: the cell keeps what it had, and a key that commits to move on stays on it, where the user is told.
    bool hideInplaceEdit();
    // Closes the open editor without committing what it holds, as Escape does.
    void cancelInplaceEdit();
    // True while the open editor holds a change of its own: a value other than the cell's when it opened, or typing
    // that its text box can still take back. False without an open editor.
    bool editorHoldsChange() const;
    // Makes cell the current cell and selection the selected cells; while an editor is open (its commit moved
    // rows), once it has closed, so that the view never closes it a second time.
    void placeCurrentCell(const GridCell &cell, const QRect &selection);
    // Tells the grid that the owner moved rows while the open editor commits (movedTo[row] is where each row went).
    // A focus change commits the editor before the mouse press that made it arrives: that press and the gesture it
    // begins (its double-click, its drag while it stays on the row, its release, its popup menu) then land on the
    // cell that went away from under the pointer, the one the user clicked, not on what the move put there
    // (CommitGesture). Only the press that comes with the commit uses it.
    void followRowsMovedByCommit(std::vector<int> movedTo);
    QStringList comboItems() const { return mComboItems; }
    void setComboItems(const QStringList &items) { mComboItems = items; }
    // Sets the cell text to the combo item at index after asking the editor properties for the cell.
    void setComboIndex(int row, int column, int index);
    GridColorPicker &colorPicker() { return *mColorPicker; }
    const GridColorPicker &colorPicker() const { return *mColorPicker; }
    // The number format handed to the FloatFormatHandler ("0.00": two decimals; "0.00###": two, and up to three
    // more where they are not trailing zeros).
    QString floatFormat() const { return mFloatFormat; }
    void setFloatFormat(const QString &format) { mFloatFormat = format; }
    // Numbers right-aligned unless the AlignmentHandler says otherwise.
    bool autoNumAlign() const { return mAutoNumAlign; }
    void setAutoNumAlign(bool on) { mAutoNumAlign = on; }
    // The input-method state of the grid and of the editors it opens from now on.
    ImeMode imeMode() const { return mImeMode; }
    void setImeMode(ImeMode mode);

    // Cell text as shown: the number format applied where the FloatFormatHandler asks for one.
    QString displayText(int row, int column) const;
    // Alignment as drawn, after the AlignmentHandler.
    Qt::Alignment cellAlignment(int row, int column) const;

    // The cells a copy takes: the selection without the fixed rows and columns, which are captions and no value a
    // paste could place; empty when the selection holds no normal cell.
    QRect copiedCells() const;
    // The grid's own clipboard: the copied cells as tab-separated text; a copy of none leaves the clipboard alone.
    QString selectionText() const;
    void copySelectionToClipboard();
    // Copies the selection, then empties the cells of it the user can edit (isEditableCell); whole columns of this
    // grid's copy that a ColumnLayoutHandler lays out at the paste are emptied entirely.
    void cutSelectionToClipboard();
    // Pastes tab-separated clipboard text with its first cell at the selection's top left, skipping the cells the
    // user cannot edit; emits clipboardPasteDone with the rectangle written. Each field goes through the checks a
    // typed text goes through (the editor's characters, a list editor's items, the CellValidateHandler; a cell
    // that states its NumberField is given its text as pasted, full-width digits and all, for its owner to read by
    // the number rule), and a
    // field that is a caption of the grid (the text of a fixed cell) is refused; a refused field leaves its cell as
    // it was. Lines beyond the last row append rows when the grid appends rows by
    // navigation (autoAddRow for each), else they are left out; fields beyond the last column are left out, as are
    // whole columns carried beyond it (lastPasteLeftOutMessage tells both). A text the PasteFitHandler refuses
    // changes nothing (lastPasteRefusal tells why). False when the clipboard holds no text.
    bool pasteSelectionFromClipboard();
    bool pasteText(const QString &text);
    // True while a paste writes its cells (and sends them through the validation): the owner may treat them as one
    // change instead of an edit each.
    bool isPasting() const { return mPasting; }
    // What the last paste could not take: the fields refused and the lines left out below the last row.
    int lastPasteRefusedCells() const { return mPasteRefusedCells; }
    // While a paste sends its fields through the validation, the owner tells why it refused one (the field's
    // message, as a typed text is told); the paste keeps each message once, in order, for its report.
    void tellPasteRefusal(const QString &message);
    const QStringList &lastPasteRefusals() const { return mPasteRefusals; }
    int lastPasteLeftOutLines() const { return mPasteLeftOutLines; }
    // The fields of a line beyond the last column, in the widest line (whole columns carried: the columns).
    int lastPasteLeftOutColumns() const { return mPasteLeftOutColumns; }
    // What the last paste left out beyond the last row and the last column, in one sentence for its report
    // ("最終行を超えた2行と最終列を超えた1列は貼り付けられませんでした"); empty when nothing was left out. Every owner
    // that reports a paste tells this.
    QString lastPasteLeftOutMessage() const;
    // Whole rows put on the clipboard by a grid with a row CarryHandler carry, beside their text, what the handler
    // gives for each and their check boxes; whole columns alike with a column CarryHandler (rows go first where a
    // copy is both). Pasted as whole rows (from the first normal column on, line for line, as wide as the copy's
    // rows) into this grid while the clipboard still holds exactly what it put there, each pasted row takes the
    // carried value as its row data and the source row's check boxes; columns alike (from the first normal row on,
    // as high as the copy's columns). Any other paste writes texts alone and leaves the rows' and columns' data.
    // markClipboardLines marks data, which holds the text of cells and is about to go on the clipboard, as this
    // grid's copy; a copy of anything but whole rows or columns carries nothing.
    void markClipboardLines(QMimeData &data, const QRect &cells);
    // The lines the last paste gave what the copied lines carried.
    CarriedLines lastPasteCarried() const { return mPasteCarried; }
    // Why the last paste was refused whole (the PasteFitHandler's reason); empty when it was not.
    QString lastPasteRefusal() const { return mPasteRefusal; }

    // Bulk updates: between beginUpdate and the matching endUpdate the grid emits no signals and does not
    // repaint; the last endUpdate repaints once.
    void beginUpdate();
    void endUpdate();
    class UpdateGuard
    {
    public:
        explicit UpdateGuard(DataGrid &grid) : mGrid(grid) { mGrid.beginUpdate(); }
        ~UpdateGuard() { mGrid.endUpdate(); }
        UpdateGuard(const UpdateGuard &) = delete;
        UpdateGuard &operator=(const UpdateGuard &) = delete;

    private:
        DataGrid &mGrid;
    };

    // A value the owner attaches to the grid (the undo set of the grid, for instance); 0 when none.
    quintptr tag() const { return mTag; }
    void setTag(quintptr tag) { mTag = tag; }

    void setIsFixedCellHandler(IsFixedCellHandler handler) { mIsFixedCell = std::move(handler); }
    void setAlignmentHandler(AlignmentHandler handler) { mAlignment = std::move(handler); }
    void setEditorTypeHandler(EditorTypeHandler handler) { mEditorType = std::move(handler); }
    void setNumberFieldHandler(NumberFieldHandler handler) { mNumberField = std::move(handler); }
    void setEditorPropHandler(EditorPropHandler handler) { mEditorProp = std::move(handler); }
    void setFloatFormatHandler(FloatFormatHandler handler) { mFloatFormatHandler = std::move(handler); }
    void setCellColorHandler(CellColorHandler handler) { mCellColor = std::move(handler); }
    void setHintHandler(HintHandler handler) { mHint = std::move(handler); }
    void setCellValidateHandler(CellValidateHandler handler) { mCellValidate = std::move(handler); }
    void setKeyDownHandler(KeyDownHandler handler) { mKeyDown = std::move(handler); }
    void setKeyPressHandler(KeyPressHandler handler) { mKeyPress = std::move(handler); }
    void setColorSelectedHandler(ColorSelectedHandler handler) { mColorSelected = std::move(handler); }
    void setRowCarryHandler(CarryHandler handler) { mRowCarry = std::move(handler); }
    void setColumnCarryHandler(CarryHandler handler) { mColumnCarry = std::move(handler); }
    // With one, whole columns carried by this grid's copy are pasted by it (from the first normal row, as many as
    // the copy's, whatever their length), never line for line.
    void setColumnLayoutHandler(ColumnLayoutHandler handler) { mColumnLayout = std::move(handler); }
    void setPasteFitHandler(PasteFitHandler handler) { mPasteFit = std::move(handler); }

    // The grid a widget belongs to: the widget itself, or the grid whose editor (or part of one) it is; null
    // for any other widget.
    static DataGrid *owningGrid(QWidget *widget);

signals:
    void selectCell(int row, int column); // the current cell changed
    void gridEnter();                     // the focus came into the grid or one of its editors
    void gridExit();                      // the focus left them
    void clickCell(int row, int column);
    void dblClickCell(int row, int column);
    // Before the whole-line selection sees the press: turning it on here makes a press on a header begin it.
    void gridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void gridMouseMove(Qt::KeyboardModifiers modifiers, const QPoint &position);
    void gridMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void autoAddRow(int row);
    void clipboardPasteDone(const QRect &pasted);
    void checkBoxChange(int row, int column, bool checked);
    void comboChange(int row, int column, int index, const QString &text);
    void buttonClick(int row, int column);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // Typed text never searches a column: a key acts on the current cell.
    void keyboardSearch(const QString &search) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;

private:
    friend class GridDelegate;
    friend class GridFixedArea;

    // A whole row or column put on the clipboard: what it carries and the state of each normal cell's check box
    // along it (none without one).
    struct CopiedLine {
        QVariant carry;
        std::vector<std::optional<bool>> boxes;
    };
    // The whole rows or columns this grid last put on the clipboard, how many normal cells each spans, the text
    // they went with and the mark that tells this copy from any other.
    struct CopiedLines {
        QByteArray mark;
        QString text;
        CarriedLines kind = CarriedLines::None;
        int length = 0;
        std::vector<CopiedLine> lines;
    };
    // The copied lines when the clipboard, holding text, still holds what this grid put there; else null.
    const CopiedLines *copiedLinesOnClipboard(const QString &text) const;
    bool pasteText(const QString &text, const CopiedLines *copied);
    // The texts of the fixed cells, trimmed: the captions no paste writes into a normal cell.
    QSet<QString> captionTexts() const;
    // The cell at position along the copied line index of the kind.
    GridCell lineCell(CarriedLines kind, int index, int position) const;
    void putCopiedLine(CarriedLines kind, int index, const CopiedLine &copied);
    // Whole columns of this grid's copy pasted from column left on by the ColumnLayoutHandler.
    void pasteColumnsLaidOut(int left, const CopiedLines &copied);

    bool inGrid(int row, int column) const;
    QTableWidgetItem *itemForWrite(int row, int column);
    void setItemData(int row, int column, int role, const QVariant &value);
    QVariant itemData(int row, int column, int role) const;
    void applySpans();
    // Keeps the rows' and columns' values (rowData, columnData) in step with the model's lines.
    void followLineValues();
    void shiftMerges(Qt::Orientation orientation, int first, int count, bool inserted);
    // Key routing shared by the grid and its editors; true when the key was consumed.
    bool dispatchKeyDown(QKeyEvent *event);
    bool dispatchKeyPress(QWidget *sender, QKeyEvent *event);
    void validateEdit(int row, int column, QString &value);
    // A key or an input method's text that comes while a click on the current cell waits to open its editor (the
    // view waits out the double-click time) opens it now, so that the key goes into the cell clicked.
    void settleClickEdit();
    void pickColor(int row, int column, QColor color);
    void toggleCheckBox(int row, int column);
    void onFocusChanged(QWidget *old, QWidget *now);
    // Mouse handling shared by the scrolling cells and the fixed area; position in this widget's coordinates.
    // Starts the gesture of a press at position (this widget's coordinates) from what a commit before it left
    // (followRowsMovedByCommit, a refused text), or keeps the one a double-click's second press belongs to.
    void takeGesture(const QPoint &position, std::uint64_t time);
    // The gesture's events are not taken: the commit before its press was refused.
    bool gestureRefused() const { return mGesture && mGesture->isRefused(); }
    // The position (this widget's coordinates) the current gesture means by one of its events at position.
    QPoint meantPosition(const QPoint &position) const;
    // The event of the viewport at the position the gesture means.
    QMouseEvent meantMouseEvent(const QMouseEvent &event) const;
    // A right click's popup event at position (this widget's coordinates) goes where its press went: sent anew to
    // this widget at that point, or not at all after a refused commit. False when it goes on as it is.
    bool redirectContextMenu(QContextMenuEvent *event, const QPoint &position);
    // A commit refused or moving rows arrives before the press that made it, if a press did: what it left is for
    // that press only.
    void forgetCommitLater();
    void handleMousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void handleMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void handleMouseRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &position);
    void extendLineSelection(const GridCell &cell);
    void applyImeMode(QWidget *widget) const;
    QString toolTipFor(int row, int column) const;
    // Keeps the first scrolled row (column) flush with the frozen rows (columns) after any scroll.
    void snapScroll(Qt::Orientation orientation, int value);
    QRect normalArea() const; // every normal cell (x = column, y = row); empty when there is none
    GridShape gridShape() const;

    int mFixedRows = 1;
    int mFixedCols = 1;
    MergedBlocks mMerges;
    bool mColumnSizing = false;
    MouseLineSelection mLineSelection;
    Qt::CursorShape mHoverCursor = Qt::ArrowCursor;
    NavigationOptions mNavigation;
    QStringList mComboItems;
    std::unique_ptr<GridColorPicker> mColorPicker;
    QString mFloatFormat = QStringLiteral("0.00");
    bool mAutoNumAlign = false;
    ImeMode mImeMode = ImeMode::DontCare;
    int mUpdateDepth = 0;
    int mScrollValue[2] = {0, 0}; // last horizontal and vertical scroll positions, for the snapping direction
    bool mSnapping = false;
    bool mSignalsWereBlocked = false;
    bool mHasFocus = false;
    quintptr mTag = 0;
    bool mPasting = false;
    std::optional<std::pair<GridCell, QRect>> mPlacedAfterEdit; // placeCurrentCell while an editor was open
    std::optional<std::vector<int>> mRowsMovedByCommit; // followRowsMovedByCommit until the press it awaits
    std::optional<QPoint> mScrollAtCommit; // the scroll bars' values when followRowsMovedByCommit was told
    bool mCommitRefused = false; // the validation refused the text of the last commit, until the press it awaits
    std::optional<CommitGesture> mGesture; // the gesture of the last press, when a commit came with it
    bool mDoubleClicking = false; // the view's own press for a double-click off the cell pressed is on its way
    bool mClickEditPending = false; // a click on the current cell waits out the double-click time to open its editor
    // The focus left for another widget of the window with a text the validation refused: it comes back to the cell.
    QPointer<RefusedFocusChange> mRefusedFocusChange;
    int mPasteRefusedCells = 0;
    QStringList mPasteRefusals;
    int mPasteLeftOutLines = 0;
    int mPasteLeftOutColumns = 0;
    CarriedLines mPasteCarried = CarriedLines::None;
    QString mPasteRefusal;
    std::optional<CopiedLines> mCopiedLines;
    LineValues mRowValues;    // rowData
    LineValues mColumnValues; // columnData
    GridDelegate *mDelegate = nullptr;           // owned by this widget as its child
    std::unique_ptr<GridFixedArea> mFixedArea;

    IsFixedCellHandler mIsFixedCell;
    AlignmentHandler mAlignment;
    EditorTypeHandler mEditorType;
    NumberFieldHandler mNumberField;
    EditorPropHandler mEditorProp;
    FloatFormatHandler mFloatFormatHandler;
    CellColorHandler mCellColor;
    HintHandler mHint;
    CellValidateHandler mCellValidate;
    KeyDownHandler mKeyDown;
    KeyPressHandler mKeyPress;
    ColorSelectedHandler mColorSelected;
    CarryHandler mRowCarry;
    CarryHandler mColumnCarry;
    ColumnLayoutHandler mColumnLayout;
    PasteFitHandler mPasteFit;
};

} // namespace platform
