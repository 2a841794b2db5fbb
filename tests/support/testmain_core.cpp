/*
 * Runs tests that need only QCoreApplication, isolating the home before Qt starts.
 */
#include "testenvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    grundora::test::isolateHome();
    QCoreApplication app(argc, argv);
    grundora::test::startUp();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
