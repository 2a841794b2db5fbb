#include "testenvironment.h"

#include "platform/internalfault.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    grundora::test::isolateHome();
    // A fault of ours ends the test program with its text instead of showing a box the test would not see.
    platform::setInternalFaultHandling(platform::InternalFaultHandling::Abort);
    QApplication app(argc, argv);
    grundora::test::startUp();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
