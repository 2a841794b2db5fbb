#include "document/settingcontainer.h"

#include "classification/hachset.h"
#include "document/grundorasettingdata.h"
#include "exchange/bdffile.h"
#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonparse.h"
#include "foundation/params/basicobjectparam.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlio.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/failurereasons.h"

#include <QByteArrayView>
#include <QSysInfo>

#include <array>
#include <span>

namespace {
const QString kContainerRoot = QStringLiteral("root");

// The hatch set entry. One that does not read opens as an empty hatch set, and leaves its row in the open's report
// so that the loss is not silent; a text that does not parse has the parser's row already, and an entry of the set
// that does not read has its own row (the set keeps every other). Nulls are kept: a null code is named, not read
// as 0.
void readHatchEntry(const QByteArray &jsonEntry, THachSet &hatchSet)
{
    const QString hachs = QStringLiteral("hachs");
    const std::size_t rowsBefore = zandrel::ErrorList().size();
    zandrel::TJsonParse json;
    if (!json.Parse(jsonEntry, zandrel::TJsonNulls::Kept)) {
        if (zandrel::ErrorList().size() == rowsBefore) // a well-formed text that is no object
            zandrel::AddError(QStringLiteral("ハッチ設定に配列") + hachs + QStringLiteral("がありません"));
        return;
    }
    if (!hatchSet.LoadFromJson(&json.root) && !json.root.FindArray(hachs))
        zandrel::AddError(QStringLiteral("ハッチ設定に配列") + hachs + QStringLiteral("がありません"));
}
} // namespace

bool ReadSettingContainer(const QString &path, zandrel::TXmlData &xml, zandrel::param::TBasicObjectParam &settings,
                          THachSet &hatchSet)
{
    QByteArray xmlEntry;
    QByteArray jsonEntry;
    return ReadSettingEntries(path, xmlEntry, jsonEntry)
           && ParseSettingEntries(xmlEntry, jsonEntry, xml, settings, hatchSet);
}

bool ReadSettingEntries(const QString &path, QByteArray &xmlEntry, QByteArray &jsonEntry)
{
    zandrel::TBdfFile container;
    if (!container.Open(path))
        return false;
    // Into the byte arrays themselves: the survey's text is held once, at its own size.
    return container.ReadEntry(0, xmlEntry) && container.ReadEntry(1, jsonEntry);
}

bool ParseSettingEntries(const QByteArray &xmlEntry, const QByteArray &jsonEntry, zandrel::TXmlData &xml,
                         zandrel::param::TBasicObjectParam &settings, THachSet &hatchSet)
{
    QByteArray xmlBytes = xmlEntry;
    return ParseSettingXml(xmlBytes, xml) && ReadSettingTree(xml, jsonEntry, settings, hatchSet);
}

bool ParseSettingXml(QByteArray &xmlEntry, zandrel::TXmlData &xml)
{
    // The program's own text: a value saved with a character XML forbids in it opens as it was saved.
    xml.keepsForbiddenCharacters = true;
    return zandrel::loadXmlFromBytes(xmlEntry, xml, zandrel::TXmlData::Utf16LE);
}

bool ReadSettingTree(zandrel::TXmlData &xml, const QByteArray &jsonEntry, zandrel::param::TBasicObjectParam &settings,
                     THachSet &hatchSet)
{
    zandrel::TXmlNode *root = xml.document.FindChild(kContainerRoot);
    if (!root) {
        platform::addFailureReason(QStringLiteral("要素") + kContainerRoot + QStringLiteral("がありません"));
        return false;
    }
    if (!settings.ReadXml(*root, false))
        return false;
    readHatchEntry(jsonEntry, hatchSet);
    return true;
}

bool WriteSettingContainer(const TGrundoraSettingData &holder, const QString &path, zandrel::TXmlData &xml)
{
    QByteArray jsonEntry;
    return RenderSettingJson(holder.hatchSet, jsonEntry) && WriteSettingDocument(path, xml, jsonEntry);
}

bool RenderSettingEntries(zandrel::TXmlData &xml, const THachSet &hatchSet, QByteArray &xmlEntry,
                          QByteArray &jsonEntry)
{
    return RenderSettingXml(xml, xmlEntry) && RenderSettingJson(hatchSet, jsonEntry);
}

bool RenderSettingXml(zandrel::TXmlData &xml, QByteArray &xmlEntry)
{
    // The encoded text is the entry itself: no stream copies it once more. The program's own text keeps a value
    // with a character XML forbids in it, which its open gives back.
    xmlEntry.clear();
    xml.keepsForbiddenCharacters = true;
    return zandrel::saveXmlToBytes(xmlEntry, xml, zandrel::TXmlData::Utf16LE, true);
}

bool RenderSettingJson(const THachSet &hatchSet, QByteArray &jsonEntry)
{
    zandrel::TJsonParse json;
    jsonEntry.clear();
    return hatchSet.SaveToJson(json.root) && json.SaveToStream(jsonEntry);
}

// A damaged file is replaced (and kept as the backup): refusing it would leave the user no way to save at all.
// A file that cannot be read, or is no file, is never replaced.
bool OpenSettingContainerForReplacing(const QString &path, zandrel::TBdfFile &container)
{
    if (!container.Open(path) && !container.isDamaged())
        return false;
    container.Clear();
    return true;
}

bool SaveSettingContainer(zandrel::TBdfFile &container, const QByteArray &jsonEntry)
{
    const std::array<QByteArrayView, 1> jsonPieces{jsonEntry};
    return container.AddEntry(jsonPieces) && container.Save();
}

namespace {
// The entries are compressed where they lie.
bool writeEntries(const QString &path, std::span<const QByteArrayView> xmlPieces, const QByteArray &jsonEntry)
{
    zandrel::TBdfFile container;
    return OpenSettingContainerForReplacing(path, container) && container.AddEntry(xmlPieces)
           && SaveSettingContainer(container, jsonEntry);
}
} // namespace

bool WriteSettingEntries(const QString &path, const QByteArray &xmlEntry, const QByteArray &jsonEntry)
{
    const std::array<QByteArrayView, 1> xmlPieces{xmlEntry};
    return writeEntries(path, xmlPieces, jsonEntry);
}

// In the machine's own byte order the rendered text is already the entry after its byte order mark: a survey's
// text is compressed where it lies instead of being encoded into a copy of its own size first.
bool WriteSettingDocument(const QString &path, zandrel::TXmlData &xml, const QByteArray &jsonEntry)
{
    QString text;
    xml.keepsForbiddenCharacters = true; // as RenderSettingXml
    if (!zandrel::renderXmlForSaving(text, xml, zandrel::TXmlData::Utf16LE, true))
        return false;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        const std::array<QByteArrayView, 2> xmlPieces{
            QByteArrayView("\xFF\xFE", 2),
            QByteArrayView(reinterpret_cast<const char *>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)))};
        return writeEntries(path, xmlPieces, jsonEntry);
    } else {
        QByteArray xmlEntry;
        return zandrel::encodeXmlText(text, zandrel::TXmlData::Utf16LE, xmlEntry)
               && WriteSettingEntries(path, xmlEntry, jsonEntry);
    }
}
