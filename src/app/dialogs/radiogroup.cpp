/*
 * Buttons are registered in one QButtonGroup under their position in the item list. Reading,
 * checking and looking up go through that id, so no index is stored beside the buttons.
 */
#include "app/dialogs/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent)
    : QGroupBox(caption, parent)
    , mButtons(new QButtonGroup(this))
{
    auto *layout = new QGridLayout(this);
    // The division and remainder below need at least one column. With 2 columns, item 3 goes to
    // row 1, column 1.
    columns = std::max(columns, 1);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        mButtons->addButton(button, i);
        layout->addWidget(button, i / columns, i % columns);
    }
}

int TRadioGroup::itemIndex() const
{
    return mButtons->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *chosen = mButtons->button(index)) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group never lets the last checked button go by itself.
    mButtons->setExclusive(false);
    for (QAbstractButton *item : mButtons->buttons())
        item->setChecked(false);
    // Set back only after the loop, so that checking one button unchecks the others again.
    mButtons->setExclusive(true);
}

int TRadioGroup::count() const
{
    return static_cast<int>(mButtons->buttons().size());
}

QRadioButton *TRadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(mButtons->button(index));
}
