/*
 * Moves a boring's record lists into and out of the core element by walking the step tables of
 * CoreFrame. Each direction builds one context from the data, version and form, and a step with a
 * condition is asked through it whether it applies. Reading sorts the lists and then, for the
 * standard form, merges the temporary ones; writing splits them before the first step runs.
 */
#include "exchange/bedcoreinfo.h"

#include "boringdata/boringlogdata.h"
#include "exchange/corefamilies.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

// Families read their elements by name, so their order in the file does not matter, and a family whose record
// is skipped does not stop the others.
bool ReadBedCoreInfo(zandrel::TXmlNode *coreNode, TBoringLogData &data, const zandrel::TBoringVersion &version,
                     bool extended)
{
    zandrel::TXmlNode empty;
    TCoreContext context(data, version, extended);
    zandrel::TXmlChildReader coreReader(coreNode ? coreNode : &empty);
    const TCoreFrame &frame = CoreFrame();
    for (const TCoreFrame::ReadStep &step : frame.reading) {
        if (step.read && (!step.when || step.when(context)))
            step.read(context, coreReader);
    }
    data.Sort();
    if (!extended && frame.mergeTemporaryLists)
        frame.mergeTemporaryLists(context);
    return coreReader.CheckNoMore();
}

bool WriteBedCoreInfo(zandrel::TXmlNode &parent, TBoringLogData &data, const zandrel::TBoringVersion &version,
                      bool extended)
{
    zandrel::TXmlNode *core = parent.AddChild(QStringLiteral("コア情報"));
    TCoreContext context(data, version, extended);
    const TCoreFrame &frame = CoreFrame();
    if (frame.splitTemporaryLists)
        frame.splitTemporaryLists(context);
    for (const TCoreFrame::WriteStep &step : frame.writing) {
        // Without a writer the step is passed over whole, so its notCarried is not called either.
        if (!step.write)
            continue;
        if (!step.when || step.when(context))
            step.write(context, *core);
        else if (step.notCarried)
            step.notCarried(context);
    }
    return true;
}
