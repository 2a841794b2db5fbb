/*
 * Asks how a new survey is made, plain or from imported boring logs, and sets up which button the
 * Return key presses.
 */
#include "app/dialogs/initselectdialog.h"

#include <QPushButton>

TInitSelectDialog::TInitSelectDialog(QWidget *owner)
    : TChoiceDialog(owner, {QStringLiteral("初期化"),
                            {421, 71},
                            QStringLiteral("InitMethodLabel"),
                            QStringLiteral("新規作成を行います。作成方法を選択してください"),
                            {QStringLiteral("InitButton"), QStringLiteral("新規作成"), 75},
                            {QStringLiteral("ImportButton"), QStringLiteral("柱状図をインポートして新規作成"), 0},
                            {QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), 75}})
{
    // Return makes the plain new survey, or presses the button the user went to with Tab.
    for (QPushButton *button : {FirstButton, SecondButton, CancelButton})
        button->setAutoDefault(true);
    // Auto-default lets a focused button take Return; this names the button pressed while none has
    // the focus.
    FirstButton->setDefault(true);
}

int ShowInitSelectDialog(QWidget *owner)
{
    TInitSelectDialog dialog(owner);
    return dialog.choose();
}
