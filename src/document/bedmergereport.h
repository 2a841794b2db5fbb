#pragma once

class TBoringLogData;

namespace grundora {
class TBoring;
} // namespace grundora

// What a merge into a boring replaced, filled or emptied, for the import's report, by the boring's one description
// of its fields (boringfields.h). Each field whose shown value changed is named once by its caption with the value
// held and the file's, as shown: one filled where the boring had none, or held the value a new boring has, as taken
// in; one replaced or emptied as changed. A new boring's value emptied by the file is none of the user's and is not
// named. Values alike before and after are not named.
void NameFieldChanges(const grundora::TBoring &held, const grundora::TBoring &merged);
// Each record list that changed, by its caption and its counts.
void NameRecordListChanges(const TBoringLogData &held, const TBoringLogData &merged);
