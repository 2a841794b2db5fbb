#pragma once

#include <QString>

namespace grundora {
class TBoring;
}

// Whether a command changed a boring, told by what the survey file would hold for it: its text when the command
// starts against its text when asked. A command that leaves that text as it was changed nothing to save.
class BoringChange
{
public:
    // Takes the boring's text now; no boring has the empty text.
    explicit BoringChange(const grundora::TBoring *boring);
    // True when the boring's text now differs from the one taken, or cannot be told.
    bool happened() const;

private:
    const grundora::TBoring *mBoring;
    QString mBefore;
    bool mWritten;
};

// The boring's element as the survey file holds it; false, with text empty, when it cannot be written.
bool BoringFileText(const grundora::TBoring &boring, QString &text);
