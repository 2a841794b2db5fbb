/*
 * Reads and writes the survey's borings as XML, one child element per boring inside a single list
 * element. The XML bodies pass an empty step to ReadBorings and WriteBorings, so loading and
 * saving with or without progress share the same loops. Reading replaces the borings held; writing
 * goes either into a node tree or, one boring at a time, into a stream. The first boring that
 * fails ends either direction with false.
 */
#include "document/data.h"

#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "foundation/xml/xmlstreamsave.h"
#include "platform/failurereasons.h"

namespace grundora {

namespace {
const QString kBorings = QStringLiteral("borings");
const QString kBoring = QStringLiteral("boring");
} // namespace

TData::TData() : TBasicObjectParam(QStringLiteral("data")) {}

void TData::Clear()
{
    borings.clear();
}

void TData::DeleteBoring(int index)
{
    if (index >= 0 && std::size_t(index) < borings.size())
        borings.erase(borings.begin() + index);
}

bool TData::ReadJsonBody(const zandrel::TJsonObject &)
{
    // JSON is not supported: both JSON bodies report failure and touch nothing.
    return false;
}

bool TData::WriteJsonBody(zandrel::TJsonObject &) const
{
    return false;
}

bool TData::ReadXmlBody(zandrel::TXmlNode &element)
{
    return ReadBorings(element, {});
}

bool TData::WriteXmlBody(zandrel::TXmlNode &element) const
{
    return WriteBorings(element, {});
}

bool TData::ReadBorings(zandrel::TXmlNode &element, const TBoringStep &step)
{
    Clear();
    zandrel::TXmlNode *list = element.FindChild(kBorings);
    if (!list)
        return true;
    int total = 0;
    // Counted in a pass of its own because step needs the total from the first boring on; the
    // FindChild of the next loop starts again at the first element.
    for (zandrel::TXmlNode *node = list->FindChild(kBoring); node; node = list->FindNext())
        ++total;
    for (zandrel::TXmlNode *node = list->FindChild(kBoring); node; node = list->FindNext()) {
        // The number counts from 1 for the failure message: with two borings held, the next is
        // number 3.
        std::shared_ptr<TBoring> boring = ReadBoringElement(*node, int(borings.size()) + 1);
        if (!boring)
            return false;
        borings.push_back(std::move(boring));
        if (step)
            step(int(borings.size()), total);
    }
    return true;
}

QStringList TData::BoringPath() const
{
    return {key, kBorings, kBoring};
}

std::shared_ptr<TBoring> ReadBoringElement(zandrel::TXmlNode &element, int number)
{
    auto boring = std::make_shared<TBoring>();
    if (boring->ReadXmlItem(element))
        return boring;
    platform::addFailureReason(QStringLiteral("%1番目の孔（要素boring）を読み込めません").arg(number));
    return nullptr;
}

bool TData::WriteBorings(zandrel::TXmlNode &element, const TBoringStep &step) const
{
    zandrel::TXmlNode *list = element.AddChild(kBorings);
    const int total = int(borings.size());
    for (int i = 0; i < total; ++i) {
        if (!borings[std::size_t(i)]->WriteXml(*list))
            return false;
        if (step)
            step(i + 1, total);
    }
    return true;
}

bool TData::WriteBorings(zandrel::TXmlStreamSave &out, const TBoringStep &step) const
{
    // Carries only the name, since the borings are written between open() and close().
    zandrel::TXmlNode list;
    list.name = kBorings;
    if (!out.open(list))
        return false;
    const int total = int(borings.size());
    for (int i = 0; i < total; ++i) {
        // A document of its own per boring: its nodes come from blocks that go back at once when it is written.
        zandrel::TXmlData boring;
        if (!borings[std::size_t(i)]->WriteXml(boring.document))
            return false;
        for (const zandrel::TXmlNodePtr &element : boring.document.children) {
            if (!out.write(*element))
                return false;
        }
        if (step)
            step(i + 1, total);
    }
    // Reached only when every boring was written; an earlier failure returns with the list still
    // open in out.
    return out.close();
}

} // namespace grundora
