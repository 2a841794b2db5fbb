// Every exchange file the project carries, value by value: read, written in its own version and read again gives
// the same boring, and a second write the same bytes; the survey document (".gdx", saved and opened) and the
// container (".bdf") give back the boring that was read. A 4.00 export of each is valid against its DTD.
// Beside the boring, the file itself: every value it states is in the file written from it, or differs by a
// rewrite that keeps the meaning, or the reader's warnings name its element.
// The export to 4.00 carries every value the file states, converted where 4.00 states it another way, or its
// report names the value's element.
// GRUNDORA_TEST_XML_DIR runs the same over a folder of other files; the files that differ are listed, with their
// first difference, in $GRUNDORA_TEST_OUT_DIR/fidelity/differences.tsv, every value that differs in values.tsv.

#include "exchange/bedfile.h"

#include "bedtestsupport.h"
#include "boringdata/boringlog.h"
#include "classification/rockformdatas.h"
#include "document/boring.h"
#include "document/grundorasettingdata.h"
#include "documenttestsupport.h"
#include "expecteddifferences.h"
#include "exportcomparison.h"
#include "valuecomparison.h"
#include "foundation/errors/errorlist.h"
#include "foundation/xml/xmlencodingdetection.h"
#include "foundation/xml/xmltextcodec.h"
#include "platform/messages.h"
#include "platform/question.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

namespace {

using namespace grundora::test;

// The public files: boring-xml, the standard's samples and the files with values that are easy to lose, or that
// were lost without a word.
constexpr int kPublicFileCount = 64 + 2 + 21 + 8 + 11;

// Where a boring goes and comes back from.
enum class Route { Tree, Xml, Bytes, Gdx, Bdf, Export400 };

const char *routeName(Route route)
{
    switch (route) {
    case Route::Tree:
        return "tree";
    case Route::Xml:
        return "xml";
    case Route::Bytes:
        return "bytes";
    case Route::Gdx:
        return "gdx";
    case Route::Bdf:
        return "bdf";
    case Route::Export400:
        return "4.00";
    }
    return "";
}


// The kind of a dump line: its first field, without the indent of a nested line.
QString lineKind(const QString &line)
{
    return line.section(u'|', 0, 0).trimmed();
}

// The kinds of the lines that one dump holds and the other lacks (counted, so a repeated line counts too), each
// with an example: "<line before> -> <line after>", either side empty when it has none of that kind.
std::map<QString, QString> differingKinds(const QString &before, const QString &after)
{
    std::map<QString, int> count;
    for (const QString &line : before.split(u'\n'))
        ++count[line];
    for (const QString &line : after.split(u'\n'))
        --count[line];
    std::map<QString, std::pair<QString, QString>> examples;
    for (const QString &line : before.split(u'\n')) {
        auto &example = examples[lineKind(line)];
        if (count[line] > 0 && example.first.isEmpty())
            example.first = line;
    }
    for (const QString &line : after.split(u'\n')) {
        auto &example = examples[lineKind(line)];
        if (count[line] < 0 && example.second.isEmpty())
            example.second = line;
    }
    std::map<QString, QString> kinds;
    for (const auto &[kind, example] : examples) {
        if (!example.first.isEmpty() || !example.second.isEmpty())
            kinds[kind] = example.first.trimmed() + QStringLiteral(" -> ") + example.second.trimmed();
    }
    return kinds;
}

QString dumpOf(const TBoringLog &log, bool owners)
{
    BoringDumpOptions options;
    options.owners = owners;
    return dumpBoringLog(log, options);
}

QString decoded(const QByteArray &bytes)
{
    QString text;
    EXPECT_TRUE(zandrel::decodeXmlBytes(bytes, zandrel::detectXmlEncoding(bytes), text));
    return text;
}

// A UTF-8 copy for xmllint, which knows code page 932 only by a narrower table.
bool writeUtf8Copy(const QString &source, const QString &copy)
{
    QString text = decoded(readFile(source));
    static const QRegularExpression declaredEncoding(QStringLiteral("^(<\\?xml[^>]*encoding=)\"[^\"]*\""));
    text.replace(declaredEncoding, QStringLiteral("\\1\"UTF-8\""));
    return writeFile(copy, text.toUtf8());
}

struct Difference
{
    QString file;
    Route route;
    std::map<QString, QString> kinds; // kind -> example
    QString first; // the first differing line of both sides, or the validator's first complaint
};

class Fidelity : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zandrel::TRockFormDatas::Instance().LoadRockFormData(
            QStringLiteral(GRUNDORA_SHIPPED_DATA_DIR "/RockFormData2.dat")));
        mScratch = scratchFolder();
        const QByteArray configured = qgetenv("GRUNDORA_TEST_OUT_DIR");
        mRoot = configured.isEmpty() ? mScratch->path() : QFile::decodeName(configured) + QStringLiteral("/fidelity");
        for (const char *kind : {"same", "again", "bdf", "4.00", "utf8"})
            ASSERT_TRUE(QDir().mkpath(folder(kind)));
    }

    QString folder(const char *kind) const { return mRoot + u'/' + QString::fromUtf8(kind); }
    QString outFile(const char *kind, const QString &name) const
    {
        const QString path = folder(kind) + u'/' + name;
        QFile::remove(path);
        QFile::remove(folder(kind) + u'/' + QFileInfo(name).completeBaseName() + QStringLiteral(".bak"));
        return path;
    }

    void compare(const QString &file, Route route, const QString &before, const QString &after)
    {
        if (before == after)
            return;
        const QString first = firstLineDifference(before, after);
        // Written texts differ as a whole; dumps by the kind of their lines.
        std::map<QString, QString> kinds = {{QStringLiteral("bytes"), first}};
        if (route != Route::Bytes)
            kinds = differingKinds(before, after);
        mDifferences.push_back({file, route, std::move(kinds), first});
    }

    // The values the file states against those of the file written from what was read: a rewrite that keeps the
    // meaning is counted, a difference the reader's warnings name (by an element of its path below the frame)
    // is counted as told, any other is a difference of the path's kind.
    void compareTrees(const QString &file, const QString &written, const QStringList &warnings)
    {
        XmlValues before;
        XmlValues after;
        QString error;
        ASSERT_TRUE(xmlValuesOf(decoded(readFile(file)), before, error)) << error.toStdString();
        ASSERT_TRUE(xmlValuesOf(decoded(readFile(written)), after, error)) << error.toStdString();
        const ValueComparison comparison = compareValues(before, after);
        for (const auto &[rewrite, count] : comparison.rewrites)
            mRewrites[rewrite] += count;
        std::map<QString, QString> kinds;
        for (const ValueDifference &difference : comparison.differences) {
            const bool warned = namedInWarnings(difference.path, warnings);
            mValueLines += QStringList({QFileInfo(file).fileName(), difference.path, difference.before,
                                        difference.after, warned ? QStringLiteral("warned") : QString()})
                               .join(u'\t')
                               .replace(u'\n', u' ');
            if (warned) {
                ++mWarnedValues;
                continue;
            }
            QString &example = kinds[difference.path];
            if (example.isEmpty())
                example = difference.before + QStringLiteral(" -> ") + difference.after;
        }
        if (!kinds.empty())
            mDifferences.push_back({QFileInfo(file).fileName(), Route::Tree, kinds, kinds.begin()->first + u' ' + kinds.begin()->second});
        mTreeValues += qsizetype(before.values.size());
    }

    // The values the file states against those of its 4.00 export: each is carried, converted, or named by the
    // export's report; any other is a difference of the export.
    void compareExport(const QString &file, int version, const QString &exported, const QStringList &warnings)
    {
        XmlValues before;
        XmlValues after;
        QString error;
        ASSERT_TRUE(xmlValuesOf(decoded(readFile(file)), before, error)) << error.toStdString();
        ASSERT_TRUE(xmlValuesOf(decoded(readFile(exported)), after, error)) << error.toStdString();
        const ExportComparison comparison = grundora::test::compareExport(before, version, after, warnings);
        mExportCarried += comparison.carried;
        mExportNamed += qsizetype(comparison.named.size());
        for (const auto &[element, count] : comparison.converted)
            mExportConverted[element] += count;
        std::map<QString, QString> kinds;
        for (const ValueDifference &difference : comparison.lost) {
            mExportLines += QStringList({QFileInfo(file).fileName(), difference.path, difference.before})
                                .join(u'\t')
                                .replace(u'\n', u' ');
            QString &example = kinds[QStringLiteral("lost ") + difference.path];
            if (example.isEmpty())
                example = difference.before;
        }
        if (!kinds.empty())
            mDifferences.push_back({QFileInfo(file).fileName(), Route::Export400, kinds,
                                    kinds.begin()->first + u' ' + kinds.begin()->second});
    }

    static bool namedInWarnings(const QString &path, const QStringList &warnings)
    {
        const QStringList names = path.split(u'/').mid(1);
        return std::any_of(warnings.begin(), warnings.end(), [&](const QString &warning) {
            return std::any_of(names.begin(), names.end(), [&](const QString &name) { return warning.contains(name); });
        });
    }

    std::unique_ptr<QTemporaryDir> mScratch;
    QString mRoot;
    std::vector<Difference> mDifferences;
    std::map<Rewrite, int> mRewrites;
    qsizetype mWarnedValues = 0;
    QStringList mValueLines{QStringLiteral("file\tpath\tfile's value\twritten value\ttold")};
    qsizetype mTreeValues = 0;
    qsizetype mExportCarried = 0;
    qsizetype mExportNamed = 0;
    std::map<QString, int> mExportConverted;
    QStringList mExportLines{QStringLiteral("file\tpath\tfile's value")};
};

// The files the test runs over, as full paths.
QStringList exchangeFiles()
{
    const QString corpus = qEnvironmentVariable("GRUNDORA_TEST_XML_DIR");
    QStringList folders = {corpus};
    if (corpus.isEmpty()) {
        folders = {publicDataDir(QStringLiteral("boring-xml")), publicDataDir(QStringLiteral("boring-xml-samples")),
                   publicDataDir(QStringLiteral("boring-xml-fidelity")),
                   publicDataDir(QStringLiteral("boring-xml-silent")),
                   publicDataDir(QStringLiteral("boring-xml-exports"))};
    }
    QStringList files;
    for (const QString &path : folders) {
        const QDir dir(path);
        for (const QString &name : xmlFilesIn(dir))
            files += dir.filePath(name);
    }
    return files;
}

TEST_F(Fidelity, EveryExchangeFileComesBackValueByValue)
{
    const QStringList files = exchangeFiles();
    const bool publicFiles = qEnvironmentVariableIsEmpty("GRUNDORA_TEST_XML_DIR");
    if (publicFiles) {
        EXPECT_EQ(files.size(), kPublicFileCount);
    }
    // What the files say goes into the report of the import command, not into a message box.
    platform::MessageRecorder messages;
    platform::QuestionRecorder questions;
    std::vector<TBoringLog> read;
    QStringList exported;

    for (const QString &file : files) {
        const QString name = QFileInfo(file).fileName();
        SCOPED_TRACE(name.toStdString());
        const zandrel::TErrorCapture lists;
        TBoringLog first;
        ASSERT_TRUE(LoadBedFile(file, first));
        const QStringList warnings = lists.warnings();
        read.push_back(first);

        // The same version: read back equal, written again to the same bytes.
        TBoringLog written = first;
        const QString same = outFile("same", name);
        ASSERT_TRUE(SaveBedFile(same, written, first.version));
        TBoringLog second;
        ASSERT_TRUE(LoadBedFile(same, second));
        compareTrees(file, same, warnings);
        compare(name, Route::Xml, dumpOf(first, false), dumpOf(second, false));
        const QString again = outFile("again", name);
        ASSERT_TRUE(SaveBedFile(again, second, first.version));
        compare(name, Route::Bytes, decoded(readFile(same)), decoded(readFile(again)));

        // The container keeps the boring as it was read, owners too.
        TBoringLog stored = first;
        const QString bdf = outFile("bdf", QFileInfo(name).completeBaseName() + QStringLiteral(".bdf"));
        ASSERT_TRUE(SaveBedFile(bdf, stored, first.version));
        TBoringLog fromBdf;
        ASSERT_TRUE(LoadBedFile(bdf, fromBdf, true));
        compare(name, Route::Bdf, dumpOf(first, true), dumpOf(fromBdf, true));

        TBoringLog as400 = first;
        zandrel::TBoringVersion version400(400);
        version400.agency = 2;
        const QString exportPath = outFile("4.00", name);
        QStringList exportWarnings;
        {
            const zandrel::TErrorCapture exportLists;
            ASSERT_TRUE(SaveBedFile(exportPath, as400, version400));
            exportWarnings = exportLists.warnings();
        }
        // 1.10 names and splits its values otherwise (dates in parts, soil codes, test results of its own); the
        // exchange tests of each family check what its export carries.
        if (first.version.version != 110)
            compareExport(file, first.version.version, exportPath, warnings + exportWarnings);
        const QString copy = outFile("utf8", name);
        ASSERT_TRUE(writeUtf8Copy(exportPath, copy));
        exported += copy;
    }

    // The survey document keeps every boring as it was read, owners too: in surveys of kSurveyBorings each, so
    // that a large folder stays within what one survey document holds.
    constexpr std::size_t kSurveyBorings = 200;
    const QString gdx = mScratch->filePath(QStringLiteral("fidelity.gdx"));
    for (std::size_t start = 0; start < read.size(); start += kSurveyBorings) {
        const std::size_t end = std::min(read.size(), start + kSurveyBorings);
        TGrundoraSettingData survey;
        for (std::size_t i = start; i < end; ++i)
            survey.AddBoring()->log = read[i];
        ASSERT_TRUE(survey.SaveToFile(gdx));
        TGrundoraSettingData opened;
        ASSERT_TRUE(opened.LoadFromFile(gdx));
        ASSERT_EQ(opened.data.borings.size(), end - start);
        for (std::size_t i = start; i < end; ++i) {
            compare(QFileInfo(files[qsizetype(i)]).fileName(), Route::Gdx, dumpOf(read[i], true),
                    dumpOf(opened.data.borings[i - start]->log, true));
        }
    }

    // Every 4.00 export is valid against the 4.00 DTD, where xmllint is installed.
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) {
        std::cout << "xmllint not found: the 4.00 exports were not validated\n";
    } else {
        QProcess lint;
        lint.setProcessChannelMode(QProcess::MergedChannels);
        const QString dtd = publicDataDir(QStringLiteral("boring-xml-dtd")) + QStringLiteral("/BED0400.DTD");
        lint.start(QStringLiteral("xmllint"), QStringList({"--noout", "--nonet", "--dtdvalid", dtd}) + exported);
        ASSERT_TRUE(lint.waitForStarted());
        ASSERT_TRUE(lint.waitForFinished(600000));
        std::map<QString, QString> complaints;
        for (const QString &line : QString::fromUtf8(lint.readAll()).split(u'\n')) {
            for (const QString &copy : exported) {
                const bool error = line.startsWith(copy + u':') && line.contains(u" error");
                if ((error || line.startsWith(QStringLiteral("Document ") + copy + u' ')) && !complaints.count(copy))
                    complaints[copy] = line;
            }
        }
        for (const auto &[copy, line] : complaints)
            mDifferences.push_back({QFileInfo(copy).fileName(), Route::Export400, {{QStringLiteral("valid"), line}}, line});
    }

    // Each difference is expected or fails; the expected ones not seen are told.
    std::set<std::tuple<QString, QString, QString>> seen;
    QStringList tsv{QStringLiteral("file\troute\tkinds\tfirst difference")};
    for (const Difference &difference : mDifferences) {
        const QString route = QString::fromUtf8(routeName(difference.route));
        QStringList unexpected;
        QStringList kinds;
        for (const auto &[kind, example] : difference.kinds) {
            kinds += kind;
            bool listed = false;
            for (const ExpectedDifference &entry : expectedDifferences()) {
                const QString field = QString::fromUtf8(entry.field);
                const bool covers = kind == field || (difference.route == Route::Tree && kind.startsWith(field + u'/'));
                if (difference.file == QString::fromUtf8(entry.file) && route == QString::fromUtf8(entry.route)
                    && covers) {
                    listed = true;
                    seen.insert({difference.file, route, field});
                }
            }
            if (!listed)
                unexpected += kind + QStringLiteral(": ") + example;
        }
        QString first = difference.first;
        tsv += QStringList({difference.file, route, kinds.join(u','), first.replace(u'\t', u' ').replace(u'\n', u' ')})
                   .join(u'\t');
        EXPECT_TRUE(unexpected.isEmpty()) << difference.file.toStdString() << " " << route.toStdString() << "\n"
                                          << unexpected.join(u'\n').toStdString();
    }
    if (publicFiles) {
        for (const ExpectedDifference &entry : expectedDifferences()) {
            const auto key = std::tuple{QString::fromUtf8(entry.file), QString::fromUtf8(entry.route),
                                        QString::fromUtf8(entry.field)};
            if (!seen.count(key))
                std::cout << "no longer differs (trim the list): " << entry.file << " " << entry.route << " "
                          << entry.field << "\n";
        }
    }
    if (!qEnvironmentVariableIsEmpty("GRUNDORA_TEST_OUT_DIR")) {
        EXPECT_TRUE(writeFile(mRoot + QStringLiteral("/differences.tsv"), (tsv.join(u'\n') + u'\n').toUtf8()));
        EXPECT_TRUE(writeFile(mRoot + QStringLiteral("/values.tsv"), (mValueLines.join(u'\n') + u'\n').toUtf8()));
        EXPECT_TRUE(writeFile(mRoot + QStringLiteral("/lost400.tsv"), (mExportLines.join(u'\n') + u'\n').toUtf8()));
    }
    std::cout << files.size() << " files, " << mTreeValues << " values, " << mDifferences.size()
              << " differences, " << mWarnedValues << " values differing as a warning says;";
    for (const auto &[rewrite, count] : mRewrites)
        std::cout << " " << rewriteName(rewrite) << " " << count << ";";
    std::cout << "\n4.00 export: " << mExportCarried << " values carried, " << mExportNamed
              << " named in the export report, " << mExportLines.size() - 1 << " lost without a word;";
    for (const auto &[element, count] : mExportConverted)
        std::cout << " " << element.toStdString() << " converted " << count << ";";
    std::cout << "\n";
}

} // namespace
