#include "app/mainwindow/startupwarmup.h"

#include "app/preview/previewwarmup.h"
#include "platform/heapreserve.h"

#include <memory>
#include <new>

namespace {

// Pages touched a step: a few milliseconds where page faults cost most.
constexpr std::size_t ReserveSlice = std::size_t(2) << 20;

} // namespace

std::unique_ptr<platform::THeapReserve> TakeHeapReserve(std::size_t bytes)
{
    return std::make_unique<platform::THeapReserve>(bytes);
}

std::vector<std::function<void()>> StartUpWarmUpSteps(const TGrundoraSettingData &document,
                                                      const THeapReserveTaker &take)
{
    std::vector<std::function<void()>> steps = PreviewWarmUpSteps(document);
    auto reserve = std::make_shared<std::unique_ptr<platform::THeapReserve>>();
    steps.push_back([reserve, take] {
        try {
            *reserve = take(platform::kStartUpHeapReserve);
        } catch (const std::bad_alloc &) {
            // Memory is short: the first paints will fault their pages in as they come, and nobody is told.
            reserve->reset();
        }
    });
    for (std::size_t touched = 0; touched < platform::kStartUpHeapReserve; touched += ReserveSlice)
        steps.push_back([reserve] {
            if (*reserve)
                (*reserve)->touchNext(ReserveSlice);
        });
    // Handed back whole to the heap, which keeps it.
    steps.push_back([reserve] { reserve->reset(); });
    return steps;
}
