/*
 * Turns a log and a boring's samples into text, so that a test can compare two borings by
 * comparing strings.
 */
#include "comparableboring.h"

#include "bedtestsupport.h"
#include "document/boring.h"
#include "document/samplexml.h"
#include "foundation/xml/xmldata.h"

namespace grundora::test {

QString comparableLog(const TBoringLog &log)
{
    BoringDumpOptions options;
    options.owners = false;
    options.meshCodes = false;
    options.title = {.coordinateTexts = true, .logStyleCodes = true, .paddedDates = false};
    return dumpBoringLog(log, options);
}

QString samplesText(const TBoring &boring)
{
    // The document owns the node that list points to, so the text is taken before the function
    // ends.
    zandrel::TXmlData xml;
    zandrel::TXmlNode *list = xml.document.AddChild(QStringLiteral("samples"));
    for (const TSoilPropertyData &sample : boring.samples)
        WriteSampleXml(*list->AddChild(QStringLiteral("sample")), sample);
    return xml.NodeToText(*list, QString());
}

} // namespace grundora::test
