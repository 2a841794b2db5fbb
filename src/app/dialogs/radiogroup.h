#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned box of mutually exclusive choices laid out in columns, read and set by index, as the setup dialog's
// unit choices are.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    TRadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent = nullptr);

    // The checked item; -1 when none is.
    int itemIndex() const;
    // Checks item index; an index outside the items unchecks every item.
    void setItemIndex(int index);
    int count() const;
    // The button of item index; null outside the items.
    QRadioButton *button(int index) const;

private:
    QButtonGroup *mButtons;
};
