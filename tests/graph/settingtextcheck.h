#pragma once

#include "foundation/values/depth.h"
#include "graph/basicsettingsheet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// Cell text is outside input: whatever a user types or pastes reaches the rows of the settings sheet. This holds
// one row of every kind that takes text (integer, fixed-point, depth, choice, colour), each over a plain value,
// and checks what a text offered to them does. Shared by the abuse test and the fuzz target.
namespace grundora::test {

class SettingTextRows
{
public:
    explicit SettingTextRows(std::uint16_t decimals = 2);

    // Offers the text to every row. A refused text must leave the row's value as it was; a taken one must show
    // as the row's text, and that text, offered again, must be taken and keep the value. Returns what went wrong,
    // empty when nothing did.
    QStringList offer(const QString &text);

private:
    struct Row
    {
        zandrel::graph::TBasicItemDefine *item;
        std::function<QString()> value; // the bound value as text, to compare
    };

    zandrel::graph::TBasicSettingSheet mSheet;
    int mInt = 7;
    zandrel::TFixFloat mFixFloat;
    zandrel::TDepth mDepth{150000};
    int mIndex = 1;
    TColor mColor = 0x0000FF;
    std::vector<Row> mRows;
};

} // namespace grundora::test
