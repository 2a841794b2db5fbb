#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace zandrel {

class TBasicJsonObject;
class TJsonArray;
class TJsonObject;

// The elements of array that are objects, in order (the readers pass over the others); none for a null array.
std::vector<const TJsonObject *> ObjectItems(const TJsonArray *array);

// Reads value members of one JSON object as TJsonObject's getters do (the default for a missing member, the
// getters' conversions across value kinds), except that a member which is an object or an array is not read:
// the default comes back and the reader is marked failed. The hatch and rock-form readers turn that mark into
// their false result, so no file makes an exception escape them.
class TJsonMemberReader
{
public:
    explicit TJsonMemberReader(const TJsonObject &object);

    QString String(const QString &key, const QString &defaultValue);
    qint32 Int(const QString &key, qint32 defaultValue);
    bool Bool(const QString &key, bool defaultValue);

    // True once any reading met a member that is an object or an array.
    bool failed() const { return mFailed; }

private:
    // The first member with the key when it is a value; null when there is none or it is a container (failed).
    const TBasicJsonObject *valueMember(const QString &key);

    const TJsonObject &mObject;
    bool mFailed = false;
};

} // namespace zandrel
