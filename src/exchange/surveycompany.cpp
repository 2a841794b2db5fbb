/*
 * Moves the survey company between the title element and the header: name, telephone, four persons
 * and, after 3.00, their registration numbers and the delivery manager. One table, kPersons, pairs
 * element names with header members and drives both directions, so the reader and the writer go
 * through the same persons in the same order. The reader stores each text as soon as it is found,
 * so a false return can leave the header partly filled.
 */
#include "exchange/surveycompany.h"

#include "boringdata/boringloginfo.h"
#include "exchange/titlecontext.h"
#include "foundation/xml/xmlchildreader.h"
#include "foundation/xml/xmlnode.h"

#include <array>

using zandrel::TXmlChildReader;
using zandrel::TXmlNode;

namespace {
// These constants are initialised in the order they stand here, and Person's constructor uses
// kPrefix, kPersonName and kEngineerNo. They must stay above kPersons, or its names would be made
// from strings not yet constructed.
const QString kPrefix = QStringLiteral("調査会社_");
const QString kName = QStringLiteral("名称");
const QString kTel = QStringLiteral("TEL");
const QString kPersonName = QStringLiteral("_氏名");
const QString kEngineerNo = QStringLiteral("_地質調査技士登録番号");
const QString kDeliveryManager = QStringLiteral("電子納品管理者");
const QString kManagerNo = QStringLiteral("_地質情報管理士登録番号");

// One of the four persons every edition names.
struct Person
{
    // Members are initialised in the order of their declaration, so plain must be declared before
    // withSuffix and engineerNo, which are built from it.
    Person(const QString &role, QString TBoringLogInfo::*name, QString TBoringLogInfo::*number)
        : role(role)
        , name(name)
        , number(number)
        , plain(kPrefix + role)
        , withSuffix(plain + kPersonName)
        , engineerNo(plain + kEngineerNo)
    {
    }

    QString role;
    QString TBoringLogInfo::*name;
    QString TBoringLogInfo::*number;
    // The element names of the person, made once rather than for every file read.
    QString plain;      // "調査会社_<role>", the name up to 3.00
    QString withSuffix; // "調査会社_<role>_氏名", the name after 3.00
    QString engineerNo;
};

// The order of the entries is the order in which the persons are looked up and their elements
// appended.
const std::array<Person, 4> kPersons = {{
    {QStringLiteral("主任技師"), &TBoringLogInfo::chiefEngineer, &TBoringLogInfo::chiefEngineerNo},
    {QStringLiteral("現場代理人"), &TBoringLogInfo::siteAgent, &TBoringLogInfo::siteAgentNo},
    {QStringLiteral("コア鑑定者"), &TBoringLogInfo::coreExaminer, &TBoringLogInfo::coreExaminerNo},
    {QStringLiteral("ボーリング責任者"), &TBoringLogInfo::boringManager, &TBoringLogInfo::boringManagerNo},
}};
const QString kCompanyName = kPrefix + kName;
const QString kCompanyTel = kPrefix + kTel;
const QString kDeliveryManagerName = kPrefix + kDeliveryManager + kPersonName;
const QString kDeliveryManagerNo = kPrefix + kDeliveryManager + kManagerNo;

bool splitsPersons(const TTitleContext &context)
{
    // The code is the version times a hundred: 300 for 3.00 gives false, 400 for 4.00 gives true.
    return context.versionCode() > 300;
}

// The person's name under the version's element name, else under the other editions' name with a warning: four
// of the published 4.00 files carry the 3.00 names, and a 3.00 file may carry the 4.00 ones.
bool readPersonName(TXmlChildReader &reader, const Person &person, bool split, QString &name)
{
    if (reader.Find(split ? person.withSuffix : person.plain)) {
        name = reader.Text();
        return true;
    }
    if (!reader.Find(split ? person.plain : person.withSuffix))
        return false;
    reader.WarnUndefined();
    name = reader.Text();
    return true;
}

void readOptional(TXmlChildReader &reader, const QString &element, QString &member)
{
    // An absent element is no failure here: member keeps the value it had.
    if (reader.FindNext(element))
        member = reader.Text();
}
} // namespace

bool ReadSurveyCompany(TTitleContext &context, TXmlNode *element)
{
    TBoringLogInfo &header = context.header;
    TXmlChildReader reader(element);
    if (!reader.Begin(QStringLiteral("調査会社")) || !reader.Find(kCompanyName))
        return false;
    header.companyName = reader.Text();
    if (!reader.Find(kCompanyTel))
        return false;
    header.companyTel = reader.Text();
    const bool split = splitsPersons(context);
    for (const Person &person : kPersons) {
        if (!readPersonName(reader, person, split, header.*person.name))
            return false;
        // Up to 3.00 the number is not looked for, and whatever the header holds stays.
        if (split)
            readOptional(reader, person.engineerNo, header.*person.number);
    }
    if (split) {
        readOptional(reader, kDeliveryManagerName, header.deliveryManager);
        readOptional(reader, kDeliveryManagerNo, header.deliveryManagerNo);
    }
    return true;
}

bool WriteSurveyCompany(TTitleContext &context, TXmlNode &title)
{
    const TBoringLogInfo &header = context.header;
    TXmlNode *company = title.AddChild(QStringLiteral("調査会社"));
    company->AddChild(kPrefix + kName, header.companyName);
    company->AddChild(kPrefix + kTel, header.companyTel);
    const bool split = splitsPersons(context);
    for (const Person &person : kPersons) {
        // Joined again from the role, not taken from person.plain: a change in how Person joins
        // its names must be made here too.
        const QString role = kPrefix + person.role;
        company->AddChild(split ? role + kPersonName : role, header.*person.name);
        // Written even when empty, unlike the delivery manager below.
        if (split)
            company->AddChild(role + kEngineerNo, header.*person.number);
    }
    if (!split)
        return true;
    if (!header.deliveryManager.isEmpty())
        company->AddChild(kPrefix + kDeliveryManager + kPersonName, header.deliveryManager);
    if (!header.deliveryManagerNo.isEmpty())
        company->AddChild(kPrefix + kDeliveryManager + kManagerNo, header.deliveryManagerNo);
    return true;
}
