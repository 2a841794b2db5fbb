/*
 * Puts a two-way question with radio buttons and turns the answer into a file version number. The
 * constructor builds the controls and wires the two push buttons to accept and reject, Version
 * reads the radio state, and ShowSelectStbDtdVerDialog runs the dialog on the stack and reads the
 * version only after acceptance.
 */
#include "stb/widgets/selectstbdtdverdialog.h"

#include "stb/stbcontext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSelectStbDtdVerDialog::TSelectStbDtdVerDialog(QWidget *owner)
    : QDialog(owner)
    , MsgLabel(new QLabel(QStringLiteral("保存形式を選択してください"), this))
    , DtdVer3Radio(new QRadioButton(
          QStringLiteral("DTDバージョン3.0 (国土交通省 平成20年3月版)・(農林水産省 平成28年3月版)"), this))
    , DtdVer4Radio(new QRadioButton(
          QStringLiteral("DTDバージョン4.0 (国土交通省 平成28年5月版)・(農林水産省 平成31年4月版)"), this))
    , OkButton(new QPushButton(QStringLiteral("選択"), this))
    , CancelButton(new QPushButton(QStringLiteral("取りやめ"), this))
{
    setObjectName(QStringLiteral("SelectStbDtdVerDialog"));
    setWindowTitle(QStringLiteral("保存形式の選択"));
    MsgLabel->setObjectName(QStringLiteral("MsgLabel"));
    DtdVer3Radio->setObjectName(QStringLiteral("DtdVer3Radio"));
    DtdVer4Radio->setObjectName(QStringLiteral("DtdVer4Radio"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Radio buttons with the same parent exclude each other, so with this one checked exactly one
    // answer stands from the start and OkButton can accept at once.
    DtdVer4Radio->setChecked(true);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MsgLabel);
    layout->addWidget(DtdVer3Radio);
    layout->addWidget(DtdVer4Radio);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(490, 147);
}

int TSelectStbDtdVerDialog::Version() const
{
    return DtdVer3Radio->isChecked() ? StbVersion300 : StbVersion400;
}

std::optional<int> ShowSelectStbDtdVerDialog(QWidget *owner)
{
    TSelectStbDtdVerDialog dialog(owner);
    // Escape and the close box also end in rejection, so they give no version rather than the one
    // checked.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Version();
}
