/*
 * Turns the current child of an XML reader into a double, an integer or an exponential number,
 * with a warning for text that gives none. Each function converts first and calls WarnStbNotNumber
 * only on an empty result, so the check that keeps blank texts silent sits in that one place. The
 * reader must already stand on the child, as nothing here searches for it.
 */
#include "stb/stbnumberread.h"

#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

#include <cmath>

void WarnStbNotNumber(const zandrel::TXmlChildReader &reader, const QString &sample)
{
    const QString text = reader.Text();
    if (text.trimmed().isEmpty())
        return;
    const QString element = reader.current ? reader.current->name : reader.expectedName();
    const QString place = sample.isEmpty() ? QString() : QStringLiteral("試料「") + sample + QStringLiteral("」の");
    zandrel::AddWarning(place + element + QStringLiteral("の「") + text + QStringLiteral("」は数値として読めません"),
                        element);
}

double ReadStbDouble(const zandrel::TXmlChildReader &reader, const QString &sample)
{
    const double value = reader.ToDouble(zandrel::NoValueDouble);
    // Infinities and NaN are reported and dropped too, so a caller gets either a finite number or
    // NoValueDouble.
    if (zandrel::IsNoValueDouble(value) || !std::isfinite(value)) {
        WarnStbNotNumber(reader, sample);
        return zandrel::NoValueDouble;
    }
    return value;
}

std::int32_t ReadStbInteger(const zandrel::TXmlChildReader &reader, const QString &sample)
{
    const std::int32_t value = zandrel::TextToIntDef(reader.Text(), zandrel::NoValueInt, 0);
    if (value == zandrel::NoValueInt)
        WarnStbNotNumber(reader, sample);
    return value;
}

zandrel::TExponential ReadStbExponential(const zandrel::TXmlChildReader &reader, const QString &sample)
{
    const zandrel::TExponential value = reader.ToExponential();
    if (value.IsEmpty())
        WarnStbNotNumber(reader, sample);
    return value;
}
