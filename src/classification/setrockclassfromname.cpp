#include "classification/setrockclassfromname.h"

#include "boringdata/rocksoil.h"
#include "classification/analyzerocksoilname.h"
#include "classification/analyzesoilname.h"
#include "classification/rockformdatas.h"

namespace {

constexpr std::int32_t kAgrees = 0;
constexpr std::int32_t kDisagrees = 1;

bool hasCodes(const zandrel::TRockSoil &layer)
{
    if (layer.rockClassSets.empty() || layer.rockClassSets.front().classes.empty())
        return false;
    const TRockClass &first = layer.rockClassSets.front().classes.front();
    return !(first.rock.IsEmpty() && first.form.IsEmpty() && first.mrock.IsEmpty() && first.mform.IsEmpty());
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

// A layer set of kind 2 or 3 may hold a single class (made by hand or read from a file); its class 0 is still
// marked and only the comparison of class 1 is left out.
void SetRockClassFromName(zandrel::TRockSoil &layer, const zandrel::TRockFormDatas &forms)
{
    if (layer.name.isEmpty())
        return;
    QString normalised = layer.name;
    if (NormaliseRockSoilName(normalised))
        layer.name = normalised;
    TRockClassSet analysed;
    std::vector<TRockSoilNamePart> parts;
    AnalyzeRockSoilName(layer.name, analysed, parts, forms);
    if (!hasCodes(layer)) {
        layer.SetRockClassSet(analysed);
        return;
    }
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

void SetRockClassFromName(zandrel::TRockSoil &layer)
{
    SetRockClassFromName(layer, zandrel::TRockFormDatas::Instance());
}
