#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

// Asks in which version a soil test result file is saved; 4.00 is checked at first.
class TSelectStbDtdVerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TSelectStbDtdVerDialog(QWidget *owner);

    // 300 when DtdVer3Radio is checked, else 400.
    int Version() const;

    QLabel *MsgLabel;
    QRadioButton *DtdVer3Radio;
    QRadioButton *DtdVer4Radio;
    QPushButton *OkButton;
    QPushButton *CancelButton;
};

// Shows the dialog modally: the chosen version (300 or 400) after "選択", none when it is closed otherwise.
std::optional<int> ShowSelectStbDtdVerDialog(QWidget *owner);
