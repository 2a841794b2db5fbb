#include "app/mainwindow/startupwarmup.h"

#include "app/preview/previewwarmup.h"
#include "platform/heapreserve.h"

#include <memory>

namespace {

// Pages touched a step: a few milliseconds where page faults cost most.
constexpr std::size_t ReserveSlice = std::size_t(2) << 20;

} // namespace

std::vector<std::function<void()>> StartUpWarmUpSteps(const TGrundoraSettingData &document)
{
    std::vector<std::function<void()>> steps = PreviewWarmUpSteps(document);
    auto reserve = std::make_shared<std::unique_ptr<platform::THeapReserve>>();
    steps.push_back([reserve] { *reserve = std::make_unique<platform::THeapReserve>(platform::kStartUpHeapReserve); });
    for (std::size_t touched = 0; touched < platform::kStartUpHeapReserve; touched += ReserveSlice)
        steps.push_back([reserve] { (*reserve)->touchNext(ReserveSlice); });
    // Handed back whole to the heap, which keeps it.
    steps.push_back([reserve] { reserve->reset(); });
    return steps;
}
