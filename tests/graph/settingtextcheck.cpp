/*
 * Builds a settings sheet over plain member values and checks how its rows react to offered text.
 * The constructor pairs each row with a function that reads its bound value as text, and offer()
 * compares these readings before and after an attempt. The callbacks refer to members of the
 * object, so the rows work only while it stays in place.
 */
#include "settingtextcheck.h"

#include "foundation/values/novalue.h"
#include "graph/combolistdefine.h"
#include "graph/valuedefine.h"

namespace grundora::test {

using namespace zandrel;
using namespace zandrel::graph;

namespace {

// The list row receives the address of this list, so it must outlive the constructor call.
const QStringList ListTexts = {QStringLiteral("実線"), QStringLiteral("破線"), QStringLiteral("点線")};

// Captures the target by reference, so the target must outlive the callback. It accepts whatever
// arrives, which leaves refusing to the row itself.
template <typename T>
std::function<bool(T)> storeInto(T &target)
{
    return [&target](T value) {
        target = value;
        return true;
    };
}

// Shows code units in hexadecimal, since a NUL or a lone surrogate would be lost in a message:
// "A1" becomes "text of 2 units [0041 0031]". The length is the full one, the codes stop after 40
// units.
QString describe(const QString &text)
{
    QString codes;
    for (const QChar c : text.left(40))
        codes += QStringLiteral("%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return QStringLiteral("text of %1 units [%2]").arg(text.size()).arg(codes.trimmed());
}

} // namespace

SettingTextRows::SettingTextRows(std::uint16_t decimals)
    : mFixFloat(decimals, 150)
{
    const auto add = [this](const std::shared_ptr<TBasicItemDefine> &item, std::function<QString()> value) {
        // Only a raw pointer is kept; the item lives as long as mSheet holds it.
        mRows.push_back({item.get(), std::move(value)});
    };
    add(AddIntDefine(
            mSheet, QStringLiteral("整数"), {}, {}, 0, [this] { return mInt; }, storeInto(mInt), NoValueInt, false),
        [this] { return QString::number(mInt); });
    // The reading includes the decimals, as in "150/2", so a changed scale counts as a changed
    // value too.
    add(AddFixFloatDefine(
            mSheet, QStringLiteral("小数"), {}, {}, 0, [this] { return mFixFloat; },
            [this](TFixFloat value) {
                mFixFloat = value;
                return true;
            },
            decimals, NoValueInt, false),
        [this] { return QStringLiteral("%1/%2").arg(mFixFloat.value).arg(mFixFloat.decimals); });
    add(AddDepthDefine(mSheet, QStringLiteral("深度"), {}, {}, 0, &mDepth, NoValueInt, -100000000, 100000000, false),
        [this] { return QString::number(mDepth.value); });
    add(AddListDefine(
            mSheet, QStringLiteral("一覧"), {}, {}, 0, [this] { return mIndex; }, storeInto(mIndex), &ListTexts, true,
            false),
        [this] { return QString::number(mIndex); });
    add(AddColorDefine(
            mSheet, QStringLiteral("色"), {}, {}, 0, [this] { return mColor; }, storeInto(mColor), nullptr, false),
        [this] { return QString::number(mColor); });
}

QStringList SettingTextRows::offer(const QString &text)
{
    QStringList failures;
    for (const Row &row : mRows) {
        const QString name = row.item->caption();
        const QString before = row.value();
        // SetTextChecked may rewrite its argument, so every row gets its own copy of the offered
        // text.
        QString offered = text;
        if (!row.item->SetTextChecked(offered)) {
            if (row.value() != before)
                failures << QStringLiteral("%1: refused %2 changed the value").arg(name, describe(text));
            continue;
        }
        const QString taken = row.value();
        QString shown = row.item->GetText();
        // Kept for the messages, as the second attempt may rewrite shown.
        const QString shownFirst = shown;
        if (!row.item->SetTextChecked(shown)) {
            failures << QStringLiteral("%1: took %2 but refuses its own text %3").arg(name, describe(text),
                                                                                    describe(shownFirst));
        } else if (row.value() != taken) {
            failures << QStringLiteral("%1: took %2, its text %3 reads back otherwise")
                            .arg(name, describe(text), describe(shownFirst));
        }
    }
    return failures;
}

} // namespace grundora::test
