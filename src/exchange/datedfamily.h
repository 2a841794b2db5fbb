#pragma once

#include "boringdata/sortrecords.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"

#include <QStringList>

#include <algorithm>

// What the dated families of the core element (water levels, drilling progress) share: the 1.10 form splits the
// date into a year, a month and a day element, the later forms carry it whole; and an extended document of
// version 1.10, whose writer used the later form, may still hold elements of the 1.10 form.
namespace datedfamily {

// The three children "<prefix>_測定年", "_測定月" and "_測定日", all required. Reading joins their texts with "-"
// ("1998", "7", "3" give "1998-7-3"); writing splits the date at "-" into its first three parts, a missing part
// as an element without text.
template <typename Record>
std::vector<TRecordChild<Record>> dateParts(const QString &prefix)
{
    const QString names[] = {prefix + "_測定年", prefix + "_測定月", prefix + "_測定日"};
    std::vector<TRecordChild<Record>> children;
    for (qsizetype part = 0; part < 3; ++part) {
        children.push_back(recordchild::make<Record>(
            names[part], TChildNeed::Required,
            [part](TCoreContext &, zandrel::TXmlChildReader &reader, Record &record) {
                if (part > 0)
                    record.date += u'-';
                record.date += reader.Text();
            },
            TChildWriter<Record>::plain(names[part], [part](const TCoreContext &, const Record &record) {
                return record.date.split(u'-').value(part);
            })));
    }
    return children;
}

// Reads every element named like later's elements with older when it has a child named olderProbe and with later
// otherwise: each family over a parent that shares the elements of its form (the order of the records follows the
// forms; the lists are sorted by date after reading).
template <typename Record>
void readEitherForm(TCoreContext &context, zandrel::TXmlChildReader &coreReader, const TRecordFamily<Record> &older,
                    const TRecordFamily<Record> &later, const QString &olderProbe, std::vector<Record> &list)
{
    zandrel::TXmlNode olderElements;
    zandrel::TXmlNode laterElements;
    for (const zandrel::TXmlNodePtr &child : coreReader.element->children) {
        if (child->kind == zandrel::TXmlNode::Element && child->name == later.name)
            (child->FindChild(olderProbe) ? olderElements : laterElements).children.push_back(child);
    }
    zandrel::TXmlChildReader olderReader(&olderElements);
    ReadRecordFamily(context, olderReader, older, list);
    zandrel::TXmlChildReader laterReader(&laterElements);
    ReadRecordFamily(context, laterReader, later, list);
}

constexpr int kVersion110 = 110;

// Reads every element of the family in the form of the context: the 1.10 form (older) for version 1.10 in the
// standard form, the later form for the later versions, and by element for an extended document of version 1.10.
template <typename Record>
void read(TCoreContext &context, zandrel::TXmlChildReader &coreReader, const TRecordFamily<Record> &older,
          const TRecordFamily<Record> &later, const QString &olderProbe, std::vector<Record> &list)
{
    if (context.versionCode() != kVersion110)
        ReadRecordFamily(context, coreReader, later, list);
    else if (!context.extended)
        ReadRecordFamily(context, coreReader, older, list);
    else
        readEitherForm(context, coreReader, older, later, olderProbe, list);
}

// Sorts list by its date texts in place and writes it, in the 1.10 form only for a standard document of 1.10.
template <typename Record>
void write(TCoreContext &context, zandrel::TXmlNode &coreNode, const TRecordFamily<Record> &older,
           const TRecordFamily<Record> &later, std::vector<Record> &list)
{
    SortRecords(list);
    const bool olderForm = !context.extended && context.versionCode() == kVersion110;
    WriteRecordFamily(context, coreNode, olderForm ? older : later, list);
}

} // namespace datedfamily
