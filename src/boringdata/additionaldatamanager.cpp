#include "boringdata/additionaldatamanager.h"

#include "boringdata/additionaldatastore.h"
#include "foundation/xml/xmlnode.h"

#include <vector>

TAdditionalDataManager *TAdditionalDataManager::Instance()
{
    static TAdditionalDataManager manager;
    return &manager;
}

// The copies share nothing with the document they came from, so the document may be freed after reading. The
// old content is held until the copies are made, since element may be one of the store's own elements.
bool TAdditionalDataManager::StoreNodes(const zandrel::TXmlNode &element, TAdditionalDataStore &store)
{
    if (&element == &store.nodes)
        return true; // storing a store's own elements into it leaves them as they are
    const zandrel::TXmlNodeList previous = store.nodes.children;
    store.nodes = zandrel::TXmlNode();
    for (const zandrel::TXmlNodePtr &child : element.children)
        store.nodes.AddCopy(*child);
    return true;
}

// Works from a snapshot of the stored children, so that appending to the target can never disturb the walk.
bool TAdditionalDataManager::RestoreNodes(zandrel::TXmlNode &element, const TAdditionalDataStore &store)
{
    const zandrel::TXmlNodeList stored = store.nodes.children;
    for (const zandrel::TXmlNodePtr &child : stored)
        element.AddCopy(*child);
    return true;
}

void TAdditionalDataManager::AddStore(TAdditionalDataStore *)
{
}
