#include "exchange/depthvalues.h"

#include "exchange/measuredchildren.h"

using zandrel::TDepthIntObject;

namespace {

// A value child that is missing means nobody gave the value: it stays empty rather than reading as 0.
struct UnsetValue : TDepthIntObject
{
    UnsetValue() { value = zandrel::NoValueInt; }
};

template <typename Record>
TRecordFamily<Record> recordFamily(const TDepthValueFamily &family)
{
    TRecordChild<Record> value =
        recordchild::integer<Record>(family.valueName, family.valueNeed, &TDepthIntObject::value);
    value.requiredBy = family.valueRequiredBy;
    if (family.unmeasuredEmpty)
        value = recordchild::unmeasuredEmptyInStandard(std::move(value), &TDepthIntObject::value);
    return {family.name,
            {
                recordchild::depth<Record>(family.name + "_下端深度", TChildNeed::Required, &TDepthIntObject::depth),
                std::move(value),
            },
            {}};
}

} // namespace

bool ReadDepthValues(TCoreContext &context, zandrel::TXmlChildReader &coreReader, const TDepthValueFamily &family,
                     std::vector<TDepthIntObject> &list)
{
    std::vector<UnsetValue> read;
    ReadRecordFamily(context, coreReader, recordFamily<UnsetValue>(family), read);
    list.insert(list.end(), read.begin(), read.end());
    return true;
}

void WriteDepthValues(TCoreContext &context, zandrel::TXmlNode &coreNode, const TDepthValueFamily &family,
                      std::vector<TDepthIntObject> &list)
{
    WriteSortedRecordFamily(context, coreNode, recordFamily<TDepthIntObject>(family), list);
}
