#include "stb/stbspecimenmerge.h"

#include "boringdata/mergetexts.h"
#include "boringdata/soilpropertydata.h"
#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"
#include "stb/stbcontext.h"
#include "stb/stbsections.h"
#include "stb/stbtestinfo.h"

#include <QStringList>

#include <cmath>
#include <optional>

using zandrel::IsNoValueDouble;
using zandrel::NoValueDouble;

namespace {

// A specimen's values in the file's order, with the decimals the file writes each with.
struct SpecimenValue
{
    const char16_t *name;
    double TStbSpecimen::*member;
    std::vector<double> TSoilPropertyData::*list;
    int decimals;
};

const SpecimenValue kSpecimenValues[] = {
    {u"一軸圧縮強さ", &TStbSpecimen::strength, &TSoilPropertyData::uniaxial_compressions, 1},
    {u"破壊ひずみ", &TStbSpecimen::strain, &TSoilPropertyData::fracture_strains, 1},
    {u"E50", &TStbSpecimen::e50, &TSoilPropertyData::e50s, 3},
};

TStbSpecimen specimenOf(const TSoilPropertyData &sample, std::size_t index)
{
    TStbSpecimen specimen{NoValueDouble, NoValueDouble, NoValueDouble};
    for (const SpecimenValue &value : kSpecimenValues) {
        const std::vector<double> &values = sample.*value.list;
        if (index < values.size())
            specimen.*value.member = values[index];
    }
    return specimen;
}

QString specimenNumberText(double value, int decimals)
{
    return formatStbNumber(value, StbNumberFormat::Fixed, decimals);
}

// Two values of a specimen alike: both empty, or the same as the file writes them.
bool sameSpecimenValue(double held, double stated, int decimals)
{
    if (IsNoValueDouble(held) || IsNoValueDouble(stated))
        return IsNoValueDouble(held) && IsNoValueDouble(stated);
    return isSameStbNumber(held, stated, StbNumberFormat::Fixed, decimals);
}

// Every value alike, an empty one where the other is empty.
bool alikeSpecimens(const TStbSpecimen &held, const TStbSpecimen &stated)
{
    for (const SpecimenValue &value : kSpecimenValues) {
        if (!sameSpecimenValue(held.*value.member, stated.*value.member, value.decimals))
            return false;
    }
    return true;
}

// Every value the file states is the held one's (a value the file leaves empty states nothing).
bool restatesSpecimen(const TStbSpecimen &held, const TStbSpecimen &stated)
{
    for (const SpecimenValue &value : kSpecimenValues) {
        const double number = stated.*value.member;
        if (!IsNoValueDouble(number) && !sameSpecimenValue(held.*value.member, number, value.decimals))
            return false;
    }
    return true;
}

bool specimenStatesNothing(const TStbSpecimen &specimen)
{
    return IsNoValueDouble(specimen.strength) && IsNoValueDouble(specimen.strain) && IsNoValueDouble(specimen.e50);
}

// What a "一軸圧縮" element states, a blank text or a missing element as no value; nothing for a text that is no
// number, which restates no specimen (its read names it).
std::optional<TStbSpecimen> statedSpecimen(zandrel::TXmlNode *section)
{
    zandrel::TXmlChildReader reader(section);
    TStbSpecimen specimen{NoValueDouble, NoValueDouble, NoValueDouble};
    for (const SpecimenValue &value : kSpecimenValues) {
        if (!reader.Find(QString::fromUtf16(value.name)) || IsBlankText(reader.Text()))
            continue;
        const double number = reader.ToDouble(NoValueDouble);
        if (IsNoValueDouble(number) || !std::isfinite(number))
            return std::nullopt;
        specimen.*value.member = number;
    }
    return specimen;
}

// Pairs a test's specimens with the held ones no specimen of the file restated yet, each held one with one of the
// file's at most: alike ones first, then those a held one restates, as many as can be paired (a pair already made
// gives way to another held specimen that fits it, so the order of the file decides nothing).
class SpecimenPairing
{
public:
    SpecimenPairing(const std::vector<std::optional<TStbSpecimen>> &stated, TStbHeldSpecimens &held)
        : mStated(stated), mHeld(held), mHeldBy(held.held.size()), mPaired(stated.size(), false)
    {
    }

    // By specimen of the test: true for one that restates a held specimen, which is then marked restated.
    std::vector<bool> pair()
    {
        for (std::size_t k = 0; k < mStated.size(); ++k) {
            for (std::size_t h = 0; h < mHeldBy.size() && mStated[k] && !mPaired[k]; ++h) {
                if (!mHeld.restated[h] && !mHeldBy[h] && alikeSpecimens(mHeld.held[h], *mStated[k])) {
                    mHeldBy[h] = k;
                    mPaired[k] = true;
                }
            }
        }
        for (std::size_t k = 0; k < mStated.size(); ++k) {
            std::vector<bool> seen(mHeldBy.size(), false);
            if (mStated[k] && !mPaired[k] && augment(k, seen))
                mPaired[k] = true;
        }
        for (std::size_t h = 0; h < mHeldBy.size(); ++h) {
            if (mHeldBy[h])
                mHeld.restated[h] = true;
        }
        return mPaired;
    }

private:
    bool augment(std::size_t k, std::vector<bool> &seen)
    {
        for (std::size_t h = 0; h < mHeldBy.size(); ++h) {
            if (mHeld.restated[h] || seen[h] || !restatesSpecimen(mHeld.held[h], *mStated[k]))
                continue;
            seen[h] = true;
            if (!mHeldBy[h] || augment(*mHeldBy[h], seen)) {
                mHeldBy[h] = k;
                return true;
            }
        }
        return false;
    }

    const std::vector<std::optional<TStbSpecimen>> &mStated;
    TStbHeldSpecimens &mHeld;
    std::vector<std::optional<std::size_t>> mHeldBy; // the test's specimen that restates each held one
    std::vector<bool> mPaired;
};

// The row of an added specimen: the values it differs in from the held specimen it is paired with ("" when it
// differs in none). One value is told as "<name>が「<held>」です" or "<name>がありません" against the file's text;
// several are each named on both sides.
QString differenceRow(const TStbSpecimen &kept, std::size_t keptNumber, const TStbSpecimen &stated,
                      std::size_t fileNumber, std::size_t place)
{
    struct Difference
    {
        QString name;
        QString kept; // "" for a value the held specimen lacks
        QString stated;
    };
    std::vector<Difference> differences;
    for (const SpecimenValue &value : kSpecimenValues) {
        const double keptValue = kept.*value.member;
        const double statedValue = stated.*value.member;
        if (IsNoValueDouble(statedValue) || sameSpecimenValue(keptValue, statedValue, value.decimals))
            continue;
        differences.push_back({QString::fromUtf16(value.name),
                               IsNoValueDouble(keptValue) ? QString() : specimenNumberText(keptValue, value.decimals),
                               specimenNumberText(statedValue, value.decimals)});
    }
    const QString held = QStringLiteral("の供試体%1は").arg(keptNumber + 1);
    const QString file = QStringLiteral("ファイルの供試体%1（追加した供試体%2）").arg(fileNumber + 1).arg(place + 1);
    if (differences.size() == 1) {
        const Difference &only = differences.front();
        const QString keptText =
            only.kept.isEmpty() ? QStringLiteral("がありません") : QStringLiteral("が「%1」です").arg(only.kept);
        return held + only.name + keptText + QStringLiteral("が、") + file + QStringLiteral("は「%1」です").arg(only.stated);
    }
    if (differences.empty())
        return {};
    QStringList keptParts;
    QStringList statedParts;
    for (const Difference &difference : differences) {
        const QString kept =
            difference.kept.isEmpty() ? QStringLiteral("が空") : QStringLiteral("が「%1」").arg(difference.kept);
        keptParts << difference.name + kept;
        statedParts << difference.name + QStringLiteral("が「%1」").arg(difference.stated);
    }
    return held + keptParts.join(QStringLiteral("、")) + QStringLiteral("ですが、") + file + QStringLiteral("は")
         + statedParts.join(QStringLiteral("、")) + QStringLiteral("です");
}

// The row of an added specimen that no held specimen is paired with: its values.
QString addedRow(const TStbSpecimen &stated, std::size_t fileNumber, std::size_t place)
{
    QStringList values;
    for (const SpecimenValue &value : kSpecimenValues) {
        const double number = stated.*value.member;
        if (!IsNoValueDouble(number))
            values << QStringLiteral("%1「%2」")
                          .arg(QString::fromUtf16(value.name), specimenNumberText(number, value.decimals));
    }
    const QString valuesText =
        values.isEmpty() ? QString() : QStringLiteral("（%1）").arg(values.join(QStringLiteral("、")));
    return QStringLiteral("のファイルの供試体%1%2を供試体%3として追加しました")
        .arg(QString::number(fileNumber + 1), valuesText, QString::number(place + 1));
}

} // namespace

TStbHeldSpecimens StbHeldSpecimens(const TSoilPropertyData &sample)
{
    TStbHeldSpecimens held;
    for (std::size_t index = 0; index < sample.SpecimenCount(); ++index)
        held.held.push_back(specimenOf(sample, index));
    held.restated.assign(held.held.size(), false);
    return held;
}

void ReadStbMergedSpecimens(const std::vector<zandrel::TXmlNode *> &sections, TSoilPropertyData &sample,
                            TStbHeldSpecimens &held)
{
    std::vector<std::optional<TStbSpecimen>> stated;
    for (zandrel::TXmlNode *section : sections)
        stated.push_back(statedSpecimen(section));
    const std::vector<bool> restated = SpecimenPairing(stated, held).pair();
    std::size_t place = sample.SpecimenCount();
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const std::size_t number = held.fileSpecimens++;
        if (restated[k] || (stated[k] && specimenStatesNothing(*stated[k])))
            continue;
        // A specimen whose only text is no number leaves no trace (its read names the text).
        ReadStbUnconfinedCompression(sections[k], sample, place);
        if (sample.SpecimenCount() > place)
            held.added.push_back({number, place++});
    }
}

void WarnStbSpecimensAdded(const TStbContext &context)
{
    for (const auto &[index, held] : context.heldSpecimens) {
        if (held.added.empty())
            continue;
        const TSoilPropertyData &sample = context.boring.samples[index];
        const QString name = StbSampleText(sample.sample_name, sample.st_depth, sample.ed_depth);
        zandrel::AddWarningOfKind(
            zandrel::TEntryKind::TakenIn,
            name + QStringLiteral("は一軸圧縮試験の供試体を既に%1件持っているため、ファイルの%2件をその後に追加しました")
                       .arg(held.held.size())
                       .arg(held.added.size()));
        // Each added specimen is told against a held one that no specimen of the file restated, in order.
        std::vector<std::size_t> unrestated;
        for (std::size_t h = 0; h < held.held.size(); ++h) {
            if (!held.restated[h])
                unrestated.push_back(h);
        }
        for (std::size_t i = 0; i < held.added.size(); ++i) {
            const auto &[number, place] = held.added[i];
            const TStbSpecimen stated = specimenOf(sample, place);
            QString row;
            if (i < unrestated.size())
                row = differenceRow(held.held[unrestated[i]], unrestated[i], stated, number, place);
            zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                                      name + (row.isEmpty() ? addedRow(stated, number, place) : row));
        }
    }
}
