#pragma once

#include <QString>
#include <QStringList>

// Why a load or a save failed, in the user's words, for the command that tells the user. The file layers add a
// reason where they give up (a system error, a damaged container, a parser's message); a command collects them
// while it runs and shows them under its own headline. Nothing else reads them.
namespace platform {

// Adds text to every collector alive; without one it goes nowhere.
void addFailureReason(const QString &text);

// Collects the reasons added while it lives, in order, without repeats. Collectors nest: each sees everything
// added during its own life.
class TFailureReasons
{
public:
    TFailureReasons();
    ~TFailureReasons();
    TFailureReasons(const TFailureReasons &) = delete;
    TFailureReasons &operator=(const TFailureReasons &) = delete;

    const QStringList &texts() const { return mTexts; }
    // headline, then each reason on a line of its own; headline alone when there is none.
    QString message(const QString &headline) const;

private:
    friend void addFailureReason(const QString &text);
    QStringList mTexts;
};

// The text of a system error number in the user's words ("ディスクの空き容量が足りません", "アクセス権がありません", ...);
// the system's own text for the rarer ones.
QString systemErrorText(int error);

} // namespace platform
