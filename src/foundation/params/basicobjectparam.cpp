#include "foundation/params/basicobjectparam.h"

#include "foundation/json/jsonnode.h"
#include "foundation/xml/xmlnode.h"
#include "platform/designedexception.h"

namespace zandrel::param {

TBasicObjectParam::TBasicObjectParam(const QString &key)
    : TBasicParam(key)
{
}

bool TBasicObjectParam::ReadJson(const TJsonObject &parent, bool required)
{
    const TJsonObject *member = parent.FindObject(key);
    if (!member)
        return missingResult(required);
    return ReadJsonBody(*member);
}

bool TBasicObjectParam::ReadJsonItem(const TBasicJsonObject &)
{
    // A group in an array is read with ReadJsonObject; reaching here is a programming error. Caught by the
    // application's event dispatch (GrundoraApplication::notify).
    platform::throwDesignedFalse();
}

// The writes below turn the designed false that a body raises (a value that cannot be formed, a code its table
// lacks) into false, so that one group that cannot be written does not abandon the writing of its siblings. A
// body is written by the subsystem that defines the group; the designed false is the one exception our code
// throws, so nothing else is caught.
bool TBasicObjectParam::WriteJson(TJsonObject &parent) const
{
    try {
        TJsonObject *object = parent.AddObject(key);
        return object && WriteJsonBody(*object);
    } catch (platform::DesignedException) {
        return false;
    }
}

bool TBasicObjectParam::WriteJsonItem(TJsonArray &array) const
{
    try {
        TJsonObject *object = array.AddObjectItem();
        return object && WriteJsonBody(*object);
    } catch (platform::DesignedException) {
        return false;
    }
}

bool TBasicObjectParam::ReadXml(TXmlNode &parent, bool required)
{
    TXmlNode *child = parent.FindChild(key);
    if (!child)
        return missingResult(required);
    return ReadXmlBody(*child);
}

bool TBasicObjectParam::ReadXmlItem(TXmlNode &element)
{
    return element.name == key && ReadXmlBody(element);
}

bool TBasicObjectParam::WriteXml(TXmlNode &parent) const
{
    try {
        TXmlNode *child = parent.AddChild(key);
        return child && WriteXmlBody(*child);
    } catch (platform::DesignedException) {
        return false;
    }
}

// As the writes: a body's designed false (a group read as an array item, for one) gives false.
bool TBasicObjectParam::ReadJsonObject(const TJsonObject &object)
{
    try {
        return ReadJsonBody(object);
    } catch (platform::DesignedException) {
        return false;
    }
}

} // namespace zandrel::param
