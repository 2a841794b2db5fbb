#pragma once

#include "platform/heapreserve.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class TGrundoraSettingData;

// How the warm-up takes its heap reserve of the bytes it is handed; throws std::bad_alloc when the heap refuses them.
using THeapReserveTaker = std::function<std::unique_ptr<platform::THeapReserve>(std::size_t bytes)>;

// The heap's own reserve (platform::THeapReserve's constructor).
std::unique_ptr<platform::THeapReserve> TakeHeapReserve(std::size_t bytes);

// What a program just started does while its window waits for the user, a short step at a time (TIdleSteps), so
// that the first commands do not wait for it: the preview's first-time loads (PreviewWarmUpSteps), then a heap
// reserve faulted in for the first paints of new windows (platform::THeapReserve). A reserve the heap refuses (a
// short memory) is done without in silence: the steps after it touch nothing. take stands in for the heap in tests.
std::vector<std::function<void()>> StartUpWarmUpSteps(const TGrundoraSettingData &document,
                                                      const THeapReserveTaker &take = TakeHeapReserve);
