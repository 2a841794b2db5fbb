#include "sheetrecordmodel.h"

#include "sheetrecorddifference.h"
#include "sheetrecordfields.h"

#include "app/mainwindow/boringchange.h"
#include "app/mainwindow/grundoramainform.h"
#include "app/sheets/testsheetcolumn.h"
#include "foundation/values/exponentialtext.h"
#include "platform/widgets/datagrid.h"

#include <algorithm>

namespace grundora::test {
namespace {

using zandrel::TDepth;

constexpr int kModelTestFixedColumns = 4;
// The sheets' first normal row.
constexpr int kModelFirstRow = 1;
const int kModelSheetColumns[] = {2, 3, 4, 3, 0};

QString keptText(const zandrel::TKeptTexts &kept)
{
    QString text;
    for (const zandrel::TKeptText &entry : kept.entries())
        text += QStringLiteral(" [%1|%2|%3|%4|%5]").arg(entry.key, entry.text, entry.written).arg(entry.version).arg(entry.absent);
    return text;
}

QString sampleText(const TSoilPropertyData &sample)
{
    TBoring boring;
    boring.samples = {sample};
    return modelRecordsText(boring);
}

bool isEmptySample(const TSoilPropertyData &sample)
{
    static const QString empty = sampleText(TSoilPropertyData());
    return sampleText(sample) == empty;
}

// The depth a depth cell of a record sheet stands for (the soil layer's, the water level's, the SPT start), or null.
const TDepth *modelDepthFieldOf(ModelSheet sheet, const SheetRecordModel::Row &row, int column)
{
    switch (sheet) {
    case ModelSheet::Soil: return column == 1 && row.layer ? &row.layer->depth : nullptr;
    case ModelSheet::Water: return column == 2 && row.reading ? &row.reading->waterLevel : nullptr;
    case ModelSheet::Spt: return column == 1 && row.spt ? &row.spt->topDepth : nullptr;
    case ModelSheet::Permeability:
        if (!row.permeability || (column != 1 && column != 2))
            return nullptr;
        return column == 1 ? &row.permeability->topDepth : &row.permeability->depth;
    default: return nullptr;
    }
}

bool hasRecord(const SheetRecordModel::Row &row)
{
    return row.layer || row.reading || row.permeability || row.spt || row.sample;
}

// The text of one record of a sheet's row: every field, as a boring of that record alone gives it.
QString rowRecordText(ModelSheet sheet, const SheetRecordModel::Row &row)
{
    TBoring boring;
    TBoringLogData &data = boring.log.data;
    switch (sheet) {
    case ModelSheet::Soil:
        data.rockSoils = {*row.layer};
        break;
    case ModelSheet::Water:
        data.poreWaterLevels = {*row.reading};
        break;
    case ModelSheet::Permeability:
        data.permeabilities = {*row.permeability};
        break;
    case ModelSheet::Spt:
        data.spts = {*row.spt};
        break;
    case ModelSheet::Test:
        boring.samples = {*row.sample};
        break;
    }
    return modelRecordsText(boring);
}

// The rows of a boring's list, one a record.
// The texts a row of a loaded record keeps beside the record: the combo cells as the load writes them, and some
// text for a coefficient.
QStringList loadedCells(const SheetRecordModel::Row &row)
{
    if (row.reading)
        return {QString(), QString(), kindText(row.reading->levelKindCode)};
    if (row.permeability)
        return {QString(), QString(), methodText(row.permeability->testCode), QString()};
    return {};
}

std::vector<SheetRecordModel::Row> loadedRows(const TBoring &boring, ModelSheet sheet)
{
    std::vector<SheetRecordModel::Row> rows;
    const TBoringLogData &data = boring.log.data;
    switch (sheet) {
    case ModelSheet::Soil:
        for (const auto &r : data.rockSoils)
            rows.emplace_back().layer = r;
        break;
    case ModelSheet::Water:
        for (const auto &r : data.poreWaterLevels) {
            rows.emplace_back().reading = r;
            rows.back().cells = loadedCells(rows.back());
        }
        break;
    case ModelSheet::Permeability:
        for (const auto &r : data.permeabilities) {
            rows.emplace_back().permeability = r;
            rows.back().cells = loadedCells(rows.back());
        }
        break;
    case ModelSheet::Spt:
        for (const auto &r : data.spts)
            rows.emplace_back().spt = r;
        break;
    case ModelSheet::Test:
        for (const auto &r : boring.samples)
            rows.emplace_back().sample = r;
        break;
    }
    return rows;
}

// Whether a record sorts after one without its key (a layer without its depth, a reading without its date, a test
// without its end): such records take their order in the sheet at once, and so does one whose key an edit emptied
// (it goes first); one still without its key goes first in the boring but stays in the row where it is being
// typed.
bool hasKey(ModelSheet sheet, const SheetRecordModel::Row &row)
{
    switch (sheet) {
    case ModelSheet::Soil:
        return zandrel::TRockSoil() < *row.layer;
    case ModelSheet::Water:
        return TPoreWaterLevel() < *row.reading;
    case ModelSheet::Permeability:
        return zandrel::TPermeability() < *row.permeability;
    case ModelSheet::Spt:
        return zandrel::TSPT() < *row.spt;
    case ModelSheet::Test:
        return false;
    }
    return false;
}

// Each record's row notes whether it has its key now, for the next store.
void noteKeys(ModelSheet sheet, std::vector<SheetRecordModel::Row> &list)
{
    for (SheetRecordModel::Row &row : list)
        row.keyed = hasRecord(row) && hasKey(sheet, row);
}

bool sortsBefore(ModelSheet sheet, const SheetRecordModel::Row &a, const SheetRecordModel::Row &b)
{
    switch (sheet) {
    case ModelSheet::Soil:
        return *a.layer < *b.layer;
    case ModelSheet::Water:
        return *a.reading < *b.reading;
    case ModelSheet::Permeability:
        return *a.permeability < *b.permeability;
    case ModelSheet::Spt:
        return *a.spt < *b.spt;
    case ModelSheet::Test:
        return false;
    }
    return false;
}

// Puts the model's records of every sheet into boring, in the files' order: the rows' records sorted, those of
// equal keys in row order.
void putRecords(TBoring &boring, const SheetRecordModel::Boring &model)
{
    const auto sorted = [&model](ModelSheet sheet) {
        std::vector<SheetRecordModel::Row> list;
        for (const auto &row : model.sheets[std::size_t(sheet)])
            if (hasRecord(row))
                list.push_back(row);
        std::stable_sort(list.begin(), list.end(), [sheet](const auto &a, const auto &b) { return sortsBefore(sheet, a, b); });
        return list;
    };
    TBoringLogData &data = boring.log.data;
    data.rockSoils.clear();
    data.poreWaterLevels.clear();
    data.permeabilities.clear();
    data.spts.clear();
    boring.samples.clear();
    for (const auto &row : sorted(ModelSheet::Soil))
        data.rockSoils.push_back(*row.layer);
    for (const auto &row : sorted(ModelSheet::Water))
        data.poreWaterLevels.push_back(*row.reading);
    for (const auto &row : sorted(ModelSheet::Permeability))
        data.permeabilities.push_back(*row.permeability);
    for (const auto &row : sorted(ModelSheet::Spt))
        data.spts.push_back(*row.spt);
    for (const auto &row : model.sheets[std::size_t(ModelSheet::Test)])
        if (row.sample)
            boring.samples.push_back(*row.sample);
}

std::string modelRecordDifference(const QString &actual, const QString &expected)
{
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    qsizetype i = 0;
    while (i < a.size() && i < e.size() && a[i] == e[i])
        ++i;
    return "line " + std::to_string(i + 1) + ": \"" + a.value(i).trimmed().toStdString() + "\" instead of \""
           + e.value(i).trimmed().toStdString() + "\"";
}

// A depth column shows its number in the sheet's format, whatever digits the cell's text holds.
bool isDepthColumn(ModelSheet sheet, int column)
{
    if (sheet == ModelSheet::Water)
        return column == 2;
    return column == 1 || (column == 2 && sheet == ModelSheet::Permeability);
}

QString shownText(ModelSheet sheet, int column, const QString &text)
{
    // The coefficient's cell may hold the text as typed; the sheet shows it in its format.
    if (sheet == ModelSheet::Permeability && column == 4)
        return zandrel::TextToExponential(text.trimmed(), 2, 2).ToString();
    if (!isDepthColumn(sheet, column))
        return text;
    const std::optional<TDepth> depth = modelDepth(text);
    return depth ? depth->ToString() : text;
}

bool sameCells(ModelSheet sheet, const QStringList &shown, const QStringList &expected)
{
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const int column = int(i) + 1;
        if (expected[i] != QLatin1String("*")
            && shownText(sheet, column, shown.value(i)) != shownText(sheet, column, expected[i]))
            return false;
    }
    return true;
}

QStringList gridCells(const platform::DataGrid &grid, int row, int columns)
{
    QStringList cells;
    for (int column = 1; column <= columns; ++column)
        cells << grid.cellText(row, column);
    return cells;
}

} // namespace

QString modelRecordsText(const TBoring &boring)
{
    QString text;
    BoringFileText(boring, text);
    const TBoringLogData &data = boring.log.data;
    for (const auto &r : data.rockSoils)
        text += QStringLiteral("\nlayer kept") + keptText(r.kept) + QStringLiteral(" codes from name ")
                + QString::number(r.codesFromName);
    for (const auto &r : data.poreWaterLevels)
        text += QStringLiteral("\nreading kept") + keptText(r.kept);
    for (const auto &r : data.permeabilities)
        text += QStringLiteral("\npermeability kept") + keptText(r.kept);
    for (const auto &r : data.spts)
        text += QStringLiteral("\nspt kept") + keptText(r.kept);
    return text;
}

SheetRecordModel::SheetRecordModel(const std::vector<const TBoring *> &borings, bool centimetre)
    : mCentimetre(centimetre)
{
    for (const TBoring *boring : borings) {
        Boring &model = mBorings.emplace_back();
        for (int s = 0; s < kModelSheetCount; ++s) {
            model.sheets[std::size_t(s)] = loadedRows(*boring, ModelSheet(s));
            number(model.sheets[std::size_t(s)]);
            noteKeys(ModelSheet(s), model.sheets[std::size_t(s)]);
        }
    }
}

QStringList SheetRecordModel::shownCells(ModelSheet sheet, const Row &row) const
{
    switch (sheet) {
    case ModelSheet::Soil:
        if (row.layer)
            return {modelDepthText(row.layer->depth), row.layer->name};
        break;
    case ModelSheet::Water:
        if (row.reading)
            return {dateText(row.reading->date), modelDepthText(row.reading->waterLevel),
                    row.cells.size() > 2 ? row.cells[2] : kindText(row.reading->levelKindCode)};
        break;
    case ModelSheet::Permeability:
        if (row.permeability)
            return {modelDepthText(row.permeability->topDepth), modelDepthText(row.permeability->depth),
                    row.cells.size() > 2 ? row.cells[2] : methodText(row.permeability->testCode),
                    coefficientText(row.permeability->coefficient, mCentimetre)};
        break;
    case ModelSheet::Spt:
        if (row.spt)
            return {modelDepthText(row.spt->topDepth), nText(row.spt->totalBlows, row.spt->totalPenetration), row.spt->remark};
        break;
    case ModelSheet::Test:
        return {};
    }
    QStringList cells = row.cells;
    while (cells.size() < kModelSheetColumns[int(sheet)])
        cells << QString();
    return cells;
}

bool SheetRecordModel::takes(ModelSheet sheet, int column, const QString &text) const
{
    Row row;
    switch (sheet) {
    case ModelSheet::Soil:
        return setLayer(row.layer.emplace(), column, text);
    case ModelSheet::Water:
        return setReading(row.reading.emplace(), column, text);
    case ModelSheet::Permeability:
        return setPermeability(row.permeability.emplace(), column, text, mCentimetre);
    case ModelSheet::Spt:
        return setSpt(row.spt.emplace(), column, text);
    case ModelSheet::Test:
        return setSample(row.sample.emplace(), column, text);
    }
    return false;
}

bool SheetRecordModel::type(ModelSheet sheet, int row, int column, const QString &text)
{
    if (!edit(sheet, row, column, text))
        return false;
    sortRows(sheet);
    return true;
}

void SheetRecordModel::number(std::vector<Row> &list)
{
    for (Row &row : list)
        row.id = hasRecord(row) ? ++mLastId : 0;
}

int SheetRecordModel::gridRowOf(ModelSheet sheet, int id)
{
    const std::vector<Row> &list = rows(sheet);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id && hasRecord(list[i]))
            return int(i) + kModelFirstRow;
    }
    return -1;
}

bool SheetRecordModel::edit(ModelSheet sheet, int row, int column, const QString &text)
{
    if (!editCell(sheet, row, column, text))
        return false;
    settleRow(sheet, row);
    return true;
}

// A row that stands for a record after its cells changed: no record any more when it shows no text; it keeps
// the texts it shows.
void SheetRecordModel::settleRow(ModelSheet sheet, int row)
{
    if (sheet == ModelSheet::Test)
        return;
    Row &at = rows(sheet)[std::size_t(row - kModelFirstRow)];
    if (!hasRecord(at))
        return;
    QStringList cells = shownCells(sheet, at);
    // A layer whose name is emptied stays, as its row shows it.
    const bool gone = std::all_of(cells.begin(), cells.end(), [](const QString &c) { return c.isEmpty(); });
    if (gone) {
        at = Row();
        cells.replaceInStrings(QStringLiteral("*"), QString());
        at.cells = cells;
    }
}

bool SheetRecordModel::editCell(ModelSheet sheet, int row, int column, const QString &text)
{
    std::vector<Row> &list = rows(sheet);
    if (sheet == ModelSheet::Test) {
        // row is the field's code, column the grid's.
        const std::size_t index = std::size_t(column - kModelTestFixedColumns);
        if (list.size() <= index)
            list.resize(index + 1);
        Row &at = list[index];
        TSoilPropertyData sample = at.sample.value_or(TSoilPropertyData());
        if (!setSample(sample, row, text))
            return false;
        // A sample emptied is a change too: its column goes at the store, the columns after it moving up.
        const bool had = at.sample.has_value();
        const bool changed = !at.sample || sampleText(sample) != sampleText(*at.sample);
        if (at.sample || !isEmptySample(sample)) {
            if (at.sample && isEmptySample(sample)) {
                at.sample.reset();
                at.emptied = true;
            } else {
                if (!at.sample)
                    at.id = ++mLastId;
                at.sample = sample;
            }
        }
        return changed && (had || !isEmptySample(sample));
    }
    const std::size_t index = std::size_t(row - kModelFirstRow);
    if (list.size() <= index)
        list.resize(index + 1);
    Row &at = list[index];
    const QStringList before = shownCells(sheet, at);
    if (!takes(sheet, column, text))
        return false;
    // The text the cell shows for the typed value: what a new record of it shows.
    Row typed;
    switch (sheet) {
    case ModelSheet::Soil:
        setLayer(typed.layer.emplace(), column, text);
        break;
    case ModelSheet::Water:
        setReading(typed.reading.emplace(), column, text);
        break;
    case ModelSheet::Permeability:
        setPermeability(typed.permeability.emplace(), column, text, mCentimetre);
        break;
    case ModelSheet::Spt:
        setSpt(typed.spt.emplace(), column, text);
        break;
    case ModelSheet::Test:
        break;
    }
    const QString shown = shownCells(sheet, typed).value(column - 1);
    // A cell left showing what it showed changes nothing (the coefficient, which the model does not show, always
    // counts as changed); an empty combo cell (no kind, or the default method) is a change of a cell that showed
    // an item.
    const QString compared = isComboColumn(sheet, column) ? text.trimmed() : shown;
    // A depth cell shows its depth's every decimal and its store takes the text whole: a text that reads to another
    // depth ("7.25" over 7.252) changes the record, one that reads to the same ("7.2520") does not.
    bool takesMoreDecimals = false;
    if (const TDepth *held = modelDepthFieldOf(sheet, at, column)) {
        const TDepth *given = modelDepthFieldOf(sheet, typed, column);
        takesMoreDecimals = given && given->value != held->value;
    }
    if (before.value(column - 1) == compared && !takesMoreDecimals) {
        // A record whose row shows nothing any more (its last text was in a cell the model does not show, the
        // water level sheet's draw column) is gone with that text.
        if (hasRecord(at) && column > kModelSheetColumns[int(sheet)]
            && std::all_of(before.begin(), before.end(), [](const QString &c) { return c.isEmpty(); })) {
            at = Row();
            at.cells = before;
            return true;
        }
        return false;
    }
    if (hasRecord(at)) {
        switch (sheet) {
        case ModelSheet::Soil:
            setLayer(*at.layer, column, text);
            break;
        case ModelSheet::Water:
            setReading(*at.reading, column, text);
            break;
        case ModelSheet::Permeability:
            setPermeability(*at.permeability, column, text, mCentimetre);
            break;
        case ModelSheet::Spt:
            setSpt(*at.spt, column, text);
            break;
        case ModelSheet::Test:
            break;
        }
        // The combo and coefficient cells keep the text they were given (an empty method cell stands for the
        // default the record then holds).
        if (at.cells.size() < before.size())
            at.cells = before;
        at.cells[column - 1] = isComboColumn(sheet, column) ? text.trimmed() : shown;
        // Whether the record is still one is the caller's to settle (settleRow), after the row's last cell.
    } else {
        at.cells = before;
        at.cells.replaceInStrings(QStringLiteral("*"), QString());
        const QStringList wasShown = at.cells;
        at.cells[column - 1] = isComboColumn(sheet, column) ? text.trimmed() : shown;
        const bool empty = std::all_of(at.cells.begin(), at.cells.end(), [](const QString &c) { return c.isEmpty(); });
        if (!empty) {
            // A new row makes a new record of its cells alone, each as it was given (a depth of more decimals than
            // the cell shows is that depth, also when it was given before the cell that admits the record).
            Row made;
            const QStringList shownCells = at.cells;
            QStringList given =
                at.givenShown == wasShown && at.givenCells.size() == wasShown.size() ? at.givenCells : wasShown;
            given[column - 1] = isComboColumn(sheet, column) ? text.trimmed() : text;
            at.cells = given;
            bool admitted = true;
            switch (sheet) {
            case ModelSheet::Soil: {
                zandrel::TRockSoil &layer = made.layer.emplace();
                setLayer(layer, 1, at.cells[0]);
                layer.name = at.cells[1].trimmed();
                // A depth without a name yet is a nameless layer; the name typed next gives its codes.
                if (!analyseName(layer))
                    layer.codesFromName = true;
                break;
            }
            case ModelSheet::Water:
                made.reading.emplace();
                for (int c = 1; c <= 3; ++c)
                    setReading(*made.reading, c, at.cells[c - 1]);
                break;
            case ModelSheet::Permeability:
                made.permeability.emplace();
                for (int c = 1; c <= 4; ++c)
                    setPermeability(*made.permeability, c, at.cells[c - 1], mCentimetre);
                break;
            case ModelSheet::Spt:
                made.spt.emplace();
                for (int c = 1; c <= 3; ++c)
                    setSpt(*made.spt, c, at.cells[c - 1]);
                break;
            case ModelSheet::Test:
                break;
            }
            at.cells = shownCells;
            if (admitted) {
                made.cells = at.cells;
                made.id = ++mLastId;
                at = made;
            } else {
                at.givenCells = given;
                at.givenShown = shownCells;
            }
        }
    }
    return true;
}

void SheetRecordModel::sortRows(ModelSheet sheet)
{
    std::vector<Row> &list = rows(sheet);
    // A sample column emptied goes at once, the columns after it moving up.
    std::erase_if(list, [](const Row &row) { return row.emptied && !row.sample; });
    for (Row &row : list)
        row.emptied = false;
    std::vector<std::size_t> places;
    std::vector<Row> records;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (hasRecord(list[i]) && (hasKey(sheet, list[i]) || list[i].keyed)) {
            places.push_back(i);
            records.push_back(list[i]);
        }
    }
    std::stable_sort(records.begin(), records.end(),
                     [sheet](const Row &a, const Row &b) { return sortsBefore(sheet, a, b); });
    for (std::size_t i = 0; i < places.size(); ++i)
        list[places[i]] = records[i];
    noteKeys(sheet, list);
}

bool SheetRecordModel::insertRow(ModelSheet sheet, int row)
{
    std::vector<Row> &list = rows(sheet);
    const std::size_t index = std::size_t(row - kModelFirstRow);
    if (list.size() < index)
        list.resize(index);
    list.insert(list.begin() + std::ptrdiff_t(index), Row());
    return true;
}

void SheetRecordModel::deleteRows(ModelSheet sheet, int row, int count)
{
    std::vector<Row> &list = rows(sheet);
    const std::size_t first = std::size_t(row - kModelFirstRow);
    if (first >= list.size())
        return;
    const std::size_t last = std::min(list.size(), first + std::size_t(count));
    list.erase(list.begin() + std::ptrdiff_t(first), list.begin() + std::ptrdiff_t(last));
}

void SheetRecordModel::insertColumn(int column)
{
    std::vector<Row> &list = rows(ModelSheet::Test);
    const std::size_t index = std::size_t(std::max(column, kModelTestFixedColumns) - kModelTestFixedColumns);
    if (list.size() < index)
        list.resize(index);
    list.insert(list.begin() + std::ptrdiff_t(index), Row());
}

void SheetRecordModel::deleteColumn(int column)
{
    std::vector<Row> &list = rows(ModelSheet::Test);
    const std::size_t index = std::size_t(column - kModelTestFixedColumns);
    if (column >= kModelTestFixedColumns && index < list.size())
        list.erase(list.begin() + std::ptrdiff_t(index));
}

void SheetRecordModel::calculate()
{
    std::vector<Row> packed;
    for (Row &row : rows(ModelSheet::Test)) {
        if (row.sample) {
            testsheet::CalculateDerived(*row.sample);
            packed.push_back(row);
        }
    }
    rows(ModelSheet::Test) = packed;
}

// A boring shown again: its sheets loaded from its records, rows without records gone.
void SheetRecordModel::reload(Boring &boring)
{
    for (int s = 0; s < kModelSheetCount; ++s) {
        auto &list = boring.sheets[std::size_t(s)];
        std::erase_if(list, [](const Row &row) { return !hasRecord(row); });
        if (ModelSheet(s) != ModelSheet::Test)
            std::stable_sort(list.begin(), list.end(),
                             [s](const Row &a, const Row &b) { return sortsBefore(ModelSheet(s), a, b); });
        noteKeys(ModelSheet(s), list);
        for (Row &row : list) {
            if (row.reading)
                row.cells = {QString(), QString(), kindText(row.reading->levelKindCode)};
            else if (row.permeability)
                row.cells = {QString(), QString(), methodText(row.permeability->testCode), QString()};
            else
                row.cells.clear();
        }
    }
}

void SheetRecordModel::switchBoring()
{
    reload(current());
    mCurrent = mCurrent == 0 ? 1 : 0;
    reload(current());
}

void SheetRecordModel::reopen()
{
    for (Boring &boring : mBorings)
        reload(boring);
    mCurrent = 0;
}

TSoilPropertyData SheetRecordModel::takeColumn(int column, bool cut)
{
    forgetCopiedRows();
    std::vector<Row> &list = rows(ModelSheet::Test);
    const std::size_t index = std::size_t(column - kModelTestFixedColumns);
    const TSoilPropertyData sample = index < list.size() && list[index].sample ? *list[index].sample
                                                                               : TSoilPropertyData();
    // A cut whole column leaves no sample, and its column goes.
    if (cut && index < list.size() && list[index].sample)
        list.erase(list.begin() + std::ptrdiff_t(index));
    mCopiedColumns = CopiedColumns{sample};
    return sample;
}

void SheetRecordModel::pasteColumn(int column, const TSoilPropertyData &sample)
{
    std::vector<Row> &list = rows(ModelSheet::Test);
    const std::size_t index = std::size_t(column - kModelTestFixedColumns);
    if (list.size() <= index)
        list.resize(index + 1);
    list[index] = Row();
    list[index].sample = sample;
    list[index].id = ++mLastId;
}

void SheetRecordModel::changeUnit()
{
    mCentimetre = !mCentimetre;
    reload(current());
}

void SheetRecordModel::copyRows(ModelSheet sheet, int row, int count)
{
    const std::vector<Row> &list = rows(sheet);
    mCopiedColumns.reset();
    CopiedRows copied{sheet, {}};
    for (int r = row; r < row + count; ++r) {
        const std::size_t index = std::size_t(r - kModelFirstRow);
        copied.rows.push_back(index < list.size() ? list[index] : Row());
    }
    mCopied = std::move(copied);
}

void SheetRecordModel::cutRows(ModelSheet sheet, int row, int count)
{
    copyRows(sheet, row, count);
    for (int r = row; r < row + count; ++r) {
        for (int c = 1; c <= kModelSheetColumns[int(sheet)]; ++c)
            edit(sheet, r, c, QString());
    }
    sortRows(sheet);
}

bool SheetRecordModel::paste(ModelSheet sheet, int row, int column, const QString &text)
{
    const int columns = kModelSheetColumns[int(sheet)];
    if (mCopied && mCopied->sheet == sheet && column == 1) {
        for (std::size_t i = 0; i < mCopied->rows.size(); ++i) {
            const Row &source = mCopied->rows[i];
            const int r = row + int(i);
            std::vector<Row> &list = rows(sheet);
            const std::size_t index = std::size_t(r - kModelFirstRow);
            if (list.size() <= index)
                list.resize(index + 1);
            if (hasRecord(source)) {
                // Shown as a load shows its record (a combo cell's text as typed is not carried along).
                list[index] = source;
                list[index].cells = loadedCells(source);
                list[index].id = ++mLastId;
                continue;
            }
            // A row that held no record brings none: the row's record gives way to what its texts make, as
            // typed into an empty row.
            list[index] = Row();
            for (int c = 1; c <= columns; ++c)
                edit(sheet, r, c, source.cells.value(c - 1));
        }
        sortRows(sheet);
        return true;
    }
    // Tab-separated lines; a line shorter than the longest gives its missing cells the empty text.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype width = 0;
    for (const QString &line : lines)
        width = std::max(width, line.split(QLatin1Char('\t')).size());
    // A line's cells land on their row together, as one store reads them: a row that stands for a record keeps
    // it even where a cell empties the row on the way and a later cell gives it text again.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        bool changed = false;
        for (qsizetype j = 0; j < width && column + j <= columns; ++j)
            changed = editCell(sheet, row + int(i), column + int(j), fields.value(j)) || changed;
        if (changed)
            settleRow(sheet, row + int(i));
    }
    sortRows(sheet);
    return false;
}

std::optional<std::string> SheetRecordModel::adoptAfterPaste(ModelSheet sheet, const platform::DataGrid &grid,
                                                             const TBoring &boring, int firstRow, int rowCount)
{
    std::vector<Row> &list = rows(sheet);
    const std::vector<Row> actual = loadedRows(boring, sheet);
    QStringList actualTexts;
    for (const Row &row : actual)
        actualTexts << rowRecordText(sheet, row);
    // On the laboratory sheet rows are columns.
    const int first = sheet == ModelSheet::Test ? firstRow - kModelTestFixedColumns : firstRow - kModelFirstRow;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!hasRecord(list[i]) || (int(i) >= first && int(i) < first + rowCount))
            continue;
        const qsizetype found = actualTexts.indexOf(rowRecordText(sheet, list[i]));
        if (found < 0)
            return "a paste took away or changed a record outside the rows it was pasted into, "
                   + modelRecordDifference(actualTexts.join(QLatin1Char('\n')), rowRecordText(sheet, list[i]));
        actualTexts.removeAt(found);
    }
    list.clear();
    std::size_t next = 0;
    std::vector<bool> used(actual.size(), false);
    if (sheet == ModelSheet::Test) {
        for (int column = kModelTestFixedColumns; column < grid.columnCount(); ++column) {
            bool text = false;
            for (int r = grid.fixedRows(); r < grid.rowCount() && !text; ++r)
                text = !grid.cellText(r, column).isEmpty();
            Row &row = list.emplace_back();
            if (text && next < actual.size())
                row = actual[next++];
        }
    } else {
        const int columns = kModelSheetColumns[int(sheet)];
        for (int r = grid.fixedRows(); r < grid.rowCount(); ++r)
            list.emplace_back().cells = gridCells(grid, r, columns);
        // Each row showing text takes the first record not yet placed that it shows (records without their key
        // come first in the boring, wherever their rows are); records left, whose text is in a column the model
        // does not show, go to the rows without text in order.
        const auto isEmpty = [](const Row &row) {
            return std::all_of(row.cells.begin(), row.cells.end(), [](const QString &c) { return c.isEmpty(); });
        };
        for (const bool emptyRows : {false, true}) {
            for (Row &row : list) {
                if (isEmpty(row) != emptyRows)
                    continue;
                for (std::size_t i = 0; i < actual.size(); ++i) {
                    if (used[i])
                        continue;
                    Row candidate = actual[i];
                    candidate.cells = row.cells;
                    if (sameCells(sheet, row.cells, shownCells(sheet, candidate))) {
                        row = candidate;
                        used[i] = true;
                        ++next;
                        break;
                    }
                }
            }
        }
    }
    number(list);
    noteKeys(sheet, list);
    if (next != actual.size()) {
        std::string rowsShown;
        for (int r = grid.fixedRows(); r < grid.rowCount() && sheet != ModelSheet::Test; ++r)
            rowsShown += " [" + gridCells(grid, r, kModelSheetColumns[int(sheet)]).join(QLatin1Char('|')).toStdString() + "]";
        const std::size_t missing = std::size_t(std::find(used.begin(), used.end(), false) - used.begin());
        return "after a paste the sheet does not show the boring's record " + std::to_string(missing + 1) + " ("
               + shownCells(sheet, actual[missing]).join(QLatin1Char('|')).toStdString() + "); it shows" + rowsShown;
    }
    return std::nullopt;
}

std::optional<std::string> SheetRecordModel::check(const TBoring &boring,
                                                    const std::array<platform::DataGrid *, kModelSheetCount> &grids) const
{
    TBoring expected;
    TGrundoraMainForm::CopyBoring(expected, boring);
    putRecords(expected, mBorings[std::size_t(mCurrent)]);
    const QString holds = modelRecordsText(boring);
    const QString should = modelRecordsText(expected);
    if (holds != should) {
        // The rows of the sheets that do not show what the model holds, beside the model's.
        std::string rows;
        for (int s = 0; s < kModelSheetCount - 1; ++s) {
            const platform::DataGrid &grid = *grids[std::size_t(s)];
            const std::vector<Row> &list = mBorings[std::size_t(mCurrent)].sheets[std::size_t(s)];
            const int columns = kModelSheetColumns[s];
            std::string dump;
            bool differs = false;
            for (int r = 0; r < std::max<int>(grid.rowCount() - grid.fixedRows(), int(list.size())); ++r) {
                const std::string shown = r < grid.rowCount() - grid.fixedRows()
                                              ? gridCells(grid, r + grid.fixedRows(), columns).join(QLatin1Char('|')).toStdString()
                                              : "-";
                const std::string modelled = std::size_t(r) < list.size()
                                                 ? shownCells(ModelSheet(s), list[std::size_t(r)]).join(QLatin1Char('|')).toStdString()
                                                       + (hasRecord(list[std::size_t(r)]) ? "" : " (no record)")
                                                 : "-";
                differs = differs || shown != modelled;
                dump += "\n    " + std::to_string(r + 1) + ": " + shown + "  /  " + modelled;
            }
            if (differs)
                rows += "\n  sheet " + std::to_string(s) + " (the sheet / the model):" + dump;
        }
        return "the boring's records are not the model's: " + modelBoringDifference(boring, expected) + rows;
    }
    // A laboratory column shows text exactly where the model holds a sample: the next edit of a column goes to
    // the sample the model says it does.
    {
        const platform::DataGrid &grid = *grids[std::size_t(ModelSheet::Test)];
        const std::vector<Row> &list = mBorings[std::size_t(mCurrent)].sheets[std::size_t(ModelSheet::Test)];
        for (int column = grid.fixedCols(); column < std::max<int>(grid.columnCount(), kModelTestFixedColumns + int(list.size())); ++column) {
            bool text = false;
            for (int r = grid.fixedRows(); column < grid.columnCount() && r < grid.rowCount() && !text; ++r)
                text = !grid.cellText(r, column).isEmpty();
            const std::size_t index = std::size_t(column - kModelTestFixedColumns);
            const bool sample = index < list.size() && list[index].sample;
            if (text != sample)
                return "laboratory column " + std::to_string(column) + (text ? " shows a sample where the model has none"
                                                                            : " shows nothing where the model has a sample");
        }
    }
    for (int s = 0; s < kModelSheetCount - 1; ++s) {
        const ModelSheet sheet = ModelSheet(s);
        const platform::DataGrid &grid = *grids[std::size_t(s)];
        const std::vector<Row> &list = mBorings[std::size_t(mCurrent)].sheets[std::size_t(s)];
        const int columns = kModelSheetColumns[s];
        const int gridRows = grid.rowCount() - grid.fixedRows();
        for (int i = 0; i < std::max<int>(gridRows, int(list.size())); ++i) {
            const QStringList expectedCells = std::size_t(i) < list.size() ? shownCells(sheet, list[std::size_t(i)])
                                                                          : QStringList(QVector<QString>(columns));
            if (i >= gridRows) {
                if (std::any_of(expectedCells.begin(), expectedCells.end(), [](const QString &c) { return !c.isEmpty(); }))
                    return "sheet " + std::to_string(s) + " lacks row " + std::to_string(i + 1) + " showing "
                           + expectedCells.join(QLatin1Char('|')).toStdString();
                continue;
            }
            const QStringList cells = gridCells(grid, i + grid.fixedRows(), columns);
            if (!sameCells(sheet, cells, expectedCells)) {
                std::string whole;
                for (int r = 0; r < std::max<int>(gridRows, int(list.size())); ++r) {
                    whole += "\n    " + std::to_string(r + 1) + ": "
                             + (r < gridRows ? gridCells(grid, r + grid.fixedRows(), columns).join(QLatin1Char('|')).toStdString() : "-")
                             + "  /  "
                             + (std::size_t(r) < list.size() ? shownCells(sheet, list[std::size_t(r)]).join(QLatin1Char('|')).toStdString() : "-");
                }
                return "sheet " + std::to_string(s) + " row " + std::to_string(i + 1) + " shows \""
                       + cells.join(QLatin1Char('|')).toStdString() + "\" instead of \""
                       + expectedCells.join(QLatin1Char('|')).toStdString() + "\" (the sheet / the model):" + whole;
            }
        }
    }
    return std::nullopt;
}

} // namespace grundora::test
