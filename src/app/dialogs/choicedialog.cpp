/*
 * Builds a modal question from the texts it is given: the first two buttons store their number in
 * selection and accept the dialog, the third rejects it, and choose turns the outcome into 0, 1 or
 * -1.
 */
#include "app/dialogs/choicedialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *makeButton(QWidget *parent, const TChoiceDialog::TButton &button)
{
    auto *made = new QPushButton(button.text, parent);
    made->setObjectName(button.name);
    // Push buttons inside a QDialog are auto-default unless told otherwise, which would let Enter
    // press one of them.
    made->setAutoDefault(false);
    if (button.width > 0)
        made->setMinimumWidth(button.width);
    return made;
}

} // namespace

TChoiceDialog::TChoiceDialog(QWidget *owner, const TTexts &texts)
    : QDialog(owner)
    , MethodLabel(new QLabel(texts.label, this))
    , FirstButton(makeButton(this, texts.first))
    , SecondButton(makeButton(this, texts.second))
    , CancelButton(makeButton(this, texts.cancel))
{
    setWindowTitle(texts.caption);
    MethodLabel->setObjectName(texts.labelName);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(FirstButton);
    buttons->addWidget(SecondButton, 1);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MethodLabel);
    layout->addLayout(buttons);
    resize(texts.clientSize);
    connect(FirstButton, &QPushButton::clicked, this, [this] {
        selection = 0;
        accept();
    });
    connect(SecondButton, &QPushButton::clicked, this, [this] {
        selection = 1;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int TChoiceDialog::choose()
{
    // selection is 0 before any click and keeps an earlier choice after a cancel, so the result of
    // exec decides whether it counts.
    return exec() == QDialog::Accepted ? selection : -1;
}
