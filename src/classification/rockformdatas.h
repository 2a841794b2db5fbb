#pragma once

#include "classification/basicrockformdata.h"
#include "classification/rockformdata.h"
#include "classification/rockformlist.h"
#include "classification/userrockform.h"

#include <QHash>

#include <atomic>
#include <cstdint>
#include <vector>

namespace zandrel {

class TJsonObject;

// The rock-form database: a tree of group nodes (one component each) and rock forms read from the enciphered
// database file, indexed by name and by (component, code), and the user's own rock forms. The program has one,
// filled once at start-up and only read afterwards; tests make their own.
class TRockFormDatas : public TBasicRockFormData
{
public:
    // The program's database, empty until loaded; it lives until the process ends.
    static TRockFormDatas &Instance();

    TRockFormDatas();
    ~TRockFormDatas() override;
    TRockFormDatas(const TRockFormDatas &) = delete;
    TRockFormDatas &operator=(const TRockFormDatas &) = delete;

    // Deciphers the database file and adds its groups and nodes. False, nothing added, when the file cannot be
    // read or is empty, its text is not JSON or has no array "rock_forms"; false at once, keeping what was added,
    // at a group without an array "childs".
    bool LoadRockFormData(const QString &path);
    // Appends the entries of the user file (GetUserRockFormPath). True when there is no such file; false, nothing
    // added, when it does not parse or has no array "rocks".
    bool LoadUserRockForm();
    // "UserRockForm.json" in the user product folder of TSystemSetting::Instance(); empty without one.
    QString GetUserRockFormPath() const;

    // True when a node bears exactly this name; list (may be null) then receives the primary node and the bearers.
    bool FindRockForms(const QString &name, TRockFormList *list) const;
    // True when an enabled user rock form has exactly this text; the first such entry is copied into record.
    bool FindName(const QString &text, TUserRockForm &record) const;
    // True when text ends with the text of an enabled user rock form; the first such entry in list order, whatever
    // its length, is copied into record.
    bool FindSuffix(const QString &text, TUserRockForm &record) const;
    // True when a node with this component and code was indexed; node (may be null) then becomes a copy of the
    // first such node, without children.
    bool FindByCode(qint32 component, qint32 code, TRockFormData *node) const;

    const std::vector<TUserRockForm> &userRockForms() const { return mUserRockForms; }

    // Counts the loads' changes (nodes indexed, user entries added): what is derived from the database and kept
    // (TAnalysedNameStore) is made again once it differs.
    std::uint64_t generation() const { return mGeneration.load(std::memory_order_acquire); }

private:
    void ReadRockForm(TBasicRockFormData &parent, const TJsonObject &object, qint32 component);
    void indexNode(TRockFormData *node, bool primary);

    QHash<QString, TRockFormList> mNameIndex;
    QHash<quint64, TRockFormData> mCodeIndex; // key: component in the high half, code in the low half
    std::vector<TUserRockForm> mUserRockForms;
    std::atomic<std::uint64_t> mGeneration{0};
};

} // namespace zandrel
