#include "exchange/surveyposition.h"

#include "boringdata/boringloginfo.h"
#include "exchange/headerkepttexts.h"
#include "exchange/titlecodes.h"
#include "exchange/titlecontext.h"
#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"
#include "platform/numberparse.h"
#include "platform/text.h"

#include <QStringList>

#include <array>
#include <optional>

using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {
const QString kAddress = QStringLiteral("調査位置住所");
const std::array<QString, 3> kMeshCodes = {QStringLiteral("コード1次"), QStringLiteral("コード2次"),
                                           QStringLiteral("コード3次")};
const QString kPeriodBase = QStringLiteral("調査期間_");
const QString kStart = QStringLiteral("開始");
const QString kEnd = QStringLiteral("終了");
const std::array<QString, 3> kDateParts = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")};
const QString kWholeDate = QStringLiteral("年月日");

// The element names of one date of the period, made once rather than for every file read.
struct PeriodDateNames
{
    explicit PeriodDateNames(const QString &prefix)
        : whole(kPeriodBase + prefix + kWholeDate)
        , parts{kPeriodBase + prefix + kDateParts[0], kPeriodBase + prefix + kDateParts[1],
                kPeriodBase + prefix + kDateParts[2]}
    {
    }

    QString whole;                // "調査期間_開始年月日", the later forms
    std::array<QString, 3> parts; // "調査期間_開始年" .. "日", the first edition's
};
const PeriodDateNames kStartNames(kStart);
const PeriodDateNames kEndNames(kEnd);


// The agriculture ministry's 2.00 and 2.01 name the agency's children their own way (2.01 only the code).
QString ordererNameElement(const TTitleContext &context)
{
    return context.version.agency == AgricultureAgency && context.versionCode() == 200
        ? QStringLiteral("発注者機関事務所名")
        : QStringLiteral("発注機関名称");
}

QString ordererCodeElement(const TTitleContext &context)
{
    const int version = context.versionCode();
    return context.version.agency == AgricultureAgency && (version == 200 || version == 201)
        ? QStringLiteral("発注者機関コード")
        : QStringLiteral("テクリスコード");
}

// The three numbers of a plain calendar date; false for any other text.
bool splitCalendarDate(const QString &date, std::array<std::int32_t, 3> &numbers)
{
    // Read in place: every title has two dates, and a split would copy each part.
    QStringView rest(date);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const qsizetype dash = rest.indexOf(u'-');
        if ((dash < 0) != (i + 1 == numbers.size()))
            return false;
        const QStringView part = platform::trimmedView(dash < 0 ? rest : rest.first(dash));
        const std::optional<std::int32_t> number = part.isEmpty() ? std::nullopt : platform::parseInt32(part);
        if (!number || zandrel::IsNoValue(*number))
            return false;
        numbers[i] = *number;
        if (dash >= 0)
            rest = rest.sliced(dash + 1);
    }
    return numbers[1] >= 1 && numbers[1] <= 12 && numbers[2] >= 1 && numbers[2] <= 31;
}

// The whole date as the later forms write it: a plain calendar date zero-padded ("2003-04-01"), any other text
// as it stands.
QString wholeDateText(const QString &date)
{
    std::array<std::int32_t, 3> numbers{};
    if (!splitCalendarDate(date, numbers))
        return date;
    // Month and day are 1 to 31: two digits each.
    const auto twoDigits = [](std::int32_t number) {
        const QChar digits[] = {QChar(u'0' + number / 10), QChar(u'0' + number % 10)};
        return QString(digits, 2);
    };
    return QString::number(numbers[0]) + u'-' + twoDigits(numbers[1]) + u'-' + twoDigits(numbers[2]);
}

// True when wholeDateText(date) gives date: told without making the text for the usual form, a year without leading
// zeros (nine digits at most) and a month and day of two digits each.
bool isWholeDateText(const QString &date)
{
    const auto digit = [&date](qsizetype at) { return date[at] >= u'0' && date[at] <= u'9'; };
    const auto number = [&date](qsizetype at) { return (date[at].unicode() - u'0') * 10 + (date[at + 1].unicode() - u'0'); };
    constexpr qsizetype kMonthDayUnits = 6; // "-MM-DD"
    constexpr qsizetype kMostYearDigits = 9;
    const qsizetype yearEnd = date.size() - kMonthDayUnits;
    const qsizetype yearStart = yearEnd > 0 && date[0] == u'-' ? 1 : 0;
    bool usual = yearEnd - yearStart >= 1 && yearEnd - yearStart <= kMostYearDigits && date[yearEnd] == u'-'
        && date[yearEnd + 3] == u'-' && digit(yearEnd + 1) && digit(yearEnd + 2) && digit(yearEnd + 4)
        && digit(yearEnd + 5) && (date[yearStart] != u'0' || yearEnd - yearStart == 1);
    for (qsizetype i = yearStart; usual && i < yearEnd; ++i)
        usual = digit(i);
    if (usual) {
        const int month = number(yearEnd + 1);
        const int day = number(yearEnd + 4);
        if (month >= 1 && month <= 12 && day >= 1 && day <= 31)
            return true;
    }
    return wholeDateText(date) == date;
}

// Year, month and day as the first edition's form writes them: the numbers of a plain calendar date, else the
// first "-"-separated part, the second and the rest.
std::array<QString, 3> datePartTexts(const QString &date)
{
    std::array<std::int32_t, 3> numbers{};
    if (splitCalendarDate(date, numbers))
        return {QString::number(numbers[0]), QString::number(numbers[1]), QString::number(numbers[2])};
    const QChar dash = QLatin1Char('-');
    return {date.section(dash, 0, 0), date.section(dash, 1, 1), date.section(dash, 2)};
}

// Year, month and day of the first edition's form, each unchanged, joined with "-" (the empty ones at the end left
// out). A part the writer would give
// otherwise ("04" for "4") is kept, so that a write in the same version gives the file's text back.
bool readDateParts(TTitleContext &context, TXmlChildReader &reader, const PeriodDateNames &names, QString &date)
{
    QStringList parts;
    for (const QString &name : names.parts) {
        if (!reader.Find(name))
            return false;
        parts << reader.Text();
    }
    // Empty parts at the end are no part of the date: empty parts are an empty date, a year and month alone
    // "1978-03", as the later forms state them.
    QStringList stated = parts;
    while (!stated.isEmpty() && stated.last().isEmpty())
        stated.removeLast();
    date = stated.join(QLatin1Char('-'));
    const std::array<QString, 3> written = datePartTexts(date);
    for (std::size_t i = 0; i < kDateParts.size(); ++i)
        KeepHeaderText(context, names.parts[i], parts[qsizetype(i)], written[i],
                       TKeptNumberForm::AsWritten);
    return true;
}

// The whole date of the later forms, kept as written where the writer would pad it.
bool readWholeDate(TTitleContext &context, TXmlChildReader &reader, const PeriodDateNames &names, QString &date)
{
    const QString &name = names.whole;
    if (!reader.Find(name))
        return false;
    date = reader.Text();
    // Nearly every file writes its dates as the writer does: nothing to keep.
    if (!isWholeDateText(date))
        KeepHeaderText(context, name, date, wholeDateText(date));
    return true;
}

// The first edition's form is written only for the 1.10 standard form; the extended form always carries the
// later one.
bool writesFirstEditionPeriod(int version, bool extended)
{
    return version == 110 && !extended;
}
} // namespace

namespace {
QString meshCodeText(std::size_t index, std::int32_t code)
{
    return zandrel::FormatIntOrEmpty(index == 0 ? QStringLiteral("0000") : QStringLiteral("00"), code);
}
} // namespace

bool ReadSurveyPosition(TTitleContext &context, TXmlNode *element)
{
    TBoringLogInfo &header = context.header;
    TXmlChildReader reader(element);
    if (!reader.Begin(QStringLiteral("調査位置")) || !reader.Find(kAddress))
        return false;
    header.address = reader.Text();
    std::int32_t *const codes[] = {&header.meshCode1, &header.meshCode2, &header.meshCode3};
    QString texts[3];
    for (std::size_t i = 0; i < kMeshCodes.size(); ++i) {
        if (!reader.Find(kMeshCodes[i]))
            return false;
        *codes[i] = reader.ToInt(zandrel::NoValueInt);
        texts[i] = reader.Text();
    }
    // A code written otherwise than the writer's form ("537" for "0537", a text that is no number) is kept.
    for (std::size_t i = 0; i < kMeshCodes.size(); ++i)
        KeepHeaderText(context, kMeshCodes[i], texts[i], meshCodeText(i, *codes[i]));
    return true;
}

// The codes are written as they stand, an empty one empty (the standard lets it be): they are the survey's data,
// not recomputed from the coordinates, which may have been converted or rounded.
bool WriteSurveyPosition(TTitleContext &context, TXmlNode &title)
{
    const TBoringLogInfo &header = context.header;
    TXmlNode *position = title.AddChild(QStringLiteral("調査位置"));
    position->AddChild(kAddress, header.address);
    const std::int32_t codes[] = {header.meshCode1, header.meshCode2, header.meshCode3};
    for (std::size_t i = 0; i < kMeshCodes.size(); ++i)
        position->AddChild(kMeshCodes[i], HeaderTextFor(context, kMeshCodes[i], meshCodeText(i, codes[i])));
    return true;
}

bool ReadOrderingAgency(TTitleContext &context, TXmlNode *element)
{
    TXmlChildReader reader(element);
    if (!reader.Begin(QStringLiteral("発注機関")) || !reader.Find(ordererNameElement(context)))
        return false;
    context.header.ordererName = reader.Text();
    if (!reader.Find(ordererCodeElement(context)))
        return false;
    context.header.tecrisCode = zandrel::TInt(reader.ToInt(zandrel::NoValueInt));
    return true;
}

bool WriteOrderingAgency(TTitleContext &context, TXmlNode &title)
{
    TXmlNode *agency = title.AddChild(QStringLiteral("発注機関"));
    agency->AddChild(ordererNameElement(context), context.header.ordererName);
    agency->AddChild(ordererCodeElement(context), context.header.tecrisCode.Format(QStringLiteral("00000000")));
    return true;
}

bool ReadSurveyPeriod(TTitleContext &context, TXmlNode *element)
{
    TBoringLogInfo &header = context.header;
    TXmlChildReader reader(element);
    if (!reader.Begin(QStringLiteral("調査期間")))
        return false;
    // A 1.10 extended document may hold either form: the later one as this program writes it, the first
    // edition's as a standard file stored in a container carries it.
    const bool firstEdition = context.versionCode() == 110
        && (!context.extended || reader.Find(kStartNames.parts[0]));
    if (firstEdition) {
        return readDateParts(context, reader, kStartNames, header.surveyStart)
            && readDateParts(context, reader, kEndNames, header.surveyEnd);
    }
    return readWholeDate(context, reader, kStartNames, header.surveyStart)
        && readWholeDate(context, reader, kEndNames, header.surveyEnd);
}

// Both dates are always written, each on its own: the standard demands both children, and a date that is no
// plain calendar date ("1978-03", "0000-00-00") is still the survey's data.
bool WriteSurveyPeriod(TTitleContext &context, TXmlNode &title)
{
    TXmlNode &period = *title.AddChild(QStringLiteral("調査期間"));
    WriteSurveyDate(context, period, context.header.surveyStart, kStart);
    WriteSurveyDate(context, period, context.header.surveyEnd, kEnd);
    return true;
}

// The extended form is our own storage: it carries the date as the boring holds it. The standard form writes the
// file's own text back while the date is unedited (see KeepHeaderText).
void WriteSurveyDate(const TTitleContext &context, TXmlNode &period, const QString &date, const QString &prefix)
{
    const QString base = kPeriodBase + prefix;
    if (context.extended) {
        period.AddChild(base + kWholeDate, date);
        return;
    }
    if (!writesFirstEditionPeriod(context.versionCode(), context.extended)) {
        period.AddChild(base + kWholeDate,
                        HeaderTextFor(context, base + kWholeDate, wholeDateText(date), TKeptAcross::ValueOnly));
        return;
    }
    const std::array<QString, 3> parts = datePartTexts(date);
    for (std::size_t i = 0; i < parts.size(); ++i)
        period.AddChild(base + kDateParts[i],
                        HeaderTextFor(context, base + kDateParts[i], parts[i], TKeptAcross::ValueOnly));
}
