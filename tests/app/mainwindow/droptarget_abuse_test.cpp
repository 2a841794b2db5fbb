// What a drag can carry that the window must survive and refuse: lists of nothing, of very many, of malformed or
// foreign URLs, and a folder that is named like a document.

#include "app/mainwindow/droppedfiles.h"

#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Runs both halves of a drop, so a false may mean that no name was read or that the first one was
// turned down.
bool acceptsUriList(const QByteArray &list)
{
    QMimeData data;
    // Set as raw bytes, since setUrls takes only QUrl objects and could not carry blank lines or
    // comments.
    data.setData(QStringLiteral("text/uri-list"), list);
    return AcceptDroppedFileNames(zandrel::ReadDroppedFileNames(data));
}

TEST(DropTargetAbuse, MalformedAndForeignListsAreRefused)
{
    const struct
    {
        const char *name;
        // Not a C string, so that nul_bytes keeps what follows its NUL: 13 bytes before it, the
        // NUL, 4 of extension and 2 of line end make the 20 given.
        QByteArray list;
    } cases[] = {
        {"empty", ""},
        {"blank_lines", "\r\n\r\n  \r\n"},
        {"comment_only", "# file:///tmp/a.gdx\r\n"},
        {"no_scheme", "/tmp/a.gdx\r\n"},
        {"bad_percent_escape", "file:///tmp/%zz.gdx\r\n"},
        {"other_host", "file://server/share/a.gdx\r\n"},
        {"http", "http://example.org/a.gdx\r\n"},
        {"file_without_path", "file:\r\n"},
        {"nul_bytes", QByteArray("file:///tmp/a\0.gdx\r\n", 20)},
        {"invalid_utf8", "file:///tmp/\xff\xfe.gdx\r\n"},
        {"only_dot", "file:///tmp/.\r\n"},
        {"missing_file", "file:///no/such/folder/a.gdx\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(acceptsUriList(c.list));
    }
}

TEST(DropTargetAbuse, AFolderNamedLikeADocumentIsRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("x.gdx")));
    // The name alone would pass, so the refusal rests on this being a directory; it is tried as a
    // plain path and as a dropped URL.
    const QString path = folder.filePath(QStringLiteral("x.gdx"));
    EXPECT_FALSE(AcceptDroppedFileNames({path}));
    EXPECT_FALSE(acceptsUriList(QUrl::fromLocalFile(path).toEncoded() + "\r\n"));
}

TEST(DropTargetAbuse, HugeListsAreReadWholeAndDecidedByTheirFirstFile)
{
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("a.gdx"));
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray documentUrl = QUrl::fromLocalFile(document).toEncoded() + "\r\n";
    QByteArray others;
    for (int i = 0; i < 100000; ++i)
        others += "file:///tmp/other" + QByteArray::number(i) + ".txt\r\n";

    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), documentUrl + others);
    const QStringList names = zandrel::ReadDroppedFileNames(data);
    // The document and the 100000 others: names are kept even for files that were not created.
    EXPECT_EQ(names.size(), 100001);
    EXPECT_TRUE(AcceptDroppedFileNames(names));
    // With the document last, other0.txt comes first and decides.
    EXPECT_FALSE(acceptsUriList(others + documentUrl));
    // One path longer than any file system allows.
    EXPECT_FALSE(acceptsUriList("file:///" + QByteArray(1 << 20, 'a') + ".gdx\r\n"));
}

} // namespace
