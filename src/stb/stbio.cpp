/*
 * Carries a boring's soil tests between memory and XML files. The two entry points for reading
 * parse a path or bytes into a local document and hand it to ReadStbDocument, which checks the
 * root's version before any section is read. The two for writing have BuildStbDocument fill a
 * local document and save it afterwards. One version table serves both directions, searched by
 * text when reading and by code when writing, and the code found travels on to the section
 * functions in a TStbContext.
 */
#include "stb/stbio.h"

#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "platform/failurereasons.h"
#include "stb/stbheader.h"
#include "stb/stbtestinfo.h"

#include <array>

namespace {

const QString kRootName = QStringLiteral("SOILTESTLIST");
const QString kVersionAttribute = QStringLiteral("DTD_version");

struct StbVersion
{
    int code;
    const char *text;
    const char *systemFile; // none for 1.00
};

// In the order the root's version is compared.
constexpr std::array<StbVersion, 5> kVersions = {{
    {StbVersion400, "4.00", "ST0400.DTD"},
    {StbVersion300, "3.00", "ST0300.DTD"},
    {StbVersion210, "2.10", "ST0210.DTD"},
    {StbVersion200, "2.00", "ST0200.DTD"},
    {StbVersion100, "1.00", nullptr},
}};

const StbVersion *versionOf(int code)
{
    for (const StbVersion &version : kVersions) {
        if (version.code == code)
            return &version;
    }
    return nullptr;
}

} // namespace

int StbVersionCode(const QString &text)
{
    for (const StbVersion &version : kVersions) {
        if (text == QLatin1String(version.text))
            return version.code;
    }
    return 0;
}

bool ReadStbFile(const QString &path, grundora::TBoring &boring, StbImport import)
{
    // Declared first, so the scope spans the parse and the reading of the sections alike.
    const zandrel::TErrorScope messages;
    zandrel::TXmlData document;
    return zandrel::LoadXmlFromFile(path, document, 0) && ReadStbDocument(document, boring, import);
}

bool ReadStbBytes(QByteArray bytes, grundora::TBoring &boring, StbImport import)
{
    const zandrel::TErrorScope messages;
    zandrel::TXmlData document;
    return zandrel::loadXmlFromBytes(bytes, document, 0) && ReadStbDocument(document, boring, import);
}

namespace {
// The import command shows it under its headline.
bool AddReason(const QString &reason)
{
    platform::addFailureReason(reason);
    return false;
}
} // namespace

// The DOCTYPE names the root; the root's own name plays no further part.
bool ReadStbDocument(zandrel::TXmlData &document, grundora::TBoring &boring, StbImport import)
{
    zandrel::TXmlNode *root = document.GetRootElement();
    if (!root)
        return AddReason(QStringLiteral("土質試験結果の要素がありません"));
    const QString versionText = root->attribute.GetValue(kVersionAttribute);
    // An unknown text gives 0, so the single comparison below refuses unknown and old versions
    // together: "2.10" gives 210, "5.00" gives 0, and both are under 300.
    const int version = StbVersionCode(versionText);
    // Versions before 3.00 are known by name but not read.
    if (version < StbVersion300)
        return AddReason(QStringLiteral("対応していないバージョンです(") + versionText + QLatin1Char(')'));
    TStbContext context{boring, version, import};
    return ReadStbBody(context, root);
}

bool BuildStbDocument(zandrel::TXmlData &document, grundora::TBoring &boring, int version)
{
    const StbVersion *known = versionOf(version);
    // 1.00 is in the table but has no system file for the DOCTYPE, so it fails here like an
    // unknown code, before the document is touched.
    if (!known || !known->systemFile)
        return false;
    document.SetDeclaration(1, 0, zandrel::TXmlData::ShiftJis);
    document.SetDocType(QLatin1String(known->systemFile), kRootName);
    zandrel::TXmlNode *root = document.document.AddChild(kRootName);
    root->attribute.SetValue(kVersionAttribute, QLatin1String(known->text));
    if (version < StbVersion300)
        return false;
    TStbContext context{boring, version};
    // The calls run in document order: basic information from 4.00 on, then the title, then the
    // tests in the order of boring.samples.
    if (version >= StbVersion400)
        WriteStbBasicInfo(context, *root);
    WriteStbTitleInfo(context, *root);
    for (const TSoilPropertyData &sample : boring.samples)
        WriteStbTestInfo(context, *root, sample);
    return true;
}

bool WriteStbBytes(QByteArray &bytes, grundora::TBoring &boring, int version)
{
    zandrel::TXmlData document;
    // The save runs only after a complete build, so the frame left by a refused 2.00 or 2.10 goes
    // no further than this local document.
    return BuildStbDocument(document, boring, version)
        && zandrel::saveXmlToBytes(bytes, document, zandrel::TXmlData::ShiftJis, true);
}

bool WriteStbFile(const QString &path, grundora::TBoring &boring, int version)
{
    zandrel::TXmlData document;
    return BuildStbDocument(document, boring, version)
        && zandrel::SaveXmlToFile(path, document, zandrel::TXmlData::ShiftJis, true);
}
