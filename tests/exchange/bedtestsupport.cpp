/*
 * Gives exchange tests their input files, small XML documents built for a chosen version, and text
 * dumps to compare. On the reading side, standardDocument() produces text that readDocumentText()
 * parses and loads into a TBoringLog, and dumpBoringLog() turns the log into lines of text. On the
 * writing side, writeDocument() fills an XML tree from a log, and writtenText() or writtenCore()
 * turn that tree into a string. The builders pick element names by version number, so one test
 * body can run over several versions.
 */
#include "bedtestsupport.h"

#include "boringdata/boringlog.h"
#include "drillingtestsupport.h"
#include "exchange/beddocument.h"
#include "foundation/values/numbertext.h"
#include "foundation/xml/xmldata.h"
#include "foundation/xml/xmlnode.h"
#include "familytestsupport.h"
#include "fieldrecorddump.h"
#include "testenvironment.h"
#include "xmltestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace grundora::test {

namespace {
// Both usingPublicExchangeFiles() and exchangeXmlFiles() go through this one name, so the check
// and the lookup cannot drift apart.
const char *const kFolderVariable = "GRUNDORA_TEST_XML_DIR";

// Results follow the order of the folders given. A file name found in two folders stays in the
// list twice, under two different paths.
QStringList xmlFilesInFolders(const QStringList &folders)
{
    QStringList files;
    for (const QString &path : folders) {
        const QDir folder(path);
        for (const QString &name : xmlFilesIn(folder))
            files.append(folder.filePath(name));
    }
    return files;
}
} // namespace

// A variable that is set but empty counts the same as one that is not set.
bool usingPublicExchangeFiles()
{
    return qEnvironmentVariableIsEmpty(kFolderVariable);
}

QStringList publicExchangeXmlFiles()
{
    return xmlFilesInFolders(
        {publicDataDir(QStringLiteral("boring-xml")), publicDataDir(QStringLiteral("boring-xml-samples"))});
}

QStringList exchangeXmlFiles()
{
    if (usingPublicExchangeFiles())
        return publicExchangeXmlFiles();
    // Only one folder is searched here; the samples folder belongs to the public set alone.
    return xmlFilesInFolders({publicDataDir(QStringLiteral("boring-xml"), kFolderVariable)});
}

// The order of the tests matters: 110 also lies below 300, so it has to be caught first. For
// example, 201 falls to the second name, 300 gets its own, and 400 takes the last.
QString layerElementName(int version)
{
    if (version == 110)
        return QStringLiteral("地質区分");
    if (version < 300)
        return QStringLiteral("土質岩種区分");
    return version == 300 ? QStringLiteral("岩石土区分") : QStringLiteral("工学的地質区分名現場土質名");
}

// Prefers the memory-backed folder that Linux offers and falls back to the system's temporary
// folder where that is absent or not writable. The directory is removed when the returned pointer
// is destroyed, so a caller must hold the pointer for as long as it uses the files.
std::unique_ptr<QTemporaryDir> scratchFolder()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    if (memory.isDir() && memory.isWritable())
        return std::make_unique<QTemporaryDir>(memory.filePath() + QStringLiteral("/grundora-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

namespace {
// The title's groups after "調査基本情報", each with the children its reader demands, named as version names them.
QString titleGroups(int version)
{
    QString groups = QStringLiteral(
        "<経度緯度情報><経度_度>135</経度_度><経度_分>0</経度_分><経度_秒>0</経度_秒><緯度_度>35</緯度_度>"
        "<緯度_分>0</緯度_分><緯度_秒>0</緯度_秒><取得方法コード>01</取得方法コード><読取精度コード>0</読取精度コード>"
        "<測地系>1</測地系></経度緯度情報><調査位置><調査位置住所>住所</調査位置住所><コード1次/><コード2次/><コード3次/>"
        "</調査位置><発注機関><発注機関名称>局</発注機関名称><テクリスコード/></発注機関>");
    // Version 110 splits each date into year, month and day elements, while the others hold it in
    // a single element.
    groups += version == 110
        ? QStringLiteral("<調査期間><調査期間_開始年/><調査期間_開始月/><調査期間_開始日/><調査期間_終了年/>"
                         "<調査期間_終了月/><調査期間_終了日/></調査期間>")
        : QStringLiteral("<調査期間><調査期間_開始年月日/><調査期間_終了年月日/></調査期間>");
    // Above 300 the four role elements end in this suffix. The single arg() call fills every %1 at
    // once, and an empty string simply removes the marker.
    const QString person = version <= 300 ? QString() : QStringLiteral("_氏名");
    groups += QStringLiteral("<調査会社><調査会社_名称>社</調査会社_名称><調査会社_TEL/><調査会社_主任技師%1/>"
                             "<調査会社_現場代理人%1/><調査会社_コア鑑定者%1/><調査会社_ボーリング責任者%1/></調査会社>")
                  .arg(person);
    // Two separate version limits apply here: the length element changes its name after 300, the
    // form element right after 110.
    groups += QStringLiteral("<ボーリング基本情報><孔口標高>10</孔口標高><%1>20</%1><%2>1</%2><地盤勾配/></ボーリング基本情報>")
                  .arg(version <= 300 ? QStringLiteral("総掘進長") : QStringLiteral("総削孔長"),
                       version == 110 ? QStringLiteral("地質柱状図様式") : QStringLiteral("柱状図様式"));
    groups += QStringLiteral("<試錐機><試錐機_名称>機</試錐機_名称></試錐機><エンジン><エンジン_名称>E</エンジン_名称></エンジン>");
    // These two tool groups are written up to version 201 only; from there on the engine is
    // followed directly by the pump.
    if (version <= 201) {
        // The names differ by one long vowel mark, which the reader's element lookup would treat
        // as a different name.
        const QString hammer = version == 110 ? QStringLiteral("ハンマ落下用具") : QStringLiteral("ハンマー落下用具");
        groups += QStringLiteral("<%1><%1_コード>1</%1_コード><%1_名称/></%1>").arg(hammer)
            + QStringLiteral("<N値記録用具><N値記録用具_コード>1</N値記録用具_コード><N値記録用具_名称/></N値記録用具>");
    }
    return groups + QStringLiteral("<ポンプ><ポンプ_名称>P</ポンプ_名称></ポンプ>");
}
} // namespace

// Below 300 there is no 基礎情報 group, so withPublicFlag has no effect there. At 300 it decides
// whether the flag is written, and from 400 the flag is written regardless.
QString minimalHeader(int version, bool withPublicFlag)
{
    QString header;
    if (version >= 300) {
        // The version's own standards, which a read keeps nothing for.
        header += version == 300
            ? QStringLiteral("<基礎情報><適用規格>JIS A 0205-2008</適用規格><適用規格>JIS A 0206-2008</適用規格>")
            : QStringLiteral("<基礎情報><適用規格>JIS A 0205-2012</適用規格><適用規格>JIS A 0206-2013</適用規格>");
        if (version >= 400 || withPublicFlag)
            header += QStringLiteral("<公開フラグ><公開フラグ_コード>1</公開フラグ_コード></公開フラグ>");
        header += QStringLiteral("</基礎情報>");
    }
    header += QStringLiteral("<標題情報><調査基本情報><事業工事名>工事</事業工事名><調査名>調査</調査名>"
                             "<調査目的>01</調査目的><調査対象>02</調査対象><ボーリング名>No.1</ボーリング名>"
                             "<ボーリング総数>3</ボーリング総数><ボーリング連番>1</ボーリング連番></調査基本情報>");
    header += titleGroups(version) + QStringLiteral("</標題情報>");
    return header;
}

// A null rootChildren asks for the minimal header with core wrapped in its element. Any other
// value, even an empty but non-null string, becomes the whole content of the root, and core is
// then ignored. Both are inserted as markup without escaping.
QString standardDocument(int version, const QString &core, const QString &rootChildren)
{
    // For 210 the padded number is 0210, giving BED0210.DTD, and 210 / 100 joined with the last
    // two digits gives 2.10. Taking the digits from the padded text keeps the zeros, so 400
    // becomes 4.00 and not 4.0.
    const QString number = zandrel::FormatIntOrEmpty(QStringLiteral("0000"), version);
    const QString dtdVersion = QString::number(version / 100) + u'.' + number.right(2);
    const QString children = rootChildren.isNull()
        ? minimalHeader(version) + QStringLiteral("<コア情報>") + core + QStringLiteral("</コア情報>")
        : rootChildren;
    // The three values go in through one arg() call, which substitutes in a single pass, so a %1
    // inside the children is left as it is.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE ボーリング情報 SYSTEM \"BED%1.DTD\">\n"
                          "<ボーリング情報 DTD_version=\"%2\">%3</ボーリング情報>\n")
        .arg(number, dtdVersion, children);
}

// Returns void and fills a parameter because ASSERT_TRUE needs a void function. A failed assertion
// leaves only this function: the test is marked as failed, but the caller carries on.
void parseDocument(const QString &text, zandrel::TXmlData &document)
{
    ASSERT_TRUE(document.Parse(text, zandrel::TXmlData::Utf8)) << text.toStdString();
}

// The result is the reader's own, so a test can also check that a document is refused.
bool readDocumentText(const QString &text, TBoringLog &log, bool fromContainer)
{
    zandrel::TXmlData document;
    parseDocument(text, document);
    return ReadBedDocument(log, document, fromContainer);
}

void writeDocument(TBoringLog &log, const zandrel::TBoringVersion &version, bool extended,
                   zandrel::TXmlData &document)
{
    int encoding = 0;
    bool selfClosing = false;
    ASSERT_TRUE(WriteBedDocument(log, document, extended, version, encoding, selfClosing));
    // Kept on the document so that writtenText() can later print empty elements in the form the
    // writer chose.
    document.selfClosingEmpty = selfClosing;
}

QString writtenText(TBoringLog &log, const zandrel::TBoringVersion &version, bool extended)
{
    zandrel::TXmlData document;
    writeDocument(log, version, extended, document);
    QString text;
    document.ToText(text, QStringLiteral("  "), document.selfClosingEmpty);
    return text;
}

// Compares by tree and not by printed text, so indentation plays no part. A missing root or core
// yields a fixed marker, which shows up as a plain difference in a comparison.
QString writtenCore(TBoringLog &log, const zandrel::TBoringVersion &version, bool extended)
{
    zandrel::TXmlData document;
    writeDocument(log, version, extended, document);
    zandrel::TXmlNode *root = document.GetRootElement();
    zandrel::TXmlNode *core = root ? root->FindChild(u"コア情報") : nullptr;
    return core ? dumpXmlTree(*core) : QStringLiteral("(no コア情報)");
}

namespace {
// An empty value prints as a dash, which keeps it distinct from a stored 0. With owners on, a
// value 3 of owner 1 prints as 3/1, and an empty one as -/1.
QString code(const zandrel::TSInt &value, const BoringDumpOptions &options)
{
    QString text = value.IsEmpty() ? QStringLiteral("-") : QString::number(value.value);
    if (options.owners)
        text += u'/' + QString::number(value.owner);
    return text;
}

// Empty fields keep their separators, so the position of a field in the line does not shift.
QString logLine(std::initializer_list<QString> fields)
{
    return QStringList(fields).join(u'|') + u'\n';
}
} // namespace

// Lists are printed in their stored order, so a changed order shows as a difference just as a
// changed value does. Lines starting with two spaces belong to the line above them that has no
// indent.
QString dumpBoringLog(const TBoringLog &log, BoringDumpOptions options)
{
    const TBoringLogInfo &info = log.info;
    QString out = logLine({QStringLiteral("version"), QString::number(log.version.version),
                           QString::number(log.version.agency)});
    out += logLine({QStringLiteral("public"), QString::number(info.publicFlag), info.publicFlagNote});
    out += logLine({QStringLiteral("names"), info.projectName, info.surveyName, info.boringName});
    out += logLine({QStringLiteral("numbers"), info.surveyPurpose.ToString(), info.surveyTarget.ToString(),
                    info.boringCount.ToString(), info.boringSerial.ToString()});
    // Left out unless asked for, so that logs differing only in these codes can still give equal
    // dumps.
    if (options.meshCodes)
        out += logLine({QStringLiteral("mesh"), zandrel::IntToTextOrEmpty(info.meshCode1),
                        zandrel::IntToTextOrEmpty(info.meshCode2), zandrel::IntToTextOrEmpty(info.meshCode3)});
    out += dumpTitleGroups(info, options.title);
    for (const zandrel::TRockSoil &layer : log.data.rockSoils) {
        const TRockSoilNameCodes &codes = layer.nameCodes;
        out += logLine({QStringLiteral("layer"), layer.depth.ToString(5), layer.name, layer.symbol, codes.name1,
                        codes.symbol1, code(codes.code1, options), codes.name2, codes.symbol2,
                        code(codes.code2, options)});
        // Each class gives four codes parted by spaces, and classes are parted by commas, as in "3
        // - 2 -, 4 - - -". A set without classes still gets its line.
        for (const TRockClassSet &set : layer.rockClassSets) {
            QStringList classes;
            for (const TRockClass &rockClass : set.classes)
                classes += code(rockClass.rock, options) + u' ' + code(rockClass.form, options) + u' '
                    + code(rockClass.mrock, options) + u' ' + code(rockClass.mform, options);
            out += logLine({QStringLiteral("  set"), QString::number(set.kind), classes.join(QStringLiteral(", "))});
        }
    }
    // The totals are printed as stored, not added up from the three pairs before them.
    for (const zandrel::TSPT &test : log.data.spts)
        out += logLine({QStringLiteral("spt"), test.topDepth.ToString(5), test.depth.ToString(5), code(test.blows1, options),
                        code(test.penetration1, options), code(test.blows2, options), code(test.penetration2, options),
                        code(test.blows3, options), code(test.penetration3, options), code(test.totalBlows, options),
                        code(test.totalPenetration, options), test.remark});
    for (const zandrel::TSPTDetail &detail : log.data.sptDetails) {
        out += logLine({QStringLiteral("spt detail"), detail.topDepth.ToString(5), detail.depth.ToString(5)});
        // These values bypass code(), so the owners option does not change the lines.
        for (const zandrel::TSPTDetailData &row : detail.rows)
            out += logLine({QStringLiteral("  blow"), row.blows.ToString(), row.penetration.ToString(),
                            row.cumulativePenetration.ToString(), row.remark, QString::number(row.rejected)});
    }
    for (const TPoreWaterLevel &level : log.data.poreWaterLevels)
        out += logLine({QStringLiteral("water level"), level.date, QString::number(level.drillingStateCode),
                        level.drillingState, level.waterLevel.ToString(5), level.levelKindCode.ToString(),
                        level.levelKindRemark, QString::number(level.draw)});
    for (const TDrillingProcess &process : log.data.drillingProcesses) {
        // Each casing becomes depth/size; a process without casings ends in an empty field.
        QStringList casings;
        for (const TCasingDepth &casing : process.casings)
            casings += casing.depth.ToString(5) + u'/' + casing.size.ToString();
        out += logLine(
            {QStringLiteral("drilling"), process.date, process.drilledDepth.ToString(5), casings.join(u' ')});
    }
    for (const TSoilTestResult &result : log.data.soilTestResults) {
        QStringList values;
        for (const TSoilTestResult::TValue &value : result.values)
            values += value.name + u'=' + value.text;
        out += logLine({QStringLiteral("soil test"), values.join(u'|')});
    }
    out += dumpDescriptiveFamilies(log.data);
    out += dumpFieldRecords(log.data);
    out += dumpDrillingRecords(log.data, options.owners);
    out += logLine({QStringLiteral("core photo"), log.coreDataFile});
    out += dumpXmlTree(log.additionalData.nodes);
    return out;
}

// Collects matches at any depth, in document order, with a parent ahead of its children.
QStringList elementTexts(const zandrel::TXmlData &document, const QString &name)
{
    QStringList texts;
    // A std::function, because the lambda has to call itself through a captured name.
    const std::function<void(const zandrel::TXmlNode &)> walk = [&](const zandrel::TXmlNode &node) {
        for (const zandrel::TXmlNodePtr &child : node.children) {
            if (child->kind != zandrel::TXmlNode::Element)
                continue;
            if (child->name == name)
                texts.append(child->text);
            // Runs after a match too, so an element nested in another of the same name is also
            // found.
            walk(*child);
        }
    };
    walk(document.document);
    return texts;
}

} // namespace grundora::test
