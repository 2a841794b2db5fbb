#pragma once

#include <QString>

#include <memory>
#include <optional>

// The small key-value store that keeps the program's per-user values (the user-folder override and the main
// window's placement). A store is opened on a key path below the user's root ("Software\ZandrelSoftware\Grundora"),
// read or written, and closed; stores are shared through std::shared_ptr by the object that opens them and the
// caller that uses them.
namespace zandrel {

class TProgramCache
{
public:
    TProgramCache() = default;
    virtual ~TProgramCache() = default;
    TProgramCache(const TProgramCache &) = delete;
    TProgramCache &operator=(const TProgramCache &) = delete;

    // Opens an existing key for reading; false (and the store closed) when it does not exist. Creates nothing.
    virtual bool OpenRead(const QString &path) = 0;
    // Opens a key for writing, creating it when missing; false when that fails.
    virtual bool OpenWrite(const QString &path) = 0;
    // Makes later reads and writes go to the sub key `name` of the opened key (the empty name: the key itself);
    // false while no key is open.
    virtual bool OpenSubKey(const QString &name) = 0;

    // No key open: defaultText. A missing value: the empty text, not the default.
    virtual QString ReadString(const QString &name, const QString &defaultText) = 0;
    // No key open: defaultValue. A value that is missing or not an integer: none (the read fails).
    virtual std::optional<qint32> ReadInteger(const QString &name, qint32 defaultValue) = 0;
    // As ReadInteger; true for a stored integer other than 0.
    virtual std::optional<bool> ReadBool(const QString &name, bool defaultValue) = 0;

    // False, writing nothing, while no key is open for writing or when the value could not be stored.
    virtual bool WriteString(const QString &name, const QString &text) = 0;
    virtual bool WriteInteger(const QString &name, qint32 value) = 0;
    virtual bool WriteBool(const QString &name, bool value) = 0;

    // Closes the open key, if any; always true.
    virtual bool Close() = 0;

    // "\" followed by the path of the last open operation; empty after construction.
    QString key;
};

// Puts a new, closed store into `cache` (releasing what it held) and returns true. The store keeps its values in
// the settings files below configRoot; the empty text stands for the user's configuration folder.
bool CreateProgramCache(std::shared_ptr<TProgramCache> &cache, const QString &configRoot = {});

} // namespace zandrel
