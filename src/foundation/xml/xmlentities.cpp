#include "foundation/xml/xmlentities.h"

#include "foundation/xml/xmlescape.h"

#include <algorithm>
#include <utility>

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

// See XmlEntities::unitsLookedAt.
thread_local qsizetype tLookedAt = 0;

// The length of the reference XmlUnescape decodes at the start of text, or 0, counted with the units looked at.
qsizetype decodedReferenceLength(QStringView text)
{
    const qsizetype length = xmlDecodedReferenceLength(text);
    tLookedAt += length;
    return length;
}
} // namespace

qsizetype XmlEntities::unitsLookedAt()
{
    return tLookedAt;
}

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

namespace {
// The literal of an entity as an attribute reads it: each blank it holds a space, a line break (CR LF, or a lone CR
// or LF) one, as XML makes a line break one line feed before it reads the value. Its references are left as they are.
QString literalBlanksAsSpaces(QStringView literal)
{
    tLookedAt += literal.size();
    QString out;
    out.reserve(literal.size());
    for (qsizetype i = 0; i < literal.size(); ++i) {
        const char16_t c = literal[i].unicode();
        if (c != u'\t' && c != u'\n' && c != u'\r') {
            out.append(literal[i]);
            continue;
        }
        out.append(QLatin1Char(' '));
        if (c == u'\r' && i + 1 < literal.size() && literal[i + 1] == u'\n')
            ++i;
    }
    return out;
}

bool holdsBlank(QStringView text)
{
    return text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r');
}

// Appends a stretch of an entity's replacement text, free of references to entities, to an attribute text: a
// reference that stands for a character stays as written (XML takes its character, a blank too), each tab, line
// feed and carriage return is a space, and the rest is escaped so that the value reads as declared. Each "&" is
// looked at only as far as a reference could reach from it: a stretch of many "&" before one ";" is read once.
void appendAttributePart(QString &out, QStringView part)
{
    const qsizetype size = part.size();
    tLookedAt += size;
    qsizetype plain = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = part[i].unicode();
        const bool blank = c == u'\t' || c == u'\n' || c == u'\r';
        if (!blank && c != u'"' && c != u'&' && c != u'\'' && c != u'<' && c != u'>')
            continue;
        appendXmlEscaped(out, part.sliced(plain, i - plain));
        plain = i + 1;
        if (blank) {
            out.append(QLatin1Char(' '));
            continue;
        }
        if (c == u'&') {
            if (const qsizetype length = decodedReferenceLength(part.sliced(i)); length > 0) {
                out.append(part.sliced(i, length));
                plain = i + length;
                i = plain - 1;
                continue;
            }
        }
        appendXmlEscaped(out, part.sliced(i, 1));
    }
    out.append(part.sliced(plain));
}
} // namespace

void XmlEntities::declare(const QString &name, QStringView literal)
{
    if (isPredefined(name) || mIndex.contains(name))
        return;
    mIndex.insert(name, qsizetype(mEntities.size()));
    Entity entity;
    entity.value = literalValue(literal);
    // Shared with the value when the literal holds no blank.
    entity.attributeValue = holdsBlank(literal) ? literalValue(literalBlanksAsSpaces(literal)) : entity.value;
    mEntities.push_back(std::move(entity));
}

void XmlEntities::declareExternal(const QString &name)
{
    if (isPredefined(name) || mIndex.contains(name))
        return;
    mIndex.insert(name, qsizetype(mEntities.size()));
    Entity entity;
    entity.external = true;
    mEntities.push_back(std::move(entity));
}

// An entity's value is read once, when a reference first meets it, and kept as its text and the places of its
// references: a value that refers to another many times (the classic expansion bomb) is refused as soon as it
// outgrows the budget, before any of it is written, and a chain of entities keeps no copy of a text per level.
XmlEntities::Outcome XmlEntities::read(const QString &name, int depth, qsizetype *index, bool attribute)
{
    if (depth > kDeepestExpansion)
        return {Fault::TooDeep, -1, name};
    const auto found = mIndex.constFind(name);
    if (found == mIndex.constEnd())
        return {Fault::Undeclared, -1, name};
    const qsizetype at = *found;
    *index = at;
    Entity &entity = mEntities[size_t(at)];
    if (entity.external)
        return {Fault::External, -1, name};
    Form &form = entity.forms[attribute ? 1 : 0];
    if (form.state == 1)
        return {Fault::Recursive, -1, name};
    if (form.state == 2) {
        // Its references nest below this one as deep as when it was read.
        return depth + form.height - 1 > kDeepestExpansion ? Outcome{Fault::TooDeep, -1, name} : Outcome{};
    }
    // A "<" in the value would be markup inside the text, which this reader does not take from an entity.
    if (entity.value.contains(u'<'))
        return {Fault::Markup, -1, name};
    form.state = 1;
    const QString value = attribute ? entity.attributeValue : entity.value;
    const auto appendPart = [attribute](QString &out, QStringView part) {
        if (attribute)
            appendAttributePart(out, part);
        else
            appendXmlUnescaped(out, part);
    };
    const auto formOf = [this, attribute](qsizetype index) -> Form & {
        return mEntities[size_t(index)].forms[attribute ? 1 : 0];
    };
    tLookedAt += value.size();
    QString text;
    std::vector<Reference> references;
    qsizetype added = 0; // by the entities it refers to
    int height = 1;
    qsizetype plain = 0;
    for (qsizetype i = value.indexOf(u'&'); i >= 0; i = value.indexOf(u'&', i + 1)) {
        const qsizetype length = referenceLength(QStringView(value).sliced(i));
        tLookedAt += length;
        const QStringView referred = length > 0 ? QStringView(value).sliced(i + 1, length - 2) : QStringView();
        if (length == 0 || isPredefined(referred))
            continue;
        appendPart(text, QStringView(value).sliced(plain, i - plain));
        qsizetype child = -1;
        Outcome outcome = read(referred.toString(), depth + 1, &child, attribute);
        // The value so far and the part it takes in must fit in the budget that is left.
        if (outcome.fault == Fault::None && text.size() + added + formOf(child).length > mBudget)
            outcome = {Fault::TooLarge, -1, referred.toString()};
        if (outcome.fault != Fault::None) {
            formOf(at).state = 0;
            return outcome;
        }
        added += formOf(child).length;
        height = std::max(height, 1 + formOf(child).height);
        // One that adds nothing is left out: written, empty values used again and again would cost time without
        // end, and the budget counts only what is added.
        if (formOf(child).length > 0)
            references.push_back({text.size(), child});
        plain = i + length;
        i = plain - 1;
    }
    appendPart(text, QStringView(value).sliced(plain));
    Form &read = formOf(at);
    read.length = text.size() + added;
    read.text = std::move(text);
    read.references = std::move(references);
    read.height = height;
    read.state = 2;
    return {};
}

// Writes the expansion of the entity at index, its references' in their places, into out.
void XmlEntities::write(QString &out, qsizetype index, bool attribute) const
{
    const Form &form = mEntities[size_t(index)].forms[attribute ? 1 : 0];
    const QStringView text = form.text;
    tLookedAt += text.size();
    qsizetype from = 0;
    for (const Reference &reference : form.references) {
        out.append(text.sliced(from, reference.at - from));
        from = reference.at;
        write(out, reference.entity, attribute);
    }
    out.append(text.sliced(from));
}

XmlEntities::Outcome XmlEntities::appendExpanded(QString &out, QStringView text, bool attribute)
{
    tLookedAt += text.size();
    qsizetype plain = 0;
    qsizetype ampersands = 0;
    for (qsizetype i = text.indexOf(u'&'); i >= 0; i = text.indexOf(u'&', i + 1), ++ampersands) {
        const qsizetype length = referenceLength(text.sliced(i));
        tLookedAt += length;
        const QStringView name = length > 0 ? text.sliced(i + 1, length - 2) : QStringView();
        if (length == 0 || isPredefined(name))
            continue;
        if (attribute)
            out.append(text.sliced(plain, i - plain));
        else
            appendXmlUnescaped(out, text.sliced(plain, i - plain));
        qsizetype index = -1;
        Outcome outcome = read(name.toString(), 1, &index, attribute);
        const qsizetype added =
            outcome.fault == Fault::None ? mEntities[size_t(index)].forms[attribute ? 1 : 0].length : 0;
        // A text's uses are charged as they are made.
        if (outcome.fault == Fault::None && added > mBudget)
            outcome = {Fault::TooLarge, -1, name.toString()};
        if (outcome.fault != Fault::None) {
            outcome.ampersand = ampersands;
            // The reference the text holds is the one too large or too deep, whichever of its parts made it so.
            if (outcome.fault == Fault::TooLarge || outcome.fault == Fault::TooDeep)
                outcome.name = name.toString();
            return outcome;
        }
        mBudget -= added;
        if (added > out.capacity() - out.size())
            out.reserve(std::max(out.size() + added, 2 * out.size()));
        write(out, index, attribute);
        plain = i + length;
        i = plain - 1;
    }
    if (attribute)
        out.append(text.sliced(plain));
    else
        appendXmlUnescaped(out, text.sliced(plain));
    return {};
}

XmlEntities::Outcome XmlEntities::appendDecoded(QString &out, QStringView text)
{
    return appendExpanded(out, text, false);
}

XmlEntities::Outcome XmlEntities::appendSubstituted(QString &out, QStringView text)
{
    return appendExpanded(out, text, true);
}

// Each "&#" is looked at only as far as its digits reach: a literal of many "&#" before one ";" is read once.
QString XmlEntities::literalValue(QStringView literal)
{
    tLookedAt += literal.size();
    QString value;
    qsizetype plain = 0;
    for (qsizetype i = literal.indexOf(u"&#"); i >= 0; i = literal.indexOf(u"&#", i + 1)) {
        // One reference alone: decoded when it is complete and stands for a character a document may hold.
        const qsizetype length = decodedReferenceLength(literal.sliced(i));
        if (length == 0)
            continue;
        value.append(literal.sliced(plain, i - plain));
        appendXmlUnescaped(value, literal.sliced(i, length));
        plain = i + length;
        i = plain - 1;
    }
    value.append(literal.sliced(plain));
    return value;
}

} // namespace zandrel
