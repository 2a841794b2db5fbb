/*
 * Runs the core reader and writer on a bare core element, so that tests need neither a whole
 * document nor a file. Text or a freshly written tree goes through one common read step, which
 * drops the warnings about absent layers and passes the others on to the caller. The remaining
 * helpers turn written elements and skip warnings into texts that can be compared.
 */
#include "coretestsupport.h"

#include "bedtestsupport.h"
#include "boringdata/boringversion.h"
#include "exchange/bedcoreinfo.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "xmltestsupport.h"

namespace grundora::test {

namespace {
zandrel::TBoringVersion coreVersionOf(int version)
{
    return zandrel::TBoringVersion(version);
}

bool isMissingLayers(const QString &warning)
{
    static const QStringList layerElements = {"地質区分", "土質岩種区分", "岩石土区分", "工学的地質区分名現場土質名"};
    // The suffix is six characters long, so 地質区分がありません is cut to 地質区分 and found in the list. The
    // same wording about another element is kept.
    return warning.endsWith("がありません") && layerElements.contains(warning.chopped(6));
}

// The warnings of the read stay, but for the one that a core without layers gives.
TBoringLogData readCoreNode(zandrel::TXmlNode *core, int version, bool extended)
{
    TBoringLogData data;
    std::vector<zandrel::TErrorObject> warnings;
    {
        // The inner scope ends this capture before the kept warnings are added again, so that they
        // reach the caller's own capture. The list has to be copied out while the capture still
        // exists.
        zandrel::TErrorCapture capture;
        ReadBedCoreInfo(core, data, coreVersionOf(version), extended);
        warnings = zandrel::WarningList();
    }
    for (const zandrel::TErrorObject &warning : warnings) {
        // The arguments are passed on along with the message because skippedRecords builds its
        // texts from them.
        if (!isMissingLayers(warning.message))
            zandrel::AddRecordWarning(warning.message, warning.secondArgument, warning.thirdArgument, warning.depth);
    }
    return data;
}
} // namespace

TBoringLogData readCoreText(const QString &children, int version, bool extended)
{
    zandrel::TXmlData document;
    parseDocument(QStringLiteral("<コア情報>") + children + QStringLiteral("</コア情報>"), document);
    return readCoreNode(document.document.FindChild(u"コア情報"), version, extended);
}

std::unique_ptr<zandrel::TXmlNode> writeCore(TBoringLogData &data, int version, bool extended)
{
    auto parent = std::make_unique<zandrel::TXmlNode>();
    WriteBedCoreInfo(*parent, data, coreVersionOf(version), extended);
    return parent;
}

// Takes data by value because the writer wants a non-const reference; a const boring can thus be
// passed, and the caller's object stays as it was.
TBoringLogData roundTrip(TBoringLogData data, int version, bool extended)
{
    const std::unique_ptr<zandrel::TXmlNode> parent = writeCore(data, version, extended);
    return readCoreNode(parent->FindChild(u"コア情報"), version, extended);
}

QStringList writtenElements(TBoringLogData &data, int version, bool extended, const QString &element)
{
    const std::unique_ptr<zandrel::TXmlNode> parent = writeCore(data, version, extended);
    QStringList dumps;
    for (const zandrel::TXmlNodePtr &child : parent->FindChild(u"コア情報")->children) {
        if (child->name != element)
            continue;
        // Each match is copied under a parent of its own, so its dump holds no siblings and starts
        // at the outermost indentation.
        zandrel::TXmlNode single;
        single.AddCopy(*child);
        dumps.append(dumpXmlTree(single));
    }
    return dumps;
}

QStringList skippedRecords()
{
    QStringList skipped;
    for (const zandrel::TErrorObject &warning : zandrel::WarningList()) {
        // The whole message must equal the caption plus the suffix, so warnings of other wording
        // are passed over.
        if (warning.message == warning.secondArgument + QStringLiteral("を読み飛ばしました"))
            skipped.append(warning.secondArgument + QStringLiteral(": ") + warning.thirdArgument);
    }
    return skipped;
}

} // namespace grundora::test
