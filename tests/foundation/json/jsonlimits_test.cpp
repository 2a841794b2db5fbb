// The reader's bound on the number of values grows with the text: more values than any text may hold regardless
// of its length read back when the writer wrote them. (A text packed with as many is refused by the memory tests
// of the document, tests/document/swollenfiles_test.cpp.)

#include "foundation/json/jsonnode.h"
#include "foundation/json/jsonparse.h"
#include "foundation/json/jsonvalue.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zandrel::TJsonParse;

constexpr qsizetype kManyValues = TJsonParse::MaximumItems + 100000;

} // namespace

TEST(JsonLimits, ValuesAreBoundedByTheTextsLengthAndTheWritersTextReadsBack)
{
    EXPECT_EQ(TJsonParse::ItemLimit(0), TJsonParse::MaximumItems);
    EXPECT_EQ(TJsonParse::ItemLimit(4 * kManyValues + 3), kManyValues);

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
