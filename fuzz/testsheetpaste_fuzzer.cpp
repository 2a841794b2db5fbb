// Texts pasted into a sample column of the laboratory test sheet, from any bytes: the first byte chooses the
// pressure and permeability units, the particle-size division and the rows per unconfined-compression group; the
// rest, read as UTF-8, is split at line ends into the column's cells, the way a paste fills them. The store must
// keep only finite numbers, the texts the load writes must settle, and an untouched column must keep its sample;
// anything else stops the run.

#include "fuzzsupport.h"

#include "testsheetpastecheck.h"

#include "app/sheets/testsheetrows.h"
#include "document/grundorasettingdata.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    if (size == 0)
        return 0;
    const unsigned choice = data[0];
    TGrundoraSettingData settings;
    settings.chart.pressure_unit.value = zandrel::ecPressureUnit(choice & 1);
    settings.chart.permeability_unit.value = ecPermeabilityUnit((choice >> 1) % 3);
    settings.chart.particle_size_type.value = graph_::grundora_graph::ecParticleSizeType((choice >> 3) % 5);
    std::vector<int> rows;
    for (const testsheet::LayoutRow &row : testsheet::LayoutRows(settings.chart, int(choice >> 6) + 1))
        rows.push_back(row.code);
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)).split(u'\n');
    const QStringList faults = grundora::test::testSheetColumnFaults(rows, texts, settings);
    if (!faults.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(faults.join(u'\n')));
        std::abort();
    }
    return 0;
}
