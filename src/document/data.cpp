#include "document/data.h"

#include "foundation/xml/xmlnode.h"

namespace grundora {

namespace {
const QString kBorings = QStringLiteral("borings");
}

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
    return false;
}

bool TData::WriteJsonBody(zandrel::TJsonObject &) const
{
    return false;
}

bool TData::ReadXmlBody(zandrel::TXmlNode &element)
{
    Clear();
    zandrel::TXmlNode *list = element.FindChild(kBorings);
    if (!list)
        return true;
    const QString boringKey = QStringLiteral("boring");
    for (zandrel::TXmlNode *node = list->FindChild(boringKey); node; node = list->FindNext()) {
        auto boring = std::make_shared<TBoring>();
        if (!boring->ReadXmlItem(*node))
            return false;
        borings.push_back(std::move(boring));
    }
    return true;
}

bool TData::WriteXmlBody(zandrel::TXmlNode &element) const
{
    zandrel::TXmlNode *list = element.AddChild(kBorings);
    for (const auto &boring : borings) {
        if (!boring->WriteXml(*list))
            return false;
    }
    return true;
}

} // namespace grundora
