// The comparison of a file with its 4.00 export: a value 4.00 states another way by a stated rule counts as carried
// only in the form that rule gives it; any other change of it is still a loss.

#include "exportcomparison.h"
#include "xmlvalues.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// Builds one record with a single resistivity value. The child element repeats the record's name
// before "_比抵抗値", so one builder serves both the older and the 4.00 name.
QString resistivity(const char *element, const char *value)
{
    const QString name = QString::fromUtf8(element);
    return u'<' + name + QStringLiteral("><") + name + QStringLiteral("_比抵抗値>") + QString::fromUtf8(value) + QStringLiteral("</")
           + name + QStringLiteral("_比抵抗値></") + name + u'>';
}

// compareExport looks this leaf up under its 4.00 name, where "地下水検層試験" has become
// "トレーサーによる地下水流動層検層"; for versions 200 to 399 it also scales the value by 0.01.
QString olderResistivity(const char *value)
{
    return resistivity("地下水検層試験詳細データ", value);
}

QString resistivity400(const char *value)
{
    return resistivity("トレーサーによる地下水流動層検層詳細データ", value);
}

// Code and remark stand in one record because compareExport finds a remark's code by its record
// number. The export built by level400 has no code element; the code then counts as converted, not
// lost.
QString levelOfKind(const char *code, const char *remark)
{
    return QStringLiteral("<孔内水位><孔内水位_水位種別コード>%1</孔内水位_水位種別コード>"
                          "<孔内水位_水位種別備考>%2</孔内水位_水位種別備考></孔内水位>")
        .arg(QString::fromUtf8(code), QString::fromUtf8(remark));
}

QString level400(const char *remark)
{
    return QStringLiteral("<孔内水位><孔内水位_水位種別備考>%1</孔内水位_水位種別備考></孔内水位>")
        .arg(QString::fromUtf8(remark));
}

// Both names share one record, from which their join is made. An empty second name makes the first
// alone the expected text.
QString layer210(const char *first, const char *second)
{
    return QStringLiteral("<土質岩種区分><土質岩種区分_土質岩種区分1>%1</土質岩種区分_土質岩種区分1>"
                          "<土質岩種区分_土質岩種区分2>%2</土質岩種区分_土質岩種区分2></土質岩種区分>")
        .arg(QString::fromUtf8(first), QString::fromUtf8(second));
}

// Both older name elements map to this single one, so each of them is looked for in the same text.
QString layer400(const char *name)
{
    return QStringLiteral("<工学的地質区分名現場土質名><工学的地質区分名現場土質名_工学的地質区分名現場土質名>%1"
                          "</工学的地質区分名現場土質名_工学的地質区分名現場土質名></工学的地質区分名現場土質名>")
        .arg(QString::fromUtf8(name));
}

struct ExportCase
{
    const char *name;
    int version;
    QString file;
    QString exported;
    QStringList lost; // the file's values, in order
};

TEST(ExportComparison, AStatedConversionIsCarriedOnlyInTheFormItStates)
{
    // 1141 times 0.01 gives 11.41, which neither 1141 nor 11.4 equals. A numeric remark such as
    // "0" is not matched as part of a longer text, so it has to be found as the whole "清水水位なし,0".
    // Code 23 gives 泥水 by its tens and 被圧 by its units; 99 gives no words. A layer's two names are
    // both checked against the same joins, so one wrong join loses both.
    const std::vector<ExportCase> cases = {
        {"a 3.00 resistivity in hundredths", 300, olderResistivity("1141"), resistivity400("11.41"), {}},
        {"a 2.10 resistivity in hundredths", 210, olderResistivity("45"), resistivity400("0.45"), {}},
        {"a 3.00 resistivity written unscaled", 300, olderResistivity("1141"), resistivity400("1141"), {"1141"}},
        {"a 3.00 resistivity rounded", 300, olderResistivity("1141"), resistivity400("11.4"), {"1141"}},
        {"a 4.00 resistivity is not scaled again", 400, resistivity400("11.41"), resistivity400("0.1141"),
         {"11.41"}},
        {"a 4.00 resistivity as stated", 400, resistivity400("11.41"), resistivity400("11.41"), {}},
        {"a 3.00 remark behind its kind's words", 300, levelOfKind("11", "0"), level400("清水水位なし,0"), {}},
        {"a 3.00 remark behind the words of a kind by its units", 300, levelOfKind("23", "測定 1"),
         level400("泥水被圧,測定 1"), {}},
        {"a 3.00 remark of a code without words", 300, levelOfKind("99", "0"), level400("0"), {}},
        {"a 3.00 remark lost behind its kind's words", 300, levelOfKind("11", "0"), level400("清水水位なし,"), {"0"}},
        {"a 3.00 remark behind another kind's words", 300, levelOfKind("11", "0"), level400("泥水水位なし,0"), {"0"}},
        {"a 3.00 remark changed behind its kind's words", 300, levelOfKind("11", "0"), level400("清水水位なし,0.5"),
         {"0"}},
        {"a 4.00 remark gets no words", 400, level400("0"), level400("清水水位なし,0"), {"0"}},
        {"a 2.10 layer named once", 210, layer210("砂岩泥岩互層", ""), layer400("砂岩泥岩互層"), {}},
        {"a 2.10 layer named once gains a word", 210, layer210("砂岩泥岩互層", ""), layer400("砂岩泥岩互層・互層"),
         {"砂岩泥岩互層"}},
        {"a 2.10 layer named once gains a separator", 210, layer210("砂岩", ""), layer400("砂岩・"), {"砂岩"}},
        {"a 2.10 layer's two names joined", 210, layer210("角礫", "礫質"), layer400("角礫・礫質"), {}},
        {"a 2.10 alternation's two names joined", 210, layer210("砂岩", "泥岩"), layer400("砂岩・泥岩互層"), {}},
        {"a 2.10 alternation's join that ends with its word", 210, layer210("砂岩互層", "泥岩互層"),
         layer400("砂岩互層・泥岩互層"), {}},
        {"a 2.10 alternation's join with a second word", 210, layer210("砂岩互層", "泥岩互層"),
         layer400("砂岩互層・泥岩互層互層"), {"砂岩互層", "泥岩互層"}},
        {"a 2.10 layer's second name left out", 210, layer210("角礫", "礫質"), layer400("角礫"), {"角礫", "礫質"}},
        {"a 2.10 layer's names joined with more", 210, layer210("角礫", "礫質"), layer400("角礫・礫質・砂"),
         {"角礫", "礫質"}},
    };
    for (const ExportCase &test : cases) {
        SCOPED_TRACE(test.name);
        // No warnings are passed, so nothing can land in named: a value is carried, converted or
        // lost, and only the last is checked here.
        const ExportComparison comparison = compareExport(coreValuesOf(test.file), test.version, coreValuesOf(test.exported), {});
        QStringList lost;
        for (const ValueDifference &difference : comparison.lost)
            lost += difference.before;
        EXPECT_EQ(lost, test.lost);
    }
}

} // namespace
