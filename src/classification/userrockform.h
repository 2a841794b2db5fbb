#pragma once

#include <QString>
#include <QtGlobal>

// One rock form of the user's own file, and the result record of the user lookups; only enabled entries are
// found.
struct TUserRockForm
{
    QString text;
    qint32 code = 0;
    qint32 component = 1; // 1 rock, 2 form, 3 mrock, 4 mform
    bool enabled = true;
};
