#pragma once

#include "graph/colordefine.h"
#include "graph/fixfloatfncio.h"
#include "graph/intfncio.h"
#include "graph/nodedefine.h"
#include "graph/selitemio.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace zandrel::param {
class TDepthParam;
template <typename T>
class TParam;
} // namespace zandrel::param

namespace zandrel::graph {

class TBasicGraph;

// Told after every accepted change on the sheet: the sender and the cell (column, row), or null and -1, -1.
using TChangeCallback = std::function<void(QObject *sender, int column, int row)>;

// What the chart settings sheet is without its grid: the rows in display order, which it owns, the typed add
// operations that build them, the change notification, the named colour lists and the list index conversions.
// The sheet on the grid (graph/widgets) derives from it.
class TBasicSettingSheet
{
public:
    TBasicSettingSheet() = default;
    virtual ~TBasicSettingSheet() = default;
    TBasicSettingSheet(const TBasicSettingSheet &) = delete;
    TBasicSettingSheet &operator=(const TBasicSettingSheet &) = delete;

    // Appends a row and returns it.
    std::shared_ptr<TBasicItemDefine> AddItem(std::shared_ptr<TBasicItemDefine> row);
    // The sheet's pointer to the row; empty when the row is not the sheet's.
    std::shared_ptr<TBasicItemDefine> FindItem(const TBasicItemDefine *row) const;
    const std::vector<std::shared_ptr<TBasicItemDefine>> &items() const { return mItems; }
    // Releases every row.
    virtual void ClearItems();

    // The change callback with the arguments, then AfterChange of every heading and button row.
    virtual void NotifyChange(QObject *sender, int column, int row);
    void SetOnChange(TChangeCallback callback) { mOnChange = std::move(callback); }
    // The chart whose settings the rows edit; null when there is none.
    TBasicGraph *graph() const { return mGraph; }

    // Typed rows. The caption is indented by its level; getters and setters must outlive the rows, and so must
    // the settings the rows are bound to. Every row but the heading is editable.
    void AddNode(int level, const QString &caption, TColor captionColor);
    // The number rows are returned for a page that states their range or gives them a refusal of their own.
    std::shared_ptr<TBasicItemDefine> AddInt(int level, const QString &caption, const QString &hint,
                                             TColor captionColor, TIntGetter getter, TIntSetter setter,
                                             int defaultValue);
    std::shared_ptr<TBasicItemDefine> AddFixFloat(int level, const QString &caption, const QString &hint,
                                                  TColor captionColor, TFixFloatGetter getter,
                                                  TFixFloatSetter setter, std::uint16_t decimals,
                                                  std::int32_t defaultScaled);
    // The default and the range in units of 0.00001 m.
    std::shared_ptr<TBasicItemDefine> AddDepth(int level, const QString &caption, const QString &hint, TColor captionColor,
                  param::TDepthParam &setting, std::int32_t defaultValue, std::int32_t minimum, std::int32_t maximum);
    // Two texts, the first for true.
    void AddBool(int level, const QString &caption, const QString &hint, TColor captionColor,
                 param::TParam<bool> &setting, std::shared_ptr<QStringList> texts);
    void AddSelItem(int level, const QString &caption, const QString &hint, TColor captionColor,
                    std::shared_ptr<TBasicSelItemIo> adapter);
    // Two texts, the first for false.
    void AddFuncBool(int level, const QString &caption, const QString &hint, TColor captionColor,
                     TBoolGetter getter, TBoolSetter setter, const QStringList *texts);
    void AddList(int level, const QString &caption, const QString &hint, TColor captionColor, TIntGetter getter,
                 TIntSetter setter, const QStringList *texts, bool allowEmpty);
    // A list of whole numbers written with their unit ("50回"), typed into as well as chosen from.
    void AddNumberList(int level, const QString &caption, const QString &hint, TColor captionColor,
                       TIntGetter getter, TIntSetter setter, const QStringList *texts);
    // An empty or missing list gives the row the default colours.
    void AddColor(int level, const QString &caption, const QString &hint, TColor captionColor,
                  TColorGetter getter, TColorSetter setter, const TColorList *colors);
    void AddButton(int level, const QString &caption, const QString &buttonCaption, TColor captionColor,
                   TButtonClick click);

    // Two blanks a level, at most twelve, before the caption.
    static QString IndentCaption(int level, const QString &caption);
    // The first named colour list: 黒, 赤, 青, 緑.
    void BasicColorList();
    // The second: 白, 黒, 赤, 青, 緑.
    void BasicColorListWithWhite();
    const TColorList &basicColors() const { return mBasicColors; }
    const TColorList &basicColorsWithWhite() const { return mBasicColorsWithWhite; }

    // Choice index conversions; a negative x counts as beyond every bound.
    // x for 0 to 9, else 1.
    virtual int ToListIndex0to9(int x) const;
    virtual int FromListIndex0to9(int x) const;
    // x + 1 for 1 to 3, else 1.
    virtual int ToListIndexShifted(int x) const;
    // x - 1 for 2 to 4, else 0.
    virtual int FromListIndexShifted(int x) const;
    // x for 0 to 3, else 2.
    virtual int ToListIndex0to3(int x) const;
    virtual int FromListIndex0to3(int x) const;
    // false 1, true 2.
    virtual int BoolToListIndex(bool value) const;
    // false for 1, true for anything else.
    virtual bool ListIndexToBool(int x) const;

protected:
    // Stores the chart here and in every row.
    void attachGraph(TBasicGraph *chart);

private:
    TBasicGraph *mGraph = nullptr;
    TChangeCallback mOnChange;
    std::vector<std::shared_ptr<TBasicItemDefine>> mItems;
    TColorList mBasicColors;
    TColorList mBasicColorsWithWhite;
};

} // namespace zandrel::graph
