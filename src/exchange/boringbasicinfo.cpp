#include "exchange/boringbasicinfo.h"

#include "boringdata/boringloginfo.h"
#include "exchange/depthtext.h"
#include "exchange/headerkepttexts.h"
#include "exchange/numbertexts.h"
#include "exchange/titlecontext.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

#include <array>

using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {
const QString kElevation = QStringLiteral("孔口標高");
const QString kHeight = QStringLiteral("高さ");
const QString kTpCorrection = QStringLiteral("TPへの補正量");
const QString kHeightDatum = QStringLiteral("高さ基準");
const QString kAutoLength = QStringLiteral("削孔長の自動計算");
const QString kGroundSlope = QStringLiteral("地盤勾配");

// The log style value is a bit set: 0x02, 0x01 or 0x04 the first digit (1, 2, 3), 0x08 or 0x10 the second digit
// (1, 2), 0x20 read from a one-digit code, 0x40 from a two-digit code; 0x800 alone is "other".
struct LogStyleRow
{
    std::int32_t value;
    std::int32_t oneDigitCode; // read from, 0 for none
    std::int32_t twoDigitCode; // read from, 0 for none
    std::int32_t writtenOneDigit;
    std::int32_t writtenTwoDigit;
};

constexpr std::int32_t kFromOneDigitCode = 0x20;

constexpr std::array<LogStyleRow, 9> kLogStyles = {{
    {0x32, 1, 0, 1, 12},
    {0x29, 2, 0, 2, 21},
    {0x2c, 3, 0, 3, 31},
    {0x4a, 0, 11, 1, 11},
    {0x52, 0, 12, 1, 12},
    {0x49, 0, 21, 2, 21},
    {0x4c, 0, 31, 3, 31},
    {0x54, 0, 32, 3, 32},
    {0x800, 9, 99, 9, 99},
}};

bool upToThree(const TTitleContext &context)
{
    return context.versionCode() <= 300;
}

QString totalLengthElement(const TTitleContext &context)
{
    return upToThree(context) ? QStringLiteral("総掘進長") : QStringLiteral("総削孔長");
}

QString logStyleElement(const TTitleContext &context)
{
    return context.versionCode() <= 110 ? QStringLiteral("地質柱状図様式") : QStringLiteral("柱状図様式");
}

QString angleElement(const TTitleContext &context)
{
    return upToThree(context) ? QStringLiteral("掘進角度") : QStringLiteral("角度");
}

QString directionElement(const TTitleContext &context)
{
    const int version = context.versionCode();
    if (version <= 110)
        return QStringLiteral("掘進方位");
    return version <= 300 ? QStringLiteral("掘進方向") : QStringLiteral("方位");
}

// A later file that still uses the 1.10 name of a child: found under that name, with the warning that the
// version does not define it; the value then goes out under the version's own name.
bool findOrOlder(const TTitleContext &context, TXmlChildReader &reader, const QString &name, const QString &olderName,
                 bool required)
{
    if (required ? reader.Find(name) : reader.FindNext(name))
        return true;
    if (context.versionCode() <= 110 || olderName == name || !reader.Find(olderName))
        return false;
    reader.WarnUndefined();
    return true;
}

void readLogStyle(TTitleContext &context, const TXmlChildReader &reader)
{
    const std::int32_t code = reader.ToInt(zandrel::NoValueInt);
    const bool extended = context.extended;
    context.header.logStyle =
        LogStyleFromCode(code, extended || upToThree(context), extended || !upToThree(context));
}

QString twoDecimals(const zandrel::TFixFloat &value)
{
    return value.ToString(2);
}

// The keys of the kept texts: one name for every version, whatever the version calls the element.
const QString kTotalLengthKey = QStringLiteral("総掘進長");
const QString kAngleKey = QStringLiteral("掘進角度");
const QString kDirectionKey = QStringLiteral("掘進方向");

// A number of the basic information: what the text stands for, said where it is not written as a plain number
// ("54.", "abc"); the file's text is kept for a write in its version.
void readNumber(TTitleContext &context, const TXmlChildReader &reader, const QString &key, zandrel::TFixFloat &value)
{
    // The total length and the elevation are measured: written with every digit they hold, as the records' depths
    // are. Angles, directions and slopes hold two decimals, which their text gives whole.
    const bool depth = key == kTotalLengthKey || key == kElevation;
    const QString text = reader.Text();
    const QString plain = ReadNumberText(reader);
    value.value = zandrel::NoValueInt;
    if (!plain.isEmpty())
        value.SetText(plain);
    // Nearly every text is the writer's own: told without making the writer's text.
    if (depth ? IsDepthText(value, text) : value.ToStringIs(2, text))
        return;
    KeepHeaderText(context, key, text, depth ? DepthText(value) : twoDecimals(value),
                   HasLoosePoint(text) ? TKeptNumberForm::AsWritten : TKeptNumberForm::SameValue);
}

// The hole mouth's elevation the standard form states. The collar elevation follows the typed 標高 only where a
// correction to T.P. is known, which the main window has no field for: where the boring holds neither, the typed
// height is the only elevation it states, so it goes out as the collar elevation, said under the supplied values.
// Our own form carries the height in its own element, and a file's text kept for the element goes out as read.
QString writtenElevation(const TTitleContext &context)
{
    const TBoringLogInfo &header = context.header;
    const QString stated =
        HeaderTextFor(context, kElevation, DepthText(header.groundElevation), TKeptAcross::EveryVersion);
    if (!stated.isEmpty() || context.extended || !header.tpCorrection.IsEmpty() || header.height.IsEmpty())
        return stated;
    const QString height = DepthText(header.height);
    zandrel::AddWarningOfKind(zandrel::TEntryKind::TakenIn,
                              kElevation + QStringLiteral("を「") + height + QStringLiteral("」と書き出しました"),
                              kElevation, QStringLiteral("孔口標高がないため標高を補いました"));
    return height;
}

// A required child that is missing: said, and the children after it are read all the same.
bool findRequired(TXmlChildReader &reader, const QString &name)
{
    if (reader.Find(name))
        return true;
    reader.WarnRequired();
    return false;
}
} // namespace

std::int32_t LogStyleFromCode(std::int32_t code, bool oneDigitCodes, bool twoDigitCodes)
{
    for (const LogStyleRow &row : kLogStyles)
        if ((oneDigitCodes && row.oneDigitCode == code) || (twoDigitCodes && row.twoDigitCode == code))
            return row.value;
    return 0;
}

// The extended form reads both schemes, so it gives a style read from a one-digit code back in that scheme: its
// two-digit code would read back as another style.
QString LogStyleToCode(std::int32_t logStyle, int version, bool extended)
{
    const bool twoDigits = extended ? (logStyle & kFromOneDigitCode) == 0 : version > 300;
    for (const LogStyleRow &row : kLogStyles)
        if (row.value == logStyle)
            return QString::number(twoDigits ? row.writtenTwoDigit : row.writtenOneDigit);
    return {};
}

// A missing elevation, total length or log style is said and the reading goes on: the children after it are the
// file's values all the same.
bool ReadBoringBasicInfo(TTitleContext &context, TXmlNode *element)
{
    TBoringLogInfo &header = context.header;
    TXmlChildReader reader(element);
    if (!reader.Begin(QStringLiteral("ボーリング基本情報")))
        return false;
    bool complete = true;
    if (findRequired(reader, kElevation))
        readNumber(context, reader, kElevation, header.groundElevation);
    else
        complete = false;
    // The extended form's children are taken from any document that has them.
    if (reader.FindNext(kHeight))
        header.height = reader.ToMeter();
    if (reader.FindNext(kTpCorrection))
        header.tpCorrection = reader.ToMeter();
    if (reader.FindNext(kHeightDatum))
        header.heightDatum = reader.Text();
    if (findRequired(reader, totalLengthElement(context)))
        readNumber(context, reader, kTotalLengthKey, header.totalLength);
    else
        complete = false;
    header.autoTotalLength = reader.FindNext(kAutoLength) && reader.Text() == QStringLiteral("true");
    if (findOrOlder(context, reader, logStyleElement(context), QStringLiteral("地質柱状図様式"), true)) {
        readLogStyle(context, reader);
    } else {
        reader.setExpectedName(logStyleElement(context));
        reader.WarnRequired();
        complete = false;
    }

    if (reader.FindNext(angleElement(context)))
        readNumber(context, reader, kAngleKey, header.angle);
    if (findOrOlder(context, reader, directionElement(context), QStringLiteral("掘進方位"), false))
        readNumber(context, reader, kDirectionKey, header.direction);
    if (reader.FindNext(kGroundSlope))
        readNumber(context, reader, kGroundSlope, header.groundSlope);
    else if (context.versionCode() <= 200)
        reader.WarnRequired();
    return complete;
}

bool WriteBoringBasicInfo(TTitleContext &context, TXmlNode &title)
{
    const TBoringLogInfo &header = context.header;
    const bool extended = context.extended;
    TXmlNode *basics = title.AddChild(QStringLiteral("ボーリング基本情報"));
    // Measured numbers, the same in every version: a file's text of one goes out while the value is unedited.
    const auto number = [&context](const QString &key, const zandrel::TFixFloat &value) {
        return HeaderTextFor(context, key, twoDecimals(value), TKeptAcross::EveryVersion);
    };
    basics->AddChild(kElevation, writtenElevation(context));
    if (extended) {
        basics->AddChild(kHeight, DepthText(header.height));
        basics->AddChild(kTpCorrection, DepthText(header.tpCorrection));
        basics->AddChild(kHeightDatum, header.heightDatum);
    }
    basics->AddChild(totalLengthElement(context),
                     HeaderTextFor(context, kTotalLengthKey, DepthText(header.totalLength), TKeptAcross::EveryVersion));
    if (extended)
        basics->AddChild(kAutoLength, zandrel::BoolToText(header.autoTotalLength));
    basics->AddChild(logStyleElement(context), LogStyleToCode(header.logStyle, context.versionCode(), extended));
    basics->AddChild(angleElement(context), number(kAngleKey, header.angle));
    basics->AddChild(directionElement(context), number(kDirectionKey, header.direction));
    basics->AddChild(kGroundSlope, number(kGroundSlope, header.groundSlope));
    return true;
}
