#pragma once

#include "boringdata/boringlog.h"
#include "boringdata/soilpropertydata.h"
#include "foundation/params/basicobjectparam.h"
#include "foundation/params/param.h"

#include <vector>

namespace grundora {

// One boring of the survey: its exchange log and the laboratory samples tested from it, with the texts the soil
// test result exchange carries. Stored as the element "boring"; it has no JSON form.
class TBoring : public zandrel::param::TBasicObjectParam
{
public:
    // The log starts as version 4.00 of agency 2, the form every boring of a survey is stored in.
    TBoring();

    bool ReadJsonBody(const zandrel::TJsonObject &object) override;
    bool WriteJsonBody(zandrel::TJsonObject &object) const override;
    // False when "boring_log_data", "boring_info" (or its children), "基礎情報", "boring_data" or "コア情報" is
    // missing or the exchange readers fail; samples and the texts never fail. The log takes the version stored
    // beside it, or the embedded version when none is stored, and the source stored beside it, or none.
    bool ReadXmlBody(zandrel::TXmlNode &element) override;
    // The log as 4.00 of agency 2 in the extended form with its own version (and its source, when it has one)
    // beside it, then the samples and the texts.
    bool WriteXmlBody(zandrel::TXmlNode &element) const override;

    TBoringLog log;
    std::vector<TSoilPropertyData> samples;
    zandrel::param::TParam<QString> organizeDate{QStringLiteral("organize_date"), QString()};
    zandrel::param::TParam<QString> personName{QStringLiteral("person_name"), QString()};
    zandrel::param::TParam<QString> folder{QStringLiteral("folder"), QString()};
    zandrel::param::TParam<qint32> index{QStringLiteral("index"), zandrel::NoValueInt};
};

// The version every embedded boring log is written and read in.
zandrel::TBoringVersion EmbeddedBoringVersion();

} // namespace grundora
