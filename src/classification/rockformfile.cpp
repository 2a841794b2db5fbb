// Reading the enciphered database file and the user's rock-form file into TRockFormDatas.

#include "classification/decryptedfile.h"
#include "classification/jsonmemberreader.h"
#include "classification/rockcomponent.h"
#include "classification/rockformdatakey.h"
#include "classification/rockformdatas.h"
#include "classification/simplecrypt.h"

#include "foundation/json/jsonparse.h"
#include "foundation/json/jsonvalue.h"

#include <QFileInfo>

namespace zandrel {

// Groups whose "type" is none of the four words are skipped, and so is an item that is no object or whose "type"
// or "text" is an object or an array; so are node items that are no objects. A group without an array "childs" ends the load with false and keeps what
// was added, itself included.
bool TRockFormDatas::LoadRockFormData(const QString &path)
{
    TSimpleCrypt cipher;
    cipher.SetKey(RockFormDataKey());
    QByteArray text;
    if (!LoadDecryptedFile(path, cipher, text))
        return false;
    TJsonParse document;
    if (!document.Parse(text))
        return false;
    const TJsonArray *groups = document.root.FindArray(QStringLiteral("rock_forms"));
    if (!groups)
        return false;
    for (const TJsonObject *group : ObjectItems(groups)) {
        TJsonMemberReader member(*group);
        const int component = RockComponentFromText(member.String(QStringLiteral("type"), QString()));
        const QString groupText = member.String(QStringLiteral("text"), QString());
        if (component == 0 || member.failed())
            continue;
        TRockFormData *node = AddChild(groupText, 0);
        node->component = component;
        const TJsonArray *childs = group->FindArray(QStringLiteral("childs"));
        if (!childs)
            return false;
        for (const TJsonObject *child : ObjectItems(childs))
            ReadRockForm(*node, *child, component);
    }
    return true;
}

// A node whose "text", "code" or "primary" is an object or an array is passed over with its children. Names that
// are not texts are skipped.
void TRockFormDatas::ReadRockForm(TBasicRockFormData &parent, const TJsonObject &object, qint32 component)
{
    TJsonMemberReader member(object);
    const QString text = member.String(QStringLiteral("text"), QString());
    const qint32 code = member.Int(QStringLiteral("code"), 0);
    const bool primary = member.Bool(QStringLiteral("primary"), false);
    if (member.failed())
        return;
    TRockFormData *node = parent.AddChild(text, code);
    node->component = component;
    if (const TJsonArray *names = object.FindArray(QStringLiteral("names"))) {
        for (const TJsonNodePtr &name : names->children) {
            if (const auto *value = dynamic_cast<const TJsonString *>(name.get()))
                node->AddName(value->value);
        }
    }
    indexNode(node, primary);
    for (const TJsonObject *child : ObjectItems(object.FindArray(QStringLiteral("childs"))))
        ReadRockForm(*node, *child, component);
}

// Entries are only ever appended: a second call lists the file's entries again. Entries of another type, without
// text or code, or with a member of the wrong kind are skipped.
bool TRockFormDatas::LoadUserRockForm()
{
    const QString path = GetUserRockFormPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    TJsonParse document;
    if (!document.LoadFromFile(path))
        return false;
    const TJsonArray *rocks = document.root.FindArray(QStringLiteral("rocks"));
    if (!rocks)
        return false;
    for (const TJsonObject *object : ObjectItems(rocks)) {
        TJsonMemberReader member(*object);
        TUserRockForm entry;
        entry.component = RockComponentFromText(member.String(QStringLiteral("type"), QString()));
        entry.text = member.String(QStringLiteral("text"), QString());
        entry.code = member.Int(QStringLiteral("code"), 0);
        entry.enabled = member.String(QStringLiteral("enabled"), QStringLiteral("true")).toLower()
                        == QLatin1String("true");
        if (member.failed() || entry.component == 0 || entry.text.isEmpty() || entry.code == 0)
            continue;
        mUserRockForms.push_back(entry);
        mGeneration.fetch_add(1, std::memory_order_acq_rel);
    }
    return true;
}

} // namespace zandrel
