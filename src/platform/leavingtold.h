#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace platform {

// A field's text refused at a leaving (a close, the survey left for another), with the words that tell why.
struct LeavingRefusal
{
    QObject *field = nullptr;
    QString text;
    QString message;
};

// What a window that checks what is typed when it is left has told, field by field: the refused texts stop the
// first leaving with one message naming them all, and the next leaving that finds each of them where it was lets the
// user go without them. A text told is told again at a later leaving once it was mended in between or differs;
// a refusal not told yet is told with every other one found beside it. Every such window keeps its state in one
// of these (platform/widgets/closerule.h).
class LeavingTold
{
public:
    // At a leaving that finds refusals: the messages to tell, one per refusal in its order, when one of them is
    // new (each is then noted as told); empty when every one was told at an earlier leaving and not mended since,
    // and when there is none.
    QStringList tellsAtLeaving(const std::vector<LeavingRefusal> &refusals);
    // where's text reads now: what was told of it is forgotten. Nothing for another field.
    void mended(const QObject *where);
    // Forgets what was told (the survey saved, another made or opened).
    void forget();
    // Whether a text of where was told and not mended since.
    bool told(const QObject *where) const;

private:
    // A field gone is no longer told.
    std::vector<std::pair<QPointer<QObject>, QString>> mTold;
};

} // namespace platform
