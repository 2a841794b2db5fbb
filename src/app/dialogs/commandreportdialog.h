#pragma once

#include "app/dialogs/commandreport.h"

#include <QDialog>

class QTreeWidget;

// The report of a command: each headline of its rows (ReportSections), under it a line per file and under that a
// line per row (element, depth, reason), then each further list under its title, and an OK button. A long row
// wraps at the dialog's width, its whole text also its tip.
class TCommandReportDialog : public QDialog
{
    Q_OBJECT

public:
    TCommandReportDialog(QWidget *owner, const TCommandReport &report);

    QTreeWidget *ReportTree;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool mColumnsFitted = false;
};

// Shows the report modally until it is closed.
void ShowCommandReportDialog(QWidget *owner, const TCommandReport &report);
