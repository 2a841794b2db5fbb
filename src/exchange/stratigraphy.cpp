#include "exchange/stratigraphy.h"

#include "boringdata/boringlogdata.h"
#include "classification/convgeologicalage.h"
#include "exchange/recordchildren.h"
#include "exchange/recordfamily.h"
#include "foundation/values/novalue.h"

#include <utility>

using zandrel::TDepthTextObject;
using zandrel::TGeologicalAge;
using zandrel::TInt;
using zandrel::TRangeDepthTextObject;
using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {

const QString kAge = QStringLiteral("地質時代");
const QString kAgeCode = QStringLiteral("地質時代_コード");
// Versions up to this one carry an age as a code and a name; later ones as a name and nine-digit limits.
constexpr int kLastCodedAgeVersion = 210;

bool isCodedAge(const TCoreContext &context)
{
    return context.versionCode() <= kLastCodedAgeVersion;
}

TRecordFamily<TDepthTextObject> classificationFamily(const QString &name)
{
    TRecordChild<TDepthTextObject> symbol = recordchild::text<TDepthTextObject>(
        QStringLiteral("地盤分類_工学的分類記号"), TChildNeed::Optional, &TDepthTextObject::text);
    symbol.requiredBy = Versions(0, 200);
    return {name,
            {
                recordchild::depth<TDepthTextObject>(QStringLiteral("地盤分類_下端深度"), TChildNeed::Required,
                                                     &TDepthTextObject::depth),
                symbol,
            },
            {}};
}

TRecordFamily<TRangeDepthTextObject> stratumFamily(const QString &e, const QString &suffix, TVersionSpan demanded)
{
    using Record = TRangeDepthTextObject;
    TRecordChild<Record> name = recordchild::text<Record>(e + u'_' + suffix, TChildNeed::Optional, &Record::text);
    name.requiredBy = demanded;
    return {e,
            {
                recordchild::depth<Record>(e + "_上端深度", TChildNeed::Required, &Record::topDepth),
                recordchild::depth<Record>(e + "_下端深度", TChildNeed::Required, &Record::depth),
                name,
            },
            {}};
}

// The code and the name that a coded version writes. The conversions may change the name (the age's own name for
// a code the old system lacks, none for "先…"), so they work on a copy: the boring keeps its name and a second
// write gives the same. 1.10 always converts the upper limit; 2.00 to 2.10 write the code a file gave as it was.
// A code of 0 is none (a coded file without one, or a record of a later version): where the upper limit names an
// age, that age's code goes out, not "00000".
std::pair<TInt, QString> codedAge(const TCoreContext &context, const TGeologicalAge &age)
{
    QString name = age.name;
    if (context.versionCode() == 110)
        return {TInt(ConvGeologicalAgeCodeToClass(age.formationUpper.value, name)), name};
    const bool limitNamesAnAge = !age.formationUpper.IsEmpty() && age.formationUpper.value != 0;
    if (!age.code.IsEmpty() && !(age.code.value == 0 && limitNamesAnAge))
        return {age.code, name};
    return {TInt(ConvGeologicalAgeCodeToOld(age.formationUpper.value, name)), name};
}

QString codePattern(const TCoreContext &context)
{
    return context.versionCode() == 110 ? QStringLiteral("000") : QStringLiteral("00000");
}

// The code of a coded version, 0 when the file gives none. Later versions do not define it: the standard form
// warns about it and does not keep it (the code stays 0); the extended form carries a code read from a coded
// version whatever its own, so that a survey document, stored in the latest version, keeps it.
TRecordChild<TGeologicalAge> ageCode()
{
    TRecordChild<TGeologicalAge> child = recordchild::make<TGeologicalAge>(
        kAgeCode, TChildNeed::Optional,
        [](TCoreContext &context, TXmlChildReader &reader, TGeologicalAge &age) {
            age.code = TInt(0);
            if (!reader.Find(kAgeCode))
                return;
            if (isCodedAge(context) || context.extended)
                age.code = TInt(reader.ToInt(zandrel::NoValueInt));
            else
                reader.WarnUndefined();
        },
        [](const TCoreContext &context, TXmlNode &element, const TGeologicalAge &age) {
            if (isCodedAge(context))
                element.AddChild(kAgeCode, codedAge(context, age).first.Format(codePattern(context)));
            else if (context.extended && age.code.value != 0)
                element.AddChild(kAgeCode, age.code.Format(codePattern(context)));
        });
    child.repeated = true; // it looks itself up: a missing code is 0, not the empty value
    return child;
}

// The nine-digit limits that later versions write say what a coded version's code said when they convert back to
// it, in the old code system or in 1.10's classes: 第三紀 (12000), which has no nine-digit code of its own, and a
// code outside the table do not. A code of 0 is a file's missing code, which says nothing.
bool limitsGiveBackCode(const TGeologicalAge &age)
{
    if (age.code.IsEmpty() || age.code.value == 0)
        return true;
    QString name = age.name;
    return ConvGeologicalAgeCodeToOld(age.formationUpper.value, name) == age.code.value
        || ConvGeologicalAgeCodeToClass(age.formationUpper.value, name) == age.code.value;
}

// The standard form of later versions has no code element: a code its limits do not give back is said, by depth.
void warnAgeCodesNotCarried(const TCoreContext &context, const std::vector<TGeologicalAge> &ages)
{
    if (isCodedAge(context) || context.extended)
        return;
    for (const TGeologicalAge &age : ages) {
        if (!limitsGiveBackCode(age))
            WarnTextNotCarried(kAgeCode, age.code.Format(age.code.value < 1000 ? QStringLiteral("000") : QStringLiteral("00000")),
                               std::nullopt, DepthText(age.topDepth));
    }
}

TRecordChild<TGeologicalAge> codedAgeName()
{
    const QString name = QStringLiteral("地質時代_時代名");
    return recordchild::make<TGeologicalAge>(
               name, TChildNeed::Optional,
               [](TCoreContext &, TXmlChildReader &reader, TGeologicalAge &age) { age.name = reader.Text(); },
               TChildWriter<TGeologicalAge>::plain(name, [](const TCoreContext &context, const TGeologicalAge &age) {
                   return codedAge(context, age).second;
               }))
        .in(Versions(0, kLastCodedAgeVersion));
}

TRecordChild<TGeologicalAge> limit(const QString &name, TInt TGeologicalAge::*field)
{
    return recordchild::wholeNumber<TGeologicalAge>(name, TChildNeed::Optional, field, QStringLiteral("000000000"))
        .in(Versions(kLastCodedAgeVersion + 1));
}

// A coded version's limits both come from the code; later versions read their limits as they stand.
QString completeAge(TCoreContext &context, TGeologicalAge &age, const std::vector<TGeologicalAge> &)
{
    if (context.versionCode() == 110)
        age.formationUpper = TInt(ConvGeologicalAgeClassToCode(age.code.value));
    else if (isCodedAge(context))
        age.formationUpper = TInt(ConvGeologicalAgeOldToCode(age.code.value));
    if (isCodedAge(context))
        age.formationLower = age.formationUpper;
    return {};
}

TRecordFamily<TGeologicalAge> ageFamily()
{
    TRecordChild<TGeologicalAge> laterName =
        recordchild::text<TGeologicalAge>(QStringLiteral("地質時代_地質時代名"), TChildNeed::Optional,
                                          &TGeologicalAge::name)
            .in(Versions(kLastCodedAgeVersion + 1));
    laterName.requiredBy = Versions(kLastCodedAgeVersion + 1);
    return {kAge,
            {
                recordchild::depth<TGeologicalAge>(kAge + "_上端深度", TChildNeed::Required, &TGeologicalAge::topDepth),
                recordchild::depth<TGeologicalAge>(kAge + "_下端深度", TChildNeed::Required, &TGeologicalAge::depth),
                ageCode(),
                codedAgeName(),
                laterName,
                limit(QStringLiteral("地質時代_形成年代上限"), &TGeologicalAge::formationUpper),
                limit(QStringLiteral("地質時代_形成年代下限"), &TGeologicalAge::formationLower),
                limit(QStringLiteral("地質時代_変成年代上限"), &TGeologicalAge::metamorphismUpper),
                limit(QStringLiteral("地質時代_変成年代下限"), &TGeologicalAge::metamorphismLower),
            },
            completeAge};
}

struct Families
{
    TRecordFamily<TDepthTextObject> classifications;
    TRecordFamily<TGeologicalAge> ages;
    TRecordFamily<TRangeDepthTextObject> strata;
};

const Families &families110()
{
    static const Families form110{classificationFamily(QStringLiteral("地盤分類")), ageFamily(),
                                  stratumFamily(QStringLiteral("地層区分"), QStringLiteral("地層名"), Versions(0, 110))};
    return form110;
}

const Families &families(const TCoreContext &context)
{
    static const Families later{classificationFamily(QStringLiteral("地盤材料の工学的分類")), ageFamily(),
                                stratumFamily(QStringLiteral("地層岩体区分"), QStringLiteral("地層岩体名"),
                                              Versions(200, 201))};
    return context.versionCode() == 110 ? families110() : later;
}

} // namespace

bool ReadStratigraphy(TCoreContext &context, TXmlChildReader &coreReader)
{
    const Families &f = families(context);
    ReadRecordFamily(context, coreReader, f.classifications, context.data.engineeringClasses);
    // Later files that still use the 1.10 element are read as a 1.10 file is, with a warning; its children have
    // the same names in every version, so a write in the file's version carries them in the later element.
    if (context.versionCode() != 110)
        ReadRecordFamilyDefinedIn(context, coreReader, families110().classifications,
                                  context.data.engineeringClasses, Versions(0, 110));
    ReadRecordFamily(context, coreReader, f.ages, context.data.geologicalAges);
    ReadRecordFamily(context, coreReader, f.strata, context.data.stratumNames);
    return true;
}

bool WriteStratigraphy(TCoreContext &context, TXmlNode &coreNode)
{
    const Families &f = families(context);
    WriteSortedRecordFamily(context, coreNode, f.classifications, context.data.engineeringClasses);
    WriteSortedRecordFamily(context, coreNode, f.ages, context.data.geologicalAges);
    warnAgeCodesNotCarried(context, context.data.geologicalAges);
    WriteSortedRecordFamily(context, coreNode, f.strata, context.data.stratumNames);
    return true;
}
