/*
 * Moves the drilling equipment of the title between its XML elements and the boring's header: rig,
 * engine, pump, hammer tool, N-value recorder and tower, and the program's own extension element.
 * Elements of the same layout share one reader and one writer, steered by small tables of element
 * names and pointers to header members. Version, agency and form decide which children are
 * demanded, renamed or left out. Where a value may not give back the file's text, reading hands
 * that text to KeepHeaderText and writing asks HeaderTextFor under the same element name.
 */
#include "exchange/drillingequipment.h"

#include "boringdata/boringloginfo.h"
#include "exchange/headerkepttexts.h"
#include "exchange/recordfamily.h"
#include "exchange/titlecodes.h"
#include "exchange/titlecontext.h"
#include "exchange/uncarriedtexts.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

#include <array>
#include <span>

using zandrel::TInt;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {
// These strings are initialised from top to bottom, so a joined name must stand below its parts:
// kDrillingMachineName needs both kDrillingMachine and kNameSuffix. The tables further down use
// them in the same way.
const QString kNameSuffix = QStringLiteral("_名称");
const QString kCodeSuffix = QStringLiteral("_コード");
const QString kDrillingMachine = QStringLiteral("試錐機");
const QString kDrillingMachineName = kDrillingMachine + kNameSuffix;
const QString kDrillingMachineCapacity = kDrillingMachine + QStringLiteral("_能力");
const QString kRigMethod = QStringLiteral("試錐機_方法");
const QString kNValueRecorder = QStringLiteral("N値記録用具");
const QString kTowerCode = QStringLiteral("櫓種類コード");
const QString kTowerName = QStringLiteral("櫓種類名称");
const QString kExtension = QStringLiteral("ザンドレルソフトウェア拡張");
const QString kReferenceNumber = QStringLiteral("整理番号");

constexpr std::int32_t kOtherCode = 9;
// The change from 9 to 4 is made on writing only. A 4 that is read stays 4, since it is an
// accepted code of its own.
constexpr std::int32_t kOtherCodeOfFirstEditions = 4; // the editions before 2.10 have no "other" rig or method

// The harbour survey's fields of the rig element up to 2.01.
struct HarbourField
{
    QString element;
    QString TBoringLogInfo::*member;
};

// The order counts: ReadTower looks for the fields and WriteTower writes them in this sequence.
const std::array<HarbourField, 4> kHarbourFields = {{
    {QStringLiteral("建設局"), &TBoringLogInfo::constructionBureau},
    {QStringLiteral("都道府県"), &TBoringLogInfo::prefecture},
    {QStringLiteral("港名"), &TBoringLogInfo::portName},
    {QStringLiteral("調査者"), &TBoringLogInfo::investigator},
}};

// The engine and the pump share their layout.
struct PowerUnit
{
    PowerUnit(const QString &element, QString TBoringLogInfo::*name, zandrel::TFixFloat TBoringLogInfo::*capacity,
              QString TBoringLogInfo::*unit)
        : element(element)
        , name(name)
        , capacity(capacity)
        , unit(unit)
        , nameElement(element + kNameSuffix)
        , capacityElement(element + QStringLiteral("_能力"))
        , unitElement(element + QStringLiteral("_単位"))
    {
    }

    QString element;
    QString TBoringLogInfo::*name;
    zandrel::TFixFloat TBoringLogInfo::*capacity;
    QString TBoringLogInfo::*unit;
    // The children's names, made once rather than for every file read.
    QString nameElement;
    QString capacityElement;
    QString unitElement;
};

const PowerUnit kEngine = {QStringLiteral("エンジン"), &TBoringLogInfo::engineName, &TBoringLogInfo::engineCapacity,
                           &TBoringLogInfo::engineUnit};
const PowerUnit kPump = {QStringLiteral("ポンプ"), &TBoringLogInfo::pumpName, &TBoringLogInfo::pumpCapacity,
                         &TBoringLogInfo::pumpUnit};

// The hammer tool and the N-value recorder share theirs: a code and a name.
struct Tool
{
    Tool(const QString &element, std::int32_t TBoringLogInfo::*code, QString TBoringLogInfo::*name,
         std::span<const std::int32_t> codes)
        : element(element)
        , code(code)
        , name(name)
        , codes(codes)
        , codeElement(element + kCodeSuffix)
        , nameElement(element + kNameSuffix)
    {
    }

    QString element;
    std::int32_t TBoringLogInfo::*code;
    QString TBoringLogInfo::*name;
    // The span does not own the codes, so it must refer to an array that lives as long as the
    // tool, as the constant arrays below do.
    std::span<const std::int32_t> codes;
    // The children's names, made once rather than for every file read.
    QString codeElement;
    QString nameElement;
};

// The drilling method, the hammer tool and the rig share one list of codes.
constexpr std::array<std::int32_t, 5> kMachineCodes = {1, 2, 3, 4, kOtherCode};
constexpr std::array<std::int32_t, 3> kRecorderCodes = {1, 2, kOtherCode};

// 1.10 names the tool "ハンマ落下用具", every later edition "ハンマー落下用具".
const Tool kHammerToolOfFirstEditions = {QStringLiteral("ハンマ落下用具"), &TBoringLogInfo::hammerDropCode,
                                         &TBoringLogInfo::hammerDropName, kMachineCodes};
// Both hammer tools point to the same header members, so a tool read under one name can be written
// under the other.
const Tool kHammerTool = {QStringLiteral("ハンマー落下用具"), &TBoringLogInfo::hammerDropCode,
                          &TBoringLogInfo::hammerDropName, kMachineCodes};

const Tool &hammerTool(int version)
{
    return version <= 110 ? kHammerToolOfFirstEditions : kHammerTool;
}

const Tool kNRecorder = {kNValueRecorder, &TBoringLogInfo::nRecorderCode, &TBoringLogInfo::nRecorderName,
                         kRecorderCodes};

// True for the agriculture agency from 200 up to and including lastVersion. The rig's method asks
// with 201 and the tower with 210, so a 2.10 file has the method but no tower.
bool isAgricultureSecondEdition(const TTitleContext &context, int lastVersion)
{
    const int version = context.versionCode();
    return context.version.agency == AgricultureAgency && version >= 200 && version <= lastVersion;
}

// The first editions demand the children that later ones made optional.
void warnIfDemanded(const TTitleContext &context, TXmlChildReader &reader)
{
    // The bound includes 200 itself. WarnRequired is given no name, so call this directly after
    // the search that failed.
    if (context.versionCode() <= 200)
        reader.WarnRequired();
}

// Returns false and leaves the header untouched when the element is not this unit or has no name
// child; a capacity or unit is then not looked at. A missing capacity or unit alone is no failure
// and leaves its header member as it was.
bool readPowerUnit(TTitleContext &context, TXmlNode *element, const PowerUnit &unit)
{
    TBoringLogInfo &header = context.header;
    TXmlChildReader reader(element);
    if (!reader.Begin(unit.element) || !reader.Find(unit.nameElement))
        return false;
    header.*unit.name = reader.Text();
    if (reader.FindNext(unit.capacityElement)) {
        header.*unit.capacity = reader.ToFixFloat(TBoringLogInfo::kCapacityDecimals);
        // The second text must be made just as writePowerUnit makes it, with 0 as the last
        // argument, because it stands for what the value alone would give on writing.
        KeepHeaderText(context, unit.capacityElement, reader.Text(),
                       recordfamily::FixedText(header.*unit.capacity, 0));
    }
    if (reader.FindNext(unit.unitElement))
        header.*unit.unit = reader.Text();
    return true;
}

// Returns false when the element is not this tool or has no code child, and the name is then not
// read. A missing name still gives true, with a warning in the first editions.
bool readTool(TTitleContext &context, TXmlNode *element, const Tool &tool)
{
    TBoringLogInfo &header = context.header;
    TXmlChildReader reader(element);
    if (!reader.Begin(tool.element))
        return false;
    // Set before the search, so that a tool without a code child does not keep the code the header
    // held before.
    header.*tool.code = -1;
    if (!reader.Find(tool.codeElement))
        return false;
    // NoValueInt is what a text without a number turns into, so it cannot pass for one of the
    // listed codes.
    header.*tool.code = AcceptedCode(reader.ToInt(zandrel::NoValueInt), tool.codes);
    if (reader.FindNext(tool.nameElement))
        header.*tool.name = reader.Text();
    else
        warnIfDemanded(context, reader);
    return true;
}

void writePowerUnit(const TTitleContext &context, TXmlNode &title, const PowerUnit &unit)
{
    const TBoringLogInfo &header = context.header;
    TXmlNode *element = title.AddChild(unit.element);
    // Written even when the name is empty, because readPowerUnit gives up on a unit without this
    // child.
    element->AddChild(unit.element + kNameSuffix, header.*unit.name);
    // There are three outcomes. A capacity of 0 or more, or a kept text, gives a child with text;
    // failing that, the extended form gets the child without text and the standard form gets no
    // child. The unit below follows the same pattern, with an empty text as the missing case.
    const zandrel::TFixFloat &capacity = header.*unit.capacity;
    const QString capacityElement = unit.element + QStringLiteral("_能力");
    // A capacity of 0 is a value too; a kept text goes out where the value could not be read.
    if ((!capacity.IsEmpty() && capacity.value >= 0) || HasHeaderText(context, capacityElement))
        element->AddChild(capacityElement,
                          HeaderTextFor(context, capacityElement, recordfamily::FixedText(capacity, 0)));
    else if (context.extended)
        element->AddChild(capacityElement);
    const QString &unitText = header.*unit.unit;
    if (context.extended || !unitText.isEmpty())
        element->AddChild(unit.element + QStringLiteral("_単位"), unitText);
}

// Both children go out whatever they hold: without the code child readTool would not reach the
// name.
void writeTool(const TTitleContext &context, TXmlNode &title, const Tool &tool)
{
    TXmlNode *element = title.AddChild(tool.element);
    element->AddChild(tool.element + kCodeSuffix, CodeText(context.header.*tool.code));
    element->AddChild(tool.element + kNameSuffix, context.header.*tool.name);
}

// 4.00 has no place for the tools: what the boring holds of one is said, code and name.
void warnToolNotCarried(const TTitleContext &context, const Tool &tool)
{
    // Code and name are tested apart, so a tool with a name but no code gives one warning, and a
    // tool with neither gives none.
    const QString code = CodeText(context.header.*tool.code);
    if (!code.isEmpty())
        WarnTextNotCarried(tool.element + kCodeSuffix, code, std::nullopt, {});
    const QString &name = context.header.*tool.name;
    if (!name.isEmpty())
        WarnTextNotCarried(tool.element + kNameSuffix, name, std::nullopt, {});
}

// The standard form gives the harbour survey's rig its DTD name; the extended form keeps the name the program
// has always stored.
QString towerElement(const TTitleContext &context)
{
    const int version = context.versionCode();
    // Up to 201 the harbour name is used, but for the agriculture agency only below 111. So
    // agriculture takes it at 110 and "櫓種類" at 111, another agency still takes it at 201, and from
    // 202 on it is "櫓種類" for all.
    const bool harbourForm = version <= 201 && (context.version.agency != AgricultureAgency || version < 111);
    if (!harbourForm)
        return QStringLiteral("櫓種類");
    return context.extended ? QStringLiteral("櫓種類港湾局指定コード") : QStringLiteral("港湾局指定コード");
}
} // namespace

bool ReadDrillingMachine(TTitleContext &context, TXmlNode *element)
{
    TBoringLogInfo &header = context.header;
    TXmlChildReader reader(element);
    // The name child decides: without it the result is false and the header keeps its rig name,
    // capacity and method.
    if (!reader.Begin(kDrillingMachine) || !reader.Find(kDrillingMachineName))
        return false;
    header.rigName = reader.Text();
    if (reader.FindNext(kDrillingMachineCapacity))
        header.rigCapacity = reader.Text();
    // A rig without a method child reads as -1 and still counts as read.
    header.rigMethod = -1;
    if (!reader.FindNext(kRigMethod))
        return true;
    // An edition that does not define the method still gets its code kept, with the warning.
    if (isAgricultureSecondEdition(context, 201) && !context.extended)
        reader.WarnUndefined();
    header.rigMethod = AcceptedCode(reader.ToInt(zandrel::NoValueInt), kMachineCodes);
    // Keeps hold of what the file had where the accepted code would be written differently.
    // WriteDrillingMachine asks for it under the same key, kRigMethod.
    KeepHeaderText(context, kRigMethod, reader.Text(), CodeText(header.rigMethod));
    return true;
}

bool ReadEngine(TTitleContext &context, TXmlNode *element)
{
    return readPowerUnit(context, element, kEngine);
}

bool ReadPump(TTitleContext &context, TXmlNode *element)
{
    return readPowerUnit(context, element, kPump);
}

// A later file that still uses the 1.10 name is read as a 1.10 file is, with a warning; the tool then goes out
// under the version's own name.
bool ReadHammerTool(TTitleContext &context, TXmlNode *element)
{
    const Tool &older = hammerTool(110);
    // The null test must come before the name is looked at; a null element goes on to the ordinary
    // call below.
    if (element && context.versionCode() > 110 && element->name == older.element) {
        zandrel::AddWarning(QStringLiteral("このバージョンにおいて%1は定義されていません").arg(older.element));
        return readTool(context, element, older);
    }
    return readTool(context, element, hammerTool(context.versionCode()));
}

bool ReadNValueRecorder(TTitleContext &context, TXmlNode *element)
{
    return readTool(context, element, kNRecorder);
}

bool ReadTower(TTitleContext &context, TXmlNode *element)
{
    TBoringLogInfo &header = context.header;
    // Reset before the null test, so a title without a tower also ends with no code. The element's
    // own name is not tested here, since towerElement can give it any of three names.
    header.towerCode = -1;
    if (!element)
        return false;
    TXmlChildReader reader(element);
    if (reader.FindNext(kTowerCode))
        header.towerCode = AcceptedCode(reader.ToInt(zandrel::NoValueInt), kMachineCodes);
    else
        warnIfDemanded(context, reader);
    const int version = context.versionCode();
    // At 201 the harbour fields are still looked for, but a missing one brings no warning, because
    // warnIfDemanded stops at 200. Versions from 202 to 209 have neither these fields nor the
    // tower name.
    if (version <= 201) {
        for (const HarbourField &field : kHarbourFields) {
            if (reader.FindNext(field.element))
                header.*field.member = reader.Text();
            else
                warnIfDemanded(context, reader);
        }
    }
    if (version >= 210 && reader.FindNext(kTowerName))
        header.towerName = reader.Text();
    return true;
}

bool ReadExtension(TTitleContext &context, TXmlNode *element)
{
    // A title without the extension is no failure; the reference number and kept texts stay as
    // they are. When the element is there but has no number, the reference number is emptied.
    if (!element)
        return true;
    TXmlChildReader reader(element);
    context.header.referenceNumber = reader.FindNext(kReferenceNumber) ? reader.Text() : QString();
    recordfamily::readKeptTexts(*element, context.header.kept);
    return true;
}

bool WriteDrillingMachine(TTitleContext &context, TXmlNode &title)
{
    const TBoringLogInfo &header = context.header;
    TXmlNode *machine = title.AddChild(kDrillingMachine);
    // Goes out even when empty, since ReadDrillingMachine refuses a rig without its name child.
    machine->AddChild(kDrillingMachine + kNameSuffix, header.rigName);
    if (!header.rigCapacity.isEmpty())
        machine->AddChild(kDrillingMachine + QStringLiteral("_能力"), header.rigCapacity);
    // These editions do not define the method in the standard form: a method that is set gives a
    // warning in place of the child, and -1 passes silently.
    if (!context.extended && isAgricultureSecondEdition(context, 201)) {
        if (header.rigMethod != -1)
            zandrel::AddWarning(QStringLiteral("このバージョンにおいて%1は定義されていません").arg(kRigMethod));
        return true;
    }
    // A method of 9 goes out as 4 in the standard form at 201, but as 9 at 202 or in the extended
    // form at any version.
    const bool firstEditions = !context.extended && context.versionCode() < 202;
    const std::int32_t method = firstEditions && header.rigMethod == kOtherCode ? kOtherCodeOfFirstEditions
                                                                                 : header.rigMethod;
    machine->AddChild(kRigMethod, HeaderTextFor(context, kRigMethod, CodeText(method)));
    return true;
}

bool WriteEngine(TTitleContext &context, TXmlNode &title)
{
    writePowerUnit(context, title, kEngine);
    return true;
}

bool WritePump(TTitleContext &context, TXmlNode &title)
{
    writePowerUnit(context, title, kPump);
    return true;
}

bool WriteHammerTool(TTitleContext &context, TXmlNode &title)
{
    // The extended form keeps the tool in every version. In the standard form 400 is the first
    // version to give a warning instead of the element.
    if (context.extended || context.versionCode() < 400)
        writeTool(context, title, hammerTool(context.versionCode()));
    else
        warnToolNotCarried(context, hammerTool(context.versionCode()));
    return true;
}

bool WriteNValueRecorder(TTitleContext &context, TXmlNode &title)
{
    if (context.extended || context.versionCode() < 400)
        writeTool(context, title, kNRecorder);
    else
        warnToolNotCarried(context, kNRecorder);
    return true;
}

bool WriteTower(TTitleContext &context, TXmlNode &title)
{
    // Leaves the title without any tower element for agriculture from 200 to 210, in the extended
    // form too.
    if (isAgricultureSecondEdition(context, 210))
        return true;
    const TBoringLogInfo &header = context.header;
    const int version = context.versionCode();
    TXmlNode *tower = title.AddChild(towerElement(context));
    // Unlike the rig's method, the code 9 becomes 4 below 202 in both forms.
    const std::int32_t code = version < 202 && header.towerCode == kOtherCode ? kOtherCodeOfFirstEditions
                                                                              : header.towerCode;
    tower->AddChild(kTowerCode, CodeText(code, version <= 201 ? QStringLiteral("00") : QString()));
    // Every field goes out, empty or not, because ReadTower warns about each one missing from a
    // file up to 2.00.
    if (version < 202)
        for (const HarbourField &field : kHarbourFields)
            tower->AddChild(field.element, header.*field.member);
    if (version >= 210)
        tower->AddChild(kTowerName, header.towerName);
    return true;
}

bool WriteExtension(TTitleContext &context, TXmlNode &title)
{
    // Only the extended form has a place for the reference number and the kept texts;
    // ReadExtension takes both back from this element. The standard form adds nothing here and
    // still returns true.
    if (context.extended)
    {
        TXmlNode *extension = title.AddChild(kExtension);
        extension->AddChild(kReferenceNumber, context.header.referenceNumber);
        recordfamily::writeKeptTexts(*extension, context.header.kept);
    }
    return true;
}
