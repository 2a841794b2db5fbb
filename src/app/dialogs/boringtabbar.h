#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QStyleOptionTab>
#include <QTabBar>

#include <optional>
#include <vector>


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
    // What was last found for the tab at one index: a layout asks for every tab twice, and a lookup by caption
    // (hashing and comparing it) cost more than the rest of the bar's work per tab together.
    struct TAtIndex
    {
        QString caption; // shares the tab's text while that is unchanged
        TMeasured measured;
    };
    TMeasured measured(int index) const;
    // Measures caption (the tab's at index) unless it was measured before.
    TMeasured lookUp(int index, const QString &caption) const;

    // By caption: tabs added, removed or moved keep what was measured for them.
    mutable QHash<QString, TMeasured> mSizes;
    mutable std::vector<TAtIndex> mAtIndex;
    // During a paint: what every tab out of view shares, read from the bar once.
    mutable std::optional<QStyleOptionTab> mOutOfView;
    mutable int mMeasured = 0;
    mutable int mPrepared = 0;
    mutable bool mPainting = false;
    mutable bool mMeasuringMinimum = false;
};
