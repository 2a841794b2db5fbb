#include "exchange/coordinates.h"

#include "boringdata/boringloginfo.h"
#include "exchange/titlecodes.h"
#include "exchange/titlecontext.h"
#include "exchange/uncarriedtexts.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/fixfloat.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"
#include "platform/numberparse.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

using zandrel::TBoringVersion;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {
const QString kCoordinatesLatLon = QStringLiteral("経度緯度情報");
const QString kLongitude = QStringLiteral("経度");
const QString kLatitude = QStringLiteral("緯度");
const QString kMethod = QStringLiteral("取得方法コード");
const QString kMethodNote = QStringLiteral("取得方法説明");
// The note follows the six coordinate parts and the method code.
constexpr qsizetype kMethodNoteIndex = 7;
const QString kPrecision = QStringLiteral("読取精度コード");
const QString kDatum = QStringLiteral("測地系");
const QString kLocal = QStringLiteral("ローカル座標");

constexpr std::int32_t kOtherCoordinateMethod = 9;
constexpr std::int32_t kMethodOfFirstEditions = 3; // the editions before 2.00 have no "other" method

const std::array<QString, 3> kPartSuffixes = {QStringLiteral("_度"), QStringLiteral("_分"), QStringLiteral("_秒")};

// The part elements of a coordinate, made once: every entry of every file looks them up.
std::array<QString, 3> coordinatePartNames(const QString &prefix)
{
    return {prefix + kPartSuffixes[0], prefix + kPartSuffixes[1], prefix + kPartSuffixes[2]};
}
const std::array<QString, 3> kLongitudeParts = coordinatePartNames(kLongitude);
const std::array<QString, 3> kLatitudeParts = coordinatePartNames(kLatitude);

bool hasChildElement(const TXmlNode &node, const QString &name)
{
    return std::any_of(node.children.begin(), node.children.end(),
                       [&name](const auto &child) { return child->kind == TXmlNode::Element && child->name == name; });
}

// Whether ReadLatLon reads the element to the end.
bool isCompleteLatLon(const TXmlNode &element)
{
    for (const std::array<QString, 3> *names : {&kLongitudeParts, &kLatitudeParts})
        for (const QString &name : *names)
            if (!hasChildElement(element, name))
                return false;
    return hasChildElement(element, kMethod) && hasChildElement(element, kPrecision) && hasChildElement(element, kDatum);
}

// The title's first complete entry replaces the list (so a header read into keeps no entry of its own); told
// from the elements before this one, which the frame has read already.
bool replacesList(const TXmlNode &element)
{
    if (!element.parent)
        return true;
    for (const auto &sibling : element.parent->children) {
        if (sibling.get() == &element)
            return true;
        if (sibling->kind == TXmlNode::Element && sibling->name == element.name && isCompleteLatLon(*sibling))
            return false;
    }
    return true;
}

TBoringVersion versionOf(const TCoordinateEntry &entry)
{
    TBoringVersion version(0);
    version.SetCode(entry.versionCode);
    return version;
}

QString agencyName(std::int32_t agency)
{
    switch (agency) {
    case 1:
        return QStringLiteral("MlitAndMaff");
    case 2:
        return QStringLiteral("Mlit");
    case 3:
        return QStringLiteral("Maff");
    default:
        return QStringLiteral("Other");
    }
}

bool isNamedAgency(std::int32_t agency)
{
    return agency >= 1 && agency <= 3;
}

// The extended form marks every entry with the edition it was read from, and the entry keeps it: a survey
// document stores its borings in one edition, whatever edition their coordinates came from. An element without a
// readable mark (the standard form, an earlier writer's file) takes the document's edition. "Other" stands for
// every agency but the named three: it gives the document's agency when that is no named one either, else none.
std::int32_t entryVersionCode(const TTitleContext &context, const TXmlNode &element)
{
    const std::int32_t documentCode = context.version.GetCode();
    if (!context.extended)
        return documentCode;
    const std::optional<std::int32_t> version = platform::parseInt32(element.attribute.GetValue(u"version"));
    if (!version)
        return documentCode;
    TBoringVersion entry(*version);
    entry.agency = isNamedAgency(context.version.agency) ? 0 : context.version.agency;
    const QString agencyText = element.attribute.GetValue(u"agency");
    for (std::int32_t agency = 1; agency <= 3; ++agency) {
        if (agencyText == agencyName(agency))
            entry.agency = agency;
    }
    // No agency at all is remainder 0, which reads back as none; -1 would borrow from the version.
    if (entry.agency < 0)
        entry.agency = 0;
    return entry.GetCode();
}

void writeCoordinate(TXmlNode &element, const zandrel::TCoodinate &coordinate, const QString &prefix,
                     const QString &degreeFormat)
{
    // The texts read go out as they were while they still give the value (more decimals of a second than the
    // value holds, leading zeros).
    zandrel::TCoodinate read = coordinate;
    if (!coordinate.IsNull() && read.SetFromText() && read.value == coordinate.value) {
        element.AddChild(prefix + kPartSuffixes[0], coordinate.degreeText);
        element.AddChild(prefix + kPartSuffixes[1], coordinate.minuteText);
        element.AddChild(prefix + kPartSuffixes[2], coordinate.secondText);
        return;
    }
    std::int32_t degrees = 0;
    std::int32_t minutes = 0;
    zandrel::TFixFloat seconds(4);
    bool negative = false;
    coordinate.GetDMS(degrees, minutes, seconds, negative);
    element.AddChild(prefix + kPartSuffixes[0], FormatCoordinateDegree(degrees, degreeFormat, false, negative));
    element.AddChild(prefix + kPartSuffixes[1], FormatCoordinateMinute(minutes, QStringLiteral("00"), false));
    element.AddChild(prefix + kPartSuffixes[2], FormatCoordinateSecond(seconds, false));
}

// The standard form states what its document's version defines: an entry of a later edition goes out in the
// document's manner, one of an earlier edition keeps its own.
TBoringVersion writtenVersionOf(const TCoordinateEntry &entry, const TBoringVersion &document, bool extended)
{
    TBoringVersion version = versionOf(entry);
    if (!extended && document.version < version.version)
        version.version = document.version;
    return version;
}

void appendLatLon(TXmlNode &title, const TCoordinateEntry &entry, const TBoringVersion &document, bool extended)
{
    const TBoringVersion version = writtenVersionOf(entry, document, extended);
    TXmlNode &element = *title.AddChild(kCoordinatesLatLon);
    WriteLatLonContent(element, entry, version);
    // A note of an edition that does not define it goes where the document's version defines it; our own form
    // keeps it always.
    const bool noteDefined = extended || document.version >= 210;
    if (version.version < 210 && !entry.acquisitionNote.isEmpty() && noteDefined)
        element.InsertChild(kMethodNoteIndex, kMethodNote)->text = entry.acquisitionNote;
    if (extended) {
        WriteCoordinateAttributes(element, version);
        return;
    }
    // "Other" goes out where the document's version lists it, whatever the entry's edition; where it does not, the
    // first editions' nearest code goes out and the report says so.
    if (entry.acquisitionMethod == kOtherCoordinateMethod && document.version >= 200) {
        if (TXmlNode *method = element.FindChild(kMethod))
            method->text = CodeText(kOtherCoordinateMethod, QStringLiteral("00"));
    }
    if (entry.acquisitionMethod == kOtherCoordinateMethod && document.version < 200)
        WarnTextNotCarried(kMethod, CodeText(kOtherCoordinateMethod, QStringLiteral("00")),
                           CodeText(kMethodOfFirstEditions, QStringLiteral("00")), {});
    if (!noteDefined && !entry.acquisitionNote.isEmpty())
        WarnTextNotCarried(kMethodNote, entry.acquisitionNote, std::nullopt, {});
}

// The local coordinates up to 2.01: three axes of two children each.
const std::array<QString, 3> kAxes = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
const QString kDefinitionSuffix = QStringLiteral("座標定義");
const QString kValueSuffix = QStringLiteral("座標");

// Up to 2.00 every child is demanded: a missing one ends the reading, the axes read before it stay.
bool readDemandedAxes(TXmlChildReader &reader, std::vector<TTextPair> &pairs)
{
    for (const QString &axis : kAxes) {
        TTextPair pair;
        if (!reader.Find(axis + kDefinitionSuffix))
            return false;
        pair.definition = reader.Text();
        if (!reader.Find(axis + kValueSuffix))
            return false;
        pair.value = reader.Text();
        pairs.push_back(pair);
    }
    return true;
}

// 2.01 makes every child optional; each axis still gives a pair, named after its coordinate when only that is
// there.
void readOptionalAxes(TXmlChildReader &reader, std::vector<TTextPair> &pairs)
{
    for (const QString &axis : kAxes) {
        TTextPair pair;
        if (reader.FindNext(axis + kDefinitionSuffix))
            pair.definition = reader.Text();
        if (reader.FindNext(axis + kValueSuffix)) {
            pair.value = reader.Text();
            if (pair.definition.isEmpty())
                pair.definition = axis + kValueSuffix;
        }
        pairs.push_back(pair);
    }
}
// A later file that still writes the axes of the versions up to 2.01: each axis that has a child gives a pair,
// named as 2.01 names it, with the warning that the version does not define the first child found.
bool readOlderAxes(TXmlChildReader &reader, std::vector<TTextPair> &pairs)
{
    bool warned = false;
    for (const QString &axis : kAxes) {
        const bool definition = reader.Find(axis + kDefinitionSuffix);
        TTextPair pair;
        if (definition)
            pair.definition = reader.Text();
        if (definition && !warned)
            warned = !reader.WarnUndefined();
        const bool value = reader.Find(axis + kValueSuffix);
        if (value) {
            pair.value = reader.Text();
            if (pair.definition.isEmpty())
                pair.definition = axis + kValueSuffix;
            if (!warned)
                warned = !reader.WarnUndefined();
        }
        if (definition || value)
            pairs.push_back(pair);
    }
    return warned;
}
} // namespace

bool ReadCoordinateParts(TXmlChildReader &reader, zandrel::TCoodinate &coordinate, const QString &prefix)
{
    const std::array<QString, 3> names = prefix == kLongitude ? kLongitudeParts
        : prefix == kLatitude                                 ? kLatitudeParts
                                                              : coordinatePartNames(prefix);
    QString *const texts[] = {&coordinate.degreeText, &coordinate.minuteText, &coordinate.secondText};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!reader.Find(names[i]))
            return false;
        *texts[i] = reader.Text();
    }
    coordinate.SetFromText();
    return true;
}

bool ReadLatLon(TTitleContext &context, TXmlNode *element)
{
    TXmlChildReader reader(element);
    if (!reader.Begin(kCoordinatesLatLon))
        return false;
    TCoordinateEntry entry;
    entry.versionCode = entryVersionCode(context, *element);
    if (!ReadCoordinateParts(reader, entry.longitude, kLongitude)
        || !ReadCoordinateParts(reader, entry.latitude, kLatitude))
        return false;
    if (!reader.Find(kMethod))
        return false;
    entry.acquisitionMethod = AcceptedCode(reader.ToInt(zandrel::NoValueInt), {1, 2, 3, kOtherCoordinateMethod});
    // An edition that does not define the note still gets it kept, with the warning.
    if (reader.FindNext(kMethodNote)) {
        if (context.versionCode() <= 201 && !context.extended)
            reader.WarnUndefined();
        entry.acquisitionNote = reader.Text();
    }
    if (!reader.Find(kPrecision))
        return false;
    entry.precision = reader.ToInt(zandrel::NoValueInt);
    if (!reader.Find(kDatum))
        return false;
    entry.datum = AcceptedCode(reader.ToInt(zandrel::NoValueInt), {0, 1, 2, 99});

    TCoordinateList &list = context.header.coordinates;
    if (replacesList(*element))
        list.clear();
    list.push_back(entry);
    return true;
}

bool WriteLatLon(TTitleContext &context, TXmlNode &title)
{
    const TCoordinateList &list = context.header.coordinates;
    if (list.empty()) {
        appendLatLon(title, TCoordinateEntry(), context.version, context.extended);
        return true;
    }
    const auto end = context.extended ? list.end() : std::next(list.begin());
    for (auto entry = list.begin(); entry != end; ++entry)
        appendLatLon(title, *entry, context.version, context.extended);
    return true;
}

// An entry keeps the manner of the edition it was read from, whatever the document's version.
void WriteLatLonContent(TXmlNode &element, const TCoordinateEntry &entry, const TBoringVersion &entryVersion)
{
    const int version = entryVersion.version;
    writeCoordinate(element, entry.longitude, kLongitude, QStringLiteral("000"));
    writeCoordinate(element, entry.latitude, kLatitude, QStringLiteral("00"));
    const std::int32_t method =
        entry.acquisitionMethod == kOtherCoordinateMethod && version < 200 ? kMethodOfFirstEditions : entry.acquisitionMethod;
    element.AddChild(kMethod, CodeText(method, QStringLiteral("00")));
    if (version >= 210)
        element.AddChild(kMethodNote, entry.acquisitionNote);
    element.AddChild(kPrecision, zandrel::IntToTextOrEmpty(entry.precision));
    element.AddChild(kDatum, version >= 400 ? CodeText(entry.datum, QStringLiteral("00")) : CodeText(entry.datum));
}

void WriteCoordinateAttributes(TXmlNode &element, const TBoringVersion &entryVersion)
{
    element.attribute.SetValue(u"agency", agencyName(entryVersion.agency));
    element.attribute.SetValue(u"version", QString::number(entryVersion.version));
}

bool ReadLocalCoordinates(TTitleContext &context, TXmlNode *element)
{
    TXmlChildReader reader(element);
    if (!reader.Begin(kLocal))
        return false;
    std::vector<TTextPair> &pairs = context.header.localCoordinates;
    const int version = context.versionCode();
    if (version <= 200)
        return readDemandedAxes(reader, pairs);
    if (version == 201) {
        readOptionalAxes(reader, pairs);
        return true;
    }
    TTextPair pair;
    const bool definition = reader.Find(kDefinitionSuffix);
    if (definition)
        pair.definition = reader.Text();
    const bool value = reader.Find(kValueSuffix);
    if (value)
        pair.value = reader.Text();
    if (definition || value) {
        // A coordinate without its definition (or the reverse) is the file's value all the same.
        if (!definition || !value) {
            reader.setExpectedName(definition ? kValueSuffix : kDefinitionSuffix);
            reader.WarnRequired();
        }
        pairs.push_back(pair);
        return definition && value;
    }
    return readOlderAxes(reader, pairs);
}

bool WriteLocalCoordinates(TTitleContext &context, TXmlNode &title)
{
    const std::vector<TTextPair> &pairs = context.header.localCoordinates;
    const int version = context.versionCode();
    if (version > 201) {
        for (const TTextPair &pair : pairs) {
            TXmlNode *element = title.AddChild(kLocal);
            element->AddChild(kDefinitionSuffix, pair.definition);
            element->AddChild(kValueSuffix, pair.value);
        }
        return true;
    }
    TXmlNode &element = *title.AddChild(kLocal);
    for (std::size_t i = 0; i < kAxes.size(); ++i) {
        const TTextPair *pair = i < pairs.size() ? &pairs[i] : nullptr;
        if (pair || version != 201)
            WriteLocalAxis(element, pair, kAxes[i]);
    }
    return true;
}

void WriteLocalAxis(TXmlNode &element, const TTextPair *pair, const QString &axis)
{
    element.AddChild(axis + kDefinitionSuffix, pair ? pair->definition : axis);
    element.AddChild(axis + kValueSuffix, pair ? pair->value : QStringLiteral("0"));
}

QString FormatCoordinateDegree(std::int32_t degrees, const QString &format, bool formatted, bool negative)
{
    if (degrees == zandrel::NoValueInt)
        return {};
    const QString magnitude = formatted ? zandrel::FormatIntOrEmpty(format, degrees) : QString::number(degrees);
    return negative ? QLatin1Char('-') + magnitude : magnitude;
}

QString FormatCoordinateMinute(std::int32_t minutes, const QString &format, bool formatted)
{
    if (minutes == zandrel::NoValueInt)
        return {};
    return formatted ? zandrel::FormatIntOrEmpty(format, minutes) : QString::number(minutes);
}

QString FormatCoordinateSecond(const zandrel::TFixFloat &seconds, bool padded)
{
    if (seconds.IsEmpty())
        return {};
    const QString text = seconds.ToString(4);
    const std::int32_t whole = seconds.IntegerPart();
    return padded && whole >= 0 && whole <= 9 ? QLatin1Char('0') + text : text;
}
