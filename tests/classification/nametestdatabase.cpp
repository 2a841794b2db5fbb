/*
 * Builds a small rock-form database on disk, loads it through the program's own readers, and
 * renders name results as one-line text. The constructor writes the forms file and loads it, then
 * does the same for the user file if one is given. The describe functions take finished results
 * and touch no database, so a test can compare a whole set or part list with one string.
 */
#include "nametestdatabase.h"

#include "boringdata/rockclassset.h"
#include "classification/rocksoilnamepart.h"
#include "rockformtestfiles.h"

#include <gtest/gtest.h>

#include <sstream>

namespace grundora::test {

// 頁岩 and 礫岩 each stand in two nodes whose "text" differs by number while "names" is the same, so a
// search by name meets two candidates.
const QByteArray kNameTestForms = R"({"rock_forms": [
    {"type": "rock", "text": "rocks", "childs": [
        {"text": "砂岩", "code": 111200002, "names": ["砂岩"]},
        {"text": "泥岩", "code": 111300002, "names": ["泥岩"]},
        {"text": "頁岩 1", "code": 111300012, "names": ["頁岩"]},
        {"text": "頁岩 2", "code": 111300013, "names": ["頁岩"], "primary": true},
        {"text": "礫岩 1", "code": 111101002, "names": ["礫岩"]},
        {"text": "礫岩 2", "code": 111101003, "names": ["礫岩"]}]},
    {"type": "form", "text": "forms", "childs": [{"text": "塊状", "code": 200000010, "names": ["塊状"]}]},
    {"type": "mrock", "text": "mrocks", "childs": [
        {"text": "ホルンフェルス", "code": 310000010, "names": ["ホルンフェルス"]}]},
    {"type": "mform", "text": "mforms", "childs": [{"text": "片状", "code": 400000010, "names": ["片状"]}]}]})";

const QByteArray kNameTestUserForms = R"({"rocks": [
    {"type": "rock", "text": "花こう岩", "code": 219122200},
    {"type": "rock", "text": "まさ土", "code": 531200000},
    {"type": "rock", "text": "ローム", "code": 532100000},
    {"type": "form", "text": "風化", "code": 200000020, "enabled": false}]})";

// The roots are paths inside mFolder, which the class declares first: the folder exists before the
// setting is built and is removed after the other members are gone.
NameTestDatabase::NameTestDatabase(const QByteArray &formsJson, const QByteArray &userJson)
    : mSetting(zandrel::TSystemFolderRoots{mFolder.filePath(QStringLiteral("data")),
          mFolder.filePath(QStringLiteral("Documents")), mFolder.filePath(QStringLiteral("program")),
          mFolder.filePath(QStringLiteral("config"))})
{
    const QString path = mFolder.filePath(QStringLiteral("RockFormData2.dat"));
    EXPECT_TRUE(writeRockFormDatabase(path, formsJson));
    EXPECT_TRUE(mForms.LoadRockFormData(path));
    // With no user text neither the file nor the load is attempted, so an absent user file is not
    // a failure here.
    if (!userJson.isEmpty()) {
        EXPECT_TRUE(writeBytes(mForms.GetUserRockFormPath(), userJson));
        EXPECT_TRUE(mForms.LoadUserRockForm());
    }
}

std::string describeSet(const TRockClassSet &set)
{
    static const char *const kLetters[] = {"r", "f", "mr", "mf"};
    std::ostringstream text;
    text << set.kind << ":";
    for (size_t i = 0; i < set.classes.size(); ++i) {
        // A set without classes gives just its kind and a colon, and a class without codes still
        // leaves its separator, so class positions stay countable.
        text << (i == 0 ? "" : " |");
        for (int component = 1; component <= 4; ++component) {
            const zandrel::TSInt &code = *set.classes[i].component(component);
            if (!code.IsEmpty())
                text << " " << kLetters[component - 1] << code.value << "/" << code.owner;
        }
    }
    return text.str();
}

std::string describeParts(const std::vector<TRockSoilNamePart> &parts)
{
    std::ostringstream text;
    for (size_t i = 0; i < parts.size(); ++i) {
        text << (i == 0 ? "" : ", ") << parts[i].text.toStdString() << "=" << parts[i].matchedText.toStdString()
             << ":" << parts[i].component << ":" << parts[i].classIndex;
    }
    return text.str();
}

} // namespace grundora::test
