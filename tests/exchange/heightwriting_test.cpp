// Measured heights (the elevation, the height and its correction) as every version writes them, in the standard
// form and in our own ".bdf": every digit held, two decimals at least, and the same value read back.

#include "exchange/bedfile.h"

#include "boringdata/boringlog.h"
#include "boringdata/boringversion.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmldata.h"
#include "bdftestsupport.h"
#include "bedtestsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace grundora::test;

struct HeldHeight
{
    const char *held;
    const char *written;
};

// Heights two decimals would change (rounded, cut or both, above and below the datum), and the usual ones, which
// stay as they were written before.
const HeldHeight kHeldHeights[] = {
    {"12.345", "12.345"}, {"-1.005", "-1.005"}, {"0.12345", "0.12345"}, {"1234.56789", "1234.56789"},
    {"-0.001", "-0.001"}, {"4", "4.00"},        {"10.5", "10.50"},      {"-2.3", "-2.30"},
    {"0", "0.00"},
};

const int kHeightVersions[] = {110, 200, 201, 210, 300, 400};

zandrel::TMeter heldHeight(const char *text)
{
    zandrel::TMeter height;
    height.SetText(QString::fromLatin1(text));
    return height;
}

// The elevation holds the row's value; the height and the correction hold it too, the correction negated so that
// no field's text can stand in for another's.
TBoringLog boringAtHeight(const HeldHeight &row)
{
    TBoringLog log;
    log.info.boringName = QStringLiteral("B-1");
    log.info.groundElevation = heldHeight(row.held);
    log.info.height = heldHeight(row.held);
    log.info.tpCorrection = heldHeight(row.held);
    log.info.tpCorrection.value = -log.info.tpCorrection.value;
    return log;
}

QString negatedText(const QString &text)
{
    if (text == QStringLiteral("0.00"))
        return text;
    return text.startsWith(u'-') ? text.mid(1) : QStringLiteral("-") + text;
}

// Every report row of the write, for the message of a failed expectation.
QString reportText(const zandrel::TErrorScope &scope)
{
    QStringList lines;
    for (const auto *list : {&scope.lists().errors, &scope.lists().warnings})
        for (const zandrel::TErrorObject &entry : *list)
            lines << entry.message;
    return lines.join(u'\n');
}

// In every version, a standard ".xml" writes the elevation and our own ".bdf" the elevation, the height and the
// correction with the digits held; each loads back as held.
TEST(HeightWriting, EveryVersionAndFormWritesTheHeightsAsHeld)
{
    const std::unique_ptr<QTemporaryDir> folder = scratchFolder();
    const TBedSaveState state{fixedClock(exampleMoment())};
    for (const int version : kHeightVersions) {
        for (const bool ownForm : {false, true}) {
            for (const HeldHeight &row : kHeldHeights) {
                SCOPED_TRACE(std::to_string(version) + (ownForm ? " .bdf " : " .xml ") + row.held);
                const QString written = QString::fromLatin1(row.written);
                TBoringLog log = boringAtHeight(row);
                zandrel::TXmlData document;
                zandrel::TErrorScope scope;
                writeDocument(log, zandrel::TBoringVersion(version), ownForm, document);
                EXPECT_EQ(elementTexts(document, QStringLiteral("孔口標高")), QStringList{written});
                EXPECT_EQ(elementTexts(document, QStringLiteral("高さ")), ownForm ? QStringList{written} : QStringList{});
                EXPECT_EQ(elementTexts(document, QStringLiteral("TPへの補正量")),
                          ownForm ? QStringList{negatedText(written)} : QStringList{});
                const QString report = reportText(scope);
                EXPECT_FALSE(report.contains(QStringLiteral("標高")) || report.contains(QStringLiteral("高さ"))
                             || report.contains(QStringLiteral("補正量")))
                    << report.toStdString();

                const QString path = folder->filePath(QStringLiteral("h%1%2").arg(version).arg(ownForm ? ".bdf" : ".xml"));
                TBoringLog saved = boringAtHeight(row);
                ASSERT_TRUE(SaveBedFile(path, saved, zandrel::TBoringVersion(version), &state));
                TBoringLog back;
                ASSERT_TRUE(LoadBedFile(path, back));
                EXPECT_EQ(back.info.groundElevation.value, log.info.groundElevation.value);
                if (ownForm) {
                    EXPECT_EQ(back.info.height.value, log.info.height.value);
                    EXPECT_EQ(back.info.tpCorrection.value, log.info.tpCorrection.value);
                }
            }
        }
    }
}

// An elevation read from a file goes out with the digits it holds ("12.3450" as "12.345", "12.3" as "12.30"), a
// loose text the file wrote (".125") as written while unedited; an edited value goes out with its digits.
TEST(HeightWriting, FileTextsOfTheElevationStayUntilEdited)
{
    const struct
    {
        const char *fileText;
        const char *edited; // nullptr: left as read
        const char *written;
    } cases[] = {
        {"12.3450", nullptr, "12.345"}, {"12.3", nullptr, "12.30"},     {"12.345", nullptr, "12.345"},
        {"12.35", nullptr, "12.35"},    {"-1.005", nullptr, "-1.005"}, {".125", nullptr, ".125"},
        {"12.35", "12.345", "12.345"},  {".125", "-0.125", "-0.125"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.fileText) + " " + (c.edited ? c.edited : "-"));
        const QString text = standardDocument(400, QString())
                                 .replace(QStringLiteral("<孔口標高>10</孔口標高>"),
                                          QStringLiteral("<孔口標高>%1</孔口標高>").arg(c.fileText));
        ASSERT_TRUE(text.contains(QString::fromLatin1(c.fileText)));
        TBoringLog log;
        ASSERT_TRUE(readDocumentText(text, log));
        if (c.edited)
            log.info.groundElevation = heldHeight(c.edited);
        zandrel::TXmlData document;
        writeDocument(log, zandrel::TBoringVersion(400), false, document);
        EXPECT_EQ(elementTexts(document, QStringLiteral("孔口標高")), QStringList{QString::fromLatin1(c.written)});
    }
}

// The typed 標高 is the only elevation a boring states where it holds no collar elevation and no correction to
// T.P.: the standard form writes it as 孔口標高 and the report names it under the values the write supplied; a held
// elevation or correction, and our own form, which carries the height itself, write as before and name nothing.
TEST(HeightWriting, TheTypedHeightGoesOutAsTheElevationWhereNoneIsHeld)
{
    const struct
    {
        const char *what;
        const char *elevation;
        const char *height;
        const char *correction;
        const char *datum;
        bool ownForm;
        const char *written;
        bool named;
    } cases[] = {
        {"a typed height alone", "", "12.34", "", "", false, "12.34", true},
        {"a typed height referred to T.P.", "", "12.345", "", "T.P.", false, "12.345", true},
        {"a negative height", "", "-0.5", "", "", false, "-0.50", true},
        {"a held elevation", "10.00", "12.34", "", "", false, "10.00", false},
        {"a known correction", "", "12.34", "0.50", "", false, "", false},
        {"no height", "", "", "", "", false, "", false},
        {"our own form", "", "12.34", "", "", true, "", false},
    };
    const std::unique_ptr<QTemporaryDir> folder = scratchFolder();
    for (const int version : kHeightVersions) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(version) + " " + c.what);
            TBoringLog log;
            log.info.boringName = QStringLiteral("B-1");
            for (const auto &[field, text] : {std::pair{&log.info.groundElevation, c.elevation},
                                              {&log.info.height, c.height}, {&log.info.tpCorrection, c.correction}}) {
                if (*text)
                    *field = heldHeight(text);
            }
            log.info.heightDatum = QString::fromLatin1(c.datum);
            const TBoringLog typed = log;
            zandrel::TXmlData document;
            zandrel::TErrorScope scope;
            writeDocument(log, zandrel::TBoringVersion(version), c.ownForm, document);
            const QString written = QString::fromLatin1(c.written);
            EXPECT_EQ(elementTexts(document, QStringLiteral("孔口標高")), QStringList{written});
            std::vector<zandrel::TErrorObject> rows;
            for (const zandrel::TErrorObject &row : scope.lists().warnings) {
                if (row.secondArgument == u"孔口標高")
                    rows.push_back(row);
            }
            if (!c.named) {
                EXPECT_TRUE(rows.empty()) << reportText(scope).toStdString();
                continue;
            }
            ASSERT_EQ(rows.size(), 1u) << reportText(scope).toStdString();
            EXPECT_EQ(rows[0].message, QStringLiteral("孔口標高を「%1」と書き出しました").arg(written));
            EXPECT_EQ(rows[0].thirdArgument, QStringLiteral("孔口標高がないため標高を補いました"));
            EXPECT_EQ(rows[0].kind, zandrel::TEntryKind::TakenIn);
            // The boring written keeps its own fields; the file gives the elevation back.
            EXPECT_TRUE(log.info.groundElevation.IsEmpty());
            const QString path = folder->filePath(QStringLiteral("typed%1.xml").arg(version));
            TBoringLog saved = typed;
            ASSERT_TRUE(SaveBedFile(path, saved, zandrel::TBoringVersion(version)));
            TBoringLog back;
            ASSERT_TRUE(LoadBedFile(path, back));
            EXPECT_EQ(back.info.groundElevation.value, typed.info.height.value);
        }
    }
}

} // namespace
