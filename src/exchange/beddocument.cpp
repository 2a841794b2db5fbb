#include "exchange/beddocument.h"

#include "boringdata/additionaldatamanager.h"
#include "boringdata/boringlog.h"
#include "exchange/basicinfo.h"
#include "exchange/bedcoreinfo.h"
#include "exchange/bedtitleinfo.h"
#include "exchange/bedversion.h"
#include "exchange/layercodelosses.h"
#include "exchange/layers.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmldata.h"

using zandrel::TXmlData;
using zandrel::TXmlNode;

namespace {
const QString kRootName = QStringLiteral("ボーリング情報");
const QString kCoreName = QStringLiteral("コア情報");
const QString kAddOns = QStringLiteral("AddOns");
const QString kCoreDataFile = QStringLiteral("core_data_file");
constexpr int kDocumentAgricultureAgency = 3;

TXmlNode *firstElement(const zandrel::TXmlNodeList &nodes, const QString &name = {})
{
    for (const zandrel::TXmlNodePtr &node : nodes) {
        if (node->kind == TXmlNode::Element && (name.isEmpty() || node->name == name))
            return node.get();
    }
    return nullptr;
}

// The core element is the first "コア情報" after the title; a title without one gives none.
TXmlNode *coreElementAfter(TXmlNode *title)
{
    TXmlNode *node = NextSiblingElement(title);
    while (node && node->name != kCoreName)
        node = NextSiblingElement(node);
    return node;
}

// Versions up to 2.10 carry a layer as its names and codes, which the writer takes from the rock classes. Entries
// read in the same code system are given back as they were while the layer is unchanged; a layer whose classes
// cannot give them (an alternation of one class) keeps the entries it has.
void refillOlderLayerCodes(TBoringLog &log, int version)
{
    if (version > 210)
        return;
    const int codeSystem = version <= 110 ? TRockSoilNameCodes::SoilCodes : TRockSoilNameCodes::GeologyCodes;
    for (zandrel::TRockSoil &layer : log.data.rockSoils) {
        if (layer.NameCodesAsRead(codeSystem) || !HasConvertibleRockClasses(layer))
            continue;
        if (codeSystem == TRockSoilNameCodes::SoilCodes)
            layer.WriteSoilClassCodes();
        else
            layer.WriteGeologyClassCodes(log.info.logStyle);
        layer.nameCodes.origin.reset();
    }
}

struct DocumentHead
{
    int encoding;
    QString dtd;
    QString dtdVersion;
};

DocumentHead headOf(bool extended, const zandrel::TBoringVersion &version)
{
    if (extended)
        return {TXmlData::Utf16LE, QStringLiteral("WXBED0100"), QStringLiteral("1.00")};
    const int code = version.version;
    DocumentHead head{TXmlData::ShiftJis, QStringLiteral("BED") + zandrel::FormatIntOrEmpty(QStringLiteral("0000"), code),
                      zandrel::TFixFloat(2, code).ToString()};
    if (version.agency == kDocumentAgricultureAgency && code == 200) {
        head.dtd += u'N';
    } else if (version.agency == kDocumentAgricultureAgency && code == 201) {
        head.dtd += u'N';
        head.dtdVersion = QStringLiteral("2.01_200404");
    }
    return head;
}
} // namespace

TXmlNode *BedRootElement(TXmlData &document)
{
    return firstElement(document.document.children, kRootName);
}

bool ReadBedDocument(TBoringLog &log, TXmlData &document, bool fromContainer)
{
    // The read's own messages: a read started with empty lists, and a reader on another thread has its own.
    const zandrel::TErrorScope messages;
    TXmlNode *root = BedRootElement(document);
    if (!root)
        return zandrel::RefuseWithMessage(QStringLiteral("'ボーリング情報'がありません"));
    zandrel::TBoringVersion version(0);
    bool extended = false;
    if (!SettleBedVersion(document, *root, fromContainer, version, extended))
        return false;
    // Elements, not nodes: a comment or a processing instruction between them changes nothing.
    TXmlNode *first = firstElement(root->children);
    if (!ReadBedTitleInfo(first, log.info, version, extended))
        return false;
    log.version = version;
    log.source = TBoringSource{version.version, extended};
    TXmlNode *core = coreElementAfter(BedTitleElement(first, version));
    const bool read = ReadBedCoreInfo(core, log.data, version, extended);
    if (extended && read) {
        if (TXmlNode *addOns = root->FindChild(kAddOns))
            TAdditionalDataManager::Instance()->StoreNodes(*addOns, log.additionalData);
    }
    return read;
}

bool WriteBedDocument(TBoringLog &log, TXmlData &document, bool extended, const zandrel::TBoringVersion &version,
                      int &encoding, bool &selfClosing)
{
    const zandrel::TErrorScope messages;
    // The extended form of those versions carries the layers as the same entries.
    refillOlderLayerCodes(log, version.version);
    const DocumentHead head = headOf(extended, version);
    document.SetDeclaration(1, 0, head.encoding);
    document.SetDocType(head.dtd + QStringLiteral(".DTD"), kRootName);
    TXmlNode *root = document.document.AddChild(kRootName);
    root->attribute.SetValue(u"DTD_version", head.dtdVersion);
    if (extended) {
        root->attribute.SetValue(u"expand", QStringLiteral("true"));
        root->attribute.SetValue(u"version", QString::number(version.version));
        root->attribute.SetValue(u"agency", AgencyText(version.agency));
    }
    WriteBedTitleInfo(*root, log.info, version, extended);
    // Whatever the form: a container is an exchange file too, read by others as it states.
    WarnStandardsRewritten(log.source, log.info, version.version);
    WarnPublicFlagSupplied(log.source, version.version, extended, log.info.publicFlag);
    WriteBedCoreInfo(*root, log.data, version, extended);
    WarnLayerCodesNarrowed(log.data.rockSoils, version.version, extended);
    if (extended) {
        if (!log.coreDataFile.isEmpty())
            root->AddChild(kCoreDataFile, log.coreDataFile);
        TAdditionalDataManager::Instance()->RestoreNodes(*root->AddChild(kAddOns), log.additionalData);
    }
    encoding = head.encoding;
    selfClosing = version.version > 399;
    return true;
}
