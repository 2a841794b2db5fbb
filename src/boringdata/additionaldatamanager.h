#pragma once

namespace zandrel {
class TXmlNode;
}
class TAdditionalDataStore;

// Moves uninterpreted exchange elements into a boring's store when a file is read and back out when it is
// written. One instance per process, made on first use and destroyed at exit.
class TAdditionalDataManager
{
public:
    // Never null.
    static TAdditionalDataManager *Instance();

    virtual ~TAdditionalDataManager() = default;
    TAdditionalDataManager(const TAdditionalDataManager &) = delete;
    TAdditionalDataManager &operator=(const TAdditionalDataManager &) = delete;

    // Replaces the store's elements by deep copies of all children of element, in their order; always true.
    bool StoreNodes(const zandrel::TXmlNode &element, TAdditionalDataStore &store);
    // Appends a deep copy of every stored element, in stored order, as children of element; the store is
    // unchanged. Always true.
    bool RestoreNodes(zandrel::TXmlNode &element, const TAdditionalDataStore &store);
    // Does nothing: the manager keeps no list of stores.
    void AddStore(TAdditionalDataStore *store);

private:
    TAdditionalDataManager() = default;
};
