#pragma once

#include "graph/basicitemdefine.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

namespace zandrel {
class TInt;
}

namespace zandrel::graph {

using TColorGetter = std::function<TColor()>;
using TColorSetter = std::function<bool(TColor)>;

struct TNamedColor
{
    QString name;
    TColor color;
    bool operator==(const TNamedColor &) const = default;
};
using TColorList = QList<TNamedColor>;

// 黒, 赤, 青, 黄, 緑, 紫, 灰: the list of a colour row given none.
const TColorList &DefaultColorList();

// Where a colour row reads and writes its colour: the first that is set of a plain int, an integer value and a
// getter (and setter), else the stored int.
struct TIntValueSource
{
    int *intValue = nullptr;
    TInt *intObject = nullptr;
    int stored = 0;
    TColorGetter getter;
    TColorSetter setter;

    TColor Get() const;
    // Writes to the first that is set of the int, the integer value and the setter (whose answer is not asked)
    // and gives true; false when none is set.
    bool Set(TColor color);
};

// A row with a drop-down list of its own texts.
class TBasicComboDefine : public TBasicItemDefine
{
public:
    using TBasicItemDefine::TBasicItemDefine;

    // The texts of the row's drop-down, empty at first.
    const std::shared_ptr<QStringList> &list() const { return mList; }

private:
    std::shared_ptr<QStringList> mList = std::make_shared<QStringList>();
};

// A colour shown as a swatch in the value cell and, as text, by its name in the row's colour list or as "$" and
// six hexadecimal digits of its 0x00BBGGRR value.
class TColorDefine : public TBasicComboDefine
{
public:
    // Takes a copy of the colours when they are given and not empty, otherwise the default list.
    TColorDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                 const QString &hint, TColor captionColor, bool readOnly, TColorGetter getter, TColorSetter setter,
                 const TColorList *colors);

    // The caption, and the colour as the value cell's background (the cell shows no text); always true.
    bool WriteRow(TSheetGrid &grid, int column, int row) override;
    // The empty text without a getter.
    QString GetText() const override;
    // A listed name (trimmed, exact) or "$" followed by up to six hexadecimal digits (further characters are
    // not read) gives the colour, which goes to the setter. Nothing without a setter.
    void SetText(const QString &text) override;
    // As SetText, trimming the text in place; false for a text that gives no colour and without a setter.
    bool SetTextChecked(QString &text) override;

    // Copies the colours and makes their names the drop-down's texts.
    void SetColorList(const TColorList &colors);
    const TColorList &colorList() const { return mColors; }
    TIntValueSource &source() { return mSource; }

private:
    bool colorOfText(const QString &text, TColor &color) const;

    TColorList mColors;
    TIntValueSource mSource;
};

std::shared_ptr<TBasicItemDefine> AddColorDefine(TBasicSettingSheet &manager, const QString &caption,
                                                 const QString &indentedCaption, const QString &hint,
                                                 TColor captionColor, TColorGetter getter, TColorSetter setter,
                                                 const TColorList *colors, bool readOnly);

} // namespace zandrel::graph
