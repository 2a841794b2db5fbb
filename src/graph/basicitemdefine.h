#pragma once

#include "graph/settingnumber.h"
#include "platform/color.h"

#include <QString>

#include <functional>
#include <optional>

// Rows of the chart settings sheet: a caption and, in the value column, the value of one setting, a choice, a
// colour swatch or a button. A row turns cell text into a setting value through a value adapter; its kind tells
// the sheet which editor, alignment and number format the value cell gets. Rows are made by the builders of
// their headers, which hand them to the sheet that owns them.
namespace zandrel::graph {

class TBasicGraph;
class TBasicSettingSheet;
class TSheetGrid;

// Row kinds. The sheet knows editors for 1 to 14; the rows of the program use these.
inline constexpr int ItemKindNode = 1;
inline constexpr int ItemKindInt = 2;
inline constexpr int ItemKindFloat = 4; // fixed-point and depth rows
inline constexpr int ItemKindComboList = 10;
inline constexpr int ItemKindNumberList = 11; // a list of numbers, chosen or typed
inline constexpr int ItemKindButton = 12;
inline constexpr int ItemKindColor = 14;

class TBasicItemDefine
{
public:
    TBasicItemDefine(TBasicSettingSheet *manager, int kind, const QString &caption, const QString &indentedCaption,
                     const QString &hint, TColor captionColor, bool readOnly);
    virtual ~TBasicItemDefine() = default;
    TBasicItemDefine(const TBasicItemDefine &) = delete;
    TBasicItemDefine &operator=(const TBasicItemDefine &) = delete;

    // The indented caption at (column, row) and the value in the cell right of it; always true.
    virtual bool WriteRow(TSheetGrid &grid, int column, int row);
    // The value's text.
    virtual QString GetText() const = 0;
    // Stores the value of the text, if it has one.
    virtual void SetText(const QString &text) = 0;
    // Stores the value of the text; false when the text has none or it could not be stored (the text may then
    // be rewritten, as each row says).
    virtual bool SetTextChecked(QString &text) = 0;

    TBasicSettingSheet *manager() const { return mManager; }
    int kind() const { return mKind; }
    const QString &caption() const { return mCaption; }
    // The row's name in its messages: its caption, or the name it was given where rows of one caption stand in
    // several groups (each column's 幅), so that the user can tell which row a message is about.
    const QString &fieldName() const { return mFieldName.isEmpty() ? mCaption : mFieldName; }
    void SetFieldName(const QString &name) { mFieldName = name; }
    // The caption as the grid shows it, with the blanks of its level.
    const QString &indentedCaption() const { return mIndentedCaption; }
    const QString &hint() const { return mHint; }
    // The background of the caption cell.
    TColor captionColor() const { return mCaptionColor; }
    // A read-only row's value cell is silver and opens no editor.
    bool readOnly() const { return mReadOnly; }
    // The field a number row's text is read against, with the row's field name (the grid states it for its cell);
    // nullopt for a row that takes no number.
    virtual std::optional<platform::NumberField> numberField() const { return std::nullopt; }
    // The range a number row's setting holds; nothing for other rows.
    virtual void SetNumberRange(const TSettingRange &) {}
    // What the user is told when the row refused text: the reason the row was given, when it gives one; else the
    // number rule's message for the text (a digit beyond the decimals, the range, no number at all); else, for a
    // number the setting itself refused, the value refusal the row was given; else "<field name>に入力できる数値では
    // ありません" for a number row (integer, fixed point, depth, a list of numbers); empty for the other rows,
    // whose editors offer only what they take.
    QString RefusalMessage(const QString &text) const;
    // The same for a text not known (a paste the grid kept out): the reason, else the number message.
    QString RefusalMessage() const;
    // A reason for refusals that says more than that the text is no number the row takes (a setting that another
    // one switches off, say); an empty answer leaves the number message.
    void SetRefusalReason(std::function<QString()> reason) { mRefusalReason = std::move(reason); }
    // Why the setting refuses a number the rule takes (a scale's end beyond its other end, say).
    void SetValueRefusal(std::function<QString()> refusal) { mValueRefusal = std::move(refusal); }

    // The chart whose settings the sheet edits; null until the sheet is given one.
    TBasicGraph *graph() const { return mGraph; }
    void setGraph(TBasicGraph *chart) { mGraph = chart; }

protected:
    // The number rule's message for text; empty when the rule takes it or the row takes no number.
    virtual QString TextRefusal(const QString &) const { return {}; }

private:
    TBasicSettingSheet *mManager;
    int mKind;
    QString mCaption;
    QString mFieldName;
    QString mIndentedCaption;
    QString mHint;
    TColor mCaptionColor;
    bool mReadOnly;
    TBasicGraph *mGraph = nullptr;
    std::function<QString()> mRefusalReason;
    std::function<QString()> mValueRefusal;
};

} // namespace zandrel::graph
