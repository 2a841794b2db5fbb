/*
 * Describes the rows of a sample sheet in one table and derives each row's header, editor, list
 * items, number limits and cell text from it. The variant in a row ties it to a sample field and
 * decides both how StbSampleText shows the field and how StoreStbSampleText takes a text back.
 * CheckStbSampleText judges a typed text and puts it into the row's form without storing it. A row
 * number outside the table gives a neutral result, such as an empty text or no editor. The
 * functions at the end build file names from a serial.
 */
#include "stb/stbsheetrows.h"

#include "boringdata/soilpropertydata.h"
#include "exchange/depthtext.h"
#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/text.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <variant>

namespace {

using S = TSoilPropertyData;

// A list row over an integer field: item i stands for codes[i]; any other value shows no item and no item
// stores the empty integer.
struct IntegerList
{
    std::int32_t S::*field;
    QList<std::int32_t> codes;
};
// A list row over a code text: item i stands for codes[i] (item 0 of the lists with an empty first item stands
// for no code, like no item at all).
struct TextList
{
    QString S::*field;
    QStringList codes;
};
struct Integer
{
    std::int32_t S::*field;
};
// `decimals` is the fewest a cell shows and the most a typed value may have; a stored value with
// more is still shown in full.
struct Decimal
{
    double S::*field;
    int decimals;
};
struct Text
{
    QString S::*field;
};
// Ties the row to no field, so a store does nothing. StbSampleText fills rows 1 to 3 itself, and
// row 0 stays blank.
struct Shown
{
};
using SheetRowField = std::variant<Shown, Integer, IntegerList, TextList, Text, Decimal>;

// In a list row `items` runs parallel to the `codes` inside `field`: the text at one index stands
// for the code at the same index. An entry added to one list must be added to the other at the
// same place, or later items change their meaning.
struct Row
{
    const char16_t *header;
    StbRowEditor editor;
    QStringList items;
    SheetRowField field;
};

// The code stored for the last item of the three test code lists.
const QString kAnyOther = QStringLiteral("99999");

// The position in the table is the row number, and the switch in StbSampleText relies on it for
// rows 1 to 3, so a row inserted before them must be matched there.
const std::array<Row, StbSheetRowCount> &rows()
{
    static const std::array<Row, StbSheetRowCount> table = {{
        {u"", StbRowEditor::None, {}, Shown{}},
        {u"試料名", StbRowEditor::None, {}, Shown{}},
        {u"上端深度", StbRowEditor::None, {}, Shown{}},
        {u"下端深度", StbRowEditor::None, {}, Shown{}},
        {u"連番", StbRowEditor::PositiveInteger, {}, Integer{&S::sample_number}},
        {u"試料採取情報", StbRowEditor::List, {QStringLiteral("乱れの少ない試料"), QStringLiteral("乱した試料")},
         IntegerList{&S::sampling_info_code, {0, 1}}},
        {u"試料の状態", StbRowEditor::List,
         {QStringLiteral("異常なし"), QStringLiteral("貝殻混じり(大きな貝殻)"), QStringLiteral("クラック"),
          QStringLiteral("礫混じり"), QStringLiteral("砂混じり"), QStringLiteral("シルト混じり"),
          QStringLiteral("軟弱な部分あり"), QStringLiteral("木片、有機物混じり")},
         IntegerList{&S::status, {1, 2, 3, 4, 5, 6, 7, 8}}},
        {u"圧密試験コード", StbRowEditor::List,
         {QString(), QStringLiteral("土の段階載荷による圧密試験"), QStringLiteral("土の定ひずみ速度載荷による圧密試験"),
          QStringLiteral("その他")},
         TextList{&S::consolidation_test_code, {QString(), QStringLiteral("A1217"), QStringLiteral("A1227"), kAnyOther}}},
        {u"圧密試験条件", StbRowEditor::Text, {}, Text{&S::consolidation_test_method}},
        {u"三軸圧縮試験コード", StbRowEditor::List,
         {QString(), QStringLiteral("三軸圧縮試験(UU)"), QStringLiteral("三軸圧縮試験(CU)"),
          QStringLiteral("三軸圧縮試験(CUb)"), QStringLiteral("三軸圧縮試験(CD)"), QStringLiteral("その他")},
         TextList{&S::shear_test_code,
                  {QString(), QStringLiteral("B0521"), QStringLiteral("B0522"), QStringLiteral("B0523"),
                   QStringLiteral("B0524"), kAnyOther}}},
        {u"三軸圧縮試験条件", StbRowEditor::Text, {}, Text{&S::shear_test_method}},
        {u"全応力 せん断強さ", StbRowEditor::PositiveDecimal, {}, Decimal{&S::shear_total_strength, 1}},
        {u"全応力 せん断抵抗角", StbRowEditor::PositiveDecimal, {}, Decimal{&S::shear_total_angle, 2}},
        {u"有効応力 せん断強さ", StbRowEditor::PositiveDecimal, {}, Decimal{&S::shear_effective_strength, 1}},
        {u"有効応力 せん断抵抗角", StbRowEditor::PositiveDecimal, {}, Decimal{&S::shear_effective_angle, 2}},
        {u"透水試験コード", StbRowEditor::List, {QString(), QStringLiteral("土の透水試験"), QStringLiteral("その他")},
         TextList{&S::permeability_test_code, {QString(), QStringLiteral("A1218"), kAnyOther}}},
        {u"透水試験方法", StbRowEditor::Text, {}, Text{&S::permeability_test_method}},
    }};
    return table;
}

// The one bounds check behind the row lookups; callers turn its null into their own neutral
// result.
const Row *rowAt(int row)
{
    return row >= 0 && row < StbSheetRowCount ? &rows()[std::size_t(row)] : nullptr;
}

// The consolidation code a document keeps for a missing element: the empty integer's text, which is no code.
const QString kEmptySheetIntegerText = QString::number(zandrel::NoValueInt);

// Joins several lambdas into one visitor with an overload for each. std::visit does not compile
// when an alternative of SheetRowField has no handler, so a new kind of row must be handled both
// in showing and in storing.
template <typename... F> struct Overloaded : F...
{
    using F::operator()...;
};
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

// The most decimals a value shows, as the number texts write them.
constexpr int kMostDecimals = 8;

// Every decimal the value holds (up to eight), at least `decimals`: 12.345 with one is "12.345", 12.3 "12.3", 12
// "12.0".
QString heldValueText(double value, int decimals)
{
    QString text = zandrel::FloatToTextDot(value, -1, false);
    // An empty value has no text to pad, and zeros added to an exponent form would change the
    // exponent.
    if (text.isEmpty() || text.contains(u'E') || text.contains(u'e'))
        return text;
    qsizetype point = text.indexOf(u'.');
    // A whole number gets its point here and its zeros below: 12 with one decimal becomes "12.",
    // holds 0 decimals and is padded to "12.0".
    if (point < 0) {
        point = text.size();
        text += u'.';
    }
    const qsizetype held = text.size() - point - 1;
    if (held < decimals)
        text += QString(decimals - held, u'0');
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// A code missing from the list comes in as index -1 and shows as an empty text.
QString itemOf(const QStringList &items, qsizetype index)
{
    return index >= 0 && index < items.size() ? items[index] : QString();
}

} // namespace

QString StbSheetRowHeader(int row)
{
    const Row *r = rowAt(row);
    return r ? QString::fromUtf16(r->header) : QString();
}

StbRowEditor StbSheetRowEditor(int row)
{
    const Row *r = rowAt(row);
    return r ? r->editor : StbRowEditor::None;
}

const QStringList &StbSheetRowItems(int row)
{
    // Static because the function returns a reference, which must stay valid when there is no such
    // row.
    static const QStringList none;
    const Row *r = rowAt(row);
    return r ? r->items : none;
}

std::optional<platform::NumberField> StbSheetRowField(int row)
{
    const int decimals = StbSheetRowDecimals(row);
    if (decimals < 0)
        return std::nullopt;
    // A file's rows state no negative number and no 0; the serial is an integer of the file.
    platform::NumberField field = platform::NumberField::withDecimals(
        StbSheetRowHeader(row), decimals, 0.0,
        decimals == 0 ? std::optional<double>(std::numeric_limits<std::int32_t>::max()) : std::nullopt);
    field.minimumExcluded = true;
    return field.storageLimits();
}

// 0 for an integer row and the row's own count for a decimal one. Lists, texts and rows outside
// the table give -1, which StbSheetRowField and StbSheetRowFloatFormat take as not numeric.
int StbSheetRowDecimals(int row)
{
    const Row *r = rowAt(row);
    if (!r)
        return -1;
    if (std::holds_alternative<Integer>(r->field))
        return 0;
    if (const auto *decimal = std::get_if<Decimal>(&r->field))
        return decimal->decimals;
    return -1;
}

QString StbSheetRowFloatFormat(int row)
{
    const int decimals = StbSheetRowDecimals(row);
    if (decimals < 0)
        return {};
    if (decimals == 0)
        return QStringLiteral("0");
    // Required decimals as "0" and optional ones as "#", eight together: one decimal gives
    // "0.0#######", two give "0.00######".
    return QStringLiteral("0.") + QString(decimals, u'0') + QString(kMostDecimals - decimals, u'#');
}

QString StbSampleText(const TSoilPropertyData &sample, int row)
{
    switch (row) {
    case 1:
        return sample.sample_name;
    // Every digit the depth holds, as the main window's depth cells show it.
    case 2:
        return DepthText(sample.st_depth);
    case 3:
        return DepthText(sample.ed_depth);
    }
    const Row *r = rowAt(row);
    if (!r)
        return {};
    return std::visit(Overloaded{
                          [](const Shown &) { return QString(); },
                          [&](const Integer &f) { return zandrel::IntToTextOrEmpty(sample.*f.field); },
                          [&](const IntegerList &f) { return itemOf(r->items, f.codes.indexOf(sample.*f.field)); },
                          [&](const TextList &f) {
                              const QString &code = sample.*f.field;
                              return code.isEmpty() ? QString() : itemOf(r->items, f.codes.indexOf(code));
                          },
                          [&](const Text &f) { return sample.*f.field; },
                          [&](const Decimal &f) { return heldValueText(sample.*f.field, f.decimals); },
                      },
                      r->field);
}

void StoreStbSampleText(TSoilPropertyData &sample, int row, const QString &text)
{
    const Row *r = rowAt(row);
    if (!r)
        return;
    // Worked out before anything is written. A text equal to the one shown must not be stored,
    // because the cell may show less than the field holds: a status of 9 is in no list and shows
    // as "", and storing that "" would replace the 9 with the empty integer.
    const bool asShown = text == StbSampleText(sample, row);
    std::visit(Overloaded{
                   [](const Shown &) {},
                   [&](const Integer &f) {
                       if (!asShown)
                           sample.*f.field = zandrel::TextToIntDef(text, zandrel::NoValueInt, 0);
                   },
                   [&](const IntegerList &f) {
                       // A text that is no item has index -1, for which value() returns the empty
                       // integer. An item gives its code: "クラック" is item 2 and stores 3.
                       if (!asShown)
                           sample.*f.field = f.codes.value(r->items.indexOf(text), zandrel::NoValueInt);
                   },
                   [&](const TextList &f) {
                       // Here a text that is no item clears the code. The empty integer's text in
                       // the consolidation code shows as blank, so it passes as unchanged, yet it
                       // is cleared as well because it is no code.
                       QString &code = sample.*f.field;
                       if (!asShown)
                           code = f.codes.value(r->items.indexOf(text));
                       else if (code == kEmptySheetIntegerText && f.field == &S::consolidation_test_code)
                           code.clear();
                   },
                   [&](const Text &f) { sample.*f.field = text; },
                   [&](const Decimal &f) {
                       if (!asShown)
                           sample.*f.field = zandrel::TextToFloatDef(text, zandrel::NoValueDouble);
                   },
               },
               r->field);
}

TStbCellCheck CheckStbSampleText(int row, const QString &text, const QString &current)
{
    TStbCellCheck check;
    check.text = platform::trimmed(text);
    const std::optional<platform::NumberField> field = StbSheetRowField(row);
    // An unchanged text is taken before any number check, so a value already in the cell stays
    // acceptable even when the row would refuse it as typed: 12.345 in a row of one decimal, for
    // instance.
    if (!field || check.text.isEmpty() || check.text == current) {
        check.taken = true;
        return check;
    }
    const platform::NumberReading reading = platform::readNumberField(*field, check.text);
    if (reading.isRefused()) {
        check.message = reading.refusal;
        return check;
    }
    check.taken = true;
    check.text = reading.plain;
    // In the row's form, its decimals exactly ("12" is "12.0", "12.50" "12.5", "12.0" a serial of "12"): the field
    // refused any digit beyond them but zeros.
    const qsizetype point = check.text.indexOf(u'.');
    const qsizetype held = point < 0 ? 0 : check.text.size() - point - 1;
    // "12.50" in a row of one decimal holds 2 and loses 1 character. "12.0" as a serial holds 1
    // and loses 2, the zero and the point. "12" in a row of one decimal has no point and gains
    // ".0".
    if (held > field->decimals)
        check.text.chop(held - field->decimals + (field->decimals == 0 ? 1 : 0));
    else if (field->decimals > 0)
        check.text += (point < 0 ? QStringLiteral(".") : QString()) + QString(field->decimals - held, u'0');
    return check;
}

QString StbFileName(int serial)
{
    // The format pads the serial with zeros to four digits: 7 gives "STB0007.XML".
    return QStringLiteral("STB") + zandrel::FormatIntOrEmpty(QStringLiteral("0000"), serial) + QStringLiteral(".XML");
}

QString StbFilePath(const QString &folder, int serial)
{
    const QString name = StbFileName(serial);
    // Adds the separator only where the folder does not already end with one, so "out" and "out/"
    // lead to the same path.
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}
