#include "testenvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    grundora::test::isolateHome();
    QApplication app(argc, argv);
    grundora::test::startUp();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
