#include "classification/analyzesoilname.h"

#include "classification/rockformdatas.h"
#include "classification/soiladmixtures.h"
#include "classification/soilheadcode.h"
#include "platform/text.h"

#include <array>
#include <utility>

namespace {

// Spellings folded into the one-character words the rules look for. Order matters: each row works on the
// result of the rows before it.
constexpr std::array<std::pair<QStringView, QStringView>, 19> kSoilWordReplacements = {{
    {u"れき", u"礫"},
    {u"レキ", u"礫"},
    {u"まじり", u"混"},
    {u"混じり", u"混"},
    {u"混り", u"混"},
    {u"かいがら", u"貝"},
    {u"カイガラ", u"貝"},
    {u"貝ガラ", u"貝"},
    {u"貝殻", u"貝"},
    {u"さんご", u"珊"},
    {u"サンゴ", u"珊"},
    {u"珊瑚", u"珊"},
    {u"礫質土", u"礫土"},
    {u"砂質土", u"砂土"},
    {u"有機質土", u"有土"},
    {u"有機質粘土", u"有粘"},
    {u"有機質火山灰土", u"有火"},
    {u"火山灰質土", u"火土"},
    {u"火山灰質粘性土", u"火土"},
}};

// Most names hold none of the spellings: looking for one is far cheaper than a replace, which prepares a search
// every time it is called.
void replaceAll(QString &text, QStringView before, QStringView after)
{
    if (!QStringView(text).contains(before))
        return;
    text.replace(before.constData(), before.size(), after.constData(), after.size());
}

// 亜円礫, 円礫 and 角礫 as the last word are gravel: the roundness word goes. Only when the text's first 礫 is
// its last character.
void removeGravelRoundness(QString &text)
{
    const qsizetype gravel = text.indexOf(u'礫');
    if (gravel < 1 || gravel != text.size() - 1)
        return;
    qsizetype from = gravel - 1;
    if (text[from] != u'円' && text[from] != u'角')
        return;
    if (from >= 1 && text[from - 1] == u'亜')
        --from;
    text.remove(from, gravel - from);
}

} // namespace

bool NormaliseRockSoilName(QString &text)
{
    text = platform::trimmed(text);
    QString mapped = text;
    for (QChar &c : mapped) {
        switch (c.unicode()) {
        case u'（':
            c = u'(';
            break;
        case u'）':
            c = u')';
            break;
        case u'\uFF65': // half-width middle dot
            c = u'・';
            break;
        default:
            break;
        }
    }
    if (mapped == text)
        return false;
    text = mapped;
    return true;
}

bool AnalyzeSoilName(const QString &text, int &component, int &code)
{
    QString name = text;
    for (const auto &[before, after] : kSoilWordReplacements)
        replaceAll(name, before, after);
    removeGravelRoundness(name);

    QStringList qualifiers;
    QStringList admixtures;
    const QString head = SplitSoilWords(name, qualifiers, admixtures);
    if (head.isEmpty())
        return false;
    component = 1;
    if (head.endsWith(u'岩')) // rock names are the database's
        return false;
    if (head.endsWith(u'石')) {
        code = StoneCode(head);
        return true;
    }
    if (!SoilHeadCode(head, code))
        return false;
    if (code == 540120000) // volcanic ash takes no admixtures
        return true;
    return ApplySoilAdmixtures(code, admixtures, qualifiers);
}

// Only the spellings of 混 are folded in front of a user form; what stands after the last marker is dropped.
bool AnalyzeSoilNameBySuffix(const QString &text, int &component, int &code, const zandrel::TRockFormDatas &forms)
{
    TUserRockForm form;
    if (!forms.FindSuffix(text, form))
        return false;
    component = form.component;
    code = form.code;
    if (form.text.size() == text.size())
        return true;
    if (!SoilAdmixturesApply(code)) // settled by the code alone: spare splitting a long name
        return false;
    QString rest = text.left(text.size() - form.text.size());
    for (qsizetype row = 2; row <= 4; ++row)
        replaceAll(rest, kSoilWordReplacements[row].first, kSoilWordReplacements[row].second);
    QStringList qualifiers;
    QStringList admixtures;
    SplitSoilWords(rest, qualifiers, admixtures);
    return ApplySoilAdmixtures(code, admixtures, qualifiers);
}
