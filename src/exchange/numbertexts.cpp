/*
 * Sorts number texts into plain ones, ones with a loose point that can be repaired, and ones that
 * name no number. PlainNumberText does the repair; ReadNumberText adds the warnings around it, and
 * HasLoosePoint asks only whether a repair took place. WholeNumberOfDecimals works on its own and
 * keeps no state either.
 */
#include "exchange/numbertexts.h"

#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/values/shortplainnumber.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

#include <algorithm>

QString PlainNumberText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (zandrel::IsPlainNumberText(trimmed))
        return trimmed;
    if (!zandrel::IsNumberText(trimmed))
        return {};
    // One point, at an end of the digits: a zero goes where the digits are missing.
    QString plain = trimmed;
    if (plain.endsWith(u'.'))
        plain.chop(1);
    const qsizetype point = plain.indexOf(u'.');
    // The zero goes after a sign: "-.5" has its point at 1 and becomes "-0.5", while "1.5" keeps
    // its digit there.
    if (point == 0 || (point == 1 && (plain[0] == u'-' || plain[0] == u'+')))
        plain.insert(point, u'0');
    // Tested again, so a text the repair did not make plain gives "" and not a half-mended number.
    return zandrel::IsPlainNumberText(plain) ? plain : QString();
}

QString ReadNumberText(const zandrel::TXmlChildReader &reader)
{
    const QString text = reader.Text();
    // The form of nearly every file's number ("12.35"), which has no blanks to trim.
    if (zandrel::SplitShortPlainNumber(text))
        return text;
    if (text.trimmed().isEmpty())
        return {};
    const QString plain = PlainNumberText(text);
    // Blanks around a plain number are dropped without a warning.
    if (zandrel::IsPlainNumberText(text.trimmed()))
        return plain;
    const QString element = reader.current ? reader.current->name : reader.expectedName();
    const QString quoted = QStringLiteral("「") + text + QStringLiteral("」");
    if (plain.isEmpty())
        zandrel::AddWarning(element + QStringLiteral("の") + quoted + QStringLiteral("は数値として読めません"), element);
    else
        zandrel::AddWarning(element + QStringLiteral("の") + quoted + QStringLiteral("を") + plain
                                + QStringLiteral("として読みました"),
                            element);
    return plain;
}

bool HasLoosePoint(const QString &text)
{
    if (zandrel::SplitShortPlainNumber(text))
        return false;
    const QString trimmed = text.trimmed();
    return zandrel::IsNumberText(trimmed) && !zandrel::IsPlainNumberText(trimmed) && !PlainNumberText(trimmed).isEmpty();
}

std::optional<std::int32_t> WholeNumberOfDecimals(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(u'.');
    if (point < 0 || !zandrel::IsNumberText(trimmed))
        return std::nullopt;
    const QStringView fraction = QStringView(trimmed).sliced(point + 1);
    // "86." leaves an empty fraction, which passes as all zeros.
    if (std::any_of(fraction.begin(), fraction.end(), [](QChar digit) { return digit != u'0'; }))
        return std::nullopt;
    // ".00" and "-.0" have no digit before the point and give none, although PlainNumberText can
    // repair ".00".
    const QString whole = trimmed.first(point);
    if (whole.isEmpty() || whole == u"-" || whole == u"+")
        return std::nullopt;
    bool ok = false;
    const std::int32_t value = whole.toInt(&ok);
    // The number that stands for no value is refused too, since a caller would take it for an
    // empty field.
    if (!ok || zandrel::IsNoValue(value))
        return std::nullopt;
    return value;
}
