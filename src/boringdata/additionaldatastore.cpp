#include "boringdata/additionaldatastore.h"

#include "boringdata/additionaldatamanager.h"

TAdditionalDataStore::TAdditionalDataStore()
{
    Register();
}

TAdditionalDataStore::TAdditionalDataStore(const TAdditionalDataStore &other)
    : TAdditionalDataStore()
{
    *this = other;
}

// The copy is deep rather than shared: a shared child would keep its parent pointer on the source store's node,
// which dangles once the source boring is gone. The stored elements are small and copied only with whole borings.
TAdditionalDataStore &TAdditionalDataStore::operator=(const TAdditionalDataStore &other)
{
    if (this == &other)
        return *this;
    nodes = zandrel::TXmlNode();
    for (const zandrel::TXmlNodePtr &child : other.nodes.children)
        nodes.AddCopy(*child);
    return *this;
}

TAdditionalDataStore::~TAdditionalDataStore() = default;

bool TAdditionalDataStore::Register()
{
    TAdditionalDataManager::Instance()->AddStore(this);
    return true;
}
