#include "sheetrecordfields.h"

#include "sheetmodeldate.h"

#include "app/sheets/depthcell.h"
#include "app/sheets/permeabilityrows.h"
#include "app/sheets/testsheetrows.h"
#include "classification/analyzerocksoilname.h"
#include "foundation/values/exponentialtext.h"
#include "foundation/values/novalue.h"
#include "platform/numberfield.h"

#include <QDate>

#include <algorithm>

#include <cmath>
#include <limits>

namespace grundora::test {
namespace {

using zandrel::TDepth;

const QString kClearWater = QStringLiteral("清水位");
const QString kMudWater = QStringLiteral("泥水位");
const QStringList kMethods = {QStringLiteral("回復法"), QStringLiteral("注水法"), QStringLiteral("定常法"),
                              QStringLiteral("その他")};
constexpr std::int32_t kOtherMethod = 99;
constexpr std::int32_t kNoMethod = -1;

// An N value: B blows over the full 300 mm, or B/P over P centimetres, whole numbers from 0 whose millimetres fit a
// stored integer.
struct ModelN
{
    zandrel::TSInt blows;
    zandrel::TSInt penetration;
};

std::optional<std::int32_t> wholeNumber(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(value);
}

std::optional<ModelN> modelN(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return ModelN{};
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() > 2)
        return std::nullopt;
    const std::optional<std::int32_t> blows = wholeNumber(parts[0]);
    if (!blows)
        return std::nullopt;
    std::int64_t millimetres = 300;
    if (parts.size() == 2) {
        const std::optional<std::int32_t> centimetres = wholeNumber(parts[1]);
        if (!centimetres)
            return std::nullopt;
        millimetres = std::int64_t(*centimetres) * 10;
        if (millimetres > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return ModelN{zandrel::TSInt(*blows, zandrel::DefaultOwner),
                  zandrel::TSInt(std::int32_t(millimetres), zandrel::DefaultOwner)};
}

// A number of a row of `decimals` decimals, 0 or more, read by the number rule (an exponent worked in, full-width
// digits read): a digit other than 0 beyond them is refused (the row cannot hold it), never rounded.
bool setNumber(double &field, const QString &typed, int decimals)
{
    const platform::NumberReading reading =
        platform::readNumberField(platform::NumberField::withDecimals(QStringLiteral("値"), decimals, 0.0), typed);
    if (reading.isRefused())
        return false;
    field = reading.isEmpty() ? zandrel::NoValueDouble : reading.value;
    return true;
}

// The depth a depth cell's reading by its field gives; none for a refused text, the empty depth for an empty one.
std::optional<TDepth> depthOfReading(const platform::NumberReading &reading)
{
    if (reading.isRefused())
        return std::nullopt;
    if (reading.isEmpty())
        return TDepth();
    TDepth depth(reading.plain);
    if (depth.IsEmpty())
        depth.SetDouble(reading.value);
    return depth;
}

} // namespace

// A level cell: a number of metres whose five decimals a stored integer holds, read by the number rule (an exponent
// worked in, full-width digits read), below zero too (a water level above the ground, as a flowing well's); empty
// is no depth.
std::optional<TDepth> modelDepth(const QString &typed)
{
    return depthOfReading(platform::readNumberField(LevelCellField(QStringLiteral("水位")), typed));
}

// A depth below the ground: as a level cell, but no sign.
std::optional<TDepth> modelDepthBelowGround(const QString &typed)
{
    return depthOfReading(platform::readNumberField(DepthCellField(QStringLiteral("深度")), typed));
}

// A depth cell shows every decimal its depth holds, at least two.
QString modelDepthText(const TDepth &depth)
{
    return DepthCellText(depth);
}

QString dateText(const QString &iso)
{
    const QDate date = QDate::fromString(iso, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QString nText(const zandrel::TInt &blows, const zandrel::TInt &penetration)
{
    if (blows.IsEmpty())
        return QString();
    QString text = QString::number(blows.value);
    if (!penetration.IsEmpty() && (penetration.value < 300 || penetration.value >= 310))
        text += QLatin1Char('/') + QString::number(penetration.value / 10);
    return text;
}

QString kindText(const zandrel::TInt &code)
{
    if (code.IsEmpty())
        return QString();
    if (code.value >= 10 && code.value < 20)
        return kClearWater;
    if (code.value >= 20 && code.value < 30)
        return kMudWater;
    return QString();
}

QString methodText(std::int32_t code)
{
    if (code == kNoMethod)
        return QString();
    if (code >= 1 && code <= 3)
        return kMethods[code - 1];
    return kMethods[3];
}

// The coefficient as the sheet shows it: in centimetres a second when the sheet's unit is, two decimals.
QString coefficientText(const zandrel::TExponential &coefficient, bool centimetre)
{
    zandrel::TExponential shown = coefficient;
    if (centimetre && !shown.IsEmpty())
        shown.SetExponent(shown.GetExponent() + 2);
    return shown.ToString();
}

// The combo cells: the water level's kind and the permeability test's method.
bool isComboColumn(ModelSheet sheet, int column)
{
    return column == 3 && (sheet == ModelSheet::Water || sheet == ModelSheet::Permeability);
}

// A name gives a new layer, or one whose codes its name gave, the codes the analysis makes of it.
bool analyseName(zandrel::TRockSoil &layer)
{
    TRockClassSet set;
    std::vector<TRockSoilNamePart> parts;
    if (!AnalyzeRockSoilName(layer.name, set, parts))
        return false;
    layer.rockClassSets = {set};
    layer.codesFromName = true;
    return true;
}

bool setLayer(zandrel::TRockSoil &layer, int column, const QString &text)
{
    if (column == 1) {
        const std::optional<TDepth> depth = modelDepthBelowGround(text);
        if (!depth)
            return false;
        layer.depth = *depth;
        return true;
    }
    layer.name = text.trimmed();
    // Codes a name gave go with it: a nameless layer has none.
    if (layer.codesFromName && !analyseName(layer))
        layer.rockClassSets.clear();
    return true;
}

bool setReading(TPoreWaterLevel &reading, int column, const QString &text)
{
    if (column == 1) {
        const std::optional<QString> date = modelDate(text);
        if (!date)
            return false;
        reading.date = *date;
    } else if (column == 2) {
        const std::optional<TDepth> level = modelDepth(text);
        if (!level)
            return false;
        reading.waterLevel = *level;
    } else if (column == 3) {
        const QString kind = text.trimmed();
        if (!kind.isEmpty() && kind != kClearWater && kind != kMudWater)
            return false;
        // An empty kind cell is no kind, as the cell shows: a kind the user never saw would go into the file and
        // the chart.
        reading.levelKindCode = kind.isEmpty() ? zandrel::TInt() : zandrel::TInt(kind == kMudWater ? 20 : 10);
    }
    return true;
}

bool setPermeability(zandrel::TPermeability &test, int column, const QString &text, bool centimetre)
{
    if (column == 1 || column == 2) {
        // The sheet's depth cells take a depth whole, as the other sheets' do (1.476 is 1.476): a depth's five
        // decimals, not below zero.
        const std::optional<TDepth> depth = modelDepthBelowGround(text);
        if (!depth)
            return false;
        (column == 1 ? test.topDepth : test.depth) = *depth;
    } else if (column == 3) {
        const QString method = text.trimmed();
        const auto found = kMethods.indexOf(method);
        if (!method.isEmpty() && found < 0)
            return false;
        // An empty method cell is no method, which a file keeps as an empty code.
        if (method.isEmpty())
            test.testCode = kNoMethod;
        else
            test.testCode = found == 3 ? kOtherMethod : std::int32_t(found + 1);
    } else {
        // Read by its field, as every number cell: three significant digits, no sign; a text with more digits is
        // refused, never rounded.
        const platform::NumberReading reading = platform::readNumberField(CoefficientCellField(centimetre), text);
        if (reading.isRefused())
            return false;
        zandrel::TExponential value = zandrel::TextToExponential(reading.plain, 2, 2);
        if (value.IsEmpty() && !reading.isEmpty())
            return false;
        if (centimetre && !value.IsEmpty())
            value.SetExponent(value.GetExponent() - 2);
        test.coefficient = value;
    }
    return true;
}

bool setSpt(zandrel::TSPT &test, int column, const QString &text)
{
    if (column == 1) {
        const std::optional<TDepth> top = modelDepthBelowGround(text);
        if (!top)
            return false;
        test.topDepth = *top;
    } else if (column == 2) {
        const std::optional<ModelN> n = modelN(text);
        if (!n)
            return false;
        test.totalBlows = n->blows;
        test.totalPenetration = n->penetration;
    } else {
        test.remark = text.trimmed();
    }
    // The end follows the start and the total; the interval counts are the test's own and stay.
    test.CompleteEnd();
    return true;
}

bool setSample(TSoilPropertyData &sample, int code, const QString &text)
{
    switch (code) {
    case testsheet::SampleName:
        sample.sample_name = text.trimmed();
        return true;
    case testsheet::TopDepth:
    case testsheet::BottomDepth: {
        const std::optional<TDepth> depth = modelDepthBelowGround(text);
        if (!depth)
            return false;
        (code == testsheet::TopDepth ? sample.st_depth : sample.ed_depth) = *depth;
        return true;
    }
    case testsheet::WetDensity:
        return setNumber(sample.wet_density, text, 3);
    case testsheet::DryDensity:
        return setNumber(sample.dry_density, text, 3);
    case testsheet::ParticleDensity:
        return setNumber(sample.particle_density, text, 3);
    case testsheet::WaterContent:
        return setNumber(sample.water_content_ratio, text, 1);
    case testsheet::VoidRatio:
        return setNumber(sample.void_ratio, text, 3);
    case testsheet::Saturation:
        return setNumber(sample.saturation, text, 1);
    case testsheet::Clay:
        return setNumber(sample.clay, text, 1);
    case testsheet::Silt:
        return setNumber(sample.silt, text, 1);
    default:
        return false;
    }
}

} // namespace grundora::test
