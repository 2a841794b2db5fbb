#include "foundation/xml/xmlchildreader.h"

#include "foundation/errors/errorlist.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlnode.h"

namespace zandrel {

namespace {
bool isWholeNumber(const QString &text)
{
    return TextToIntDef(text, NoValueInt, 0) != NoValueInt;
}

constexpr std::int32_t kExponentLimit = 99;
} // namespace

bool IsPlainNumberText(const QString &text)
{
    if (text.isEmpty())
        return false;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return isWholeNumber(text);
    return isWholeNumber(text.first(point)) && isWholeNumber(text.sliced(point + 1));
}

TXmlChildReader::TXmlChildReader(TXmlNode *element)
    : element(element)
{
    if (element)
        element->ResetFind();
}

bool TXmlChildReader::Begin(const QString &name)
{
    if (!element || element->name != name)
        return AddWarning(name + QStringLiteral("がありません"));
    if (element->children.empty())
        return ShowErrorMessage(name + QStringLiteral("中にデータが存在しません"));
    element->ResetFind();
    return true;
}

bool TXmlChildReader::Find(const QString &name)
{
    TXmlNode *found = element->FindChild(name);
    if (found)
        current = found;
    advance = found != nullptr;
    expectedName = name;
    restart = true;
    return found != nullptr;
}

bool TXmlChildReader::FindNext(const QString &name)
{
    TXmlNode *found = restart || name != expectedName ? element->FindChild(name) : element->FindNext();
    if (found)
        current = found;
    advance = found != nullptr;
    expectedName = name;
    restart = false;
    return found != nullptr;
}

TXmlNode *TXmlChildReader::Next()
{
    if (advance) {
        current = element->NextChild();
        return current;
    }
    advance = true;
    return current;
}

bool TXmlChildReader::CheckNoMore()
{
    return true;
}

QString TXmlChildReader::Text() const
{
    return current ? current->text : QString();
}

std::int32_t TXmlChildReader::ToInt(std::int32_t defaultValue) const
{
    return TextToIntDef(Text(), defaultValue, 0);
}

TInt TXmlChildReader::ToTInt(std::int32_t defaultValue) const
{
    const QString text = Text();
    TInt result(defaultValue, KindInt);
    if (!text.isEmpty())
        result = text;
    return result;
}

double TXmlChildReader::ToDouble(double defaultValue) const
{
    return TextToFloatDef(Text(), defaultValue);
}

TFixFloat TXmlChildReader::ToFixFloat(std::uint16_t decimals) const
{
    TFixFloat result(decimals, NoValueInt, KindFixFloat);
    const QString text = Text();
    if (IsPlainNumberText(text))
        result.SetText(text);
    return result;
}

TMeter TXmlChildReader::ToMeter() const
{
    TMeter result;
    const QString text = Text();
    if (IsPlainNumberText(text))
        result.SetText(text);
    return result;
}

TDepth TXmlChildReader::ToDepth() const
{
    const QString text = Text();
    return IsPlainNumberText(text) ? TDepth(text) : TDepth();
}

TExponential TXmlChildReader::ToExponential() const
{
    TExponential result;
    const QString text = Text();
    if (text.isEmpty())
        return result;
    qsizetype e = 0;
    while (e < text.size() && text[e] != QLatin1Char('E') && text[e] != QLatin1Char('e'))
        ++e;
    if (e == text.size())
        e = -1;
    if (e < 0) {
        if (IsPlainNumberText(text))
            result.SetText(text);
        return result;
    }
    const std::int32_t exponent = TextToIntDef(text.sliced(e + 1), NoValueInt, 0);
    if (IsPlainNumberText(text.first(e)) && exponent != NoValueInt && exponent >= -kExponentLimit
        && exponent <= kExponentLimit)
        result.SetText(text);
    return result;
}

QString TXmlChildReader::ReadText(const QString &name, const QString &defaultValue)
{
    return Find(name) ? Text() : defaultValue;
}

std::int32_t TXmlChildReader::ReadInt(const QString &name, std::int32_t defaultValue)
{
    return Find(name) ? ToInt(defaultValue) : defaultValue;
}

double TXmlChildReader::ReadDouble(const QString &name, double defaultValue)
{
    return Find(name) ? ToDouble(defaultValue) : defaultValue;
}

bool TXmlChildReader::WarnRequired()
{
    return AddWarning(expectedName + QStringLiteral("は必須です"));
}

bool TXmlChildReader::WarnUndefined()
{
    return AddWarning(QStringLiteral("このバージョンにおいて") + expectedName + QStringLiteral("は定義されていません"));
}

} // namespace zandrel
