/*
 * Turns a boring's header into plain text, so that two reads can be compared as strings and a
 * difference shows in the line of its group. Each line is a tag and its fields, put together by
 * one joining helper. The options pass through to the angle and date helpers and to the log style,
 * which drop or normalise what a write is expected to change. Dates are padded only after the
 * calendar check has accepted them.
 */
#include "titledump.h"

#include "boringdata/boringloginfo.h"
#include "exchange/boringbasicinfo.h"

#include <QStringList>

namespace grundora::test {

namespace {
// An empty field still leaves its separator, so the fields after it keep their places and a value
// that moved to its neighbour shows.
QString titleLine(const QStringList &fields)
{
    return fields.join(u'|') + u'\n';
}

// A null coordinate prints "-", which keeps it apart from a real 0. The three texts follow even
// then, as a coordinate may hold texts without a value.
QString angle(const zandrel::TCoodinate &coordinate, const TitleDumpOptions &options)
{
    QString text = coordinate.IsNull() ? QStringLiteral("-") : QString::number(coordinate.value);
    if (options.coordinateTexts)
        text += u' ' + coordinate.degreeText + u' ' + coordinate.minuteText + u' ' + coordinate.secondText;
    return text;
}

// With padding on, "2003-4-1" becomes "2003-04-01", while "2003-05" has two parts and comes back
// as it stands. The check has to come first, because the code below it indexes three parts.
QString date(const QString &text, const TitleDumpOptions &options)
{
    if (!options.paddedDates || !isCalendarDate(text))
        return text;
    const QStringList parts = text.split(u'-');
    return QStringLiteral("%1-%2-%3")
        .arg(parts[0].toInt())
        .arg(parts[1].toInt(), 2, 10, QLatin1Char('0'))
        .arg(parts[2].toInt(), 2, 10, QLatin1Char('0'));
}
} // namespace

bool isCalendarDate(const QString &text)
{
    // Empty parts are kept by the split, so "2003--1" has three parts and is turned down by the
    // number check instead.
    const QStringList parts = text.split(u'-');
    if (parts.size() != 3)
        return false;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool read = false;
        numbers[i] = parts[i].toInt(&read);
        if (!read)
            return false;
    }
    // The year may be any whole number, and the day is not held against its month: "2003-2-31"
    // passes.
    return numbers[1] >= 1 && numbers[1] <= 12 && numbers[2] >= 1 && numbers[2] <= 31;
}

QString dumpTitleGroups(const TBoringLogInfo &info, const TitleDumpOptions &options)
{
    QString out;
    // One line per entry, in list order, so a lost, added or swapped entry changes the dump; an
    // empty list gives no line.
    for (const TCoordinateEntry &entry : info.coordinates)
        out += titleLine({QStringLiteral("coordinate"), angle(entry.longitude, options), angle(entry.latitude, options),
                          QString::number(entry.acquisitionMethod), entry.acquisitionNote,
                          QString::number(entry.precision), QString::number(entry.datum),
                          QString::number(entry.versionCode)});
    for (const TTextPair &pair : info.localCoordinates)
        out += titleLine({QStringLiteral("local"), pair.definition, pair.value});
    out += titleLine({QStringLiteral("site"), info.address, info.ordererName, info.tecrisCode.ToString(),
                      date(info.surveyStart, options), date(info.surveyEnd, options)});
    out += titleLine({QStringLiteral("company"), info.companyName, info.companyTel, info.chiefEngineer, info.siteAgent,
                      info.coreExaminer, info.boringManager, info.deliveryManager, info.chiefEngineerNo,
                      info.siteAgentNo, info.coreExaminerNo, info.boringManagerNo, info.deliveryManagerNo});
    // Without the style option the log style prints in hexadecimal, 0x54 as "54". With it, the
    // code is asked for with a fixed 400, whatever version the header came from.
    out += titleLine({QStringLiteral("basics"), info.groundElevation.ToString(), info.height.ToString(),
                      info.tpCorrection.ToString(), info.heightDatum, info.totalLength.ToString(5),
                      info.autoTotalLength ? QStringLiteral("auto") : QStringLiteral("given"),
                      options.logStyleCodes ? LogStyleToCode(info.logStyle, 400, false)
                                            : QString::number(info.logStyle, 16),
                      info.angle.ToString(), info.direction.ToString(), info.groundSlope.ToString()});
    out += titleLine({QStringLiteral("machine"), info.rigName, info.rigCapacity, QString::number(info.rigMethod),
                      info.engineName, info.engineCapacity.ToString(), info.engineUnit, info.pumpName,
                      info.pumpCapacity.ToString(), info.pumpUnit});
    out += titleLine({QStringLiteral("tools"), QString::number(info.hammerDropCode), info.hammerDropName,
                      QString::number(info.nRecorderCode), info.nRecorderName});
    out += titleLine({QStringLiteral("rig"), QString::number(info.towerCode), info.constructionBureau, info.prefecture,
                      info.portName, info.investigator, info.towerName, info.referenceNumber});
    return out;
}

} // namespace grundora::test
