/*
 * Answers look-ups in the rock-form database. indexNode fills two hashes: one from a name to the
 * nodes bearing it, one from a component and code to a copy of a node. Database names are found by
 * exact hash match, while user rock forms are scanned in list order past the disabled ones. The
 * name index holds plain pointers to nodes, which must outlive it. No look-up takes a lock, so
 * loading has to be finished before other threads read.
 */
#include "classification/rockformdatas.h"

#include "foundation/settings/systemsetting.h"

#include <QDir>

namespace zandrel {

namespace {
quint64 codeKey(qint32 component, qint32 code)
{
    // The casts through quint32 stop sign extension: an unset component -1 with code 5 gives
    // 0xFFFFFFFF00000005, and a negative code leaves the component half alone.
    return (quint64(quint32(component)) << 32) | quint32(code);
}
} // namespace

TRockFormDatas &TRockFormDatas::Instance()
{
    static TRockFormDatas database;
    return database;
}

TRockFormDatas::TRockFormDatas() = default;

TRockFormDatas::~TRockFormDatas() = default;

QString TRockFormDatas::GetUserRockFormPath() const
{
    const TSystemSetting *setting = TSystemSetting::Instance();
    if (!setting)
        return {};
    return QDir(setting->GetUserProductFolder()).filePath(QStringLiteral("UserRockForm.json"));
}

// Only nodes with a code and a name are indexed. The code index keeps a copy of the first node with its pair,
// taken before the node's children are read.
void TRockFormDatas::indexNode(TRockFormData *node, bool primary)
{
    // Counted before the test below, so a node that is not indexed raises the generation too.
    mGeneration.fetch_add(1, std::memory_order_acq_rel);
    if (node->code == 0 || node->names.isEmpty())
        return;
    for (const QString &name : std::as_const(node->names)) {
        auto found = mNameIndex.find(name);
        if (found == mNameIndex.end()) {
            TRockFormList bearers;
            bearers.primary = primary ? node : nullptr;
            bearers.nodes.push_back(node);
            mNameIndex.insert(name, bearers);
        } else {
            found->nodes.push_back(node);
            // The last primary bearer of a name wins here, whereas the code index keeps the first
            // node of its pair.
            if (primary)
                found->primary = node;
        }
    }
    const quint64 key = codeKey(node->component, node->code);
    if (!mCodeIndex.contains(key))
        mCodeIndex.insert(key, *node);
}

bool TRockFormDatas::FindRockForms(const QString &name, TRockFormList *list) const
{
    const auto found = mNameIndex.constFind(name);
    if (found == mNameIndex.constEnd())
        return false;
    if (list)
        *list = *found;
    return true;
}

bool TRockFormDatas::FindName(const QString &text, TUserRockForm &record) const
{
    for (const TUserRockForm &entry : mUserRockForms) {
        if (entry.enabled && entry.text == text) {
            record = entry;
            return true;
        }
    }
    return false;
}

bool TRockFormDatas::FindSuffix(const QString &text, TUserRockForm &record) const
{
    for (const TUserRockForm &entry : mUserRockForms) {
        if (entry.enabled && text.endsWith(entry.text)) {
            record = entry;
            return true;
        }
    }
    return false;
}

bool TRockFormDatas::FindByCode(qint32 component, qint32 code, TRockFormData *node) const
{
    const auto found = mCodeIndex.constFind(codeKey(component, code));
    if (found == mCodeIndex.constEnd())
        return false;
    if (node)
        *node = *found;
    return true;
}

} // namespace zandrel
