#include "exchange/titlegroups.h"

#include "exchange/basicinfo.h"

const TTitleGroups &TitleGroups()
{
    static const TTitleGroups groups = [] {
        TTitleGroups made;
        made.surveyBasics = {ReadSurveyBasics, WriteSurveyBasics};
        return made;
    }();
    return groups;
}
