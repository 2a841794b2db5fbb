#pragma once

#include <QString>

class TBoringLogInfo;

namespace grundora::test {

// What a header dump masks: the conversions a write and a read make on purpose.
struct TitleDumpOptions
{
    // The texts of a coordinate as read (writers build them anew from its value).
    bool coordinateTexts = true;
    // The log style as the code the extended form writes, where a one-digit code and its two-digit twin are one
    // style; else the value itself.
    bool logStyleCodes = false;
    // Survey dates that are plain calendar dates zero-padded, as writers normalise them.
    bool paddedDates = false;
};

// Three whole numbers joined by "-" with a month of 1 to 12 and a day of 1 to 31: the dates writers normalise.
bool isCalendarDate(const QString &text);

// A text dump of the header's groups after "調査基本情報", one line per group (the grid-square codes are not in
// it), for comparing what two reads hold.
QString dumpTitleGroups(const TBoringLogInfo &info, const TitleDumpOptions &options = {});

} // namespace grundora::test
