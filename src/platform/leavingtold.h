#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {

// What a window that checks what is typed when it is left (closed, or the survey left for another) has told: a
// refused text stops the first leaving with its message, and the next leaving that finds the same text where it
// was lets the user go without it. A text told is told again at a later leaving once it was mended in between,
// when it differs, or when it is in another field. Every such window keeps its state in one of these.
class LeavingTold
{
public:
    // At a leaving that finds where refusing text: true when it is to be told (and it is noted as told now), false
    // when it was told at an earlier leaving and not mended since.
    bool tellsAtLeaving(QObject *where, const QString &text);
    // where's text reads now: what was told of it is forgotten. Nothing for another field.
    void mended(const QObject *where);
    // Forgets what was told (the survey saved, another made or opened).
    void forget();
    // Whether a text of where was told and not mended since.
    bool told(const QObject *where) const;

private:
    QPointer<QObject> mWhere;
    QString mText;
};

} // namespace platform
