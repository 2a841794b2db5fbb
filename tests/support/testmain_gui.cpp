#include "testenvironment.h"

#include "platform/internalfault.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// For tests that draw text or use fonts, screens, pictures or printers, but no widgets.
int main(int argc, char **argv)
{
    grundora::test::isolateHome();
    // A fault of ours ends the test program with its text instead of showing a box the test would not see.
    platform::setInternalFaultHandling(platform::InternalFaultHandling::Abort);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
