#include "classification/splitrocksoilname.h"

#include "boringdata/rockclassset.h"
#include "platform/text.h"

namespace {

constexpr QChar kSeparator = u'・';

// Every "・" separates; an empty text has no part at all.
QStringList splitAtSeparators(const QString &text)
{
    if (text.isEmpty())
        return {};
    return text.split(kSeparator, Qt::KeepEmptyParts);
}

// Only the first pair counts, and everything from "(" on leaves the name, text after ")" included.
QString takeParenthesised(QString &name)
{
    const qsizetype open = name.indexOf(u'(');
    if (open < 0)
        return {};
    const qsizetype close = name.indexOf(u')', open + 1);
    QString content;
    if (close > open + 1)
        content = platform::trimmed(name.mid(open + 1, close - open - 1));
    name.truncate(open);
    return content;
}

// The ending that names the kind leaves the name: 互層 alternating, 混在層 mixed; 混在岩 goes too but leaves the
// kind single, the analysis making it mixed when the name fills two classes.
int takeKind(QString &name)
{
    if (name.size() >= 3 && name.endsWith(u"互層")) {
        name.chop(2);
        return TRockClassSet::Alternating;
    }
    if (name.size() >= 4 && name.endsWith(u"混在層")) {
        name.chop(3);
        return TRockClassSet::Mixed;
    }
    if (name.size() >= 4 && name.endsWith(u"混在岩"))
        name.chop(3);
    return TRockClassSet::Single;
}

} // namespace

bool SplitRockSoilName(const QString &name, int &kind, QStringList &parts, int &firstParenthesis)
{
    if (name.isEmpty())
        return false;
    QString main = name;
    const QString content = takeParenthesised(main);
    kind = takeKind(main);
    if (kind != TRockClassSet::Single)
        main.replace(QStringLiteral("優勢"), QString(kSeparator)); // the dominant rock is a part of its own
    qsizetype pieces = 0;
    if (!content.isEmpty()) {
        pieces = splitAtSeparators(content).size();
        main += kSeparator + content;
    }
    parts = splitAtSeparators(main);
    firstParenthesis = content.isEmpty() ? -1 : int(parts.size() - pieces);
    return true;
}
