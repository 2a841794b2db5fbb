/*
 * Builds the caption lists for rows that choose by position, so the order of entries is part of
 * their meaning.
 */
#include "document/settingchoicelists.h"

namespace graph_ {

// The optional first entry shifts the rest: "実線" is index 1 with it and 0 without.
QStringList LineTypeList(bool withNone)
{
    QStringList list;
    if (withNone)
        list << QStringLiteral("線なし");
    return list << QStringLiteral("実線") << QStringLiteral("破線") << QStringLiteral("点線")
                << QStringLiteral("一点鎖線");
}

QStringList SymbolList(bool withEmpty)
{
    QStringList list;
    if (withEmpty)
        list << QString();
    return list << QStringLiteral("○") << QStringLiteral("□") << QStringLiteral("◇") << QStringLiteral("△")
                << QStringLiteral("▽") << QStringLiteral("×") << QStringLiteral("＋") << QStringLiteral("＊");
}

QStringList YesNoList()
{
    return {QStringLiteral("する"), QStringLiteral("しない")};
}

QStringList HideShowList()
{
    return {QStringLiteral("表示しない"), QStringLiteral("表示する")};
}

// The reverse order of YesNoList: "する" is index 1 here and 0 there.
QStringList NoYesList()
{
    return {QStringLiteral("しない"), QStringLiteral("する")};
}

} // namespace graph_
