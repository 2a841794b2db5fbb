#pragma once

#include "graph/basicitemdefine.h"

#include <functional>
#include <memory>

namespace zandrel::graph {

// A row without a value of its own: it shows "-", refuses every text and hears of every change on the sheet.
class TBasicNodeDefine : public TBasicItemDefine
{
public:
    using TBasicItemDefine::TBasicItemDefine;

    QString GetText() const override;
    void SetText(const QString &) override {}
    // Empties the text; false.
    bool SetTextChecked(QString &text) override;
    // Called after every accepted change on the sheet; does nothing here.
    virtual void AfterChange() {}
};

// A heading.
class TNodeDefine : public TBasicNodeDefine
{
public:
    TNodeDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                const QString &hint, TColor captionColor, bool readOnly);
};

class TButtonDefine;
// Runs a button row's action; true when it changed a setting.
using TButtonClick = std::function<bool(TButtonDefine &row)>;

// A push button in the value cell. Its hint is empty.
class TButtonDefine : public TBasicNodeDefine
{
public:
    TButtonDefine(TBasicSettingSheet *manager, const QString &caption, const QString &indentedCaption,
                  const QString &buttonCaption, TColor captionColor, TButtonClick click, bool readOnly);

    // The caption and the button; always true.
    bool WriteRow(TSheetGrid &grid, int column, int row) override;
    // The action's result; false without one.
    bool Click();
    const QString &buttonCaption() const { return mButtonCaption; }

private:
    QString mButtonCaption;
    TButtonClick mClick;
};

std::shared_ptr<TBasicItemDefine> AddNodeDefine(TBasicSettingSheet &manager, const QString &caption,
                                                const QString &indentedCaption, const QString &hint,
                                                TColor captionColor, bool readOnly);
// The button caption stands where the other builders take the hint.
std::shared_ptr<TBasicItemDefine> AddButtonDefine(TBasicSettingSheet &manager, const QString &caption,
                                                  const QString &indentedCaption, const QString &buttonCaption,
                                                  TColor captionColor, TButtonClick click, bool readOnly);

} // namespace zandrel::graph
