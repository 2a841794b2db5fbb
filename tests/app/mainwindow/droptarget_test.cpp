/*
 * Checks the two halves of a drop apart from each other. The decision is given paths of real,
 * empty files and must look at the first path's last extension only, in any case. The reading is
 * given URLs and must keep the local files in their order, without asking whether they exist.
 */
#include "app/mainwindow/droppedfiles.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(DropTarget, TheFirstLocalFileDecidesByItsExtensionInAnyCase)
{
    QTemporaryDir folder;
    for (const char *name : {"x.BDF", "y.Gdx", "b.xml", "z.txt", "a.tar.gdx", "gdx", "c.gdx.txt", ".gdx"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Name here only files created above: a missing file is refused too, so a mistyped name would
    // let a false case pass for the wrong reason.
    const auto path = [&](const char *name) { return folder.filePath(QString::fromUtf8(name)); };
    const struct
    {
        const char *name;
        QStringList paths;
        bool accepted;
    } cases[] = {
        {"bdf_upper_case", {path("x.BDF")}, true},
        {"gdx_mixed_case", {path("y.Gdx")}, true},
        {"xml", {path("b.xml")}, true},
        {"last_extension_counts", {path("a.tar.gdx")}, true},
        {"hidden_file_named_gdx", {path(".gdx")}, true},
        {"txt", {path("z.txt")}, false},
        {"no_extension", {path("gdx")}, false},
        {"document_extension_not_last", {path("c.gdx.txt")}, false},
        {"first_of_several_decides_yes", {path("x.BDF"), path("z.txt")}, true},
        {"first_of_several_decides_no", {path("z.txt"), path("x.BDF")}, false},
        {"empty_list", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AcceptDroppedFileNames(c.paths), c.accepted);
    }
}

TEST(DropTarget, OnlyLocalFileUrlsAreRead)
{
    QMimeData data;
    // Five URLs give two names: localhost counts as this machine and is left out of the path,
    // while otherhost is foreign.
    data.setUrls({QUrl(QStringLiteral("https://example.org/a.gdx")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.gdx")),
                  QUrl(QStringLiteral("file://otherhost/c.gdx")), QUrl(QStringLiteral("file://localhost/tmp/d.xml")),
                  QUrl(QStringLiteral("mailto:e@example.org"))});
    EXPECT_EQ(zandrel::ReadDroppedFileNames(data), QStringList({"/tmp/b.gdx", "/tmp/d.xml"}));
    QMimeData text;
    text.setText(QStringLiteral("/tmp/b.gdx"));
    EXPECT_TRUE(zandrel::ReadDroppedFileNames(text).isEmpty());
}

} // namespace
