#pragma once

#include "draw/drawif.h"
#include "drawrecorder.h"

#include <gtest/gtest.h>

#include <memory>

// Facade tests over recording back-ends: every back-end a facade makes logs into backends.
class FacadeTest : public ::testing::Test
{
protected:
    // A facade of the target at the scale with the origin set as integers, its creation calls taken.
    std::unique_ptr<zandrel::TDrawIF> facade(int target, int scale, int originX = 0, int originY = 0)
    {
        auto draw = std::make_unique<zandrel::TDrawIF>(target, 0);
        draw->SetScale(scale);
        draw->SetOrigin(originX, originY);
        backends.takeCalls();
        return draw;
    }
    // The calls since the last look.
    QStringList calls() { return backends.takeCalls(); }
    // The scale the newest back-end holds.
    int backendScale() const { return backends.current()->GetScale(); }

    grundora::test::RecordingBackends backends;
};
