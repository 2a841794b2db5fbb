/*
 * Reads 備考 records and フリー情報 entries from core fragments or whole documents and checks what is
 * held and what is written back. The remarks are records with required children, sorted by bottom
 * depth when written, while the free entries are plain texts that keep their document order. A
 * free entry may contain elements, whose texts are flattened into lines; the last test sends such
 * an entry through writing and reading again at several versions.
 */
#include "exchange/remarks.h"

#include "boringdata/boringlog.h"
#include "platform/messages.h"
#include "bedtestsupport.h"
#include "familytestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

// Each child is present even for an empty argument, so a remark without its title element has to
// be spelled out by the caller.
QString remark(const QString &title, const QString &top, const QString &bottom, const QString &content)
{
    return QStringLiteral("<備考><備考_タイトル>%1</備考_タイトル><備考_上端深度>%2</備考_上端深度>"
                          "<備考_下端深度>%3</備考_下端深度><備考_備考内容>%4</備考_備考内容></備考>")
        .arg(title, top, bottom, content);
}

// The text goes in unescaped, so a caller can place elements inside the entry.
QString freeInfo(const QString &text)
{
    return QStringLiteral("<フリー情報>%1</フリー情報>").arg(text);
}

TEST(Remarks, ReadSkippingIncompleteOnesAndWrittenByBottomDepth)
{
    // The third remark has no title element and is skipped. The second has an empty title and the
    // fourth an empty content, and both are kept: what counts is that the element is there.
    TBoringLogData data = readCore(remark(QStringLiteral("後"), "5", "8", QStringLiteral("内容2"))
                                       + remark({}, "0", "2", QStringLiteral("内容1"))
                                       + QStringLiteral("<備考><備考_上端深度>1</備考_上端深度><備考_下端深度>2</備考_下端深度>"
                                                        "<備考_備考内容>x</備考_備考内容></備考>")
                                       + remark(QStringLiteral("空"), "9", "10", {}),
                                   300);
    ASSERT_EQ(data.remarks.size(), 3u);
    EXPECT_EQ(familyWarnings(), QStringList{QStringLiteral("備考を読み飛ばしました")});
    std::swap(data.remarks[0], data.remarks[1]);
    // Bottom depths 2.00, 8.00 and 10.00 set the order. Sorted as text, 10.00 would come first.
    EXPECT_EQ(writtenRecords(data, 400, false, QStringLiteral("備考")),
              QStringList({QStringLiteral("備考_タイトル=|備考_上端深度=0.00|備考_下端深度=2.00|備考_備考内容=内容1"),
                           QStringLiteral("備考_タイトル=後|備考_上端深度=5.00|備考_下端深度=8.00|備考_備考内容=内容2"),
                           QStringLiteral("備考_タイトル=空|備考_上端深度=9.00|備考_下端深度=10.00|備考_備考内容=")}));
}

TEST(Remarks, FreeInformationKeepsEveryEntryInDocumentOrder)
{
    // Other records stand between the entries, and the second entry is empty. It must keep its
    // place in the list, or the entries after it would move up.
    TBoringLogData data = readCore(freeInfo(QStringLiteral("a")) + remark(QStringLiteral("t"), "0", "1", {})
                                       + freeInfo({}) + QStringLiteral("<色調/>") + freeInfo(QStringLiteral("c")),
                                   300);
    EXPECT_EQ(data.freeInfos, QStringList({QStringLiteral("a"), QString(), QStringLiteral("c")}));
    EXPECT_EQ(writtenCoreDump(data, 300).split(u'\n').filter(QStringLiteral("フリー情報")),
              QStringList({QStringLiteral("0 フリー情報 \"a\""), QStringLiteral("0 フリー情報"),
                           QStringLiteral("0 フリー情報 \"c\"")}));
}

TEST(Remarks, Version110HasFreeInformationButNoRemarks)
{
    TBoringLogData data = readCore(remark(QStringLiteral("t"), "0", "1", {}) + freeInfo(QStringLiteral("自由")), 110);
    EXPECT_TRUE(data.remarks.empty());
    EXPECT_EQ(data.freeInfos, QStringList{QStringLiteral("自由")});
    // Reading at 110 left no remark, so a default one is added to give the writer something to
    // omit at 110 and to write at 200.
    data.remarks.resize(1);
    EXPECT_EQ(writtenFamilies(data, 110), QStringList{QStringLiteral("フリー情報")});
    EXPECT_EQ(writtenFamilies(data, 200), QStringList({QStringLiteral("備考"), QStringLiteral("フリー情報")}));
}

TEST(Remarks, FreeInformationWithElementsInsideKeepsTheirTextsLineByLine)
{
    // The entry's own text comes first, joined across its children, so 前 and 後 make one line. Each
    // inner text follows on a line of its own, trimmed, at any nesting depth; blank and empty
    // elements add no line. An entry of empty elements alone is still held, as an empty text.
    const struct
    {
        const char *inside;
        const char *entry;
    } cases[] = {
        {"\n  <バージョン変換情報>2013/10/30 17:53 ver2.10→ver3.00 XML変換実施</バージョン変換情報>\n",
         "2013/10/30 17:53 ver2.10→ver3.00 XML変換実施"},
        {"前<a> 一 </a><b><c>二</c><d/></b><e>  </e>後", "前後\n一\n二"},
        {"<a/>", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inside);
        const TBoringLogData data = readCore(freeInfo(QString::fromUtf8(c.inside)), 300);
        EXPECT_EQ(data.freeInfos, QStringList{QString::fromUtf8(c.entry)});
    }
}

TEST(Remarks, AnEntryOfSeveralLinesTravelsThroughAWholeDocument)
{
    // Set up before the first read, so a message from that read would also fail the check in the
    // first round of the loop.
    platform::MessageRecorder messages;
    TBoringLog log;
    ASSERT_TRUE(readDocumentText(standardDocument(300, freeInfo(QStringLiteral("前<a>一</a><b>二</b>"))), log));
    ASSERT_EQ(log.data.freeInfos, QStringList{QStringLiteral("前\n一\n二")});
    // (2.01 writes an empty "ローカル座標" for a boring without local coordinates, which reads back with a message.)
    for (const int version : {110, 210, 300, 400}) {
        SCOPED_TRACE(version);
        // Every version starts from the log as first read, so nothing that writing does to the
        // copy can reach the next round.
        TBoringLog copy = log;
        const QString text = writtenText(copy, zandrel::TBoringVersion(version), false);
        TBoringLog reread;
        ASSERT_TRUE(readDocumentText(text, reread)) << text.toStdString() << messages.messages().join(u'\n').toStdString();
        EXPECT_EQ(reread.data.freeInfos, log.data.freeInfos);
        // Writing the reread log must give the same core as writing the copy, which covers the
        // whole core and not only the free entries.
        EXPECT_EQ(writtenCore(reread, zandrel::TBoringVersion(version)), writtenCore(copy, zandrel::TBoringVersion(version)));
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
        // The check above does not stop the test, so the messages are cleared to keep one
        // version's from being blamed on the next.
        messages.clear();
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join(u'\n').toStdString();
}

} // namespace
