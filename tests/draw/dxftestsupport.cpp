/*
 * Turns a drawing case into a saved DXF file and the file back into comparable text. drawDxfCase
 * returns the saved bytes, entityPairs decodes them and cuts out one section as code and value
 * pairs, and expectEntities compares these with the case's expectation. All files go to one
 * folder, chosen once per run.
 */
#include "dxftestsupport.h"

#include "draw/backendfactory.h"
#include "draw/drawdxf.h"
#include "draw/drawif.h"
#include "foundation/encodings/iconvcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace grundora::test {

QString dxfOutputDir()
{
    // Chosen on the first call, so a later change of the variable has no effect.
    static const QString folder = [] {
        const QString root = qEnvironmentVariable("GRUNDORA_TEST_OUT_DIR");
        if (!root.isEmpty()) {
            const QString dxf = QDir(root).filePath(QStringLiteral("dxf"));
            QDir().mkpath(dxf);
            return dxf;
        }
        // Static because a QTemporaryDir deletes its folder when destroyed; a local one would be
        // gone on return.
        static QTemporaryDir temporary;
        return temporary.path();
    }();
    return folder;
}

QString dxfOutputPath(const QString &name)
{
    return QDir(dxfOutputDir()).filePath(name + QStringLiteral(".dxf"));
}

QByteArray drawDxfCase(const DxfCase &dxfCase)
{
    // Made without a target first, so that switching to DXF changes the unit mode and hands scale 1 down.
    zandrel::TDrawIF facade(0, 0);
    EXPECT_TRUE(facade.SetTarget(zandrel::draw::TargetDxf, dxfCase.version));
    facade.BeginDraw();
    dxfCase.draw(facade);
    facade.EndDraw();
    const QString path = dxfOutputPath(QString::fromLatin1(dxfCase.name));
    EXPECT_TRUE(facade.SaveToFile(path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QStringList dxfLines(const QByteArray &file)
{
    zandrel::IconvDecoder decoder("CP932");
    QString text;
    decoder.decode(file, text);
    decoder.finish(text);
    // Without this the split would add an empty last line.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

QStringList dxfLines(const zandrel::draw::TDrawDxf &dxf)
{
    QStringList lines;
    for (qsizetype i = 0; i < dxf.lines().count(); ++i)
        lines.append(dxf.lines().at(i));
    return lines;
}

QString dxfPairs(const QStringList &lines, qsizetype first, qsizetype count)
{
    QStringList pairs;
    for (qsizetype i = first; i + 1 < first + count && i + 1 < lines.size(); i += 2)
        pairs.append(lines[i] + QLatin1Char('|') + lines[i + 1]);
    return pairs.join(QLatin1Char('\n'));
}

QString entityPairs(const QByteArray &file)
{
    const QStringList lines = dxfLines(file);
    const qsizetype start = lines.indexOf(QStringLiteral("ENTITIES"));
    if (start < 0)
        return QStringLiteral("(no ENTITIES section)");
    qsizetype end = start + 1;
    while (end + 1 < lines.size() && !(lines[end] == QStringLiteral("  0") && lines[end + 1] == QStringLiteral("ENDSEC")))
        end += 2;
    return dxfPairs(lines, start + 1, end - start - 1);
}

void expectEntities(const std::vector<DxfCase> &cases)
{
    for (const DxfCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entityPairs(drawDxfCase(c)), c.entities);
    }
}

} // namespace grundora::test
