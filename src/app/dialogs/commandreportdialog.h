#pragma once

#include "app/dialogs/commandreport.h"

#include <QDialog>

class QTreeWidget;

// The report of a command: each headline of its rows (ReportSections), under it a line per file and under that a
// line per row (element, depth, reason), then each further list under its title, and an OK button.
class TCommandReportDialog : public QDialog
{
    Q_OBJECT

public:
    TCommandReportDialog(QWidget *owner, const TCommandReport &report);

    QTreeWidget *ReportTree;
};

// Shows the report modally until it is closed.
void ShowCommandReportDialog(QWidget *owner, const TCommandReport &report);
