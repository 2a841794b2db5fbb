#pragma once

#include "exchange/recordfamily.h"

// The usual kinds of record children (a text, a depth, a whole number, a code, a fixed-point or exponential number,
// repeated texts, nested records) that the family tables are made of.

// Children by conversion. field is a data member pointer or a callable that gives the field of a record (const or
// not); every writer writes the child also when its value is empty, as an element without text.
namespace recordchild {

template <typename Record>
TRecordChild<Record> make(QString name, TChildNeed need, typename TRecordChild<Record>::Reader read,
                          typename TRecordChild<Record>::Writer write)
{
    TRecordChild<Record> child;
    child.name = std::move(name);
    child.need = need;
    child.read = std::move(read);
    child.write = std::move(write);
    return child;
}

// A child whose field is read from the child reader by read(reader, field) and written as the text that
// text(field) gives; isText(field, text), when given, tells whether that is text.
template <typename Record, typename Field, typename Read, typename Text>
TRecordChild<Record> converted(const QString &name, TChildNeed need, Field field, Read read, Text text,
                               typename TChildWriter<Record>::IsTextFunction isText = {})
{
    return make<Record>(
        name, need,
        [field, read](TCoreContext &, zandrel::TXmlChildReader &reader, Record &record) {
            read(reader, std::invoke(field, record));
        },
        TChildWriter<Record>::plain(
            name,
            [field, text](const TCoreContext &, const Record &record) {
                return QString(text(std::invoke(field, record)));
            },
            std::move(isText)));
}

// The isText of converted for a field whose text isText(field, text) tells.
template <typename Record, typename Field, typename IsText>
typename TChildWriter<Record>::IsTextFunction fieldIsText(Field field, IsText isText)
{
    return [field, isText](const TCoreContext &, const Record &record, QStringView text) {
        return isText(std::invoke(field, record), text);
    };
}

// A writer that writes with write, which gives the element name the text that writer gives it, or none where
// emptied(context, record) holds: it says that text where writer says its text.
template <typename Record, typename Emptied>
TChildWriter<Record> emptiedWhere(typename TChildWriter<Record>::Function write, const TChildWriter<Record> &writer,
                                  const QString &name, Emptied emptied)
{
    TChildWriter<Record> wrapped(std::move(write));
    if (!writer.tells(name))
        return wrapped;
    return std::move(wrapped).saying(
        name,
        [writer, emptied, name](const TCoreContext &context, const Record &record) {
            return emptied(context, record) ? QString() : *writer.textOf(name, context, record);
        },
        [writer, emptied, name](const TCoreContext &context, const Record &record, QStringView text) {
            return emptied(context, record) ? text.isEmpty() : *writer.isTextOf(name, context, record, text);
        });
}

// The element's text as it stands.
template <typename Record, typename Field>
TRecordChild<Record> text(const QString &name, TChildNeed need, Field field)
{
    return converted<Record>(
        name, need, field, [](const zandrel::TXmlChildReader &reader, QString &value) { value = reader.Text(); },
        [](const QString &value) { return value; },
        fieldIsText<Record>(field, [](const QString &value, QStringView text) { return value == text; }));
}

// A depth in metres, written with every digit it holds (two decimals at least) in every form: no version's form
// fixes a depth's decimals, so "3.999" goes out as held, never as "4.00". A depth means the same in every version,
// so its kept text goes to every version.
template <typename Record, typename Field>
TRecordChild<Record> depth(const QString &name, TChildNeed need, Field field)
{
    TRecordChild<Record> child = make<Record>(
        name, need,
        [field](TCoreContext &, zandrel::TXmlChildReader &reader, Record &record) {
            std::invoke(field, record) = reader.ToDepth();
        },
        TChildWriter<Record>::plain(
            name, [field](const TCoreContext &, const Record &record) { return DepthText(std::invoke(field, record)); },
            [field](const TCoreContext &, const Record &record, QStringView text) {
                return IsDepthText(std::invoke(field, record), text);
            }));
    child.keptAcrossVersions = true;
    return child;
}

// A whole number in a plain int32 field (NoValueInt when empty or no whole number); written zero-filled to the
// pattern's digits, or in plain decimal without a pattern.
template <typename Record, typename Field>
TRecordChild<Record> integer(const QString &name, TChildNeed need, Field field, const QString &pattern = {})
{
    return converted<Record>(
        name, need, field,
        [](const zandrel::TXmlChildReader &reader, std::int32_t &value) { value = reader.ToInt(zandrel::NoValueInt); },
        [digits = int(pattern.count(u'0'))](std::int32_t value) {
            return zandrel::IsNoValue(value) ? QString() : IntegerText(value, digits);
        },
        fieldIsText<Record>(field, [digits = int(pattern.count(u'0'))](std::int32_t value, QStringView text) {
            return zandrel::IsNoValue(value) ? text.isEmpty() : IsIntegerText(value, digits, text);
        }));
}

// The same for a TInt field.
template <typename Record, typename Field>
TRecordChild<Record> wholeNumber(const QString &name, TChildNeed need, Field field, const QString &pattern = {})
{
    return converted<Record>(
        name, need, field,
        [](const zandrel::TXmlChildReader &reader, zandrel::TInt &value) {
            value = zandrel::TInt(reader.ToInt(zandrel::NoValueInt));
        },
        [digits = int(pattern.count(u'0'))](const zandrel::TInt &value) {
            return value.IsEmpty() ? QString() : IntegerText(value.value, digits);
        },
        fieldIsText<Record>(field, [digits = int(pattern.count(u'0'))](const zandrel::TInt &value, QStringView text) {
            return value.IsEmpty() ? text.isEmpty() : IsIntegerText(value.value, digits, text);
        }));
}

// A code with its owner (TSInt): read with owner 0, or with the owner the extended form states when owned is set;
// written zero-filled to the pattern (plain decimal without one), carrying the extended form's "OWNER" attribute
// when owned is set.
template <typename Record, typename Field>
TRecordChild<Record> ownedCode(const QString &name, TChildNeed need, Field field, const QString &pattern,
                               bool owned)
{
    const int digits = int(pattern.count(u'0'));
    const auto text = [field, digits](const TCoreContext &, const Record &record) {
        const zandrel::TSInt &value = std::invoke(field, record);
        return value.IsEmpty() ? QString() : IntegerText(value.value, digits);
    };
    return make<Record>(
        name, need,
        [field, owned](TCoreContext &context, zandrel::TXmlChildReader &reader, Record &record) {
            const std::int32_t owner = owned ? ReadOwnerAttribute(context, reader.current, 0) : 0;
            std::invoke(field, record) = zandrel::TSInt(reader.ToInt(zandrel::NoValueInt), owner);
        },
        TChildWriter<Record>([field, name, text, owned](const TCoreContext &context, zandrel::TXmlNode &element,
                                                         const Record &record) {
            zandrel::TXmlNode *child = element.AddChild(name, text(context, record));
            if (owned)
                WriteOwnerAttribute(context, *child, std::invoke(field, record));
        })
            .saying(name, text, fieldIsText<Record>(field, [digits](const zandrel::TSInt &value, QStringView given) {
                        return value.IsEmpty() ? given.isEmpty() : IsIntegerText(value.value, digits, given);
                    })));
}

// A fixed-point number, read into the field's own decimals (empty unless plain number text) and written with them.
// Such numbers are measured, the same in every version, so their kept texts go to every version (as for the
// fixed-point children below).
template <typename Record, typename Field>
TRecordChild<Record> fixed(const QString &name, TChildNeed need, Field field)
{
    TRecordChild<Record> child = converted<Record>(
        name, need, field,
        [](const zandrel::TXmlChildReader &reader, zandrel::TFixFloat &value) {
            value = reader.ToFixFloat(value.decimals);
        },
        [](const zandrel::TFixFloat &value) { return value.ToString(); },
        fieldIsText<Record>(field, [](const zandrel::TFixFloat &value, QStringView text) {
            return value.ToStringIs(value.decimals, text);
        }));
    child.keptAcrossVersions = true;
    return child;
}

// A fixed-point number read into the field's own decimals, written with the fewest decimals, at least fewest,
// that give it exactly: a field wider than its usual texts (fewest decimals) keeps every digit a file gives and
// adds none.
template <typename Record, typename Field>
TRecordChild<Record> fixedAsNeeded(const QString &name, TChildNeed need, Field field, int fewest)
{
    TRecordChild<Record> child = converted<Record>(
        name, need, field,
        [](const zandrel::TXmlChildReader &reader, zandrel::TFixFloat &value) {
            value = reader.ToFixFloat(value.decimals);
        },
        [fewest](const zandrel::TFixFloat &value) { return recordfamily::FixedText(value, fewest); },
        fieldIsText<Record>(field, [fewest](const zandrel::TFixFloat &value, QStringView text) {
            return recordfamily::IsFixedText(value, fewest, text);
        }));
    child.usualWrite = TChildWriter<Record>::plain(name, [field, fewest](const TCoreContext &, const Record &record) {
        const zandrel::TFixFloat &value = std::invoke(field, record);
        return value.IsEmpty() ? QString() : value.ToString(fewest);
    });
    child.keptAcrossVersions = true;
    return child;
}

// A number with an exponent ("1.50E-05"), its mantissa read into the field's own decimals and written with the
// fewest of them, at least two, that give it exactly; the usual text has two.
template <typename Record, typename Field>
TRecordChild<Record> exponential(const QString &name, TChildNeed need, Field field)
{
    TRecordChild<Record> child = converted<Record>(
        name, need, field,
        [](const zandrel::TXmlChildReader &reader, zandrel::TExponential &value) {
            value = reader.ToExponential(value.decimals);
        },
        [](const zandrel::TExponential &value) { return recordfamily::ExponentialText(value); });
    child.usualWrite = TChildWriter<Record>::plain(name, [field](const TCoreContext &, const Record &record) {
        return recordfamily::UsualExponentialText(std::invoke(field, record));
    });
    child.keptAcrossVersions = true;
    return child;
}

// Repeated children with a text each, collected in document order into the list that field gives (QStringList or
// a vector of texts); one child per entry on writing.
template <typename Record, typename Field>
TRecordChild<Record> texts(const QString &name, Field field)
{
    TRecordChild<Record> child = make<Record>(
        name, TChildNeed::Optional,
        [name, field](TCoreContext &, zandrel::TXmlChildReader &reader, Record &record) {
            // name lives in the family's table, which outlives the record's reader.
            while (reader.FindNextLasting(name))
                std::invoke(field, record).push_back(reader.Text());
        },
        [name, field](const TCoreContext &, zandrel::TXmlNode &element, const Record &record) {
            for (const QString &text : std::invoke(field, record))
                element.AddChild(name, text);
        });
    child.repeated = true;
    return child;
}

// Repeated nested elements that are records of their own family, read with the same conventions (one that lacks
// a required child is skipped alone), into the vector that field gives: the records read replace what it held
// when there is at least one, else it keeps its default.
template <typename Record, typename Nested, typename Field>
TRecordChild<Record> group(const TRecordFamily<Nested> &family, Field field)
{
    TRecordChild<Record> child = make<Record>(
        family.name, TChildNeed::Optional,
        [family, field](TCoreContext &context, zandrel::TXmlChildReader &reader, Record &record) {
            std::vector<Nested> read;
            ReadRecordFamily(context, reader, family, read);
            if (!read.empty())
                std::invoke(field, record) = std::move(read);
        },
        [family, field](const TCoreContext &context, zandrel::TXmlNode &element, const Record &record) {
            WriteRecordFamily(context, element, family, std::invoke(field, record));
        });
    child.repeated = true;
    return child;
}

} // namespace recordchild
