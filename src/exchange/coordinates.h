#pragma once

#include <QString>

#include <cstdint>

class TTitleContext;
struct TCoordinateEntry;
struct TTextPair;

namespace zandrel {
class TBoringVersion;
class TCoodinate;
class TFixFloat;
class TXmlChildReader;
class TXmlNode;
} // namespace zandrel

// The boring's position in the title element: "経度緯度情報" (latitude and longitude, how they were obtained, the
// reading precision and the datum) and "ローカル座標" (free local coordinates as definition and value).

// Reads one "経度緯度情報" into an entry marked with the document's version and agency, in the extended form with
// the version and agency its attributes name (the document's when they are missing). The first complete entry
// of a title replaces the header's list, each later one is appended. False, changing nothing in the list, when
// element is missing or misnamed ("経度緯度情報がありません") or lacks a required child. Texts out of range leave
// their coordinate unset; the entry is kept.
bool ReadLatLon(TTitleContext &context, zandrel::TXmlNode *element);
// Looks up prefix + "_度", "_分" and "_秒" ("経度" or "緯度"), keeps their texts and parses them; false when one
// of the three is missing.
bool ReadCoordinateParts(zandrel::TXmlChildReader &reader, zandrel::TCoodinate &coordinate, const QString &prefix);
// Appends the first coordinate entry (a default one when the list is empty), each in the manner of the version it
// was read from; the extended form appends every entry, with its agency and version attributes. Always true.
bool WriteLatLon(TTitleContext &context, zandrel::TXmlNode &title);
// The children of one "経度緯度情報" for an entry of entryVersion.
void WriteLatLonContent(zandrel::TXmlNode &element, const TCoordinateEntry &entry,
                        const zandrel::TBoringVersion &entryVersion);
// agency="..." version="..." of the extended form.
void WriteCoordinateAttributes(zandrel::TXmlNode &element, const zandrel::TBoringVersion &entryVersion);

// Appends the pairs of one "ローカル座標": up to 2.00 the three axes, stopping at a missing child (false); 2.01
// always three pairs; from 2.10 one pair, with an empty text for a missing child ("<name>は必須です", false), or
// the pairs of the axes of 2.01 when the element has those ("このバージョンにおいて<name>は定義されていません").
bool ReadLocalCoordinates(TTitleContext &context, zandrel::TXmlNode *element);
// Up to 2.01 one element with the three axes (2.01: only the axes that have a pair); from 2.10 one element per
// pair. Always true.
bool WriteLocalCoordinates(TTitleContext &context, zandrel::TXmlNode &title);
// "<axis>座標定義" and "<axis>座標" from pair; without one the axis letter and "0".
void WriteLocalAxis(zandrel::TXmlNode &element, const TTextPair *pair, const QString &axis);

// The texts of a coordinate's parts. Degrees and minutes are magnitudes (NoValueInt gives ""); formatted mode
// zero-fills them to the "0"s of format ("000": 5 gives "005"), plain mode writes the number. A negative angle's
// degrees get a leading "-", also for 0 degrees ("-0"). Seconds keep four decimals ("15.5000"); padded mode puts
// a "0" before whole seconds 0 to 9 ("05.2500").
QString FormatCoordinateDegree(std::int32_t degrees, const QString &format, bool formatted, bool negative);
QString FormatCoordinateMinute(std::int32_t minutes, const QString &format, bool formatted);
QString FormatCoordinateSecond(const zandrel::TFixFloat &seconds, bool padded);
