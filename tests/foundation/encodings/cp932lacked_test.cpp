#include "foundation/encodings/cp932lacked.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

struct LackedCase
{
    QString text;
    QStringList lacked;
};

TEST(Cp932Lacked, NamesEachCharacterTheCodePageLacksOnce)
{
    const QString lone = QString(QChar(0xD842));
    const LackedCase cases[] = {
        {QStringLiteral("試料-1 ①髙"), {}}, // the NEC and IBM extensions are in the code page
        {QStringLiteral("𠮟-1"), {QStringLiteral("𠮟")}},
        {QStringLiteral("한-1한"), {QStringLiteral("한")}},
        {QStringLiteral("a€b𠮟c"), {QStringLiteral("€"), QStringLiteral("𠮟")}},
        {lone + QStringLiteral("x"), {lone}},
        {{}, {}},
    };
    for (const LackedCase &entry : cases)
        EXPECT_EQ(zandrel::Cp932LackedCharacters(entry.text), entry.lacked) << entry.text.toStdString();
}

} // namespace
