#include "testenvironment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// For tests that draw text or use fonts, screens, pictures or printers, but no widgets.
int main(int argc, char **argv)
{
    grundora::test::isolateHome();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
