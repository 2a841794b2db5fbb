// The reader's bound on the number of values grows with the text: a text packed with more values than any file
// may hold regardless of its length is refused, while as many values written by the writer read back.

#include "foundation/errors/errorlist.h"
#include "foundation/json/jsonnode.h"
#include "foundation/json/jsonparse.h"
#include "foundation/json/jsonvalue.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zandrel::TJsonParse;

constexpr qsizetype kManyValues = TJsonParse::MaximumItems + 100000;

} // namespace

TEST(JsonLimits, ValuesAreBoundedByTheTextsLength)
{
    EXPECT_EQ(TJsonParse::ItemLimit(0), TJsonParse::MaximumItems);
    EXPECT_EQ(TJsonParse::ItemLimit(4 * kManyValues + 3), kManyValues);

    // Two characters a value.
    {
        const zandrel::TErrorCapture errors;
        TJsonParse packed;
        EXPECT_FALSE(packed.Parse("{\"a\":[" + QByteArray("0,").repeated(kManyValues) + "0]}"));
        ASSERT_EQ(errors.errors().size(), 1);
        EXPECT_TRUE(errors.errors().front().endsWith(QStringLiteral("項目が多すぎます")))
            << errors.errors().front().toStdString();
    }

    // The writer gives each value a line of its own.
    TJsonParse written;
    auto list = std::make_shared<zandrel::TJsonArray>(QStringLiteral("a"));
    for (qsizetype i = 0; i < kManyValues; ++i)
        list->Add(std::make_shared<zandrel::TJsonInteger>(QString(), qint32(i % 10)));
    written.root.Add(list);
    QByteArray text;
    ASSERT_TRUE(written.SaveToStream(text));
    TJsonParse read;
    ASSERT_TRUE(read.Parse(text));
    ASSERT_NE(read.root.FindArray(QStringLiteral("a")), nullptr);
    EXPECT_EQ(read.root.FindArray(QStringLiteral("a"))->Count(), kManyValues);
}
