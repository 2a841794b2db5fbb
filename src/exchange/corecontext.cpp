#include "exchange/corecontext.h"

#include "classification/recognisenamepart.h"
#include "classification/sharedanalysednames.h"
#include "exchange/integertext.h"
#include "foundation/errors/errorlist.h"
#include "foundation/values/novalue.h"
#include "foundation/values/sint.h"
#include "foundation/xml/xmlnode.h"

#include <utility>

TCoreContext::TCoreContext(TBoringLogData &data, const zandrel::TBoringVersion &version, bool extended)
    : data(data)
    , version(version)
    , extended(extended)
{
}

const RockFormLookup &TCoreContext::rockForms()
{
    if (!mRockForms)
        mRockForms = SharedAnalysedNames().lookup();
    return *mRockForms;
}

namespace {
const QString kOwnerAttribute = QStringLiteral("OWNER");
const QString kOtherOwner = QStringLiteral("OTHER");
const QString kUserOwner = QStringLiteral("USER");
const QString kAutoOwner = QStringLiteral("AUTO");
constexpr std::int32_t kUserOwnerCode = 1;
constexpr std::int32_t kAutoOwnerCode = 0;

// The whole attribute text of each owner, for the element that has no attribute yet (every element a save makes):
// text of the program's own, which copying and dropping never count, instead of a text built and freed per
// element (a tenth of a save's rendering).
const QString kOtherOwnerText = QStringLiteral("OWNER=\"OTHER\"");
const QString kUserOwnerText = QStringLiteral("OWNER=\"USER\"");
const QString kAutoOwnerText = QStringLiteral("OWNER=\"AUTO\"");
} // namespace

zandrel::TXmlNode *WriteIntElement(const TCoreContext &context, zandrel::TXmlNode &parent, const QString &name,
                                   const zandrel::TSInt &value, int divisor)
{
    zandrel::TXmlNode *element = value.IsEmpty() || divisor == 0
        ? parent.AddChild(name)
        : parent.AddChild(name, IntegerText(qint64(value.value) / divisor));
    WriteOwnerAttribute(context, *element, value);
    return element;
}

// An empty value has an owner too (a slot the file left out differs from one a read found empty), and our own
// files give back what was saved.
void WriteOwnerAttribute(const TCoreContext &context, zandrel::TXmlNode &element, const zandrel::TSInt &value)
{
    if (!context.extended)
        return;
    const bool other = value.owner == zandrel::DefaultOwner;
    const bool user = !other && value.owner == kUserOwnerCode;
    if (element.attribute.rawText.isEmpty()) {
        element.attribute.rawText = other ? kOtherOwnerText : user ? kUserOwnerText : kAutoOwnerText;
        return;
    }
    element.attribute.SetValue(kOwnerAttribute, other ? kOtherOwner : user ? kUserOwner : kAutoOwner);
}

std::int32_t ReadStatedOwner(TCoreContext &context, const zandrel::TXmlNode &element, std::int32_t fallback)
{
    const QString owner = element.attribute.GetValue(kOwnerAttribute);
    for (const auto &[text, code] : {std::pair{kOtherOwner, zandrel::DefaultOwner}, std::pair{kUserOwner, kUserOwnerCode},
                                     std::pair{kAutoOwner, kAutoOwnerCode}}) {
        if (owner == text) {
            context.ownerStated = true;
            return code;
        }
    }
    return fallback;
}

bool WarnRecordSkipped(const QString &element, const QString &detail)
{
    return zandrel::AddWarning(element + QStringLiteral("を読み飛ばしました"), element, detail);
}

bool WarnRecordSkipped(const QString &element, const QString &detail, const zandrel::TXmlNode *record)
{
    return zandrel::AddRecordWarning(element + QStringLiteral("を読み飛ばしました"), element, detail,
                                     RecordDepthText(record));
}

QString RecordDepthText(const zandrel::TXmlNode *record)
{
    if (!record)
        return {};
    const zandrel::TXmlNode *level = nullptr;
    for (const auto &child : record->children) {
        if (child->kind != zandrel::TXmlNode::Element)
            continue;
        if (child->name.contains(u"深度") && !child->text.trimmed().isEmpty())
            return child->text.trimmed();
        if (!level && child->name.endsWith(u"水位") && !child->text.trimmed().isEmpty())
            level = child.get();
    }
    return level ? level->text.trimmed() : QString();
}

bool WarnFamilyUndefined(const QString &element)
{
    return zandrel::AddWarning(QStringLiteral("このバージョンにおいて") + element + QStringLiteral("は定義されていません"));
}
