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

// How a report names a JSON kind: "文字列", "整数", "小数", "真偽値", "null", "配列", "オブジェクト"; empty for
// any other number.
QString JsonKindWord(qint32 kind);
// How a report names a value: its kind and its text ("文字列「534000000」"), a decimal by the text the file stated
// where the read kept it ("小数「1e10」"); a null or a container by its kind.
QString JsonValueDescription(const TBasicJsonObject &value);

// Reads value members of one JSON object as TJsonObject's getters do (the default for a missing member, the
// getters' conversions across value kinds), except that a member which is an object or an array is not read:
// the default comes back and the reader is marked failed. The hatch and rock-form readers turn that mark into
// their false result, so no file makes an exception escape them. A null member (kept by a read that keeps nulls)
// reads as a missing one; a reader that gives a null a meaning of its own looks for it itself.
class TJsonMemberReader
{
public:
    explicit TJsonMemberReader(const TJsonObject &object);

    QString String(const QString &key, const QString &defaultValue);
    qint32 Int(const QString &key, qint32 defaultValue);
    bool Bool(const QString &key, bool defaultValue);

    // True once any reading met a member that is an object or an array.
    bool failed() const { return mFailed; }
    // The first such member for a report: "<key>が<kind wanted>ではなく<kind found>です"; empty until one is met.
    QString faultText() const;

private:
    // The first member with the key when it is a value other than null; null when there is none, it is a null or
    // it is a container (failed, wanted the kind the caller reads).
    const TBasicJsonObject *valueMember(const QString &key, qint32 wanted);

    const TJsonObject &mObject;
    bool mFailed = false;
    QString mFailedKey;
    qint32 mWantedKind = 0;
    qint32 mFoundKind = 0;
};

} // namespace zandrel
