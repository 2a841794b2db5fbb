#include "draw/measuringfonts.h"

#include "draw/fontrecord.h"
#include "draw/gdifontrecord.h"

#include <QCoreApplication>
#include <QHash>

namespace zandrel::draw {

namespace {

struct MeasuringKey
{
    QString face;
    int height = 0;
    int widthRatio = 100;
    int style = 0;

    friend bool operator==(const MeasuringKey &, const MeasuringKey &) = default;
};

size_t qHash(const MeasuringKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.face, key.height, key.widthRatio, key.style);
}

// A chart uses a handful of fonts; the bound only keeps a long session from collecting every size it ever drew.
constexpr qsizetype MaximumKeptFonts = 256;

QHash<MeasuringKey, QFontMetricsF> &keptMetrics();

// Fonts are let go with the application object, while the font database they come from still exists.
void releaseKeptMetrics()
{
    keptMetrics().clear();
}

QHash<MeasuringKey, QFontMetricsF> &keptMetrics()
{
    static QHash<MeasuringKey, QFontMetricsF> kept;
    static const bool releasedWithApplication = (qAddPostRoutine(releaseKeptMetrics), true);
    Q_UNUSED(releasedWithApplication);
    return kept;
}

} // namespace

QFontMetricsF measuringMetrics(const TFontRecord &record, int widthRatio)
{
    QHash<MeasuringKey, QFontMetricsF> &kept = keptMetrics();
    const MeasuringKey key{record.face, record.height, widthRatio,
                           (record.bold ? 1 : 0) | (record.italic ? 2 : 0) | (record.underline ? 4 : 0)};
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    if (kept.size() >= MaximumKeptFonts)
        kept.clear();
    return *kept.insert(key, QFontMetricsF(makeFont(record, widthRatio)));
}

} // namespace zandrel::draw
