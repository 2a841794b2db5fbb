#include "boringdata/rockclassset.h"

#include "platform/designedexception.h"
#include "platform/messages.h"

#include <QString>

TRockClassSet::TRockClassSet()
    : classes(1)
{
}

TRockClass &TRockClassSet::Reset()
{
    classes.clear();
    kind = Single;
    return classes.emplace_back();
}

// An index outside the entries is a caller's fault that the design reports with a message box and a thrown
// false; the catchers are the application's event dispatch and program entry.
TRockClass &TRockClassSet::At(int index)
{
    if (index < 0 || index >= Count()) {
        platform::showMessage(QStringLiteral("error rockclass access"));
        platform::throwDesignedFalse();
    }
    return classes[size_t(index)];
}

const TRockClass &TRockClassSet::At(int index) const
{
    return const_cast<TRockClassSet *>(this)->At(index);
}

int TRockClassSet::Count() const
{
    return int(classes.size());
}

TRockClass &TRockClassSet::AddDefault()
{
    return classes.emplace_back();
}

// The copy is taken before the vector may grow, since entry can be one of its own elements.
TRockClass &TRockClassSet::Add(const TRockClass &entry)
{
    TRockClass copy = entry;
    return classes.emplace_back(copy);
}

TRockClass &TRockClassSet::Assign(const TRockClass &entry, bool resetKind)
{
    TRockClass copy = entry;
    classes.clear();
    if (resetKind)
        kind = Single;
    return classes.emplace_back(copy);
}
