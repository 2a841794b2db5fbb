/*
 * Turns the caller's texts into water level and permeability records, with fixed codes and remarks
 * filled in alongside them.
 */
#include "sheetsurvey.h"

namespace grundora::test {

TPoreWaterLevel fileReading(const QString &date, const QString &level)
{
    TPoreWaterLevel record;
    record.date = date;
    record.waterLevel = zandrel::TDepth(level);
    record.levelKindCode = zandrel::TInt(13);
    record.levelKindRemark = QStringLiteral("from the file");
    return record;
}

zandrel::TPermeability filePermeability(const QString &top, const QString &bottom, const QString &coefficient)
{
    zandrel::TPermeability test;
    test.topDepth = zandrel::TDepth(top);
    // The plain depth field is the lower end; TDepth counts in 0.00001 m, so "2.30" is held as
    // 230000.
    test.depth = zandrel::TDepth(bottom);
    test.testCode = 1;
    test.method = QStringLiteral("method text of the file");
    test.coefficient.SetText(coefficient);
    return test;
}

} // namespace grundora::test
