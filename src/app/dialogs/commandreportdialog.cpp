#include "app/dialogs/commandreportdialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString reportTitle(TCommandReport::Kind kind)
{
    switch (kind) {
    case TCommandReport::Import:
        return QStringLiteral("インポートの結果");
    case TCommandReport::Export:
        return QStringLiteral("エクスポートの結果");
    case TCommandReport::Open:
        return QStringLiteral("読み込みの結果");
    case TCommandReport::Save:
        return QStringLiteral("保存の結果");
    }
    return {};
}

// A row's text wraps at its cell's width, so that a long reason or line reads whole in the dialog's width: the
// row is as tall as its wrapped text. The tree draws a cell at its column's width less the branches in front of
// it, a line spanning the row at the width of all columns.
class TWrappedRowDelegate : public QStyledItemDelegate
{
public:
    explicit TWrappedRowDelegate(QTreeView *tree)
        : QStyledItemDelegate(tree)
        , mTree(tree)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem wrapped(option);
        // The style wraps only within a valid rectangle: the view asks with an empty one.
        if (mWrapping)
            wrapped.rect.setSize({std::max(1, cellWidth(index)), std::max(1, option.rect.height())});
        else
            wrapped.features.setFlag(QStyleOptionViewItem::WrapText, false);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

    // Off while the columns are fitted to their texts' widths in one line.
    void setWrapping(bool wrapping) { mWrapping = wrapping; }

private:
    int cellWidth(const QModelIndex &index) const
    {
        if (index.column() != 0)
            return mTree->columnWidth(index.column());
        int level = mTree->rootIsDecorated() ? 1 : 0;
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ++level;
        const int indent = level * mTree->indentation();
        const int width = mTree->isFirstColumnSpanned(index.row(), index.parent()) ? mTree->header()->length()
                                                                                    : mTree->columnWidth(0);
        return width - indent;
    }

    QTreeView *mTree;
    bool mWrapping = true;
};

// The tree keeps each row's height once measured: a change of the rows' widths measures them all again (the
// view's data change from its first row to its last does).
void measureRowsAgain(QTreeWidget &tree)
{
    if (tree.topLevelItemCount() == 0)
        return;
    QTreeWidgetItem *last = tree.topLevelItem(tree.topLevelItemCount() - 1);
    while (last->childCount() > 0)
        last = last->child(last->childCount() - 1);
    tree.dataChanged(tree.indexFromItem(tree.topLevelItem(0)), tree.indexFromItem(last, tree.columnCount() - 1));
}

// The element and depth columns take what their texts need, the element at most a third of the view; the reason
// column the rest.
void fitColumns(QTreeWidget &tree, TWrappedRowDelegate &delegate)
{
    delegate.setWrapping(false);
    tree.resizeColumnToContents(0);
    tree.resizeColumnToContents(1);
    delegate.setWrapping(true);
    tree.setColumnWidth(0, std::min(tree.columnWidth(0), tree.viewport()->width() / 3));
    measureRowsAgain(tree);
}

} // namespace

TCommandReportDialog::TCommandReportDialog(QWidget *owner, const TCommandReport &report)
    : QDialog(owner)
    , ReportTree(new QTreeWidget(this))
{
    setWindowTitle(reportTitle(report.kind));
    ReportTree->setObjectName(QStringLiteral("ReportTree"));
    ReportTree->setHeaderLabels({QStringLiteral("ファイル / 要素"), QStringLiteral("深度"), QStringLiteral("内容")});
    ReportTree->setRootIsDecorated(true);
    ReportTree->setSelectionMode(QAbstractItemView::NoSelection);
    ReportTree->setWordWrap(true);
    ReportTree->setItemDelegate(new TWrappedRowDelegate(ReportTree));
    // Each headline says what the rows under it are; a row is shown only under the headline of its kind.
    for (const TReportSection &section : ReportSections(report)) {
        auto *headlineItem = new QTreeWidgetItem(ReportTree, {section.headline});
        headlineItem->setFirstColumnSpanned(true);
        for (const TFileReport &file : section.files) {
            auto *fileItem = new QTreeWidgetItem(headlineItem, {QFileInfo(file.path).fileName()});
            fileItem->setToolTip(0, file.path);
            fileItem->setFirstColumnSpanned(true);
            for (const TReportRow &row : file.rows) {
                auto *rowItem = new QTreeWidgetItem(fileItem, {row.element, row.depth, row.reason});
                // A word longer than its cell (a path, a long number) cannot wrap: the tip shows it whole.
                for (int column = 0; column < 3; ++column)
                    rowItem->setToolTip(column, rowItem->text(column));
            }
        }
    }
    for (const TReportList &list : report.lists) {
        auto *titleItem = new QTreeWidgetItem(ReportTree, {list.title});
        titleItem->setFirstColumnSpanned(true);
        for (const QString &line : list.lines) {
            auto *lineItem = new QTreeWidgetItem(titleItem, {line});
            lineItem->setFirstColumnSpanned(true);
            lineItem->setToolTip(0, line);
        }
    }
    ReportTree->expandAll();
    ReportTree->header()->setStretchLastSection(true);
    // A wrapped row's height follows its column's width: the rows are measured again when a column changes.
    connect(ReportTree->header(), &QHeaderView::sectionResized, ReportTree, [this] { measureRowsAgain(*ReportTree); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ReportTree);
    layout->addWidget(buttons);
    resize(640, 400);
}

void TCommandReportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The columns are fitted to the view once it has its size.
    if (!mColumnsFitted) {
        mColumnsFitted = true;
        fitColumns(*ReportTree, *static_cast<TWrappedRowDelegate *>(ReportTree->itemDelegate()));
    }
}

void ShowCommandReportDialog(QWidget *owner, const TCommandReport &report)
{
    TCommandReportDialog dialog(owner, report);
    dialog.exec();
}
