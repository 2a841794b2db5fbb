// UTF-16 in the machine's byte order is parsed where it lies: the same tree, line breaks and count of stray bytes as
// decoding it first gives, and a tree that keeps nothing of the bytes it came from.
#include "foundation/xml/xmlio.h"

#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/messages.h"
#include "xmltestsupport.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace {

using zandrel::TXmlData;

QByteArray encoded(const QString &text, bool bigEndian)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (bigEndian)
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

TEST(XmlUtf16Load, InEitherByteOrderGivesTheTreeOfTheDecodedText)
{
    const QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<root>\r\n"
                                            "  <調査名 a=\"x&amp;y\">白木～浦底 &lt;1&gt;</調査名>\r\n  <空 />\r\n</root>\r\n");
    const QString looseBreaks = QStringLiteral("<root>\n<a>x\ny\rz</a>\r<b/></root>");
    const struct
    {
        const char *name;
        QString text;
        bool bigEndian;
        bool byteOrderMark;
        QByteArray tail;    // bytes after the text
        bool misaligned;    // the bytes start at an odd address
        qsizetype unmappable;
    } cases[] = {
        {"with_mark", document, false, true, {}, false, 0},
        {"without_mark", document, false, false, {}, false, 0},
        {"loose_line_breaks", looseBreaks, false, true, {}, false, 0},
        {"odd_last_byte", document, false, true, "\x20", false, 1},
        {"misaligned", document, false, true, {}, true, 0},
        {"big_endian", document, true, true, {}, false, 0},
        {"big_endian_loose_line_breaks", looseBreaks, true, false, {}, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int code = c.bigEndian ? TXmlData::Utf16BE : TXmlData::Utf16LE;
        QByteArray content = c.byteOrderMark ? QByteArray(c.bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2) : QByteArray();
        content += encoded(c.text, c.bigEndian) + c.tail;

        QString decoded;
        ASSERT_TRUE(zandrel::decodeXmlDocumentText(content, code, decoded));
        TXmlData expected;
        ASSERT_TRUE(expected.Parse(decoded, code));

        // The bytes are the loader's alone, so that overwriting and freeing them shows any hold the tree kept.
        QByteArray storage = c.misaligned ? "-" + content : QByteArray(content.constData(), content.size());
        QByteArray bytes = c.misaligned ? QByteArray::fromRawData(storage.constData() + 1, content.size()) : storage;
        if (!c.misaligned)
            storage = QByteArray();
        TXmlData loaded;
        qsizetype unmappable = -1;
        {
            const zandrel::TErrorCapture errors;
            ASSERT_TRUE(zandrel::loadXmlFromBytes(bytes, loaded, code, &unmappable));
        }
        EXPECT_EQ(unmappable, c.unmappable);
        const QString tree = grundora::test::dumpXmlTree(loaded.document);
        if (c.misaligned) {
            bytes = QByteArray();
            storage.fill('x');
            storage = QByteArray();
        } else {
            bytes.fill('x');
            bytes = QByteArray();
        }
        EXPECT_EQ(grundora::test::dumpXmlTree(loaded.document), tree);
        EXPECT_EQ(grundora::test::firstXmlDifference(loaded.document, expected.document), "");
        EXPECT_EQ(loaded.encodingCode, code);
    }
}

} // namespace
