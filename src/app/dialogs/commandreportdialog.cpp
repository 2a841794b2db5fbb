#include "app/dialogs/commandreportdialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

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
    // Each headline says what the rows under it are; a row is shown only under the headline of its kind.
    for (const TReportSection &section : ReportSections(report)) {
        auto *headlineItem = new QTreeWidgetItem(ReportTree, {section.headline});
        headlineItem->setFirstColumnSpanned(true);
        for (const TFileReport &file : section.files) {
            auto *fileItem = new QTreeWidgetItem(headlineItem, {QFileInfo(file.path).fileName()});
            fileItem->setToolTip(0, file.path);
            fileItem->setFirstColumnSpanned(true);
            for (const TReportRow &row : file.rows)
                new QTreeWidgetItem(fileItem, {row.element, row.depth, row.reason});
        }
    }
    for (const TReportList &list : report.lists) {
        auto *titleItem = new QTreeWidgetItem(ReportTree, {list.title});
        titleItem->setFirstColumnSpanned(true);
        for (const QString &line : list.lines)
            new QTreeWidgetItem(titleItem, {line});
    }
    ReportTree->expandAll();
    ReportTree->header()->setStretchLastSection(true);
    ReportTree->resizeColumnToContents(0);
    ReportTree->resizeColumnToContents(1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ReportTree);
    layout->addWidget(buttons);
    resize(640, 400);
}

void ShowCommandReportDialog(QWidget *owner, const TCommandReport &report)
{
    TCommandReportDialog dialog(owner, report);
    dialog.exec();
}
