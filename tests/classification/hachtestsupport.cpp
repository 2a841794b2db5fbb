/*
 * Turns hatch sets, single entries and JSON text into text that tests can compare as a whole. JSON
 * goes through the same document writer whether it starts as text or as a set, so a difference
 * between two results comes from content and not from layout. A failed step is recorded as a test
 * failure, and the function still returns what it has.
 */
#include "hachtestsupport.h"

#include "classification/hachset.h"

#include "foundation/json/jsonparse.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace grundora::test {

std::unique_ptr<zandrel::TJsonParse> parseJson(const QByteArray &text)
{
    auto document = std::make_unique<zandrel::TJsonParse>();
    EXPECT_TRUE(document->Parse(text)) << text.toStdString();
    return document;
}

QByteArray canonicalJson(const QByteArray &text)
{
    QByteArray written;
    // The temporary document lives until this full expression ends, so the text is written before
    // it goes.
    EXPECT_TRUE(parseJson(text)->SaveToStream(written));
    return written;
}

QByteArray savedSet(const THachSet &set)
{
    zandrel::TJsonParse document;
    EXPECT_TRUE(set.SaveToJson(document.root));
    QByteArray written;
    EXPECT_TRUE(document.SaveToStream(written));
    return written;
}

QByteArray savedPatterns(const THachEntry &entry)
{
    zandrel::TJsonParse document;
    THachEntry::WritePatternsJson(document.root, entry);
    QByteArray written;
    EXPECT_TRUE(document.SaveToStream(written));
    return written;
}

QString describePatterns(const THachEntry &entry)
{
    QStringList lines;
    for (const THachPattern &pattern : entry.patterns) {
        // A reference shows its number alone; tile values or commands it also holds stay out of
        // the text.
        if (pattern.referFlag) {
            lines << QStringLiteral("refer %1").arg(pattern.refer);
            continue;
        }
        QStringList commands;
        for (const THachCommand &command : pattern.commands) {
            QString text = command.name;
            for (qint32 number : command.numbers)
                text += QLatin1Char(' ') + QString::number(number);
            commands << text;
        }
        lines << QStringLiteral("tile %1 %2 %3 %4 %5: ")
                         .arg(pattern.offsetX)
                         .arg(pattern.offsetY)
                         .arg(pattern.moveX)
                         .arg(pattern.moveY)
                         .arg(pattern.slide)
                     + commands.join(QStringLiteral("; "));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace grundora::test
