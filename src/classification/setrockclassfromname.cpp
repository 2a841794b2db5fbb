#include "classification/setrockclassfromname.h"

#include "boringdata/rocksoil.h"
#include "classification/analyzerocksoilname.h"
#include "classification/analyzesoilname.h"
#include "classification/recognisenamepart.h"
#include "classification/rockformdatas.h"

namespace {

constexpr std::int32_t kAgrees = 0;
constexpr std::int32_t kDisagrees = 1;

// Any class of the first set counts: a file may leave the first class empty and state the second.
bool hasCodes(const zandrel::TRockSoil &layer)
{
    if (layer.rockClassSets.empty())
        return false;
    for (const TRockClass &entry : layer.rockClassSets.front().classes) {
        if (!(entry.rock.IsEmpty() && entry.form.IsEmpty() && entry.mrock.IsEmpty() && entry.mform.IsEmpty()))
            return true;
    }
    return false;
}

// Two empty codes agree.
void markAgreement(TRockClass &layerClass, const TRockClass &analysed)
{
    for (int component = 1; component <= 4; ++component) {
        zandrel::TSInt &code = *layerClass.component(component);
        code.owner = code.value == analysed.GetCode(component) ? kAgrees : kDisagrees;
    }
}

void markSetCodes(TRockClass &layerClass)
{
    for (int component = 1; component <= 4; ++component) {
        zandrel::TSInt &code = *layerClass.component(component);
        if (!code.IsEmpty())
            code.owner = kDisagrees;
    }
}

} // namespace

// The analysis reads the normalised copy, the layer keeps its name as written.
TRockClassSet AnalysedRockClassSet(const QString &name, const RockFormLookup &lookup)
{
    QString normalised = name;
    NormaliseRockSoilName(normalised);
    TRockClassSet analysed;
    std::vector<TRockSoilNamePart> parts;
    AnalyzeRockSoilName(normalised, analysed, parts, lookup);
    return analysed;
}

void SetRockClassFromName(zandrel::TRockSoil &layer, const zandrel::TRockFormDatas &forms)
{
    TRockClassSet made;
    SetRockClassFromName(layer, [&made, &forms](const QString &name) -> const TRockClassSet & {
        made = AnalysedRockClassSet(name, RockFormLookup(forms));
        return made;
    });
}

// A layer set of kind 2 or 3 may hold a single class (made by hand or read from a file); its class 0 is still
// marked and only the comparison of class 1 is left out.
void SetRockClassFromName(zandrel::TRockSoil &layer, const AnalysedRockName &analysedOf)
{
    if (layer.name.isEmpty() || !hasCodes(layer))
        return;
    const TRockClassSet &analysed = analysedOf(layer.name);
    std::vector<TRockClass> &classes = layer.rockClassSets.front().classes;
    if (layer.rockClassSets.front().kind == analysed.kind) {
        markAgreement(classes[0], analysed.classes[0]);
        if (analysed.kind != TRockClassSet::Single && classes.size() >= 2 && analysed.classes.size() >= 2)
            markAgreement(classes[1], analysed.classes[1]);
    } else {
        markSetCodes(classes[0]);
        if (classes.size() >= 2)
            markSetCodes(classes[1]);
    }
}

bool FillRockClassFromName(zandrel::TRockSoil &layer, const zandrel::TRockFormDatas &forms)
{
    if (layer.name.isEmpty() || hasCodes(layer))
        return false;
    layer.SetRockClassSet(AnalysedRockClassSet(layer.name, RockFormLookup(forms)));
    return true;
}

bool FillRockClassFromName(zandrel::TRockSoil &layer)
{
    return FillRockClassFromName(layer, zandrel::TRockFormDatas::Instance());
}

void SetRockClassFromName(zandrel::TRockSoil &layer)
{
    SetRockClassFromName(layer, zandrel::TRockFormDatas::Instance());
}
