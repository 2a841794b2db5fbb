#include "chart/spttext.h"

#include "boringdata/spt.h"
#include "chart/sptgraphsetting.h"
#include "foundation/values/novalue.h"
#include "platform/numberformat.h"

#include <QStringView>

namespace {

// The remark's words for a test whose rods sank under their own weight, weakest first: the last one found in
// this order is written.
constexpr QStringView SinkingWords[] = {u"モンケン自沈", u"ハンマー自沈", u"ロッド自沈"};

// N = blows x 300 / penetration, one decimal below 10 (without it for a whole number: 5, not 5.0), else whole.
QString convertedText(qint32 blows, qint32 penetration, bool round)
{
    const double n = blows * 300.0 / penetration;
    if (round || n >= 10.0)
        return platform::formatFixed(n, 0);
    QString text = platform::formatFixed(n, 1);
    if (text.size() >= 3 && text.at(2) == u'0')
        text.truncate(1);
    return text;
}

QString sinkingWord(const QString &remark)
{
    QStringView found;
    for (const QStringView word : SinkingWords) {
        if (remark.contains(word))
            found = word;
    }
    return found.toString();
}

} // namespace

// The blow count or the penetration may be empty (a test read with empty totals). Such a value is never written
// as a number: the converted N needs both, and an empty penetration adds no denominator.
QString MakeSPTText(const zandrel::TSPT &test, bool millimetres, const TSPTGraphSetting &setting)
{
    const qint32 blows = test.totalBlows.value;
    const qint32 penetration = test.totalPenetration.value;
    const bool hasBlows = !zandrel::IsNoValue(blows);
    const bool hasPenetration = !zandrel::IsNoValue(penetration);

    // An empty penetration counts as less than 10 mm.
    if ((!hasPenetration || penetration <= 9) && blows > 0 && setting.show_no_length.value)
        return QStringLiteral("貫入不能");

    QString text;
    if (setting.show_conversion.value) {
        if (penetration == 0)
            return {};
        if (hasBlows && hasPenetration)
            text = convertedText(blows, penetration, setting.round_conversion.value);
    } else {
        text = test.totalBlows.ToString();
        if (hasPenetration && (penetration != 300 || setting.always_denominator.value)) {
            text += u'/';
            text += millimetres ? platform::formatInteger(penetration, 3) : platform::formatInteger(penetration / 10);
        }
    }

    if (setting.show_sucide.value && !test.remark.isEmpty()) {
        const QString word = sinkingWord(test.remark);
        if (!word.isEmpty()) {
            if (!text.isEmpty())
                text += u'・';
            text += word;
        }
    }
    return text;
}
