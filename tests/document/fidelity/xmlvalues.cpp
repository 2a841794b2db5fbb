/*
 * Walks an XML text once with a pull parser and collects element texts with their path and record
 * number. A stack of open elements gathers each element's text until its end tag, where the value
 * is emitted. While a フリー情報 is open, texts go to a shared list of slots instead and come out as
 * one value at its end. coreValuesOf wraps a fragment in the frame and runs the same walk.
 */
#include "xmlvalues.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace grundora::test {

namespace {

const QString kFreeInfo = QStringLiteral("フリー情報");

struct OpenElement
{
    QString name;
    QString text;
    bool hasElements = false;
    qsizetype freeInfoSlot = -1; // inside a フリー情報 with elements: where this element's text goes
};

} // namespace

bool xmlValuesOf(const QString &text, XmlValues &values, QString &error)
{
    QXmlStreamReader reader(text);
    std::vector<OpenElement> open;
    QStringList path;
    // The texts of the フリー情報 being read, in document order (an element's own text before its children's).
    qsizetype freeInfoDepth = -1;
    QStringList freeInfoTexts;
    int record = -1;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (!open.empty())
                open.back().hasElements = true;
            OpenElement element{reader.name().toString(), {}, false, -1};
            // The slot is reserved at the start tag because a parent ends after its children. With
            // 注 as the own text and BED0200 in a child, 注 gets slot 0 and BED0200 slot 1, although
            // slot 1 is filled first.
            if (freeInfoDepth >= 0) {
                element.freeInfoSlot = freeInfoTexts.size();
                freeInfoTexts += QString();
            } else if (element.name == kFreeInfo) {
                freeInfoDepth = qsizetype(open.size());
                freeInfoTexts = {QString()};
                element.freeInfoSlot = 0;
            }
            if (!open.empty())
                path += element.name;
            // The path is empty at the root, so in the frame of coreValuesOf the root takes 0,
            // コア情報 1 and its first child 2; anything deeper keeps the number of the record it is
            // in.
            if (path.size() <= 2)
                ++record;
            open.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back().text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            OpenElement element = std::move(open.back());
            open.pop_back();
            const QString trimmed = element.text.trimmed();
            if (element.freeInfoSlot >= 0)
                freeInfoTexts[element.freeInfoSlot] = trimmed;
            // With the element popped, the stack is as deep as when the フリー情報 was opened only at
            // its own end tag; a フリー情報 nested in another counts as a plain descendant.
            if (freeInfoDepth == qsizetype(open.size())) {
                freeInfoDepth = -1;
                if (element.hasElements) {
                    ++values.flattenedFreeInfos;
                    freeInfoTexts.removeAll(QString());
                    values.values.push_back({path.join(u'/'), freeInfoTexts.join(u'\n'), record});
                } else if (!trimmed.isEmpty()) {
                    values.values.push_back({path.join(u'/'), trimmed, record});
                }
            } else if (freeInfoDepth < 0 && !trimmed.isEmpty() && !open.empty()) {
                values.values.push_back({path.join(u'/'), trimmed, record});
            }
            if (!path.isEmpty() && !open.empty())
                path.removeLast();
            break;
        }
        default:
            break;
        }
    }
    // atEnd is also true after an error, so the loop stops there; what was collected before it
    // stays in values.
    if (reader.hasError()) {
        error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    return true;
}

XmlValues coreValuesOf(const QString &core)
{
    XmlValues values;
    QString error;
    const QString text = QStringLiteral("<?xml version=\"1.0\"?><ボーリング情報><コア情報>") + core
                         + QStringLiteral("</コア情報></ボーリング情報>");
    EXPECT_TRUE(xmlValuesOf(text, values, error)) << error.toStdString();
    return values;
}

} // namespace grundora::test
