// Each number a sample holds, alone on its sample, through a soil test result file and back: it comes back as held
// or the save names it as not carried, never both and never neither, so a number added to the sample's description
// cannot be dropped by the writer without a word.

#include "boringdata/soilpropertydata.h"
#include "boringdata/soilpropertyfields.h"
#include "document/boring.h"
#include "foundation/errors/errorlist.h"
#include "platform/messages.h"
#include "stb/stbcontext.h"
#include "stb/stbio.h"
#include "stb/stbwrittendigits.h"
#include "stbtestsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

using S = TSoilPropertyData;

// Two, which every format the file has writes as it is ("2", "2.0", "2.000", "2.00E+00").
constexpr double kValue = 2.0;

// A sample named "T-1" holding the value in the field alone; false for a field that holds no number.
bool fillAlone(const TSoilPropertyMember &member, S &sample)
{
    sample.sample_name = QStringLiteral("T-1");
    if (const auto *number = std::get_if<double S::*>(&member)) {
        sample.**number = kValue;
        return true;
    }
    if (const auto *list = std::get_if<std::vector<double> S::*>(&member)) {
        sample.**list = {kValue};
        return true;
    }
    return false;
}

bool heldAlike(const TSoilPropertyMember &member, const S &written, const S &read)
{
    if (const auto *number = std::get_if<double S::*>(&member))
        return read.**number == written.**number;
    const auto *list = std::get_if<std::vector<double> S::*>(&member);
    return list && read.**list == written.**list;
}

TEST(StbSampleCensus, EachNumberComesBackOrIsNamedNotCarried)
{
    const platform::MessageRecorder messages;
    QTemporaryDir folder;
    for (const int version : {StbVersion300, StbVersion400}) {
        for (const TSoilPropertyField &field : SoilPropertyFields()) {
            const QString caption = QString::fromUtf16(field.caption);
            grundora::TBoring boring;
            boring.samples.resize(1);
            if (!fillAlone(field.member, boring.samples.front()))
                continue;
            SCOPED_TRACE(QStringLiteral("%1 in version %2").arg(caption).arg(version).toStdString());
            const QString path =
                grundora::test::stbWrittenPath(folder, QStringLiteral("census_%1_%2.xml").arg(version).arg(caption));
            const zandrel::TErrorCapture report;
            ASSERT_TRUE(WriteStbFile(path, boring, version));
            grundora::TBoring read;
            ASSERT_TRUE(ReadStbFile(path, read, StbImport::AsNew));
            ASSERT_EQ(read.samples.size(), 1u);

            const bool cameBack = heldAlike(field.member, boring.samples.front(), read.samples.front());
            const QStringList notCarried = StbValuesNotCarried(boring);
            const bool named = notCarried.contains(QStringLiteral("試料「T-1」（深度なし）の") + caption
                                                   + QStringLiteral("「2」"));
            EXPECT_TRUE(cameBack || named) << "dropped without a word";
            EXPECT_FALSE(cameBack && named) << "named as not carried, yet read back";
            EXPECT_EQ(notCarried.size(), named ? 1 : 0) << notCarried.join(u'\n').toStdString();
        }
    }
}

} // namespace
