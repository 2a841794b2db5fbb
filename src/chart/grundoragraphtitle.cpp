#include "chart/grundoragraph.h"

#include "boringdata/soilpropertyheader.h"
#include "chart/chartliterals.h"
#include "chart/textanchor.h"
#include "draw/drawif.h"
#include "foundation/dates/datetext.h"

namespace graph_ {

using namespace grundora_graph;

namespace {

// The height of the collar in the boring's own datum, named by it ("D = 5.50m"); else the collar elevation,
// which is always referred to T.P., so a datum name beside it would name the wrong datum ("T.P. = 12.34m", or the
// bare "12.34m" when the boring names no datum at all).
QString levelText(const TSoilPropertyHeader &header)
{
    if (!header.height.IsEmpty()) {
        QString text = header.heightDatum;
        if (!text.isEmpty())
            text += DatumEquals;
        return text + header.height.ToString(2) + MetreSuffix;
    }
    if (!header.groundElevation.IsEmpty()) {
        const QString datum = header.heightDatum.isEmpty() ? QString() : CollarDatum;
        return datum + header.groundElevation.ToString(2) + MetreSuffix;
    }
    return {};
}

// "GL." and the level in metres; a level above ground gets its "+", one below carries its own minus.
QString groundLevelText(const zandrel::TDepth &level)
{
    QString text = WaterLevelPrefix;
    if (level.value > 0)
        text += u'+';
    return text + level.ToString() + MetreSuffix;
}

// The level at survey time, then the second level with the note of its condition. No first level, no text.
QString waterLevelText(const TSoilPropertyHeader &header)
{
    if (header.waterLevel.IsEmpty())
        return {};
    QString text = groundLevelText(header.waterLevel);
    if (!header.surveyWaterLevel.IsEmpty()) {
        text += SurveyTimeJoin + groundLevelText(header.surveyWaterLevel);
        if (!header.waterLevelNote.isEmpty())
            text += OpenBracket + header.waterLevelNote + CloseBracket;
    }
    return text;
}

// Both ends of the survey in era or western form, a date text that is no calendar day showing nothing; the wave
// dash between them stands always.
QString periodText(const TSoilPropertyHeader &header, bool era)
{
    const auto date = [era](const QString &text) {
        if (era)
            return zandrel::ReformatDateText(text, zandrel::TDateTextMode::Era);
        return zandrel::FormatDateOrEmpty(zandrel::SplitTextToDate(text), PeriodDatePattern);
    };
    return date(header.surveyStart) + PeriodSeparator + date(header.surveyEnd);
}

} // namespace

void TGrundoraGraph::DrawTitleBlock(const TSoilPropertyHeader &header)
{
    if (!mDrawIF)
        return;
    const TTitleBlockLayout &layout = TitleBlockLayouts[std::size_t(mPaperIndex)];
    const QString level = levelText(header);
    const QString waterLevel = waterLevelText(header);

    setDeviceOrigin(graph_org.x, double(graph_org.y) + layout.blockOffset);
    mDrawIF->SetPenWidth(3);
    mDrawIF->SetStandardFont(1);
    mDrawIF->SetFontPoint(layout.titlePoints);
    DrawText(layout.titleX, layout.titleY, AnchorCentreMiddle, ChartTitle);

    mDrawIF->SetFontPoint(layout.cellPoints);
    const qint32 rowHeight = layout.rowHeight;
    const qint32 half = rowHeight / 2;
    const auto cell = [this](const TTitleCell &place, double y, int anchor, const QString &text) {
        DrawFitText(place.x, y, place.fitWidth, anchor, text);
    };
    qint32 base = rowHeight;
    if (show_subject.value) {
        cell(layout.surveyLabel, half, AnchorCentreMiddle, SurveyLabel);
        cell(layout.surveyName, half, AnchorLeftMiddle, header.surveyName);
        cell(layout.periodLabel, half, AnchorCentreMiddle, PeriodLabel);
        cell(layout.period, half, AnchorCentreMiddle, periodText(header, gengo.value));
        HLineValue(0, 2 * rowHeight, layout.width);
        base = 2 * rowHeight;
    }

    const double boringRow = base - half;
    cell(layout.boringLabel, boringRow, AnchorCentreMiddle, BoringLabel);
    cell(layout.boringName, boringRow, AnchorLeftMiddle, header.boringName);
    cell(layout.levelLabel, boringRow, AnchorCentreMiddle, LevelLabel);
    cell(layout.level, boringRow, AnchorCentreMiddle, level);
    if (!waterLevel.isEmpty()) {
        cell(layout.waterLevelLabel, boringRow, AnchorCentreMiddle, WaterLevelLabel);
        cell(layout.waterLevel, boringRow, AnchorCentreMiddle, waterLevel);
    }

    HLineValue(0, 0, layout.width);
    HLineValue(0, rowHeight, layout.width);
    const qint32 blockHeight = base;
    VLineValue(0, 0, blockHeight);
    VLineValue(layout.innerRules[0], 0, blockHeight);
    for (const qint32 x : layout.boringRules)
        VLineValue(x, blockHeight - rowHeight, rowHeight);
    VLineValue(layout.innerRules[1], 0, blockHeight);
    VLineValue(layout.innerRules[2], 0, blockHeight);
    VLineValue(layout.width, 0, blockHeight);
    mDrawIF->SetPenWidth(1);
}

} // namespace graph_
