/*
 * Writes the soil test samples of a boring as a comma separated table in code page 932, one line
 * per property: name, symbol, unit, then a cell for each sample. WriteTestDataText first runs
 * TableWriter::write, which collects the finished lines, their cells and the sample members that
 * got a line. The two warning methods read those collections, so they mean something only after
 * it. The chart settings choose the units and the grain size lines, and the suffix of the file
 * name decides whether text cells are quoted.
 */
#include "stb/testdatatext.h"

#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyfields.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "document/laboratoryunits.h"
#include "exchange/depthtext.h"
#include "foundation/encodings/cp932lacked.h"
#include "foundation/encodings/iconvcodec.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/floattext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/savefile.h"
#include "stb/heldnumbertext.h"
#include "stb/stbtestinfo.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using SampleField = double TSoilPropertyData::*;

// quoted marks a text cell, which line puts in quotation marks for CSV. Cell{text} leaves it
// false, so numbers and depths are written bare.
struct Cell
{
    QString text;
    bool quoted = false;
};

// A number line of the table: the field and its decimals (-1 for automatic).
struct NumberLine
{
    // The three pointers refer to string literals, so a NumberLine can be copied freely without
    // owning its texts.
    const char16_t *name;
    const char16_t *symbol;
    const char16_t *unit;
    SampleField field;
    int decimals;
};

class TableWriter
{
public:
    TableWriter(const grundora::TBoring &boring, const TGrundoraSettingData &settings, bool csv)
        : mSamples(boring.samples), mSettings(settings), mCsv(csv)
    {
    }

    void write();
    const QStringList &lines() const { return mLines; }
    // Says each character of a cell that code page 932 lacks, by the cell's line and text.
    void warnLackedCharacters() const;
    // Names each value a sample holds that the table has no line for: the file drops it.
    void warnNotCarried() const;

private:
    template <typename CellOf>
    void line(const QString &name, const QString &symbol, const QString &unit, CellOf cellOf);
    void numberLines(std::initializer_list<NumberLine> lines);
    void grainSizeLines();
    void listLines(const QString &name, const QString &symbol, const QString &unit,
                   std::vector<double> TSoilPropertyData::*list, bool pressures);

    // The one way from a stored value to a cell: an empty cell for no value, else the text the row makes of the
    // number held, so no unit or format sees the empty marker as a number.
    template <typename TextOf>
    static Cell held(double stored, TextOf textOf)
    {
        const std::optional<double> value = zandrel::HeldDouble(stored);
        return value ? Cell{textOf(*value)} : Cell{};
    }
    // A row's usual decimals, or every digit the value holds where those would round it.
    static Cell number(double stored, int decimals)
    {
        return held(stored, [decimals](double value) {
            return HeldDecimalText(value, zandrel::FloatToTextDot(value, decimals, false));
        });
    }
    static Cell text(const QString &value) { return {value, true}; }
    // -1 stands for "NP" here and has to be caught before number, which would write it as a
    // figure. The other values get one decimal, or more where they hold more.
    static Cell limit(double stored) { return stored == -1 ? Cell{QStringLiteral("NP"), true} : number(stored, 1); }
    Cell pressure(double stored) const;
    Cell permeability(double stored) const;

    // References, not copies: the boring and the settings have to outlive the writer.
    const std::vector<TSoilPropertyData> &mSamples;
    const TGrundoraSettingData &mSettings;
    bool mCsv;
    QStringList mLines;
    // Kept unquoted and in step with mLines, so that a warning can quote a cell as the sample
    // holds it.
    std::vector<std::vector<Cell>> mCells; // of each line
    // numberLines and listLines add their members themselves; a member written by a direct call of
    // line has to be added by hand in write. If that is forgotten, warnNotCarried reports a value
    // as dropped although the table has it.
    std::vector<TSoilPropertyMember> mWritten; // the sample's values with a line
};

Cell TableWriter::pressure(double stored) const
{
    const bool mega = mSettings.chart.pressure_unit.value == zandrel::PressureMegaNewton;
    return held(stored, [&](double value) {
        return HeldDecimalText(mega ? value * 0.001 : value, zandrel::ToDotDecimal(mSettings.PressureToText(value)));
    });
}

// The stored value is in metres per second. Unless the setting is PermeabilityMeter it is
// multiplied by 100, so 0.00002 is passed as 0.002, while PermeabilityToText takes the stored
// value and the settings.
Cell TableWriter::permeability(double stored) const
{
    const bool metres = mSettings.chart.permeability_unit.value == PermeabilityMeter;
    return held(stored, [&](double value) {
        return HeldExponentText(metres ? value : value * 100, PermeabilityToText(value, mSettings.chart));
    });
}

// cellOf is called once per sample in the order of mSamples, which keeps a sample in the same
// column on every line.
template <typename CellOf>
void TableWriter::line(const QString &name, const QString &symbol, const QString &unit, CellOf cellOf)
{
    std::vector<Cell> cells{text(name), text(symbol), text(unit)};
    for (const TSoilPropertyData &sample : mSamples)
        cells.push_back(cellOf(sample));
    QStringList texts;
    for (const Cell &cell : cells) {
        // A quotation mark inside a quoted cell is doubled, so the name A"1 is written as "A""1".
        // The replacement works on a copy, as the cell itself is kept for the warnings.
        if (mCsv && cell.quoted)
            texts.append(u'"' + QString(cell.text).replace(u'"', QStringLiteral("\"\"")) + u'"');
        else
            texts.append(cell.text);
    }
    mLines.append(texts.join(u','));
    // Moved only after the texts have been built from it.
    mCells.push_back(std::move(cells));
}

void TableWriter::warnLackedCharacters() const
{
    for (const std::vector<Cell> &cells : mCells) {
        const QString &name = cells.front().text;
        // The name, symbol and unit cells are checked as well as the sample cells.
        for (const Cell &cell : cells) {
            for (const QString &character : zandrel::Cp932LackedCharacters(cell.text)) {
                // The kind is Changed, not NotCarried: the cell is in the file, with only the
                // character replaced.
                zandrel::AddWarningOfKind(zandrel::TEntryKind::Changed,
                                          QStringLiteral("%1の「%2」の「%3」はShift_JISにない文字のため「?」と書き出しました")
                                              .arg(name, cell.text, character),
                                          name);
            }
        }
    }
}

void TableWriter::numberLines(std::initializer_list<NumberLine> lines)
{
    for (const NumberLine &entry : lines) {
        mWritten.push_back(entry.field);
        // line calls the lambda before it returns, so the loop's entry can be captured by
        // reference.
        line(QString::fromUtf16(entry.name), QString::fromUtf16(entry.symbol), QString::fromUtf16(entry.unit),
             [&](const TSoilPropertyData &sample) { return number(sample.*entry.field, entry.decimals); });
    }
}

// Only the lines of the layout chosen reach mWritten. A fraction held by a sample but belonging to
// another layout, such as coarse sand under ParticleSizeBasic, is therefore named by
// warnNotCarried.
void TableWriter::grainSizeLines()
{
    using S = TSoilPropertyData;
    const NumberLine stone{u"石分", u"", u"%", &S::stone, 1};
    const NumberLine gravel{u"礫分", u"", u"%", &S::gravel, 1};
    const NumberLine sand{u"砂分", u"", u"%", &S::sand, 1};
    const NumberLine silt{u"シルト分", u"", u"%", &S::silt, 1};
    const NumberLine clay{u"粘土分", u"", u"%", &S::clay, 1};
    const NumberLine coarseSand{u"粗砂分", u"", u"%", &S::coarse_sand, 1};
    const NumberLine mediumSand{u"中砂分", u"", u"%", &S::medium_sand, 1};
    const NumberLine fineSand{u"細砂分", u"", u"%", &S::fine_sand, 1};
    // There is no default: a setting outside these four values gives a table without grain size
    // lines.
    switch (mSettings.chart.particle_size_type.value) {
    case graph_::grundora_graph::ParticleSizeBasic:
        numberLines({stone, gravel, sand, silt, clay, {u"最大粒径", u"", u"mm", &S::max_particle_size, -1},
                     {u"均等係数", u"", u"", &S::equal_coeff, 1}, {u"D50", u"", u"mm", &S::d50, -1},
                     {u"D10", u"", u"mm", &S::d10, -1}});
        break;
    case graph_::grundora_graph::ParticleSizeSimple:
        // The one layout with a line for the fines and none for clay and silt. In the other three
        // the fines have no line, and finesOfWrittenLines decides whether they count as lost.
        numberLines({stone, gravel, sand, {u"細粒分", u"", u"%", &S::fine_soil, 1}});
        break;
    case graph_::grundora_graph::ParticleSizeType1:
        numberLines({stone, gravel, coarseSand, mediumSand, fineSand, silt, clay});
        break;
    case graph_::grundora_graph::ParticleSizeType2:
        numberLines({stone, {u"粗礫分", u"", u"%", &S::coarse_gravel, 1}, {u"中礫分", u"", u"%", &S::medium_gravel, 1},
                     {u"細礫分", u"", u"%", &S::fine_gravel, 1}, coarseSand, mediumSand, fineSand, silt, clay});
        break;
    }
}

// One line per position up to the longest strength, strain or E50 list, so that every entry is exported and the
// three stay on the lines of their specimen; a sample whose list ends before a line has an empty text cell there.
void TableWriter::listLines(const QString &name, const QString &symbol, const QString &unit,
                            std::vector<double> TSoilPropertyData::*list, bool pressures)
{
    // Starting at 1 keeps the line in the table even when no sample has a specimen. Samples with
    // two and three specimens give three lines, the third with an empty text cell for the first
    // sample.
    std::size_t count = 1;
    for (const TSoilPropertyData &sample : mSamples)
        count = std::max(count, sample.SpecimenCount());
    for (std::size_t k = 0; k < count; ++k) {
        line(name, symbol, unit, [&](const TSoilPropertyData &sample) {
            const std::vector<double> &values = sample.*list;
            if (k >= values.size())
                return text(QString());
            return pressures ? pressure(values[k]) : number(values[k], -1);
        });
    }
    // Recorded once for the whole list, however many lines it took.
    mWritten.push_back(list);
}

void warnNotInTable(const TSoilPropertyData &sample, const QString &name, const QString &held)
{
    zandrel::AddWarningOfKind(zandrel::TEntryKind::NotCarried,
                              StbSampleText(sample.sample_name, sample.st_depth, sample.ed_depth) + QStringLiteral("の")
                                  + name + QStringLiteral("「") + held
                                  + QStringLiteral("」は表に行がないため書き出しませんでした"),
                              name);
}

// The fines the sheet works out from the clay and silt lines of the table: given back by them, not lost.
bool finesOfWrittenLines(const TSoilPropertyData &sample, bool clayAndSiltWritten)
{
    if (!clayAndSiltWritten)
        return false;
    // An empty clay or silt counts as 0, so clay 30 with no silt gives fines of 30.
    const double fines = zandrel::HeldDouble(sample.clay).value_or(0.0) + zandrel::HeldDouble(sample.silt).value_or(0.0);
    // The comparison is exact: with clay 12.5 and silt 30, stored fines of 42.5 are given back,
    // while 42.6 is reported. A sum of 0 does not count, since it may only mean that both parts
    // are empty.
    return fines != 0 && sample.fine_soil == fines;
}

// The value as held, for a report; "" where the sample holds none.
QString heldText(const TSoilPropertyData &sample, const TSoilPropertyMember &member)
{
    // The lambda is compiled for each type a member can have, and std::visit needs the same return
    // type from all of them, so a new branch has to return a QString too.
    return std::visit(
        [&sample](auto field) {
            using Held = std::remove_cvref_t<decltype(sample.*field)>;
            if constexpr (std::is_same_v<Held, double>) {
                return ShortestHeldText(sample.*field);
            } else if constexpr (std::is_same_v<Held, zandrel::TDepth>) {
                return DepthText(sample.*field);
            } else if constexpr (std::is_same_v<Held, std::vector<double>>) {
                QStringList texts;
                // An entry without a value keeps its place as an empty text: 1.5, none, 2 reads
                // "1.5、、2".
                for (const double value : sample.*field)
                    texts << ShortestHeldText(value);
                return texts.join(u'、');
            } else {
                return HeldSampleText(sample, field);
            }
        },
        member);
}

void TableWriter::warnNotCarried() const
{
    const auto written = [this](const TSoilPropertyMember &member) {
        // Two members are equal only when they have the same type and point to the same field, so
        // the values stored in the samples play no part.
        return std::find(mWritten.begin(), mWritten.end(), member) != mWritten.end();
    };
    // Worked out once, as the lines are the same for all samples.
    const bool clayAndSilt = written(&TSoilPropertyData::clay) && written(&TSoilPropertyData::silt);
    for (const TSoilPropertyData &sample : mSamples) {
        // Goes by the list of described fields, so a field added there without a line in the table
        // is reported with no change here.
        for (const TSoilPropertyField &field : SoilPropertyFields()) {
            if (written(field.member))
                continue;
            const QString held = heldText(sample, field.member);
            if (held.isEmpty()
                || (field.member == TSoilPropertyMember(&TSoilPropertyData::fine_soil)
                    && finesOfWrittenLines(sample, clayAndSilt)))
                continue;
            warnNotInTable(sample, QString::fromUtf16(field.caption), held);
        }
    }
}

// Meant to run once per writer, since a second call would append every line again.
void TableWriter::write()
{
    using S = TSoilPropertyData;
    const QString pressureUnit = PressureUnitText(mSettings.chart);
    // These members are written by line directly, so they are recorded here by hand.
    mWritten.insert(mWritten.end(), {&S::sample_name, &S::st_depth, &S::ed_depth});
    line(QStringLiteral("試料名"), {}, {}, [](const S &sample) { return text(sample.sample_name); });
    line(QStringLiteral("上端深度"), {}, QStringLiteral("GL-m"),
         [](const S &sample) { return Cell{DepthText(sample.st_depth)}; });
    line(QStringLiteral("下端深度"), {}, QStringLiteral("GL-m"),
         [](const S &sample) { return Cell{DepthText(sample.ed_depth)}; });
    // Code page 932 has no "㎥", so the density unit is spelt out.
    numberLines({{u"湿潤密度", u"ρt", u"g/cm3", &S::wet_density, 3},
                 {u"乾燥密度", u"ρd", u"g/cm3", &S::dry_density, 3},
                 {u"土粒子の密度", u"ρs", u"g/cm3", &S::particle_density, 3}});
    numberLines({{u"自然含水比", u"wn", u"%", &S::water_content_ratio, 1},
                 {u"間隙比", u"e", u"", &S::void_ratio, 3},
                 {u"飽和度", u"St", u"%", &S::saturation, 1}});
    grainSizeLines();
    // The same for the direct calls below; consolidation_index is left out because numberLines
    // records it.
    mWritten.insert(mWritten.end(), {&S::liquid_limit, &S::plastic_limit, &S::plasticity_index, &S::class_name,
                                     &S::symbol, &S::consolidation_yield_stress, &S::permeability});
    line(QStringLiteral("液性限界"), QStringLiteral("wL"), QStringLiteral("%"),
         [](const S &sample) { return limit(sample.liquid_limit); });
    line(QStringLiteral("塑性限界"), QStringLiteral("wP"), QStringLiteral("%"),
         [](const S &sample) { return limit(sample.plastic_limit); });
    line(QStringLiteral("塑性指数"), QStringLiteral("Ip"), {},
         [](const S &sample) { return limit(sample.plasticity_index); });
    line(QStringLiteral("地盤材料の分類名"), {}, {}, [](const S &sample) { return text(sample.class_name); });
    line(QStringLiteral("分類記号"), {}, {}, [](const S &sample) { return text(sample.symbol); });
    numberLines({{u"圧縮指数", u"", u"", &S::consolidation_index, 1}});
    // The unit text and the cells both follow mSettings.chart, so the heading fits the figures.
    line(QStringLiteral("圧密降伏応力"), QStringLiteral("pc"), pressureUnit,
         [this](const S &sample) { return pressure(sample.consolidation_yield_stress); });
    // The three calls make the same number of lines, so the second line of each block belongs to
    // the second specimen.
    listLines(QStringLiteral("一軸圧縮強さ"), QStringLiteral("qu"), pressureUnit, &S::uniaxial_compressions, true);
    listLines(QStringLiteral("破壊ひずみ"), {}, {}, &S::fracture_strains, false);
    listLines(QStringLiteral("E50"), {}, {}, &S::e50s, false);
    // Zero decimals do not cut an angle: number keeps 32.5 as it is held.
    numberLines({{u"せん断抵抗角(全応力)", u"φ", u"度", &S::shear_total_angle, 0},
                 {u"粘着力(全応力)", u"c", u"kN/㎡", &S::shear_total_strength, 1},
                 {u"せん断抵抗角(有効応力)", u"φ'", u"度", &S::shear_effective_angle, 0},
                 {u"粘着力(有効応力)", u"c'", u"kN/㎡", &S::shear_effective_strength, 1}});
    line(QStringLiteral("透水係数"), QStringLiteral("k"), PermeabilityUnitText(mSettings.chart),
         [this](const S &sample) { return permeability(sample.permeability); });
    // Written in every layout, unlike D10 and D50, which have lines only under ParticleSizeBasic.
    numberLines({{u"D20", u"", u"mm", &S::d20, -1}});
}

} // namespace

bool WriteTestDataText(const QString &fileName, const grundora::TBoring &boring, const TGrundoraSettingData &settings)
{
    // The case of the suffix does not matter. Any other suffix gives the same comma separated
    // lines without quotation marks.
    const bool csv = (u'.' + QFileInfo(fileName).suffix()).toUpper() == QStringLiteral(".CSV");
    TableWriter writer(boring, settings, csv);
    writer.write();
    // Runs before the encoder is opened, so these warnings are added even when the function then
    // returns false.
    writer.warnNotCarried();

    zandrel::IconvEncoder encoder("CP932");
    if (!encoder.isValid())
        return false;
    QByteArray bytes;
    for (const QString &text : writer.lines()) {
        encoder.encode(text, bytes);
        // The line end is added as raw bytes, which are the same in code page 932 as in ASCII.
        bytes.append("\r\n");
    }
    // Called before the count is read and the bytes are saved, so that both cover the whole text.
    encoder.finish(bytes);
    if (encoder.invalidCount() > 0)
        writer.warnLackedCharacters();

    // The table is complete in memory by now, so a failure to open the encoder leaves the file
    // untouched. Characters the code page lacks only add warnings and do not stop the save.
    return platform::saveWholeFile(fileName, bytes);
}
