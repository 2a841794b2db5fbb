/*
 * Runs one sample column through repeated stores and loads and collects a message for each broken
 * rule. The texts are stored once, and the numbers and the shear code of that sample are checked
 * directly. Its loaded texts then go round twice more to show that they settle, and once against
 * the sample itself to show that nothing is lost. One flat list of named numbers serves both the
 * finite check and the comparison of two samples.
 */
#include "testsheetpastecheck.h"

#include "app/sheets/testsheetcolumn.h"
#include "app/sheets/testsheetrows.h"
#include "document/grundorasettingdata.h"
#include "foundation/values/novalue.h"

#include <cmath>
#include <cstring>

namespace grundora::test {

namespace {

using S = TSoilPropertyData;

// Every double of a sample, named.
std::vector<std::pair<const char *, double>> numbersOf(const S &s)
{
    // A double added to the sample must be added here too, or both the finite check and the
    // comparison pass over it.
    static const std::pair<const char *, double S::*> fields[] = {
        {"clay", &S::clay},
        {"silt", &S::silt},
        {"fine_sand", &S::fine_sand},
        {"medium_sand", &S::medium_sand},
        {"coarse_sand", &S::coarse_sand},
        {"fine_gravel", &S::fine_gravel},
        {"medium_gravel", &S::medium_gravel},
        {"coarse_gravel", &S::coarse_gravel},
        {"fine_soil", &S::fine_soil},
        {"sand", &S::sand},
        {"gravel", &S::gravel},
        {"stone", &S::stone},
        {"max_particle_size", &S::max_particle_size},
        {"equal_coeff", &S::equal_coeff},
        {"d50", &S::d50},
        {"d20", &S::d20},
        {"d10", &S::d10},
        {"liquid_limit", &S::liquid_limit},
        {"plastic_limit", &S::plastic_limit},
        {"plasticity_index", &S::plasticity_index},
        {"water_content_ratio", &S::water_content_ratio},
        {"particle_density", &S::particle_density},
        {"wet_density", &S::wet_density},
        {"dry_density", &S::dry_density},
        {"void_ratio", &S::void_ratio},
        {"saturation", &S::saturation},
        {"consolidation_index", &S::consolidation_index},
        {"consolidation_yield_stress", &S::consolidation_yield_stress},
        {"shear_total_strength", &S::shear_total_strength},
        {"shear_effective_strength", &S::shear_effective_strength},
        {"shear_total_angle", &S::shear_total_angle},
        {"shear_effective_angle", &S::shear_effective_angle},
        {"permeability", &S::permeability},
    };
    std::vector<std::pair<const char *, double>> numbers;
    for (const auto &[name, field] : fields)
        numbers.emplace_back(name, s.*field);
    // The lists come last because their lengths vary: the fixed fields keep the same index in
    // every sample. Entries carry only the name of their list, not their position.
    for (const auto &[name, list] : {std::pair{"uniaxial_compressions", &s.uniaxial_compressions},
                                     {"fracture_strains", &s.fracture_strains},
                                     {"e50s", &s.e50s}}) {
        for (double value : *list)
            numbers.emplace_back(name, value);
    }
    return numbers;
}

// Returns the name of the first difference, or an empty string when there is none.
QString same(const S &a, const S &b)
{
    const auto left = numbersOf(a);
    const auto right = numbersOf(b);
    // The loop below indexes right by left's size, so unequal counts must end here.
    if (left.size() != right.size())
        return QStringLiteral("list lengths differ");
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Bitwise: NaN must not hide behind a comparison.
        if (std::memcmp(&left[i].second, &right[i].second, sizeof(double)) != 0)
            return QString::fromUtf8(left[i].first);
    }
    if (a.sample_name != b.sample_name || a.class_name != b.class_name || a.symbol != b.symbol
        || a.shear_test_code != b.shear_test_code || !(a.st_depth == b.st_depth) || !(a.ed_depth == b.ed_depth))
        return QStringLiteral("a text or depth");
    return QString();
}

} // namespace

QStringList testSheetColumnFaults(const std::vector<int> &rows, const QStringList &texts,
                                  const TGrundoraSettingData &settings)
{
    QStringList faults;
    const S stored = testsheet::StoreColumn(rows, texts, nullptr, settings);
    for (const auto &[name, value] : numbersOf(stored)) {
        // Checked after the store, since a unit change can overflow: 1e308 is finite, but a
        // thousand times that is not.
        if (!std::isfinite(value))
            faults.append(QStringLiteral("%1 is not finite").arg(QString::fromUtf8(name)));
    }
    // An empty code passes; one without a name would show as an empty cell.
    if (!stored.shear_test_code.isEmpty() && testsheet::ShearTestName(stored.shear_test_code).isEmpty())
        faults.append(QStringLiteral("unknown shear code ") + stored.shear_test_code);

    // A text the load writes may still change once (0.001 shows "0.0", whose zero shows "0"; the largest number
    // rounds up to a text beyond the range), then it must stay.
    const QStringList loaded = testsheet::LoadColumn(rows, stored, settings);
    // No earlier sample is passed, as it could keep its number for an unchanged text and hide a
    // drift.
    const QStringList once =
        testsheet::LoadColumn(rows, testsheet::StoreColumn(rows, loaded, nullptr, settings), settings);
    const QStringList twice =
        testsheet::LoadColumn(rows, testsheet::StoreColumn(rows, once, nullptr, settings), settings);
    for (qsizetype i = 0; i < once.size() && i < twice.size(); ++i) {
        // Both texts go into one arg call, so a "%3" inside the first is not taken for a
        // placeholder.
        if (once[i] != twice[i])
            faults.append(QStringLiteral("row %1 loads \"%2\", then \"%3\"").arg(i).arg(once[i], twice[i]));
    }
    // Here the earlier sample is passed: a stored 0.001 that loads as "0.0" must come back as
    // 0.001, not 0.
    const QString changed = same(testsheet::StoreColumn(rows, loaded, &stored, settings), stored);
    if (!changed.isEmpty())
        faults.append(QStringLiteral("an untouched column changed ") + changed);
    return faults;
}

} // namespace grundora::test
