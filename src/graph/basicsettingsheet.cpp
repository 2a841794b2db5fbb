/*
 * Keeps the rows of the chart settings sheet in one vector and builds them from typed calls. An
 * add operation indents the caption and passes the getters, setters or setting on to the builder
 * for its kind of row; a builder such as AddColorDefine makes the row and hands it back through
 * AddItem, so the order of the calls becomes the display order. After a change, NotifyChange runs
 * the callback first and the rows' hooks second. The named colour lists and the index conversions
 * use no row at all.
 */
#include "graph/basicsettingsheet.h"

#include "foundation/params/depthparam.h"
#include "foundation/params/param.h"
#include "graph/combolistdefine.h"
#include "graph/valuedefine.h"

#include <algorithm>

namespace zandrel::graph {

// The row must not be null, because attachGraph calls setGraph on each entry without a check. The
// sheet and the returned pointer share ownership of the row.
std::shared_ptr<TBasicItemDefine> TBasicSettingSheet::AddItem(std::shared_ptr<TBasicItemDefine> row)
{
    mItems.push_back(row);
    return row;
}

// Compares addresses and reads nothing from the row passed in. It turns a plain pointer into one
// that keeps the row alive while the caller works with it.
std::shared_ptr<TBasicItemDefine> TBasicSettingSheet::FindItem(const TBasicItemDefine *row) const
{
    const auto found = std::find_if(mItems.begin(), mItems.end(), [row](const auto &item) { return item.get() == row; });
    return found != mItems.end() ? *found : nullptr;
}

// Gives up the sheet's share of the rows. A row held elsewhere, as in the copy NotifyChange runs
// over, lives on until that holder lets go. The chart, the callback and the colour lists stay.
void TBasicSettingSheet::ClearItems()
{
    mItems.clear();
}

// A row's hook may add or drop rows of the sheet, so the hooks run over a copy of the list.
void TBasicSettingSheet::NotifyChange(QObject *sender, int column, int row)
{
    if (mOnChange)
        mOnChange(sender, column, row);
    // Taken after the callback, so rows the callback added get their hook too. The copy shares
    // ownership, which keeps a row alive when its own hook clears the sheet. A row added by a hook
    // waits for the next change; one dropped by a hook is still called in this round.
    const std::vector<std::shared_ptr<TBasicItemDefine>> rows = mItems;
    for (const auto &item : rows) {
        // The cast gives null for rows that do not derive from TBasicNodeDefine, and these are
        // passed over.
        if (auto *node = dynamic_cast<TBasicNodeDefine *>(item.get()))
            node->AfterChange();
    }
}

// Reaches the rows in the list at the time of the call. AddItem does not pass the chart on, so a
// row added later starts with a null chart.
void TBasicSettingSheet::attachGraph(TBasicGraph *chart)
{
    mGraph = chart;
    for (const auto &item : mItems)
        item->setGraph(chart);
}

void TBasicSettingSheet::AddNode(int level, const QString &caption, TColor captionColor)
{
    AddNodeDefine(*this, caption, IndentCaption(level, caption), QString(), captionColor, true);
}

std::shared_ptr<TBasicItemDefine> TBasicSettingSheet::AddInt(int level, const QString &caption, const QString &hint,
                                                             TColor captionColor, TIntGetter getter,
                                                             TIntSetter setter, int defaultValue)
{
    return AddIntDefine(*this, caption, IndentCaption(level, caption), hint, captionColor, std::move(getter),
                        std::move(setter), defaultValue, false);
}

std::shared_ptr<TBasicItemDefine> TBasicSettingSheet::AddFixFloat(int level, const QString &caption,
                                                                 const QString &hint, TColor captionColor,
                                                                 TFixFloatGetter getter, TFixFloatSetter setter,
                                                                 std::uint16_t decimals, std::int32_t defaultScaled)
{
    return AddFixFloatDefine(*this, caption, IndentCaption(level, caption), hint, captionColor, std::move(getter),
                      std::move(setter), decimals, defaultScaled, false);
}

std::shared_ptr<TBasicItemDefine> TBasicSettingSheet::AddDepth(int level, const QString &caption,
                                                              const QString &hint, TColor captionColor,
                                                              param::TDepthParam &setting, std::int32_t defaultValue,
                                                              std::int32_t minimum, std::int32_t maximum)
{
    // The row gets the address of the setting's value instead of a getter and setter, so the
    // setting must stay at the same place in memory while the row exists.
    return AddDepthDefine(*this, caption, IndentCaption(level, caption), hint, captionColor, &setting.value, defaultValue,
                   minimum, maximum, false);
}

// The texts stand in the opposite order to those of AddFuncBool: here the text for true comes
// first.
void TBasicSettingSheet::AddBool(int level, const QString &caption, const QString &hint, TColor captionColor,
                                 param::TParam<bool> &setting, std::shared_ptr<QStringList> texts)
{
    AddSelItem(level, caption, hint, captionColor, MakeTrueFalseSelItemIo(setting, std::move(texts)));
}

void TBasicSettingSheet::AddSelItem(int level, const QString &caption, const QString &hint, TColor captionColor,
                                    std::shared_ptr<TBasicSelItemIo> adapter)
{
    AddBoolDefine(*this, caption, IndentCaption(level, caption), hint, captionColor, std::move(adapter), false);
}

void TBasicSettingSheet::AddFuncBool(int level, const QString &caption, const QString &hint, TColor captionColor,
                                     TBoolGetter getter, TBoolSetter setter, const QStringList *texts)
{
    AddFuncBoolDefine(*this, caption, IndentCaption(level, caption), hint, captionColor, std::move(getter),
                      std::move(setter), texts, false);
}

void TBasicSettingSheet::AddList(int level, const QString &caption, const QString &hint, TColor captionColor,
                                 TIntGetter getter, TIntSetter setter, const QStringList *texts, bool allowEmpty)
{
    AddListDefine(*this, caption, IndentCaption(level, caption), hint, captionColor, std::move(getter),
                  std::move(setter), texts, allowEmpty, false);
}

void TBasicSettingSheet::AddNumberList(int level, const QString &caption, const QString &hint, TColor captionColor,
                                       TIntGetter getter, TIntSetter setter, const QStringList *texts)
{
    AddNumberListDefine(*this, caption, IndentCaption(level, caption), hint, captionColor, std::move(getter),
                        std::move(setter), texts, false);
}

void TBasicSettingSheet::AddColor(int level, const QString &caption, const QString &hint, TColor captionColor,
                                  TColorGetter getter, TColorSetter setter, const TColorList *colors)
{
    AddColorDefine(*this, caption, IndentCaption(level, caption), hint, captionColor, std::move(getter),
                   std::move(setter), colors, false);
}

// The button's caption goes where the other add operations pass the hint.
void TBasicSettingSheet::AddButton(int level, const QString &caption, const QString &buttonCaption,
                                   TColor captionColor, TButtonClick click)
{
    AddButtonDefine(*this, caption, IndentCaption(level, caption), buttonCaption, captionColor, std::move(click),
                    false);
}

QString TBasicSettingSheet::IndentCaption(int level, const QString &caption)
{
    // The product is formed in 64 bits so that a large level cannot overflow before the clamp.
    // Level 2 gives 4 blanks, level 7 gives 14 cut to 12, and a negative level gives none.
    return QString(std::clamp(2 * qint64(level), qint64(0), qint64(12)), u' ') + caption;
}

namespace {

TColorList fourBasicColors()
{
    return {{QStringLiteral("黒"), 0x000000},
            {QStringLiteral("赤"), 0x0000FF},
            {QStringLiteral("青"), 0xFF0000},
            {QStringLiteral("緑"), 0x008000}};
}

} // namespace

// The list is empty until this is called; a second call replaces it and adds no duplicates.
void TBasicSettingSheet::BasicColorList()
{
    mBasicColors = fourBasicColors();
}

void TBasicSettingSheet::BasicColorListWithWhite()
{
    mBasicColorsWithWhite = TColorList{{QStringLiteral("白"), 0xFFFFFF}} + fourBasicColors();
}

// The comparisons read x as unsigned, as the choice indices do, so a negative x lies beyond every bound.
int TBasicSettingSheet::ToListIndex0to9(int x) const
{
    return unsigned(x) <= 9 ? x : 1;
}

int TBasicSettingSheet::FromListIndex0to9(int x) const
{
    // Goes through the virtual conversion, so a class that overrides ToListIndex0to9 changes this
    // direction as well.
    return ToListIndex0to9(x);
}

int TBasicSettingSheet::ToListIndexShifted(int x) const
{
    // For 0 the unsigned subtraction wraps to the largest value and fails the test, giving 1. 3
    // passes as 2 and gives 4, while 4 falls back to 1.
    return unsigned(x) - 1 <= 2 ? x + 1 : 1;
}

int TBasicSettingSheet::FromListIndexShifted(int x) const
{
    // Undoes ToListIndexShifted for 0 to 3: 4 passes as 2 and gives 3, while 1 wraps round and
    // gives 0, the value that had been turned into 1.
    return unsigned(x) - 2 <= 2 ? x - 1 : 0;
}

int TBasicSettingSheet::ToListIndex0to3(int x) const
{
    // Beyond the bound the answer is 2, not the 1 of the 0 to 9 conversion: both 4 and -1 give 2.
    return unsigned(x) < 4 ? x : 2;
}

int TBasicSettingSheet::FromListIndex0to3(int x) const
{
    return ToListIndex0to3(x);
}

int TBasicSettingSheet::BoolToListIndex(bool value) const
{
    return value ? 2 : 1;
}

bool TBasicSettingSheet::ListIndexToBool(int x) const
{
    // Undoes BoolToListIndex for 1 and 2. An index of 0 or -1, which that method does not produce,
    // reads as true.
    return x != 1;
}

} // namespace zandrel::graph
