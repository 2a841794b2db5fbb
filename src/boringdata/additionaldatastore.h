#pragma once

#include "foundation/xml/xmlnode.h"

// The exchange elements kept with one boring without being interpreted (the children of the program's own
// "AddOns" element), so that a read and a later write of the boring give them back unchanged.
// TAdditionalDataManager fills and empties a store; nothing looks into the elements.
class TAdditionalDataStore
{
public:
    // Empty; registers itself with the manager.
    TAdditionalDataStore();
    // Both copy the other store's elements deep (see the .cpp); self-assignment changes nothing.
    TAdditionalDataStore(const TAdditionalDataStore &other);
    TAdditionalDataStore &operator=(const TAdditionalDataStore &other);
    virtual ~TAdditionalDataStore();

    // Tells the manager about this store; always true.
    virtual bool Register();

    // An element with an empty name and no parent; its children are the stored elements, in file order.
    zandrel::TXmlNode nodes;
};
