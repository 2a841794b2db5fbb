#pragma once

#include <functional>
#include <vector>

class TGrundoraSettingData;

// What a program just started does while its window waits for the user, a short step at a time (TIdleSteps), so
// that the first commands do not wait for it: the preview's first-time loads (PreviewWarmUpSteps), then a heap
// reserve faulted in for the first paints of new windows (platform::THeapReserve).
std::vector<std::function<void()>> StartUpWarmUpSteps(const TGrundoraSettingData &document);
