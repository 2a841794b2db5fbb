#pragma once

#include "foundation/values/novalue.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zandrel {

// One row of the hardness, core shape, crack, weathering or alteration judgement table; the judged class lists
// refer to its code.
class TBoringLogTable
{
public:
    TBoringLogTable() = default;
    TBoringLogTable(const TBoringLogTable &) = default;
    TBoringLogTable(TBoringLogTable &&) = default;
    TBoringLogTable &operator=(const TBoringLogTable &) = default;
    TBoringLogTable &operator=(TBoringLogTable &&) = default;
    virtual ~TBoringLogTable() = default;

    int32_t code = NoValueInt;
    QString symbol;
    QString className;
    QString description;
};

} // namespace zandrel

// One judgement row of the fracture degree or rock grade table, its descriptions in file order.
class TTextListEntry
{
public:
    int32_t code = zandrel::NoValueInt;
    QString symbol;
    QStringList descriptions;
};
