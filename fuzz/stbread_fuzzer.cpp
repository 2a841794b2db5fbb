// The soil test result reader on any bytes, into a fresh boring and into one with values of its own, as a merge
// and as a new boring. A read that succeeds is written as 3.00 and as 4.00 and read again: every write must read
// back, and from the second write on the file must stay the same (the first may still round what the input gave).
// The input is also cut at tabs and line breaks into a sheet (a line per column) for the sheet conversion.

#include "fuzzsupport.h"

#include "document/boring.h"
#include "foundation/xml/xmldata.h"
#include "platform/messages.h"
#include "stb/gdxcsvimport.h"
#include "stb/simplesheet.h"
#include "stb/stbio.h"

#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

grundora::TBoring filledBoring()
{
    grundora::TBoring boring;
    TBoringLogInfo &info = boring.log.info;
    info.surveyName = QStringLiteral("survey");
    info.publicFlag = zandrel::NoValueInt;
    info.coordinates.front().precision = zandrel::NoValueInt;
    info.coordinates.front().longitude.degreeText = QStringLiteral("139");
    info.localCoordinates.push_back({QStringLiteral("X"), QStringLiteral("1")});
    TSoilPropertyData sample;
    sample.sample_name = QStringLiteral("T-1");
    sample.wet_density = 1.8;
    sample.uniaxial_compressions = {40, 41};
    sample.fracture_strains = {3};
    boring.samples.push_back(sample);
    return boring;
}

void writeAndReadBack(grundora::TBoring &boring)
{
    for (int version : {StbVersion300, StbVersion400}) {
        grundora::TBoring current = boring;
        QByteArray writes[3];
        for (QByteArray &written : writes) {
            require(WriteStbBytes(written, current, version));
            grundora::TBoring again;
            require(ReadStbBytes(written, again));
            current = again;
        }
        require(writes[1] == writes[2]);
    }
}

class LineColumn : public zandrel::TSimpleSheetColumn
{
public:
    explicit LineColumn(const QString &line) : mCells(line.split(u'\t')) {}
    unsigned RowCount() const override { return unsigned(mCells.size()); }
    QString GetText(unsigned row) const override { return mCells.at(row); }

private:
    QStringList mCells;
};

std::vector<TGdxRowName> rowNames()
{
    return {{QStringLiteral("湿潤密度"), 1, 0},     {QStringLiteral("乾燥密度"), 2, 0},
            {QStringLiteral("石分"), 7, 1},         {QStringLiteral("D10"), 7, 9},
            {QStringLiteral("液性限界"), 8, 12},    {QStringLiteral("分類記号"), 9, 16},
            {QStringLiteral("試験方法"), 10, 17},   {QStringLiteral("圧縮指数"), 10, 18},
            {QStringLiteral("一軸圧縮強さ"), 11, 23}, {QStringLiteral("破壊ひずみ"), 11, 24},
            {QStringLiteral("最大乾燥密度"), 14, 31}, {QStringLiteral("CBR"), 15, 34},
            {QStringLiteral("突固め回数"), 15, 35}, {QStringLiteral("コーン指数qc"), 16, 43},
            {QStringLiteral("透水係数"), 17, 45},   {QStringLiteral("x"), 12, 99},
            {QStringLiteral("y"), 7, 50},           {QString(), 0, 0}};
}

void convertSheet(const QByteArray &input)
{
    zandrel::TSimpleSheet sheet;
    for (const QString &line : QString::fromUtf8(input).split(u'\n'))
        sheet.columns.push_back(std::make_shared<LineColumn>(line));
    TGdxCsvImport import;
    import.rowNames = rowNames();
    zandrel::TXmlData document;
    import.Convert(sheet, document);
    require(import.rowMap.size() == (sheet.RowCount() > 3 ? sheet.RowCount() - 3 : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    grundora::fuzz::InputScope scope;
    static const platform::MessageHandler quiet = platform::setMessageHandler([](const QString &) {});
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    grundora::TBoring fresh;
    if (ReadStbBytes(input, fresh, StbImport::AsNew))
        writeAndReadBack(fresh);
    grundora::TBoring filled = filledBoring();
    if (ReadStbBytes(input, filled))
        writeAndReadBack(filled);
    convertSheet(input);
    return 0;
}
