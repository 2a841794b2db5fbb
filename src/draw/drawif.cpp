/*
 * Chooses and owns the back-end and turns model coordinates and lengths into the units it draws
 * in. SetTarget creates the back-end and sets the unit mode; a change of mode runs SetScale again,
 * which derives the back-end scale, the multiplier and the device origin. The device conversions
 * read only these derived values, so mode, scale and origin must be changed through their setters.
 * The origin is held both as an integer and as a length, and chooseDeviceOrigin picks the form
 * that suits the mode.
 */
#include "draw/drawif.h"

#include "draw/backendfactory.h"
#include "draw/saturatedint.h"

namespace zandrel {

namespace {

int dxfVersionOf(int requested)
{
    // The constructor's -1 therefore means version 13.
    return requested == 12 || requested == 13 || requested == 14 ? requested : 13;
}

} // namespace

TDrawIF::TDrawIF(int target, int unitMode)
    : mUnitMode(unitMode)
{
    // SetTarget resets these values only when it succeeds, so they are set here for a target that
    // is refused.
    resetPenFillAndFont();
    SetTarget(target, -1);
}

TDrawIF::~TDrawIF() = default;

draw::TDrawBase &TDrawIF::backend() const
{
    // The check works in debug builds only; callers must make sure that a SetTarget has succeeded
    // before.
    Q_ASSERT_X(mBackend, "TDrawIF", "drawing before a target was chosen");
    return *mBackend;
}

// The face is the one part of the defaults a target change keeps.
void TDrawIF::resetPenFillAndFont()
{
    mDefaultFillColor = ColorWhite;
    mDefaultPen = TPenSet();
    mDefaultPen.widthIndex = 1;
    // Saved first because assigning a fresh TFontSet wipes it.
    const QString face = mDefaultFont.face;
    mDefaultFont = TFontSet();
    mDefaultFont.face = face;
    mDefaultFont.standardFont = StandardFontMincho;
    mDefaultFont.SetPoint(10.0);
    // Only the facade's copies change here; the back-end gets them when BeginDraw calls
    // RestoreDefaults.
    mFillColor = mDefaultFillColor;
    mPen = mDefaultPen;
    mFont = mDefaultFont;
}

void TDrawIF::SetUnitMode(int mode)
{
    if (mode == mUnitMode)
        return;
    mUnitMode = mode;
    // The scale is the same, but what SetScale derives from it depends on the mode.
    SetScale(mScale);
}

int TDrawIF::GetUnitMode() const
{
    return mUnitMode;
}

// Every conversion divides by the scale or the multiplier, so a scale below 1 is refused.
void TDrawIF::SetScale(int scale)
{
    if (scale < 1)
        return;
    mScale = scale;
    // Just one side carries the scale. At 100, mode 0 gives the back-end 100 and a multiplier of
    // 1; any other mode gives the back-end 1 and a multiplier of 100.
    mBackendScale = mUnitMode == 0 ? scale : 1;
    mMultiplier = mUnitMode == 0 ? 1 : scale;
    chooseDeviceOrigin();
    if (mBackend)
        mBackend->SetScale(mBackendScale);
}

bool TDrawIF::SetTarget(int target, int dxfVersion)
{
    if (mBackend && target == mTarget)
        return true;
    if (target < draw::TargetScreen || target > draw::TargetPrinter)
        return false;
    // Created before anything is changed, so a failure leaves the old back-end and its state in
    // use.
    std::unique_ptr<draw::TDrawBase> created = draw::CreateBackend(target, dxfVersionOf(dxfVersion));
    if (!created)
        return false;
    mBackend = std::move(created);
    SetUnitMode(target == draw::TargetDxf ? 1 : 0);
    mTarget = target;
    // The pending path was held by the back-end just replaced.
    mPathPending = false;
    resetPenFillAndFont();
    return true;
}

int TDrawIF::GetTarget() const
{
    return mTarget;
}

TMeter TDrawIF::ToMeter(int v) const
{
    // Widened before multiplying so that the product cannot overflow. At scale 100, 1000 page
    // units (10 mm) become 100000, which is 1 m.
    return TMeter(draw::saturatedInt(std::int64_t(v) * mScale));
}

TMeter TDrawIF::ToMeter(const TMeter &base, int v) const
{
    return TMeter(draw::saturatedInt(std::int64_t(v) * mScale + base.value));
}

int TDrawIF::FromMeter(const TMeter &m) const
{
    // mScale starts at 1 and SetScale refuses less, so the divisor is never zero.
    return m.value / mScale;
}

int TDrawIF::FromMeter(int base, const TMeter &m) const
{
    // The length is truncated before the base is added: base 10 and length 250 at scale 100 give
    // 12.
    return draw::saturatedInt(std::int64_t(base) + m.value / mScale);
}

// Worked out in 64 bits and held at the int range once, origin included.
std::int64_t TDrawIF::wideLength(int length) const
{
    return std::int64_t(length) * mMultiplier;
}

std::int64_t TDrawIF::wideLength(const TMeter &length) const
{
    // Both kinds of input end in the same unit. At scale 200, the length 50000 gives 250 in mode
    // 0, equal to the integer 250; in the other mode it stays 50000, equal to 250 times 200.
    return mUnitMode == 0 ? length.value / mScale : length.value;
}

int TDrawIF::deviceLength(int length) const
{
    return draw::saturatedInt(wideLength(length));
}

int TDrawIF::deviceLength(const TMeter &length) const
{
    return draw::saturatedInt(wideLength(length));
}

int TDrawIF::deviceX(int x) const
{
    // Saturating before adding the origin would shift large values: 2147483700 with origin -100
    // gives 2147483600, not 2147483547.
    return draw::saturatedInt(wideLength(x) + mDeviceOriginX);
}

int TDrawIF::deviceX(const TMeter &x) const
{
    return draw::saturatedInt(wideLength(x) + mDeviceOriginX);
}

int TDrawIF::deviceY(int y) const
{
    return draw::saturatedInt(wideLength(y) + mDeviceOriginY);
}

int TDrawIF::deviceY(const TMeter &y) const
{
    return draw::saturatedInt(wideLength(y) + mDeviceOriginY);
}

void TDrawIF::SetPageSize(int width, int height)
{
    backend().SetPageSize(deviceLength(width), deviceLength(height));
}

void TDrawIF::SetLimits(int x1, int y1, int x2, int y2)
{
    backend().SetLimits(deviceLength(x1), deviceLength(y1), deviceLength(x2), deviceLength(y2));
}

void TDrawIF::BeginDraw()
{
    // A path left from before is forgotten, not stroked into the new drawing.
    mPathPending = false;
    backend().BeginDraw();
    // Has to follow the back-end's BeginDraw, which may set a pen and font of its own; the canvas
    // back-end loads the painter's font there.
    RestoreDefaults();
}

void TDrawIF::EndDraw()
{
    // The path must be stroked while the back-end's drawing is still open.
    strokePendingPath();
    backend().EndDraw();
}

void TDrawIF::AddLayer(const draw::TCadLayer &layer)
{
    backend().AddLayer(layer);
}

void TDrawIF::SelectLayer(const QString &name)
{
    backend().SelectLayer(name);
}

void TDrawIF::ClearLayers()
{
    backend().ClearLayers();
}

const draw::TCadLayer *TDrawIF::GetCurrentLayer() const
{
    return backend().GetCurrentLayer();
}

void TDrawIF::chooseDeviceOrigin()
{
    mDeviceOriginX = mUnitMode == 0 ? mOriginX : mOriginXLength.value;
    mDeviceOriginY = mUnitMode == 0 ? mOriginY : mOriginYLength.value;
}

// An integer coordinate is kept with its length at the scale in force; a length with its integer.
void TDrawIF::setOriginAxis(int &origin, TMeter &originLength, int v)
{
    origin = v;
    // Setting 100 at scale 50 stores 100 and the length 5000.
    originLength = ToMeter(v);
    chooseDeviceOrigin();
}

void TDrawIF::setOriginAxis(int &origin, TMeter &originLength, const TMeter &m)
{
    originLength = TMeter(m.value);
    // The integer form loses the remainder: 5049 at scale 50 is kept exactly as a length but as
    // 100 here.
    origin = FromMeter(m);
    chooseDeviceOrigin();
}

void TDrawIF::SetOriginX(int x)
{
    setOriginAxis(mOriginX, mOriginXLength, x);
}

void TDrawIF::SetOriginX(const TMeter &x)
{
    setOriginAxis(mOriginX, mOriginXLength, x);
}

void TDrawIF::SetOriginY(int y)
{
    setOriginAxis(mOriginY, mOriginYLength, y);
}

void TDrawIF::SetOriginY(const TMeter &y)
{
    setOriginAxis(mOriginY, mOriginYLength, y);
}

void TDrawIF::SetOrigin(int x, int y)
{
    // Each axis goes through its own virtual setter, so an override of SetOriginX or SetOriginY
    // also sees calls made through SetOrigin.
    SetOriginX(x);
    SetOriginY(y);
}

void TDrawIF::SetOrigin(int x, const TMeter &y)
{
    SetOriginX(x);
    SetOriginY(y);
}

void TDrawIF::SetOrigin(const TMeter &x, int y)
{
    SetOriginX(x);
    SetOriginY(y);
}

void TDrawIF::SetOrigin(const TMeter &x, const TMeter &y)
{
    SetOriginX(x);
    SetOriginY(y);
}

void TDrawIF::GetDeviceOrigin(int &x, int &y) const
{
    x = mDeviceOriginX;
    y = mDeviceOriginY;
}

void TDrawIF::GetOrigin(int &x, TMeter &y) const
{
    GetOriginX(x);
    GetOriginY(y);
}

void TDrawIF::GetOrigin(TMeter &x, int &y) const
{
    GetOriginX(x);
    GetOriginY(y);
}

void TDrawIF::GetOrigin(TMeter &x, TMeter &y) const
{
    GetOriginX(x);
    GetOriginY(y);
}

void TDrawIF::GetOriginX(int &x) const
{
    // Returned as stored, so a change of scale since the origin was set does not show here.
    x = mOriginX;
}

void TDrawIF::GetOriginX(TMeter &x) const
{
    x.value = mOriginXLength.value;
}

void TDrawIF::GetOriginY(int &y) const
{
    y = mOriginY;
}

void TDrawIF::GetOriginY(TMeter &y) const
{
    y.value = mOriginYLength.value;
}

void TDrawIF::SetClipRect(const TRect &rect)
{
    // Converted with the multiplier and origin of this moment; later changes to them do not move
    // the stored rectangle.
    mClipRect = {deviceX(rect.left), deviceY(rect.top), deviceX(rect.right), deviceY(rect.bottom)};
}

void TDrawIF::GetClipRect(TRect &rect) const
{
    const auto model = [this](int device, int origin) {
        // Undoes deviceX and deviceY: with multiplier 100 and origin 500, a left edge of 20 is
        // stored as 2500 and read back as (2500 - 500) / 100 = 20. If the origin or multiplier
        // changed in between, other numbers come back than were set.
        return draw::saturatedInt((std::int64_t(device) - origin) / mMultiplier);
    };
    rect = {model(mClipRect.left, mDeviceOriginX), model(mClipRect.top, mDeviceOriginY),
            model(mClipRect.right, mDeviceOriginX), model(mClipRect.bottom, mDeviceOriginY)};
}

} // namespace zandrel
