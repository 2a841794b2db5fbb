/*
 * Sets up the three-way question on how to import, with its texts and buttons, and runs it for one
 * answer.
 */
#include "app/dialogs/importselectdialog.h"

// The order of the buttons matters: callers read 0 as merge and 1 as new boring.
TImportSelectDialog::TImportSelectDialog(QWidget *owner)
    : TChoiceDialog(owner, {QStringLiteral("インポートの方法"),
                            {512, 71},
                            QStringLiteral("ImportMethodLabel"),
                            QStringLiteral("インポートしたデータの取り扱いを選択してください"),
                            {QStringLiteral("MergeButton"), QStringLiteral("編集中のデータにインポート"), 157},
                            {QStringLiteral("NewButton"), QStringLiteral("新しい孔としてインポート"), 0},
                            {QStringLiteral("CancelButton"), QStringLiteral("インポートの取りやめ"), 124}})
{
}

int ShowImportSelectDialog(QWidget *owner)
{
    TImportSelectDialog dialog(owner);
    return dialog.choose();
}
