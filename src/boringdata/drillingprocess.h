#pragma once

#include "boringdata/kepttexts.h"
#include "foundation/values/depth.h"
#include "foundation/values/int.h"

#include <QString>

#include <vector>

// A casing bottom depth of a drilling progress entry, with the casing size.
class TCasingDepth
{
public:
    zandrel::TDepth depth;
    zandrel::TInt size;
};

// One drilling progress entry. Entries order by their date text like the water levels.
class TDrillingProcess
{
public:
    bool operator<(const TDrillingProcess &other) const;

    QString date;
    zandrel::TDepth drilledDepth;
    std::vector<TCasingDepth> casings;
    zandrel::TKeptTexts kept; // element texts of the file that the fields cannot give back
};
