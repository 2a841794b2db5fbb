#pragma once

#include <QString>

#include <functional>

namespace platform {

// Runs load with the messages it would show held back, so that a file that does not come in is told in one
// message: headline, then the reasons the file layers gave, or the held-back messages where they gave none (each
// text once). When the file comes in, the held-back messages are shown after it, in order. Returns what load
// returned; false when it ran out of memory, told as "メモリが足りません".
bool loadToldOnce(const QString &headline, const std::function<bool()> &load);

} // namespace platform
