// The layer-name analysis on any text: the bytes read as UTF-8 (invalid sequences become replacement characters)
// and as UTF-16 (lone surrogates included), each analysed into a fresh set and set on a layer whose one-class set
// names a rock, over a small database with user rock forms. Neither may crash, throw or show a message.

#include "fuzzsupport.h"

#include "boringdata/rocksoil.h"
#include "classification/analyzerocksoilname.h"
#include "classification/rockformdatakey.h"
#include "classification/rockformdatas.h"
#include "classification/setrockclassfromname.h"
#include "classification/simplecrypt_p.h"
#include "foundation/settings/systemsetting.h"
#include "platform/messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Rock forms of all four components, a name with a primary bearer, and user rock forms with a soil code, a
// soil code that takes no words, codes at the ends of the integer range and a disabled one.
const QByteArray kForms = R"({"rock_forms": [
    {"type": "rock", "childs": [
        {"text": "砂岩", "code": 111200002, "names": ["砂岩", "砂"]},
        {"text": "泥岩", "code": 111300002, "names": ["泥岩", "頁岩"], "primary": true},
        {"text": "頁岩", "code": 111300012, "names": ["頁岩"], "childs": [
            {"text": "黒色頁岩", "code": 111300013, "names": ["黒色頁岩"]}]}]},
    {"type": "form", "childs": [{"text": "塊状", "code": 200000010, "names": ["塊状", "互層"]}]},
    {"type": "mrock", "childs": [{"text": "片麻岩", "code": 311020000, "names": ["片麻岩"]}]},
    {"type": "mform", "childs": [{"text": "片状", "code": 400000010, "names": ["片状", "層"]}]}]})";
const QByteArray kUserForms = R"({"rocks": [
    {"type": "rock", "text": "花こう岩", "code": 219122200},
    {"type": "rock", "text": "まさ土", "code": 531200000},
    {"type": "rock", "text": "ローム", "code": 532100000},
    {"type": "rock", "text": "玉", "code": -2147483647},
    {"type": "mform", "text": "層状", "code": 2147483647},
    {"type": "form", "text": "風化", "code": 200000020, "enabled": false}]})";

struct FuzzDatabase
{
    FuzzDatabase()
        : setting(zandrel::TSystemFolderRoots{folder.filePath(QStringLiteral("data")),
              folder.filePath(QStringLiteral("Documents")), folder.filePath(QStringLiteral("program")),
              folder.filePath(QStringLiteral("config"))})
    {
        const QString path = folder.filePath(QStringLiteral("RockFormData2.dat"));
        QFile database(path);
        QFile user(forms.GetUserRockFormPath());
        const bool written = database.open(QIODevice::WriteOnly)
            && database.write(zandrel::simplecrypt::Encipher(zandrel::RockFormDataKey(), kForms)) > 0
            && setting.ForceFolder(setting.GetUserProductFolder(), true) && user.open(QIODevice::WriteOnly)
            && user.write(kUserForms) > 0;
        database.close();
        user.close();
        if (!written || !forms.LoadRockFormData(path) || !forms.LoadUserRockForm())
            std::abort();
    }

    QTemporaryDir folder;
    zandrel::TSystemSetting setting;
    zandrel::TRockFormDatas forms;
};

const zandrel::TRockFormDatas &database()
{
    static const auto instance = std::make_unique<FuzzDatabase>();
    return instance->forms;
}

void analyse(const QString &name)
{
    TRockClassSet set;
    std::vector<TRockSoilNamePart> parts;
    AnalyzeRockSoilName(name, set, parts, database());
    if (!name.isEmpty() && set.Count() < 1)
        std::abort();

    zandrel::TRockSoil layer;
    layer.name = name;
    TRockClassSet layerSet;
    layerSet.kind = TRockClassSet::Alternating;
    layerSet.classes.front().rock = zandrel::TSInt(111200002, 99);
    layer.SetRockClassSet(layerSet);
    SetRockClassFromName(layer, database());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    database();
    platform::MessageRecorder messages;
    const char *bytes = reinterpret_cast<const char *>(data);
    analyse(QString::fromUtf8(bytes, qsizetype(size)));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size_t(units.size()) * 2); // the input need not be aligned for UTF-16
    analyse(units);
    if (!messages.messages().isEmpty())
        std::abort();
    return 0;
}
