/*
 * Puts text into one of the main form's record grids by way of the clipboard, and flattens the
 * current boring's log into text lines so that two stores can be compared. The lines are copies,
 * so the second store cannot alter what was kept of the first. Both functions act on the boring
 * the form shows, so it must be shown before the paste.
 */
#include "sheetpastecheck.h"

#include "app/mainwindow/grundoramainform.h"
#include "document/boring.h"
#include "platform/widgets/datagrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

namespace grundora::test {
namespace {

// Every field the sheets read or write, one line per record.
QStringList recordLines(const TBoringLog &log)
{
    QStringList lines;
    for (const zandrel::TRockSoil &layer : log.data.rockSoils)
        lines << QStringLiteral("layer|%1|%2|%3").arg(layer.depth.value).arg(layer.name).arg(layer.rockClassSets.size());
    for (const TPoreWaterLevel &level : log.data.poreWaterLevels)
        lines << QStringLiteral("level|%1|%2|%3|%4")
                     .arg(level.date)
                     .arg(level.waterLevel.value)
                     .arg(level.levelKindCode.value)
                     .arg(level.draw);
    for (const zandrel::TPermeability &test : log.data.permeabilities)
        lines << QStringLiteral("permeability|%1|%2|%3|%4")
                     .arg(test.topDepth.value)
                     .arg(test.depth.value)
                     .arg(test.testCode)
                     .arg(test.coefficient.ToString());
    for (const zandrel::TSPT &test : log.data.spts)
        lines << QStringLiteral("spt|%1|%2|%3|%4|%5")
                     .arg(test.topDepth.value)
                     .arg(test.depth.value)
                     .arg(test.totalBlows.value)
                     .arg(test.totalPenetration.value)
                     .arg(test.remark);
    return lines;
}

} // namespace

void PasteIntoSheet(TGrundoraMainForm &form, int index, const QString &text)
{
    // The index is not checked, so callers stay within 0 to 3. Raising PastedSheetCount without
    // adding a grid here would leave a null pointer at the end.
    platform::DataGrid *const grids[PastedSheetCount] = {form.SoilSheet, form.WaterLevelSheet,
                                                         form.SitePermeabilitySheet, form.SptSheet};
    platform::DataGrid *sheet = grids[index];
    QGuiApplication::clipboard()->setText(text);
    sheet->setSelectedCells(QRect(1, 1, 1, 1));
    form.sheetByUndo.Paste(sheet);
}

QString StoreTwiceDifference(TGrundoraMainForm &form)
{
    if (!form.StoreBoring())
        return QStringLiteral("the first store failed");
    const QStringList first = recordLines(form.currentBoring->log);
    // Refills the sheets from the stored log; otherwise the second store would just read the same
    // cells again.
    form.ShowBoring(form.currentBoringIndex);
    if (!form.StoreBoring())
        return QStringLiteral("the second store failed");
    const QStringList second = recordLines(form.currentBoring->log);
    // Runs to the longer list, as value() gives an empty string past the end: with 3 and 2
    // records, i = 2 compares a line with nothing and reports it.
    for (qsizetype i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (first.value(i) != second.value(i))
            return QStringLiteral("record %1: %2 became %3").arg(i).arg(first.value(i), second.value(i));
    }
    return QString();
}

} // namespace grundora::test
