#pragma once

#include "foundation/settings/systemsetting.h"

// The program's folders and settings key, and the default hatch-set file provided into the user folder.
class TGrundoraSetting : public zandrel::TSystemSetting
{
public:
    TGrundoraSetting() = default;
    explicit TGrundoraSetting(const zandrel::TSystemFolderRoots &roots) : TSystemSetting(roots) {}

    // The one object of the process, made on first use on the platform's folders.
    static TGrundoraSetting &Instance();

    // path := "default.tvhach" in the user product folder; when it is missing there, it and "default_e.tvhach"
    // are copied from the application-data folder. False when the folder cannot be made or a copy fails; the
    // first such failure of this object tells the user to reinstall.
    bool GetDefaultHatchFile(QString &path);

private:
    bool mHatchMessageShown = false;
};
