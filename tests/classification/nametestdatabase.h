#pragma once

#include "classification/rockformdatas.h"
#include "foundation/settings/systemsetting.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <vector>

class TRockClassSet;
struct TRockSoilNamePart;

namespace grundora::test {

// Codes of the name tests' database.
inline constexpr int kSandstone = 111200002;      // 砂岩, rock
inline constexpr int kMudstone = 111300002;       // 泥岩, rock
inline constexpr int kMassive = 200000010;        // 塊状, form
inline constexpr int kHornfels = 310000010;       // ホルンフェルス, mrock
inline constexpr int kSchistose = 400000010;      // 片状, mform
inline constexpr int kShalePrimary = 111300013;   // 頁岩, the second of its two bearers, marked primary
inline constexpr int kConglomerate = 111101002;   // 礫岩, the first of its two bearers, none primary
inline constexpr int kUserGranite = 219122200;    // 花こう岩, user rock form
inline constexpr int kUserWeatheredSoil = 531200000; // まさ土, user rock form with a sand code
inline constexpr int kUserLoam = 532100000;       // ローム, user rock form with a soil code that takes no words

// The database rows of the name tests, as the database file holds them.
extern const QByteArray kNameTestForms;
// The user rock forms of the name tests (one of them disabled), as the user file holds them.
extern const QByteArray kNameTestUserForms;

// A rock-form database loaded from json files written into a temporary folder, with the folders of a fresh
// program setting; userJson may be empty for no user rock forms.
class NameTestDatabase
{
public:
    explicit NameTestDatabase(const QByteArray &formsJson = kNameTestForms, const QByteArray &userJson = {});

    const zandrel::TRockFormDatas &forms() const { return mForms; }
    zandrel::TRockFormDatas &forms() { return mForms; }

private:
    QTemporaryDir mFolder;
    zandrel::TSystemSetting mSetting;
    zandrel::TRockFormDatas mForms;
};

// A set as text: its kind, then per class the codes that are set, as r (rock), f (form), mr (mrock) and mf (mform)
// with value/owner: "2: r111300002/99 | r111200002/99".
std::string describeSet(const TRockClassSet &set);
// Part records as text: "text=matched:component:class" joined by ", ".
std::string describeParts(const std::vector<TRockSoilNamePart> &parts);

} // namespace grundora::test
