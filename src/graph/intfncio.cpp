#include "graph/intfncio.h"

#include "foundation/values/novalue.h"
#include "foundation/values/numbertext.h"
#include "platform/numberparse.h"
#include "platform/text.h"

namespace zandrel::graph {

QString TBasicIntIo::GetText() const
{
    return IntToTextOrEmpty(GetValue());
}

// A number that cannot be stored is refused like any other text that is no integer: a default put in its place
// would reach widths, scales and line counts that the user never typed.
bool TBasicIntIo::SetText(QString &text)
{
    text = platform::trimmed(text);
    if (IsIntegerText(text)) {
        const std::optional<std::int64_t> number = platform::parseInt64(text);
        if (number && fitsStoredInt(*number))
            return SetValue(int(*number));
    }
    text = GetText();
    return false;
}

int TBasicIntIo::GetMin() const
{
    return NoValueInt + 1;
}

int TBasicIntIo::GetMax() const
{
    return -(NoValueInt);
}

TIntFncIo::TIntFncIo(TIntGetter getter, TIntSetter setter, int defaultValue)
    : mDefault(defaultValue)
    , mGetter(std::move(getter))
    , mSetter(std::move(setter))
{
}

int TIntFncIo::GetValue() const
{
    return mGetter ? mGetter() : NoValueInt;
}

bool TIntFncIo::SetValue(int value)
{
    return mSetter ? mSetter(value) : false;
}

std::shared_ptr<TIntFncIo> MakeIntFncIo(TIntGetter getter, TIntSetter setter, int defaultValue)
{
    return std::make_shared<TIntFncIo>(std::move(getter), std::move(setter), defaultValue);
}

} // namespace zandrel::graph
