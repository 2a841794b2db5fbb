#pragma once

class TBoringLogData;
class TBoringLogInfo;

// What a boring exchange file merged into a boring replaced or filled, for the import's report: the merge takes
// the file's header and record lists by design, so the user hears what went. Each header value that changed is
// named by the field as the user knows it, with the value held and the file's (a value filled where the boring had
// none as taken in, one replaced or emptied as changed); each record list that changed by its caption and its
// counts. Values and lists alike before and after are not named.
void NameBedMergeChanges(const TBoringLogInfo &heldInfo, const TBoringLogData &heldData, const TBoringLogInfo &info,
                         const TBoringLogData &data);
