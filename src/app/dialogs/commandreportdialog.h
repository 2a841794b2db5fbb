#pragma once

#include "app/dialogs/commandreport.h"

#include <QDialog>

class QLabel;
class QTreeWidget;

// The report of an import or export command: a line per file, under it a line per thing that could not be read
// or carried (element, depth, reason), then each further list under its title, and an OK button.
class TCommandReportDialog : public QDialog
{
    Q_OBJECT

public:
    TCommandReportDialog(QWidget *owner, const TCommandReport &report);

    QLabel *CaptionLabel;
    QTreeWidget *ReportTree;
};

// Shows the report modally until it is closed.
void ShowCommandReportDialog(QWidget *owner, const TCommandReport &report);
