#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;

// A question over one row of three buttons: a fixed-width first choice on the left, a second choice filling the
// middle and a fixed-width cancel button on the right. Either choice closes the dialog with its selection.
class TChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    struct TButton
    {
        QString name; // object name
        QString text;
        int width = 0; // 0: fills the row's free space
    };
    struct TTexts
    {
        QString caption;
        QSize clientSize;
        QString labelName;
        QString label;
        TButton first;
        TButton second;
        TButton cancel;
    };

    TChoiceDialog(QWidget *owner, const TTexts &texts);

    // Shows the dialog modally: 0 for the first choice, 1 for the second, -1 when closed without one (the cancel
    // button, the close box or Escape).
    int choose();

    // 0 after the first choice, 1 after the second; 0 before either.
    int selection = 0;
    QLabel *MethodLabel;
    QPushButton *FirstButton;
    QPushButton *SecondButton;
    QPushButton *CancelButton;
};
