#pragma once

#include "classification/rocksoilnamepart.h"

#include <QStringList>

#include <vector>

class RockFormLookup;
class TRockClassSet;

namespace zandrel {
class TRockFormDatas;
}

// Analyses a layer name (泥岩・砂岩互層, 砂(細粒分混じり)) into set: its kind, and up to two classes filled with the
// codes of the recognised parts; a class with no code gets the rock placeholder 999999999 (owner 0). parts
// receives a record per part when some part was not recognised, else it is emptied. False only for an empty
// name, outputs untouched. The name is taken as it is (no normalisation).
bool AnalyzeRockSoilName(const QString &name, TRockClassSet &set, std::vector<TRockSoilNamePart> &parts);
bool AnalyzeRockSoilName(const QString &name, TRockClassSet &set, std::vector<TRockSoilNamePart> &parts,
    const zandrel::TRockFormDatas &forms);
// The same over a lookup made once for many names.
bool AnalyzeRockSoilName(const QString &name, TRockClassSet &set, std::vector<TRockSoilNamePart> &parts,
    const RockFormLookup &lookup);

// Two or more parenthesised parts that name rocks for a set whose main parts named only a form: each rock goes
// into class 0, or into one more class with class 0's forms. False, nothing changed, when set is not one class
// with a form and no rock.
bool ApplyParenthesisRocks(TRockClassSet &set, const QStringList &names, int firstParenthesis,
    std::vector<TRockSoilNamePart> &parts, const RockFormLookup &lookup);
