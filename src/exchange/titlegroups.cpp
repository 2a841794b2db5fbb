/*
 * Binds each group of the title element to the pair of functions that reads and writes it. The
 * functions themselves live with their groups; callers get one shared, constant table and reach
 * them through its pointers.
 */
#include "exchange/titlegroups.h"

#include "exchange/basicinfo.h"
#include "exchange/boringbasicinfo.h"
#include "exchange/coordinates.h"
#include "exchange/drillingequipment.h"
#include "exchange/surveycompany.h"
#include "exchange/surveyposition.h"

const TTitleGroups &TitleGroups()
{
    // Filled once, on the first call, and the same object is returned from then on, so a caller
    // may keep the reference.
    static const TTitleGroups groups = [] {
        // Both pointers of a group start as null, so a group left out below would be passed over
        // without an error.
        TTitleGroups made;
        made.surveyBasics = {ReadSurveyBasics, WriteSurveyBasics};
        made.latLon = {ReadLatLon, WriteLatLon};
        made.localCoordinates = {ReadLocalCoordinates, WriteLocalCoordinates};
        made.surveyPosition = {ReadSurveyPosition, WriteSurveyPosition};
        made.orderingAgency = {ReadOrderingAgency, WriteOrderingAgency};
        made.surveyPeriod = {ReadSurveyPeriod, WriteSurveyPeriod};
        made.surveyCompany = {ReadSurveyCompany, WriteSurveyCompany};
        made.boringBasics = {ReadBoringBasicInfo, WriteBoringBasicInfo};
        made.drillingMachine = {ReadDrillingMachine, WriteDrillingMachine};
        made.engine = {ReadEngine, WriteEngine};
        made.hammerTool = {ReadHammerTool, WriteHammerTool};
        made.nValueRecorder = {ReadNValueRecorder, WriteNValueRecorder};
        made.pump = {ReadPump, WritePump};
        made.rig = {ReadTower, WriteTower};
        made.extension = {ReadExtension, WriteExtension};
        return made;
    }();
    return groups;
}
