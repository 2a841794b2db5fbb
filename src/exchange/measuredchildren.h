#pragma once

#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"

#include <cstdint>
#include <functional>
#include <utility>

// Children of the drilling and core families that hold measurements. There -1 stands for a value nobody measured:
// the standard form writes it as an element without text, the extended form keeps "-1".
namespace recordchild {

namespace measured {
inline std::int32_t raw(std::int32_t value)
{
    return value;
}
inline std::int32_t raw(const zandrel::TBasicNumeric &value)
{
    return value.value;
}
} // namespace measured

// child, written without text in the standard form when field holds -1 (for a fixed-point value: the stored
// integer -1).
template <typename Record, typename Field>
TRecordChild<Record> unmeasuredEmptyInStandard(TRecordChild<Record> child, Field field)
{
    const auto unmeasured = [field](const TCoreContext &context, const Record &record) {
        return !context.extended && measured::raw(std::invoke(field, record)) == -1;
    };
    const TChildWriter<Record> write = std::move(child.write);
    child.write = emptiedWhere<Record>(
        [write, unmeasured, name = child.name](const TCoreContext &context, zandrel::TXmlNode &element,
                                               const Record &record) {
            if (unmeasured(context, record))
                element.AddChild(name);
            else
                write(context, element, record);
        },
        write, child.name, unmeasured);
    return child;
}

// A pressure held with four decimals: written with them in the extended form and in the standard form with one
// decimal, or with as many more as the value needs (0.05 stays 0.05).
template <typename Record, typename Field>
TRecordChild<Record> pressure(const QString &name, TChildNeed need, Field field)
{
    TRecordChild<Record> child = fixed<Record>(name, need, field);
    child.write = TChildWriter<Record>::plain(name, [field](const TCoreContext &context, const Record &record) {
        const zandrel::TFixFloat &value = std::invoke(field, record);
        QString text = value.ToString();
        if (!context.extended) {
            const qsizetype point = text.indexOf(u'.');
            while (point >= 0 && text.size() > point + 2 && text.endsWith(u'0'))
                text.chop(1);
        }
        return text;
    });
    return unmeasuredEmptyInStandard(std::move(child), field);
}

} // namespace recordchild
