#pragma once

#include "containerfiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TGrundoraSettingData;

namespace grundora {
class TBoring;
}

// Survey documents for the document tests: a small survey, what a holder holds, and containers made by hand.
namespace grundora::test {

// Gives holder a small survey of two borings (layers, penetration tests, a water level, a permeability test,
// samplings, two samples with strengths), a chart setting off its default and a hatch set of two entries.
void fillSmallSurvey(TGrundoraSettingData &holder);

// Everything a holder holds: its path, its recent list, its document as saved and the boring objects themselves.
struct HolderState
{
    QString fileName;
    QStringList recentFiles;
    QByteArray xml;
    QByteArray json;
    std::vector<const TBoring *> borings;

    bool operator==(const HolderState &) const = default;
};
HolderState stateOf(const TGrundoraSettingData &holder);


// text as the UTF-16LE bytes of the document's entry 0, without a byte-order mark, and back.
QByteArray utf16le(const QString &text);
QString fromUtf16le(const QByteArray &bytes);
// "" when the two texts are equal, else the number and both sides of the first line where they differ (lines end
// in LF or CR LF).
QString firstLineDifference(const QString &left, const QString &right);
// firstLineDifference of two entries 0 (UTF-16LE).
QString firstEntryDifference(const QByteArray &left, const QByteArray &right);

// text without the n-th (from 0) element of that name, written "<name>...</name>"; the test fails when there is
// no such element.
QString withoutElement(const QString &text, const QString &name, int n = 0);

} // namespace grundora::test
