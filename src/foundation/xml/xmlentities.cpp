#include "foundation/xml/xmlentities.h"

#include "foundation/xml/xmlescape.h"

namespace zandrel {

namespace {
// How deep the values of entities may refer to one another: far beyond what a document writes, and well short of
// the stack.
constexpr int kDeepestExpansion = 32;

bool isPredefined(QStringView name)
{
    return name == u"amp" || name == u"apos" || name == u"gt" || name == u"lt" || name == u"quot";
}

// A character that may start a name: an ASCII letter, "_", ":", or any character beyond ASCII.
bool startsName(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':' || c >= 0x80;
}

bool continuesName(char16_t c)
{
    return startsName(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}
} // namespace

XmlEntities::XmlEntities(qsizetype budget)
    : mBudget(budget)
{
}

qsizetype XmlEntities::referenceLength(QStringView text)
{
    if (text.size() < 3 || text[0] != u'&' || !startsName(text[1].unicode()))
        return 0;
    qsizetype i = 2;
    while (i < text.size() && continuesName(text[i].unicode()))
        ++i;
    return i < text.size() && text[i] == u';' ? i + 1 : 0;
}

void XmlEntities::declare(const QString &name, const QString &value)
{
    if (isPredefined(name) || mEntities.contains(name))
        return;
    mEntities.insert(name, Entity{value, false, 0, {}});
}

void XmlEntities::declareExternal(const QString &name)
{
    if (isPredefined(name) || mEntities.contains(name))
        return;
    mEntities.insert(name, Entity{{}, true, 0, {}});
}

// The value of an entity is decoded once, when a text first refers to it, and kept: a value that refers to
// another many times (the classic expansion bomb) is refused as soon as it outgrows the budget, before it is built.
XmlEntities::Outcome XmlEntities::expand(const QString &name, int depth, const QString **expansion)
{
    if (depth > kDeepestExpansion)
        return {Fault::TooLarge, -1, name};
    auto found = mEntities.find(name);
    if (found == mEntities.end())
        return {Fault::Undeclared, -1, name};
    if (found->external)
        return {Fault::External, -1, name};
    if (found->state == 1)
        return {Fault::Recursive, -1, name};
    if (found->state == 0) {
        // A "<" in the value would be markup inside the text, which this reader does not take from an entity.
        if (found->value.contains(u'<'))
            return {Fault::Markup, -1, name};
        found->state = 1;
        const QString value = found->value;
        QString decoded;
        const Outcome outcome = decodeInto(decoded, value, depth);
        // Expanding others inserts nothing into the table, but the entry is looked up again all the same.
        found = mEntities.find(name);
        if (outcome.fault != Fault::None) {
            found->state = 0;
            return outcome;
        }
        found->expansion = std::move(decoded);
        found->state = 2;
    }
    *expansion = &found->expansion;
    return {};
}

XmlEntities::Outcome XmlEntities::decodeInto(QString &out, QStringView text, int depth)
{
    qsizetype plain = 0;
    qsizetype ampersands = 0;
    for (qsizetype i = text.indexOf(u'&'); i >= 0; i = text.indexOf(u'&', i + 1), ++ampersands) {
        const qsizetype length = referenceLength(text.sliced(i));
        const QStringView name = length > 0 ? text.sliced(i + 1, length - 2) : QStringView();
        if (length == 0 || isPredefined(name))
            continue;
        appendXmlUnescaped(out, text.sliced(plain, i - plain));
        const QString *expansion = nullptr;
        Outcome outcome = expand(name.toString(), depth + 1, &expansion);
        // A text's own uses are charged as they are made; a value being expanded is charged once it is used.
        if (outcome.fault == Fault::None && (depth == 0 ? 0 : out.size()) + expansion->size() > mBudget)
            outcome = {Fault::TooLarge, -1, name.toString()};
        if (outcome.fault != Fault::None) {
            outcome.ampersand = ampersands;
            // The reference the text holds is the one too large, whichever of its parts outgrew the budget.
            if (depth == 0 && outcome.fault == Fault::TooLarge)
                outcome.name = name.toString();
            return outcome;
        }
        if (depth == 0)
            mBudget -= expansion->size();
        out.append(*expansion);
        plain = i + length;
        i = plain - 1;
    }
    appendXmlUnescaped(out, text.sliced(plain));
    return {};
}

XmlEntities::Outcome XmlEntities::appendDecoded(QString &out, QStringView text)
{
    return decodeInto(out, text, 0);
}

XmlEntities::Outcome XmlEntities::appendSubstituted(QString &out, QStringView text)
{
    qsizetype plain = 0;
    qsizetype ampersands = 0;
    for (qsizetype i = text.indexOf(u'&'); i >= 0; i = text.indexOf(u'&', i + 1), ++ampersands) {
        const qsizetype length = referenceLength(text.sliced(i));
        const QStringView name = length > 0 ? text.sliced(i + 1, length - 2) : QStringView();
        if (length == 0 || isPredefined(name))
            continue;
        out.append(text.sliced(plain, i - plain));
        const QString *expansion = nullptr;
        Outcome outcome = expand(name.toString(), 1, &expansion);
        if (outcome.fault == Fault::None && expansion->size() > mBudget)
            outcome = {Fault::TooLarge, -1, name.toString()};
        if (outcome.fault != Fault::None) {
            outcome.ampersand = ampersands;
            if (outcome.fault == Fault::TooLarge)
                outcome.name = name.toString();
            return outcome;
        }
        mBudget -= expansion->size();
        appendXmlEscaped(out, *expansion);
        plain = i + length;
        i = plain - 1;
    }
    out.append(text.sliced(plain));
    return {};
}

QString XmlEntities::literalValue(QStringView literal)
{
    QString value;
    qsizetype plain = 0;
    for (qsizetype i = literal.indexOf(u"&#"); i >= 0; i = literal.indexOf(u"&#", i + 1)) {
        const qsizetype end = literal.indexOf(u';', i);
        if (end < 0)
            break;
        // One reference alone: decoded when it is complete and stands for a character a document may hold.
        const QString reference = literal.sliced(i, end + 1 - i).toString();
        const QString decoded = XmlUnescape(reference);
        if (decoded == reference)
            continue;
        value.append(literal.sliced(plain, i - plain));
        value.append(decoded);
        plain = end + 1;
        i = end;
    }
    value.append(literal.sliced(plain));
    return value;
}

} // namespace zandrel
