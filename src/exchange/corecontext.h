#pragma once

#include "boringdata/boringversion.h"
#include "boringdata/simplerecords.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class RockFormLookup;
class TBoringLogData;

namespace zandrel {
class TSInt;
class TXmlNode;
} // namespace zandrel

// What every record-element reader and writer of the core element ("コア情報") works with: the boring's record
// lists, the version and the form of the document, and the standard form's temporary lists. It lives for one read
// or one write.
class TCoreContext
{
public:
    TCoreContext(TBoringLogData &data, const zandrel::TBoringVersion &version, bool extended);

    // The version code (110 .. 400) that decides element names and families.
    int versionCode() const { return version.version; }

    TBoringLogData &data;
    zandrel::TBoringVersion version;
    bool extended; // the program's own form, or a standard-form document read from a container

    // The standard form carries these as separate families; the boring keeps them merged into the drilling and
    // the core length lists. Filled by their readers and merged after reading; split from the lists before
    // writing.
    std::vector<zandrel::TDepthIntObject> drillingSpeeds;
    std::vector<zandrel::TDepthIntObject> coreRecoveries;
    std::vector<zandrel::TDepthIntObject> maxCoreLengths;
    std::vector<zandrel::TDepthIntObject> rqds;

    // Set by ReadOwnerAttribute when the extended form stated an owner; a family that marks owners itself clears
    // it as a record starts and takes it in its completing step.
    bool ownerStated = false;
    // Set when our own form gave a layer's older entries with the layer they were read with; the layer's completing
    // step takes it (other entries say what the layer as read says).
    bool layerOriginStated = false;

    // The program's rock-form database as the layer-name analysis reads it (SharedAnalysedNames), taken on first
    // use and kept for the read.
    const RockFormLookup &rockForms();

private:
    std::shared_ptr<const RockFormLookup> mRockForms;
};

// Appends name: no text when value is empty, else value / divisor in decimal (truncated toward zero) with the
// owner attribute of the extended form. Returns the element.
zandrel::TXmlNode *WriteIntElement(const TCoreContext &context, zandrel::TXmlNode &parent, const QString &name,
                                   const zandrel::TSInt &value, int divisor = 1);
// In the extended form only, sets element's "OWNER" to "OTHER" (owner 99), "USER" (owner 1) or "AUTO" (any other
// owner), for an empty value too.
void WriteOwnerAttribute(const TCoreContext &context, zandrel::TXmlNode &element, const zandrel::TSInt &value);
// ReadOwnerAttribute for an element of the extended form.
std::int32_t ReadStatedOwner(TCoreContext &context, const zandrel::TXmlNode &element, std::int32_t fallback);
// The owner the extended form states on element ("OTHER" 99, "USER" 1, "AUTO" 0); fallback in the standard form,
// without the attribute or for another text. Inline: tens of thousands of children of the standard form ask, and
// there the answer is fallback at once.
inline std::int32_t ReadOwnerAttribute(TCoreContext &context, const zandrel::TXmlNode *element,
                                       std::int32_t fallback)
{
    return context.extended && element ? ReadStatedOwner(context, *element, fallback) : fallback;
}

// Adds the warning that a record element (or a nested group) was skipped: "<element>を読み飛ばしました", captioned
// with the element's name, detail saying why ("<child>がありません"). Always false.
bool WarnRecordSkipped(const QString &element, const QString &detail);
// The same about the record element record, with the depth it states, so the user can find the record.
bool WarnRecordSkipped(const QString &element, const QString &detail, const zandrel::TXmlNode *record);
// The depth a record element states, as written: the text of its first child named for a depth ("…深度") or,
// for want of one, for a water level ("…水位"); "" when it states none.
QString RecordDepthText(const zandrel::TXmlNode *record);
// Adds "このバージョンにおいて<element>は定義されていません" for a family that the document's version does not define
// but that was read all the same. Always false.
bool WarnFamilyUndefined(const QString &element);
