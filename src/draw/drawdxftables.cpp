/*
 * Writes the symbol tables of the drawing as groups appended to mLines. WriteTables and
 * WriteTablesV12 each write a whole section and share writeLineTypes and writeLayers, whose
 * shortForm argument picks the differences between the two. Nothing is sorted afterwards, so a
 * table's head, its entries and its ENDTAB have to be written in that order. The viewport entry is
 * the one whose place is remembered, because SetLimits changes it later.
 */
#include "draw/drawdxf.h"

#include <initializer_list>

// The TABLES section: the full form from version 13 on, the short form of version 12.
namespace zandrel::draw {

namespace {

// Count and total length are texts kept by hand and have to agree with dashes, where a positive
// number is a dash, 0 a dot and a negative one a gap. DASHDOT2 has four numbers, whose sizes add
// up to 0.25 + 0.125 + 0 + 0.125 = 0.5.
struct LineType
{
    QStringView name;
    QStringView description;
    QStringView count;       // group 73: the number of dash lengths
    QStringView totalLength; // group 40
    std::initializer_list<QStringView> dashes;
};

constexpr QStringView kDashedLine = u"_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _";
constexpr QStringView kDotLine = u". . . . . . . . . . . . . . . . . . . . . . . .";
constexpr QStringView kDashDotLine = u"_._._._._._._._._._._._._._._._._._._._._._._._";

// The patterned line types, the same in both forms; the plain ones differ by form.
const LineType kPatterns[] = {
    {u"DASHED2", kDashedLine, u"2", u"0.375", {u"0.25", u"-0.125"}},
    {u"DOT", kDotLine, u"2", u"0.25", {u"0.0", u"-0.25"}},
    {u"DASHDOT2", kDashDotLine, u"4", u"0.5", {u"0.25", u"-0.125", u"0.0", u"-0.125"}},
};

struct TextStyle
{
    // Has to match the face that SetStandardFont chooses, because TextOut and TextBox write that
    // face as the style name in group 7.
    QStringView name;
    QStringView flags;
    QStringView fontFile;
    QStringView bigFontFile;
    QStringView face;     // extended data; none for STANDARD
    QStringView fontFlags;
};

// The font file is one every Linux desktop with Japanese fonts has (the IPA faces this program draws with);
// the extended data keeps the Windows face, which CAD programs there prefer to the file.
const TextStyle kTextStyles[] = {
    {u"STANDARD", u"     0", u"txt", u"extfont", {}, {}},
    {u"Mincho", u"     0", u"ipam.ttf", u"", u"MS Mincho", u"    32785"},
    {u"Gothic", u"     0", u"ipag.ttf", u"", u"MS Gothic", u"    32817"},
    {u"Mincho-Tate", u"     4", u"ipam.ttf", u"", u"@MS Mincho", u"    32785"},
    {u"Gothic-Tate", u"     4", u"ipag.ttf", u"", u"@MS Gothic", u"    32785"},
};

// Group 370 of a layer entry, written as a code text; none for an index of 0 or below.
QString layerLineWeight(int widthIndex)
{
    static constexpr int weights[] = {13, 18, 25, 35, 50, 70, 100, 140, 200};
    // Index 3 gives weights[2], 25, which is 0.25 mm in the hundredths that group 370 counts in.
    // An index past the table, such as 12, falls back to 13 and never reaches the array.
    const int weight = widthIndex >= 1 && widthIndex <= 9 ? weights[widthIndex - 1] : 13;
    return TDrawDxf::GroupCodeText(weight);
}

} // namespace

void TDrawDxf::WriteTables()
{
    // Returns the table's handle, which is used here for the STYLE table alone, as the owner of
    // its entries.
    auto tableHead = [this](QStringView name, QStringView count) {
        WriteGroup(0, u"TABLE");
        WriteGroup(2, name);
        const QString handle = WriteHandle(5);
        WriteGroup(100, u"AcDbSymbolTable");
        WriteGroup(70, count);
        return handle;
    };
    auto entryHead = [this](QStringView type, QStringView subclass) {
        WriteGroup(0, type);
        WriteHandle(5);
        WriteGroup(100, u"AcDbSymbolTableRecord");
        WriteGroup(100, subclass);
    };

    WriteGroup(0, u"SECTION");
    WriteGroup(2, u"TABLES");

    tableHead(u"VPORT", u"     1");
    writeViewport();
    WriteGroup(0, u"ENDTAB");

    tableHead(u"LTYPE", u"     1");
    writeLineTypes(false);
    WriteGroup(0, u"ENDTAB");

    tableHead(u"LAYER", GroupCodeText(int(GetLayers().size())));
    writeLayers(false);
    WriteGroup(0, u"ENDTAB");

    // The head is written while the argument is worked out, so it stands before the entries; the 5
    // is the number of kTextStyles.
    writeTextStyles(tableHead(u"STYLE", u"     5"));
    WriteGroup(0, u"ENDTAB");

    tableHead(u"VIEW", u"     0");
    WriteGroup(0, u"ENDTAB");
    tableHead(u"UCS", u"     0");
    WriteGroup(0, u"ENDTAB");

    // Registers the application name ACAD, under which the text styles and the MTEXT entities put
    // their extended data (group 1001).
    tableHead(u"APPID", u"     1");
    entryHead(u"APPID", u"AcDbRegAppTableRecord");
    WriteGroup(2, u"ACAD");
    WriteGroup(70, u"     0");
    WriteGroup(0, u"ENDTAB");

    tableHead(u"DIMSTYLE", u"     1");
    // Spelled out without entryHead, because a dimension style has its handle in group 105 instead
    // of 5.
    WriteGroup(0, u"DIMSTYLE");
    WriteHandle(105);
    WriteGroup(100, u"AcDbSymbolTableRecord");
    WriteGroup(100, u"AcDbDimStyleTableRecord");
    WriteGroup(2, u"STANDARD");
    WriteGroup(70, u"     0");
    WriteGroup(0, u"ENDTAB");

    tableHead(u"BLOCK_RECORD", u"     0");
    for (QStringView block : {u"*MODEL_SPACE", u"*PAPER_SPACE"}) {
        entryHead(u"BLOCK_RECORD", u"AcDbBlockTableRecord");
        WriteGroup(2, block);
    }
    WriteGroup(0, u"ENDTAB");

    WriteGroup(0, u"ENDSEC");
}

// Both tables and their entries still carry handles in this form, though no subclass markers go
// with them.
void TDrawDxf::WriteTablesV12()
{
    WriteGroup(0, u"SECTION");
    WriteGroup(2, u"TABLES");

    WriteGroup(0, u"TABLE");
    WriteGroup(2, u"LTYPE");
    WriteHandle(5);
    WriteGroup(70, u"1");
    writeLineTypes(true);
    WriteGroup(0, u"ENDTAB");

    WriteGroup(0, u"TABLE");
    WriteGroup(2, u"LAYER");
    WriteHandle(5);
    WriteGroup(70, GroupCodeText(int(GetLayers().size())));
    writeLayers(true);
    WriteGroup(0, u"ENDTAB");

    WriteGroup(0, u"ENDSEC");
}

// SetLimits overwrites the view centre and height by their distance from the entry's first line, so the groups
// up to 40 keep this order.
void TDrawDxf::writeViewport()
{
    WriteGroup(0, u"VPORT");
    // The value just written is the last line, so this is the position of the VPORT line itself,
    // the zero from which SetLimits counts its distances.
    mViewportPosition = mLines.count() - 1;
    WriteHandle(5);
    WriteGroup(100, u"AcDbSymbolTableRecord");
    WriteGroup(100, u"AcDbViewportTableRecord");
    // The view centre (12, 22) and height (40) hold only until SetLimits overwrites them. The
    // direction in 16, 26 and 36 is 0, 0, 1, a view straight down on the drawing plane.
    static constexpr std::pair<int, QStringView> groups[] = {
        {2, u"*ACTIVE"},  {70, u"     0"},
        {10, u"0.0"},     {20, u"0.0"},
        {11, u"1.0"},     {21, u"1.0"},
        {12, u"-0.115032717754"}, {22, u"-18.832381270578"},
        {13, u"0.0"},     {23, u"0.0"},
        {14, u"0.5"},     {24, u"0.5"},
        {15, u"0.5"},     {25, u"0.5"},
        {16, u"0.0"},     {26, u"0.0"},     {36, u"1.0"},
        {17, u"0.0"},     {27, u"0.0"},     {37, u"0.0"},
        {40, u"50.52980390625"},  {41, u"1.617400419287"},
        {42, u"50.0"},    {43, u"0.0"},     {44, u"0.0"},
        {50, u"0.0"},     {51, u"0.0"},
        {71, u"    16"},  {72, u"   100"}, {73, u"     1"}, {74, u"     3"},
        {75, u"     0"},  {76, u"     0"}, {77, u"     0"}, {78, u"     0"},
    };
    for (const auto &[code, value] : groups)
        WriteGroup(code, value);
}

// The full form: BYBLOCK, BYLAYER (fixed handle "15"), Continuous, with their integers right-aligned in six
// characters. The short form: BYLAYER (fixed "14"), BYBLOCK, CONTINUOUS, unpadded, without subclass markers.
void TDrawDxf::writeLineTypes(bool shortForm)
{
    // An empty fixedHandle has WriteHandle supply one; a given one is written as it stands,
    // without going through WriteHandle.
    auto head = [&](QStringView name, QStringView fixedHandle) {
        WriteGroup(0, u"LTYPE");
        if (fixedHandle.isEmpty())
            WriteHandle(5);
        else
            WriteGroup(5, fixedHandle);
        if (!shortForm) {
            WriteGroup(100, u"AcDbSymbolTableRecord");
            WriteGroup(100, u"AcDbLinetypeTableRecord");
        }
        WriteGroup(2, name);
    };
    // A line type without a pattern: no dash lengths in group 73 and a total length of 0 in group
    // 40.
    auto plain = [&](QStringView name, QStringView fixedHandle, QStringView description) {
        head(name, fixedHandle);
        WriteGroup(70, shortForm ? u"0" : u"     0");
        WriteGroup(3, description);
        WriteGroup(72, shortForm ? u"65" : u"    65");
        WriteGroup(73, shortForm ? u"0" : u"     0");
        WriteGroup(40, u"0.0");
    };
    if (shortForm) {
        plain(u"BYLAYER", u"14", u"");
        plain(u"BYBLOCK", {}, u"");
        plain(u"CONTINUOUS", {}, u"Solid line");
    } else {
        plain(u"BYBLOCK", {}, u"");
        plain(u"BYLAYER", u"15", u"");
        plain(u"Continuous", {}, u"Solid line");
    }
    // Both forms get these entries with the same unpadded integers. DASHED2 gives 73 as 2 and 40
    // as 0.375, then 49 as 0.25 and 49 as -0.125, each followed by a 74 of 0, which marks a plain
    // dash without a shape or text in it.
    for (const LineType &type : kPatterns) {
        head(type.name, {});
        WriteGroup(70, u"0");
        WriteGroup(3, type.description);
        WriteGroup(72, u"65");
        WriteGroup(73, type.count);
        WriteGroup(40, type.totalLength);
        for (QStringView dash : type.dashes) {
            WriteGroup(49, dash);
            WriteGroup(74, u"0");
        }
    }
}

void TDrawDxf::writeLayers(bool shortForm)
{
    for (const auto &layer : GetLayers()) {
        WriteGroup(0, u"LAYER");
        WriteHandle(5);
        // Dropped by WriteGroup in version 12, the only version of the short form.
        WriteGroup(100, u"AcDbSymbolTableRecord");
        WriteGroup(100, u"AcDbLayerTableRecord");
        WriteGroup(2, layer->name);
        WriteGroup(70, shortForm ? u"     0" : u"   0");
        WriteColor(mLines, layer->color);
        WriteGroup(6, u"CONTINUOUS");
        // The test on the index is what leaves a layer without a weight; layerLineWeight itself
        // would answer 13 for 0 or below.
        if (!shortForm && layer->penWidthIndex > 0)
            WriteGroup(370, layerLineWeight(layer->penWidthIndex));
    }
}

void TDrawDxf::writeTextStyles(const QString &tableHandle)
{
    for (const TextStyle &style : kTextStyles) {
        WriteGroup(0, u"STYLE");
        WriteHandle(5);
        WriteGroup(330, tableHandle);
        WriteGroup(100, u"AcDbSymbolTableRecord");
        WriteGroup(100, u"AcDbTextStyleTableRecord");
        WriteGroup(2, style.name);
        WriteGroup(70, style.flags);
        WriteGroup(40, u"0.0");
        WriteGroup(41, u"1.0");
        WriteGroup(50, u"0.0");
        WriteGroup(71, u"     0");
        WriteGroup(42, u"0.2");
        WriteGroup(3, style.fontFile);
        WriteGroup(4, style.bigFontFile);
        // Extended data comes last in an entry, and 1001 has to open it, since it names the
        // application that the 1000 and 1071 after it belong to.
        if (!style.face.isEmpty()) {
            WriteGroup(1001, u"ACAD");
            WriteGroup(1000, style.face);
            WriteGroup(1071, style.fontFlags);
        }
    }
}

} // namespace zandrel::draw
