/*
 * Builds SPT and permeability records from short literals, so that a test's table names just the
 * fields it varies.
 */
#include "sheetrecordbuilders.h"

#include <QString>

namespace grundora::test {

zandrel::TSPT intervalSpt(const char *top, std::int32_t b1, std::int32_t b2, std::int32_t b3, const char *remark)
{
    zandrel::TSPT made;
    made.topDepth = zandrel::TDepth(QString::fromLatin1(top));
    made.blows1 = zandrel::TSInt(b1, 0);
    made.blows2 = zandrel::TSInt(b2, 0);
    made.blows3 = zandrel::TSInt(b3, 0);
    for (zandrel::TSInt *penetration : {&made.penetration1, &made.penetration2, &made.penetration3})
        *penetration = zandrel::TSInt(100, 0);
    made.totalBlows = zandrel::TSInt(b1 + b2 + b3, 0);
    made.totalPenetration = zandrel::TSInt(300, 0);
    made.remark = QString::fromUtf8(remark);
    // The end comes from the start and the total penetration, so both are set before this call:
    // 1.15 m and 300 mm give 1.45 m.
    made.CompleteEnd();
    return made;
}

// An empty bottom makes a record without its lower depth, as the keyless row case needs.
zandrel::TPermeability methodPermeability(const char *top, const char *bottom, const char *method)
{
    zandrel::TPermeability made;
    made.topDepth = zandrel::TDepth(QString::fromLatin1(top));
    made.depth = zandrel::TDepth(QString::fromLatin1(bottom));
    made.testCode = 1;
    made.method = QString::fromUtf8(method);
    made.coefficient.SetText(QStringLiteral("1.5E-05"));
    return made;
}

} // namespace grundora::test
