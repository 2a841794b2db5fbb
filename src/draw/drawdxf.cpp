/*
 * Builds the DXF text as a list of lines in mLines and saves it in code page 932. WriteGroup adds
 * a group as two lines, the code and its value, and the helpers for points, colours, line weights
 * and entity heads all end there. BeginDraw resets the drawing's state and writes everything up to
 * the open ENTITIES section, drawing calls append to it, and EndDraw closes it. Header values
 * known only at the end are replaced in place, at line positions noted while the header was
 * written. Handles come from one counter, mHandle, which every record draws on in writing order.
 */
#include "draw/drawdxf.h"

#include "draw/dxfcolor.h"
#include "draw/penset.h"
#include "foundation/encodings/cp932lacked.h"
#include "foundation/encodings/iconvcodec.h"
#include "foundation/values/numbertext.h"
#include "platform/numberformat.h"
#include "platform/savefile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zandrel::draw {

namespace {

constexpr QStringView kZero = u"0.00000";

QString versionText(int version)
{
    switch (version) {
    case 12: return QStringLiteral("AC1009");
    case 14: return QStringLiteral("AC1014");
    case 15: return QStringLiteral("AC1015");
    case 18: return QStringLiteral("AC1018");
    default: return QStringLiteral("AC1012");
    }
}

// The DXF reference's name for Japanese in every version: readers that know only the ANSI names (LibreCAD among
// them) take "dos932" for Latin.
QString codePageText(int)
{
    return QStringLiteral("ANSI_932");
}

QString formatCode(int code)
{
    return QString::number(code).rightJustified(3, QLatin1Char(' '));
}

// Every group writes its code, so the usual ones are made once.
constexpr int kCachedCodes = 1100;

// The view points into the cache or, for a code outside 0 to 1099, into storage, so storage must
// outlive the view.
QStringView codeText(int code, QString &storage)
{
    static const std::array<QString, kCachedCodes> cache = [] {
        std::array<QString, kCachedCodes> texts;
        for (int i = 0; i < kCachedCodes; ++i)
            texts[size_t(i)] = formatCode(i);
        return texts;
    }();
    if (code >= 0 && code < kCachedCodes)
        return cache[size_t(code)];
    storage = formatCode(code);
    return storage;
}

// value x scale as metres in buffer, which must hold 32 characters; the digits are worked out in integers, so
// nothing is lost to rounding.
QStringView formatCoord(std::int64_t value, int scale, char16_t *buffer)
{
    const bool negative = value < 0;
    // Subtracting from an unsigned zero gives the magnitude of the lowest 64-bit value too, where
    // a plain negation would overflow.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    std::uint64_t scaled = magnitude * std::uint64_t(std::int64_t(scale));
    char16_t *end = buffer + 32;
    // Digits come out lowest first, so the text grows backwards from the buffer's end: 1234567 at
    // scale 1 lays down 7, 6, 5, 4, 3, the point, then 2 and 1, which reads 12.34567. The view
    // returned covers only the part used and is good only as long as buffer is.
    char16_t *p = end;
    for (int i = 0; i < 5; ++i) {
        *--p = char16_t(u'0' + scaled % 10);
        scaled /= 10;
    }
    *--p = u'.';
    // Runs at least once, so a value below one metre keeps its leading zero: 5 gives 0.00005.
    do {
        *--p = char16_t(u'0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0);
    if (negative)
        *--p = u'-';
    return QStringView(p, end);
}

// One pass over the (short) value instead of a search per character.
bool hasLineBreak(QStringView value)
{
    return std::any_of(value.begin(), value.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

} // namespace

TDrawDxf::TDrawDxf(int version)
    : mVersion(version)
{
}

TDrawDxf::~TDrawDxf() = default;

QString TDrawDxf::GroupCodeText(int code)
{
    // toString makes a copy, so the result does not depend on the local storage the view may point
    // into.
    QString storage;
    return codeText(code, storage).toString();
}

QString TDrawDxf::CoordText(std::int64_t value) const
{
    char16_t buffer[32];
    return formatCoord(value, GetScale(), buffer).toString();
}

QString TDrawDxf::RealText(double value)
{
    // "." whatever the locale.
    QString text = platform::formatFixed(value, 10);
    // Only zeros at the end go: 0.5000000000 becomes 0.5. For 2.0000000000 the loop stops at the
    // point, and the step after it takes one zero back in.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u'0')
        --end;
    if (end > 0 && text[end - 1] == u'.')
        ++end;
    text.truncate(end);
    return text;
}

// Positions kept for a later replace rely on the pairing of code and value: right after a group
// has been written, count() - 1 is the line of its value.
void TDrawDxf::WriteGroup(DxfLineList &list, int code, QStringView value)
{
    // Version 12 gets neither subclass markers (100) nor line weights (370). Dropping them here
    // lets the entity writers send markers without asking for the version.
    if (mVersion == 12 && (code == 100 || code == 370))
        return;
    QString storage;
    list.append(codeText(code, storage));
    // A line break inside a value would end the line early and let the rest be read as further groups.
    if (hasLineBreak(value))
        list.append(RemoveLineBreaks(value.toString()));
    else
        list.append(value);
}

// The counter goes up whichever list the group is written to, so records in mLines and
// mObjectLines do not share a handle. With mHandle at 130 the next one is 131, written 83.
QString TDrawDxf::WriteHandle(DxfLineList &list, int code)
{
    ++mHandle;
    const QString handle = QString::number(mHandle, 16).toUpper();
    WriteGroup(list, code, handle);
    return handle;
}

// Looks ahead without taking the handle, so it is right only if the record meant is the very next
// one to call WriteHandle.
QString TDrawDxf::nextHandleText() const
{
    return QString::number(mHandle + 1, 16).toUpper();
}

// k moves the codes on to a further point of the same entity: 0 gives 10, 20, 30 and 1 gives 11,
// 21, 31. The y is negated here, so callers pass it downwards as the drawing has it. One buffer
// serves both coordinates, each text being appended before the next overwrites it.
void TDrawDxf::WritePoint(int k, std::int64_t x, std::int64_t y)
{
    char16_t buffer[32];
    WriteGroup(10 + k, formatCoord(x, GetScale(), buffer));
    WriteGroup(20 + k, formatCoord(-y, GetScale(), buffer));
    WriteGroup(30 + k, kZero);
}

void TDrawDxf::WriteLineWeight()
{
    if (mVersion < 13)
        return;
    // An entity without group 370 takes its layer's weight, so equal weights need no group. With
    // no current layer the weight is written out.
    const TCadLayer *layer = GetCurrentLayer();
    if (layer && layer->penWidthIndex == mPenWidth)
        return;
    WriteGroup(370, QString::number(LineWeight(mPenWidth)));
}

void TDrawDxf::WriteLineType()
{
    switch (mPenStyle) {
    case PenDash: WriteGroup(6, u"DASHED2"); break;
    case PenDot: WriteGroup(6, u"DOT"); break;
    case PenDashDot: WriteGroup(6, u"DASHDOT2"); break;
    default: break;
    }
}

void TDrawDxf::WriteColor(DxfLineList &list, TColor color)
{
    std::uint32_t trueColor = 0;
    const int index = ColorToDxfIndex(color, trueColor);
    QString storage;
    WriteGroup(list, 62, codeText(index, storage));
    // Red is the low byte of trueColor but the high byte of group 420: 0x030201 (red 1, green 2,
    // blue 3) becomes 66051. At 0 the index alone gives the colour.
    if (trueColor > 0) {
        const std::uint32_t red = trueColor & 0xFF;
        const std::uint32_t green = (trueColor >> 8) & 0xFF;
        const std::uint32_t blue = (trueColor >> 16) & 0xFF;
        WriteGroup(list, 420, QString::number(red * 65536 + green * 256 + blue));
    }
}

void TDrawDxf::writeLayerColor(TColor color)
{
    // The comparison is with the layer current now, so a layer must be selected before the entity
    // is written, not after.
    const TCadLayer *layer = GetCurrentLayer();
    if (layer && layer->color == color)
        WriteGroup(62, u"256");
    else
        WriteColor(mLines, color);
}

void TDrawDxf::WritePenColor()
{
    writeLayerColor(mPenColor);
}

void TDrawDxf::WriteFillColor()
{
    writeLayerColor(mFillColor);
}

void TDrawDxf::WriteFontColor()
{
    writeLayerColor(mFont.color);
}

// Opens a record: the groups that follow belong to it until the next group 0. Without a current
// layer the entity goes on layer "0".
QString TDrawDxf::WriteEntityHead(QStringView type)
{
    WriteGroup(0, type);
    QString handle = WriteHandle(5);
    WriteGroup(100, u"AcDbEntity");
    const TCadLayer *layer = GetCurrentLayer();
    WriteGroup(8, layer ? QStringView(layer->name) : QStringView(u"0"));
    return handle;
}

void TDrawDxf::WriteHeader()
{
    // Stays -1 for version 12, whose header gets no $HANDSEED, and EndDraw then replaces nothing.
    mHandSeedPosition = -1;
    WriteGroup(0, u"SECTION");
    WriteGroup(2, u"HEADER");
    WriteGroup(9, u"$ACADVER");
    WriteGroup(1, versionText(mVersion));
    WriteGroup(9, u"$DWGCODEPAGE");
    WriteGroup(3, codePageText(mVersion));
    if (mVersion >= 13) {
        WriteGroup(9, u"$HANDSEED");
        // Set by EndDraw, once the last handle is known.
        WriteGroup(5, u"1884");
        mHandSeedPosition = mLines.count() - 1;
        WriteGroup(9, u"$MEASUREMENT");
        WriteGroup(70, u"1");
        // Coordinates are metres of the real object; without the unit a reader guesses, and scales line
        // weights and text by its guess.
        WriteGroup(9, u"$INSUNITS");
        WriteGroup(70, u"6");
    }
    // The box of the drawing, known at EndDraw; these values stand for no entity at all.
    WriteGroup(9, u"$EXTMIN");
    WriteGroup(10, u"1e+20");
    // This is the line of the x value. finishExtents counts on from it, two lines a group: y at
    // +2, then for $EXTMAX x at +8 and y at +10. A group added or removed in between would make it
    // overwrite the wrong lines.
    mExtentsPosition = mLines.count() - 1;
    WriteGroup(20, u"1e+20");
    WriteGroup(30, u"0.0");
    WriteGroup(9, u"$EXTMAX");
    WriteGroup(10, u"-1e+20");
    WriteGroup(20, u"-1e+20");
    WriteGroup(30, u"0.0");
    WriteGroup(9, u"$LIMMIN");
    WriteGroup(10, u"0.0");
    // SetLimits counts from here in the same way: y at +2, then for $LIMMAX x at +6 and y at +8.
    mLimitsPosition = mLines.count() - 1;
    WriteGroup(20, u"-100.0");
    WriteGroup(9, u"$LIMMAX");
    WriteGroup(10, u"100.0");
    WriteGroup(20, u"0.0");
    WriteGroup(0, u"ENDSEC");
}

void TDrawDxf::WriteClasses()
{
    if (mVersion < 14)
        return;
    struct ClassRecord
    {
        QStringView record, className, application, proxyFlags, isEntity;
    };
    static constexpr ClassRecord classes[] = {
        {u"DICTIONARYVAR", u"AcDbDictionaryVar", u"AutoCAD", u"0", u"0"},
        {u"HATCH", u"AcDbHatch", u"ACAD_SEDONA", u"0", u"1"},
        {u"IMAGEDEF", u"AcDbRasterImageDef", u"ISM", u"0", u"0"},
        {u"IMAGE", u"AcDbRasterImage", u"ISM", u"127", u"1"},
        {u"IMAGEDEF_REACTOR", u"AcDbRasterImageDefReactor", u"ISM", u"1", u"0"},
    };
    WriteGroup(0, u"SECTION");
    WriteGroup(2, u"CLASSES");
    for (const ClassRecord &c : classes) {
        WriteGroup(0, u"CLASS");
        WriteGroup(1, c.record);
        WriteGroup(2, c.className);
        WriteGroup(3, c.application);
        WriteGroup(90, c.proxyFlags);
        WriteGroup(280, u"0");
        WriteGroup(281, c.isEntity);
    }
    WriteGroup(0, u"ENDSEC");
}

void TDrawDxf::BeginDraw()
{
    mLines.clear();
    // Pictures of an earlier drawing belong to that drawing's text.
    mObjectLines.clear();
    mRootOwnerLines.clear();
    mUnmappedInTexts = 0;
    mUnmappedTextBoxes.clear();
    mExtents.reset();
    mExtentsPosition = -1;
    mLimitsPosition = -1;
    mViewportPosition = -1;
    mLimitsSet = false;
    ClearLayers();
    mPath.Clear();
    AddLayer(TCadLayer{QStringLiteral("0"), 1, 0xFFFFFF});
    AddLayer(TCadLayer{QStringLiteral("S-BGD-BRG"), 1, 0xFFFFFF});
    // WriteHandle counts on from here, so the numbers up to 130 (82 in hexadecimal) stay out of
    // its reach.
    mHandle = 130;
    SelectLayer(QStringLiteral("S-BGD-BRG"));
    SetStandardFont(2);
    WriteHeader();
    WriteClasses();
    if (mVersion > 12)
        WriteTables();
    else
        WriteTablesV12();
    WriteBlocks();
    WriteGroup(0, u"SECTION");
    WriteGroup(2, u"ENTITIES");
}

void TDrawDxf::EndDraw()
{
    WriteGroup(0, u"ENDSEC");
    WriteObjects();
    WriteGroup(0, u"EOF");
    // Only replaces lines, so it can run after "EOF" has been written.
    finishExtents();
    // Comes after WriteObjects, so that handles taken there still lie below the seed: with mHandle
    // at 300 the seed is 316, written 13C.
    if (mHandSeedPosition > 0)
        mLines.replace(mHandSeedPosition, QString::number(mHandle + 16, 16).toUpper());
}

bool TDrawDxf::SaveToFile(const QString &fileName)
{
    // Failing here leaves the counts and texts of the previous save as they were. A failed write
    // at the end does not, because they are renewed before the file is touched.
    IconvEncoder encoder("CP932");
    if (!encoder.isValid())
        return false;
    QByteArray bytes;
    mLines.encode(encoder, bytes);
    encoder.finish(bytes);
    mUnmappedInSave = encoder.invalidCount();
    mUnmappedSavedLines.clear();
    // The lines are searched for lost characters only when the encoder counted some, so a save
    // without losses skips the walk.
    for (qsizetype i = 0; mUnmappedInSave > 0 && i < mLines.count(); ++i) {
        const QString line = mLines.at(i);
        QStringList lacked = Cp932LackedCharacters(line);
        if (!lacked.isEmpty())
            mUnmappedSavedLines.push_back({line, std::move(lacked)});
    }
    return platform::saveWholeFile(fileName, bytes);
}

std::vector<TUnmappedText> TDrawDxf::unmappedTexts() const
{
    std::vector<TUnmappedText> texts = mUnmappedTextBoxes;
    texts.insert(texts.end(), mUnmappedSavedLines.begin(), mUnmappedSavedLines.end());
    return texts;
}

} // namespace zandrel::draw
