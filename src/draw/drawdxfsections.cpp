/*
 * Appends group codes and values to mLines for the two layout blocks and for a tree of named
 * objects. The tree is joined by handles: a parent takes a child's handle while listing it, and
 * the child later writes that same handle as its own. WriteObjects also brings in what DrawPicture
 * has gathered in mObjectLines, so it has to run after the last picture.
 */
#include "draw/drawdxf.h"

// The BLOCKS and OBJECTS sections, from version 13 on.
namespace zandrel::draw {

void TDrawDxf::WriteBlocks()
{
    if (mVersion < 13)
        return;
    // BLOCK and ENDBLK each take a handle of their own; group 67 marks the parts of paper space
    // and is left out for model space.
    auto blockPart = [this](QStringView type, bool paperSpace) {
        WriteGroup(0, type);
        WriteHandle(5);
        WriteGroup(100, u"AcDbEntity");
        if (paperSpace)
            WriteGroup(67, u"     1");
        WriteGroup(8, u"0");
    };
    WriteGroup(0, u"SECTION");
    WriteGroup(2, u"BLOCKS");
    for (const bool paperSpace : {false, true}) {
        const QStringView name = paperSpace ? u"*Paper_Space" : u"*Model_Space";
        blockPart(u"BLOCK", paperSpace);
        WriteGroup(100, u"AcDbBlockBegin");
        WriteGroup(2, name);
        WriteGroup(70, u"     0");
        WriteGroup(10, u"0.0");
        WriteGroup(20, u"0.0");
        WriteGroup(30, u"0.0");
        WriteGroup(3, name);
        WriteGroup(1, name);
        blockPart(u"ENDBLK", paperSpace);
        WriteGroup(100, u"AcDbBlockEnd");
    }
    WriteGroup(0, u"ENDSEC");
}

void TDrawDxf::WriteObjects()
{
    if (mVersion < 13)
        return;
    // The handle is passed in and not taken here, because the parent has already written it in its
    // group 350.
    auto ownedHead = [this](QStringView type, QStringView handle, QStringView owner, QStringView subclass) {
        WriteGroup(0, type);
        WriteGroup(5, handle);
        WriteGroup(102, u"{ACAD_REACTORS");
        WriteGroup(330, owner);
        WriteGroup(102, u"}");
        WriteGroup(330, owner);
        WriteGroup(100, subclass);
    };

    WriteGroup(0, u"SECTION");
    WriteGroup(2, u"OBJECTS");

    WriteGroup(0, u"DICTIONARY");
    const QString root = WriteHandle(5);
    WriteGroup(330, u"0");
    WriteGroup(100, u"AcDbDictionary");
    WriteGroup(3, u"ACAD_GROUP");
    const QString groups = WriteHandle(350);
    WriteGroup(3, u"ACAD_MATERIAL");
    const QString materials = WriteHandle(350);
    WriteGroup(3, u"ACAD_MLINESTYLE");
    const QString lineStyles = WriteHandle(350);

    ownedHead(u"DICTIONARY", groups, root, u"AcDbDictionary");

    ownedHead(u"DICTIONARY", materials, root, u"AcDbDictionary");
    QString material[3];
    const QStringView materialKeys[3] = {u"BYBLOCK", u"BYLAYER", u"GLOBAL"};
    for (int i = 0; i < 3; ++i) {
        WriteGroup(3, materialKeys[i]);
        material[i] = WriteHandle(350);
    }

    ownedHead(u"DICTIONARY", lineStyles, root, u"AcDbDictionary");
    WriteGroup(3, u"STANDARD");
    const QString lineStyle = WriteHandle(350);

    // Same order as materialKeys, since the index ties a name to its handle: material[0] is listed
    // as BYBLOCK and named ByBlock.
    const QStringView materialNames[3] = {u"ByBlock", u"ByLayer", u"Global"};
    for (int i = 0; i < 3; ++i) {
        ownedHead(u"MATERIAL", material[i], materials, u"AcDbMaterial");
        WriteGroup(1, materialNames[i]);
    }

    ownedHead(u"MLINESTYLE", lineStyle, lineStyles, u"AcDbMlineStyle");
    // Codes repeat, so the order carries the meaning: the 2 in group 71 announces two elements,
    // each a run of 49, 62 and 6, at offsets 0.5 and -0.5.
    static constexpr std::pair<int, QStringView> styleGroups[] = {
        {2, u"Standard"}, {70, u"     0"}, {3, u""},       {62, u"   256"}, {51, u"90.0"},
        {52, u"90.0"},    {71, u"     2"}, {49, u"0.5"},    {62, u"   256"}, {6, u"BYLAYER"},
        {49, u"-0.5"},    {62, u"   256"}, {6, u"BYLAYER"},
    };
    for (const auto &[code, value] : styleGroups)
        WriteGroup(code, value);

    // The image definitions of the pictures, their dictionaries owned by the root dictionary.
    for (qsizetype line : mRootOwnerLines)
        mObjectLines.replace(line, root);
    // The positions in mRootOwnerLines count within mObjectLines, so the owners have to be set
    // before the lines are copied behind those of mLines.
    mLines.append(mObjectLines);

    WriteGroup(0, u"ENDSEC");
}

} // namespace zandrel::draw
