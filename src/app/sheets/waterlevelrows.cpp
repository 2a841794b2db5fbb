/*
 * Converts between groundwater level records and the texts of their grid rows, in both directions.
 * Loading turns a record's date, level and kind code into cell texts; storing either builds a
 * fresh record from a row or updates the one it stands for. An update formats the record again and
 * compares, so a cell that still shows the record leaves the stored value alone, even where the
 * text says less than the value.
 */
#include "app/sheets/waterlevelrows.h"

#include "app/sheets/depthcell.h"
#include "foundation/dates/datetext.h"
#include "foundation/dates/datevalue.h"
#include "foundation/dates/japaneseera.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace {

const QString ClearWater = QStringLiteral("清水位");
const QString MudWater = QStringLiteral("泥水位");
constexpr std::int32_t ClearWaterCode = 10;
constexpr std::int32_t MudWaterCode = 20;
// The last year a date can have, and so the year count of the last era.
constexpr int LastDateYear = 9999;

int digitCount(int number)
{
    return int(QString::number(number).size());
}

// The years of the era's count: from its first year to the year the next one begins in, or to the last year a
// date can have.
int eraYears(const std::vector<zandrel::TJapaneseEra> &eras, std::size_t index)
{
    const int first = zandrel::DateValueToQDate(eras[index].startDate).year();
    const int last = index + 1 < eras.size() ? zandrel::DateValueToQDate(eras[index + 1].startDate).year()
                                             : LastDateYear;
    // The year of a change counts for both eras, since a new one can begin within a year: an era
    // from 1926 followed by one from 1989 has 1989 - 1926 + 1 = 64 years, so two digits.
    return std::max(1, last - first + 1);
}

} // namespace

QStringList WaterLevelKindItems()
{
    return {ClearWater, MudWater};
}

QString WaterLevelKindText(const zandrel::TInt &code)
{
    if (code.IsEmpty())
        return QString();
    if (code.value >= ClearWaterCode && code.value < ClearWaterCode + 10)
        return ClearWater;
    if (code.value >= MudWaterCode && code.value < MudWaterCode + 10)
        return MudWater;
    return QString();
}

zandrel::TInt WaterLevelKindCode(const QString &text)
{
    // An empty cell is no kind, as a file that states none: the cell shows what the reading holds.
    if (text.trimmed().isEmpty())
        return {};
    return zandrel::TInt(text == MudWater ? MudWaterCode : ClearWaterCode);
}

QString DateCellText(double date, bool gengo)
{
    if (date == 0.0)
        return QString();
    if (gengo)
        return zandrel::DateToEraText(date);
    return zandrel::FormatDateOrEmpty(date, QStringLiteral("yyyy年m月d日"));
}

QStringList DateCellWidthTexts()
{
    const std::vector<zandrel::TJapaneseEra> &eras = zandrel::LoadedJapaneseEras();
    QStringList texts;
    for (char digit = '0'; digit <= '9'; ++digit) {
        // Digits can differ in width in a font, so each one fills all the places in turn; the
        // texts need not be real dates, as 99月99日 shows.
        const QString two(2, QLatin1Char(digit));
        const QString monthDay = two + u'月' + two + u'日';
        texts << QString(digitCount(LastDateYear), QLatin1Char(digit)) + u'年' + monthDay;
        for (std::size_t i = 0; i < eras.size(); ++i) {
            texts << eras[i].name + QString(digitCount(eraYears(eras, i)), QLatin1Char(digit)) + u'年' + monthDay;
            texts << eras[i].name + QStringLiteral("元年") + monthDay;
        }
    }
    return texts;
}

QString StoredDateOfCell(const QString &text)
{
    // 0.0 stands for no date here as in DateCellText, so a text that yields it is stored as empty.
    const double date = zandrel::TextToDateValue(text);
    return date != 0.0 ? zandrel::DateToIsoText(date) : QString();
}

TWaterLevelRow WaterLevelLoadRow(const TPoreWaterLevel &record, bool gengo)
{
    return {DateCellText(zandrel::IsoTextToDate(record.date), gengo), DepthCellText(record.waterLevel),
            WaterLevelKindText(record.levelKindCode), record.draw};
}

bool WaterLevelShowsNothing(const TPoreWaterLevel &record)
{
    const TWaterLevelRow row = WaterLevelLoadRow(record, false);
    return row.date.isEmpty() && row.level.isEmpty() && row.kind.isEmpty();
}

TPoreWaterLevel WaterLevelRowRecord(const TWaterLevelRow &row)
{
    TPoreWaterLevel record;
    record.date = StoredDateOfCell(row.date);
    record.waterLevel = DepthOfCell(row.level);
    record.levelKindCode = WaterLevelKindCode(row.kind);
    record.draw = row.draw;
    return record;
}

void WaterLevelRowUpdate(TPoreWaterLevel &record, const TWaterLevelRow &row)
{
    // Either form of the date shows it: switching the era display changes no record.
    const double date = zandrel::IsoTextToDate(record.date);
    if (row.date != DateCellText(date, true) && row.date != DateCellText(date, false))
        record.date = StoredDateOfCell(row.date);
    if (row.level != DepthCellText(record.waterLevel)) {
        // A text can differ from the shown one and still mean the same depth, so the values are
        // compared too before the stored depth is replaced.
        const zandrel::TDepth level = DepthOfCell(row.level);
        if (level.value != record.waterLevel.value)
            record.waterLevel = level;
    }
    // Code 13 shows as 清水位; while the cell keeps that text the record keeps 13, whereas converting
    // the cell would turn it into 10.
    if (row.kind != WaterLevelKindText(record.levelKindCode))
        record.levelKindCode = WaterLevelKindCode(row.kind);
    record.draw = row.draw;
}
