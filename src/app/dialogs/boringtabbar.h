#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QTabBar>


// A tab bar for thousands of boring tabs that looks and behaves as a plain QTabBar, at a cost per change that does
// not grow with the tabs' captions: each tab's size is measured once per caption (the bar asks for every tab's size
// at every rename, add and resize), and a paint prepares only the tabs in view (shaping a caption costs
// microseconds, and a plain bar prepares all of them).
class TBoringTabBar : public QTabBar
{
public:
    explicit TBoringTabBar(QWidget *parent = nullptr);

    // Measures the tab at index now unless its caption was measured before: work that sets thousands of captions
    // spreads the measuring over its steps instead of leaving it all to the bar's next layout.
    void measureTab(int index) const;

    // How many tab sizes were measured since the bar was made (the rest came from what was measured before).
    int measuredSizes() const { return mMeasured; }
    // How many captions the last paint prepared in full.
    int preparedLastPaint() const { return mPrepared; }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab *option, int tabIndex) const override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct TMeasured
    {
        QSize size;
        QSize minimum;
    };
    const TMeasured &measured(int index) const;

    // By caption: tabs added, removed or moved keep what was measured for them.
    mutable QHash<QString, TMeasured> mSizes;
    mutable int mMeasured = 0;
    mutable int mPrepared = 0;
    mutable bool mPainting = false;
    mutable bool mMeasuringMinimum = false;
};
