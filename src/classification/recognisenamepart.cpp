#include "classification/recognisenamepart.h"

#include "classification/analyzesoilname.h"
#include "classification/rockformdatas.h"
#include "foundation/values/sint.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kNotRecognised = -1;
constexpr std::int32_t kUserOwner = 1;
// The longest head the soil rules know: a ten-character head behind the grading 極細粒.
constexpr qsizetype kLongestSoilHead = 13;

qsizetype longestNameInTree(const zandrel::TBasicRockFormData &root)
{
    qsizetype longest = 0;
    std::vector<const zandrel::TRockFormData *> pending;
    for (const auto &group : root.children)
        pending.push_back(group.get());
    while (!pending.empty()) {
        const zandrel::TRockFormData *node = pending.back();
        pending.pop_back();
        for (const QString &name : node->names)
            longest = std::max(longest, name.size());
        for (const auto &child : node->children)
            pending.push_back(child.get());
    }
    return longest;
}

// A view as a QString without copying its characters; the view's text outlives every use here, and the lookups
// and the soil rules copy what they keep.
QString unowned(QStringView text)
{
    return QString::fromRawData(text.constData(), text.size());
}

void setCode(zandrel::TSInt &value, std::int32_t code, bool byUser)
{
    value.SetRaw(code);
    if (byUser)
        value.owner = kUserOwner;
}

// A text whose last characters are 層 or blanks, more of them than the longest soil head: none of those is a word
// marker or part of a spelling the soil rules replace, so they all stay in the head, which is then too long for
// any soil word and ends neither with 岩 nor with 石. Saves analysing such a text once per 層 retry.
bool cannotBeSoil(QStringView text)
{
    if (text.size() <= kLongestSoilHead)
        return false;
    return std::all_of(text.end() - kLongestSoilHead - 1, text.end(),
        [](QChar c) { return c == u'層' || c.unicode() < 33; });
}

std::optional<int> findDatabaseForm(const QString &text, zandrel::TSInt &value, const RockFormLookup &lookup)
{
    TRockFormList bearers;
    if (text.size() > lookup.longestName() || !lookup.forms().FindRockForms(text, &bearers))
        return std::nullopt;
    const zandrel::TRockFormData *node = bearers.primary ? bearers.primary : bearers.Get(0);
    setCode(value, node->code, false);
    return node->component;
}

// Whether a user rock form that carries a built-in soil code counts.
enum class SoilCodes { Count, Skip };

std::optional<int> findUserForm(const QString &text, zandrel::TSInt &value, const RockFormLookup &lookup,
    SoilCodes soilCodes)
{
    TUserRockForm form;
    if (text.size() > lookup.longestName() || !lookup.forms().FindName(text, form))
        return std::nullopt;
    if (soilCodes == SoilCodes::Skip && form.code >= 500000000 && form.code <= 539999999)
        return std::nullopt;
    setCode(value, form.code, true);
    return form.component;
}

std::optional<int> recogniseWhole(QStringView text, zandrel::TSInt &value, const RockFormLookup &lookup)
{
    const QString whole = unowned(text);
    int component = kNotRecognised;
    int code = 0;
    if (AnalyzeSoilNameBySuffix(whole, component, code, lookup.forms())) {
        setCode(value, code, true);
        return component;
    }
    if (auto found = findDatabaseForm(whole, value, lookup))
        return found;
    if (auto found = findUserForm(whole, value, lookup, SoilCodes::Count))
        return found;
    if (!cannotBeSoil(text) && AnalyzeSoilName(whole, component, code)) {
        setCode(value, code, false);
        return component;
    }
    return std::nullopt;
}

// A rock form named at the end of the part ("砂岩泥岩" by 泥岩): the endings from one character shorter than the
// part down to two, longest first. Endings longer than any name are not tried: they cannot be found.
int recogniseEnding(QStringView text, zandrel::TSInt &value, QString &matchedText, const RockFormLookup &lookup)
{
    if (text.size() < 3) {
        matchedText = text.toString();
        return kNotRecognised;
    }
    for (qsizetype length = std::min(text.size() - 1, lookup.longestName()); length >= 2; --length) {
        const QStringView ending = text.right(length);
        const QString candidate = unowned(ending);
        auto found = findDatabaseForm(candidate, value, lookup);
        if (!found)
            found = findUserForm(candidate, value, lookup, SoilCodes::Skip);
        if (found) {
            matchedText = ending.toString();
            return *found;
        }
    }
    matchedText = text.right(2).toString();
    return kNotRecognised;
}

} // namespace

RockFormLookup::RockFormLookup(const zandrel::TRockFormDatas &forms)
    : mForms(forms)
    , mLongestName(longestNameInTree(forms))
{
    for (const TUserRockForm &form : forms.userRockForms())
        mLongestName = std::max(mLongestName, form.text.size());
}

int RecogniseNamePart(const QString &part, zandrel::TSInt &value, QString &matchedText, const RockFormLookup &lookup)
{
    QStringView text = platform::trimmedView(part);
    for (;;) {
        if (text.isEmpty()) {
            matchedText.clear();
            return kNotRecognised;
        }
        if (const auto found = recogniseWhole(text, value, lookup)) {
            matchedText = text.toString();
            return *found;
        }
        // "砂岩層" is tried as 砂岩, as often as the part ends with 層.
        if (!text.endsWith(u'層'))
            break;
        text = platform::trimmedView(text.chopped(1));
    }
    return recogniseEnding(text, value, matchedText, lookup);
}

int RecogniseNamePart(const QString &part, zandrel::TSInt &value, QString &matchedText)
{
    return RecogniseNamePart(part, value, matchedText, RockFormLookup(zandrel::TRockFormDatas::Instance()));
}
