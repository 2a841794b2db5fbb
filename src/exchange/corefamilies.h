#pragma once

#include "exchange/corecontext.h"

#include <vector>

namespace zandrel {
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The order in which the families of the core element are read and written, with the condition under which each
// one runs. A step without a function is a family that this program does not read or write yet; it is passed
// over. A family decides its own element names and form by the context's version.
struct TCoreFrame
{
    using Condition = bool (*)(const TCoreContext &);
    using FamilyReader = bool (*)(TCoreContext &, zandrel::TXmlChildReader &coreReader);
    using FamilyWriter = bool (*)(TCoreContext &, zandrel::TXmlNode &coreNode);
    using FamilyNotCarried = void (*)(const TCoreContext &);

    struct ReadStep
    {
        Condition when; // null: always
        FamilyReader read;
    };
    struct WriteStep
    {
        Condition when;
        FamilyWriter write;
        // Where the condition leaves the family out (the version has no element for it): names what it holds.
        FamilyNotCarried notCarried = nullptr;
    };

    std::vector<ReadStep> reading;
    std::vector<WriteStep> writing;
    // After the lists are sorted, standard form only: the temporary lists merged into the drilling and the core
    // length lists.
    void (*mergeTemporaryLists)(TCoreContext &) = nullptr;
    // Before writing, both forms: those two lists split into the temporary lists.
    void (*splitTemporaryLists)(TCoreContext &) = nullptr;
};

const TCoreFrame &CoreFrame();
