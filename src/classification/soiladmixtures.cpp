#include "classification/soiladmixtures.h"

#include <array>
#include <span>

namespace {

struct SoilWordValue
{
    QStringView word;
    int value;
};

constexpr std::array<SoilWordValue, 9> kAdmixtureUnits = {{
    {u"礫", 1}, {u"砂", 2}, {u"シルト", 3}, {u"粘土", 4}, {u"腐植物", 5}, {u"有機物", 5}, {u"火山灰", 6},
    {u"貝", 7}, {u"珊", 8},
}};
constexpr std::array<SoilWordValue, 6> kAdmixtureTens = {{
    {u"礫", 10}, {u"砂", 20}, {u"シルト", 30}, {u"粘土", 40}, {u"有機", 50}, {u"火山灰", 60},
}};
// "細粒分" (fines) only carries the base value and leaves the digit free for a later word.
constexpr std::array<SoilWordValue, 8> kFinesUnits = {{
    {u"細粒分", 0}, {u"シルト", 3}, {u"粘土", 4}, {u"腐植物", 5}, {u"有機物", 5}, {u"火山灰", 6}, {u"貝", 7},
    {u"珊", 8},
}};
constexpr std::array<SoilWordValue, 5> kFinesTens = {{
    {u"細粒分", 0}, {u"シルト", 30}, {u"粘土", 40}, {u"有機", 50}, {u"火山灰", 60},
}};

// One digit rule: when the digit (code div divisor mod 10) is still 0, the last element of list that ends with
// one of words adds base plus that word's value and is removed.
bool addDigitWord(int &code, QStringList &list, int base, int divisor, std::span<const SoilWordValue> words)
{
    if ((code / divisor) % 10 != 0)
        return false;
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        for (const SoilWordValue &entry : words) {
            if (list[i].endsWith(entry.word)) {
                code += base + entry.value;
                list.removeAt(i);
                return true;
            }
        }
    }
    return false;
}

bool AddAdmixtureUnits(int &code, QStringList &list, int base)
{
    return addDigitWord(code, list, base, 1, kAdmixtureUnits);
}

bool AddAdmixtureTens(int &code, QStringList &list, int base)
{
    return addDigitWord(code, list, base, 10, kAdmixtureTens);
}

bool AddFinesUnits(int &code, QStringList &list, int base)
{
    return addDigitWord(code, list, base, 1, kFinesUnits);
}

bool AddFinesTens(int &code, QStringList &list, int base)
{
    return addDigitWord(code, list, base, 10, kFinesTens);
}

// The fines that remain after the coarse fractions: first among the qualifiers, else among the admixtures.
void addRemainingFines(int &code, QStringList &admixtures, QStringList &qualifiers)
{
    if (!AddFinesTens(code, qualifiers, 0))
        AddFinesUnits(code, admixtures, 0);
}

// word is the second coarse fraction: "砂" in a gravel, "礫" in a sand. Where it stands (qualifier, admixture or
// nowhere) chooses the values that the first fines word, or the soil alone, adds.
void ApplyCoarseAdmixture(QStringView word, int &code, QStringList &admixtures, QStringList &qualifiers)
{
    int own = 11000;
    int admixture = 13000;
    int qualifier = 31000;
    if (TakeSoilWord(word, qualifiers)) {
        own = 21000;
        admixture = 22000;
        qualifier = 33000;
    } else if (TakeSoilWord(word, admixtures)) {
        own = 12000;
        admixture = 14000;
        qualifier = 32000;
    }
    if (!AddFinesTens(code, qualifiers, qualifier) && !AddFinesUnits(code, admixtures, admixture))
        code += own;
    addRemainingFines(code, admixtures, qualifiers);
}

// A ten-thousands digit of 2 means the head already holds sand (砂礫).
void ApplyGravelAdmixtures(int &code, QStringList &admixtures, QStringList &qualifiers)
{
    if ((code / 10000) % 10 != 2)
        ApplyCoarseAdmixture(u"砂", code, admixtures, qualifiers);
    else
        addRemainingFines(code, admixtures, qualifiers);
}

// The ten-thousands digit names the soil's own word: 1 silt, otherwise (2) clay.
void ApplyFineSoilAdmixtures(int &code, QStringList &admixtures, QStringList &qualifiers)
{
    const QStringView own = (code / 10000) % 10 == 1 ? QStringView(u"シルト") : QStringView(u"粘土");
    TakeSoilWord(own, qualifiers);
    TakeSoilWord(own, admixtures);
    AddAdmixtureTens(code, qualifiers, 0);
    AddAdmixtureUnits(code, admixtures, 0);
}

void addAdmixturesAndFines(int &code, QStringList &admixtures, QStringList &qualifiers)
{
    AddAdmixtureTens(code, qualifiers, 0);
    AddAdmixtureUnits(code, admixtures, 0);
    AddFinesTens(code, qualifiers, 0);
    AddFinesUnits(code, admixtures, 0);
}

void ApplyOrganicAdmixtures(int &code, QStringList &admixtures, QStringList &qualifiers)
{
    TakeSoilWord(u"有機", qualifiers);
    TakeSoilWord(u"腐植物", admixtures);
    TakeSoilWord(u"有機物", admixtures);
    addAdmixturesAndFines(code, admixtures, qualifiers);
}

void ApplyVolcanicAdmixtures(int &code, QStringList &admixtures, QStringList &qualifiers)
{
    TakeSoilWord(u"火山灰", qualifiers);
    TakeSoilWord(u"火山灰", admixtures);
    addAdmixturesAndFines(code, admixtures, qualifiers);
}

} // namespace

QString SplitSoilWords(QStringView text, QStringList &qualifiers, QStringList &admixtures)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'質')
            qualifiers.append(text.mid(start, i - start).toString());
        else if (text[i] == u'混')
            admixtures.append(text.mid(start, i - start).toString());
        else
            continue;
        start = i + 1;
    }
    return text.mid(start).toString();
}

bool TakeSoilWord(QStringView word, QStringList &list)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].endsWith(word)) {
            list.removeAt(i);
            return true;
        }
    }
    return false;
}

bool SoilAdmixturesApply(int code)
{
    switch (code / 100000) {
    case 5311:
    case 5312:
    case 5322:
    case 5323:
    case 5331:
        return true;
    case 5321: // a fine soil needs its own word: silt or clay
        return (code / 10000) % 10 == 1 || (code / 10000) % 10 == 2;
    default:
        return false;
    }
}

// The class is taken before the boulder word lowers the code, so a gravel with boulders keeps the gravel rules.
// A class without rules keeps its code: a user rock form may carry any number, which must not wrap.
bool ApplySoilAdmixtures(int &code, QStringList &admixtures, QStringList &qualifiers)
{
    const int soilClass = code / 100000;
    const bool boulders = TakeSoilWord(u"玉石", admixtures);
    if (!SoilAdmixturesApply(code))
        return false;
    if (boulders)
        code -= 10000000;
    switch (soilClass) {
    case 5311:
        ApplyGravelAdmixtures(code, admixtures, qualifiers);
        break;
    case 5312:
        ApplyCoarseAdmixture(u"礫", code, admixtures, qualifiers);
        break;
    case 5321:
        ApplyFineSoilAdmixtures(code, admixtures, qualifiers);
        break;
    case 5323:
        ApplyVolcanicAdmixtures(code, admixtures, qualifiers);
        break;
    default: // 5322 and 5331: organic soils
        ApplyOrganicAdmixtures(code, admixtures, qualifiers);
        break;
    }
    return true;
}
