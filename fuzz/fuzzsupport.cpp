#include "fuzzsupport.h"

#include "foundation/errors/errorlist.h"
#include "platform/messages.h"

namespace grundora::fuzz {

InputScope::InputScope()
{
    zandrel::ClearErrors();
}

InputScope::~InputScope()
{
    zandrel::ClearErrors();
}

} // namespace grundora::fuzz

// Messages would otherwise go to the log once per input; the display switch stays on, as in the program, so that
// the readers take the same paths.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    platform::setMessageHandler([](const QString &) {});
    return 0;
}
