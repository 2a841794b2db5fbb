// Precompiled for the test programs and their support libraries: the common set, GoogleTest and GoogleMock, the
// Qt test helpers where the target links them, and the Qt printers every test file sees.
#pragma once

#include "common.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#if __has_include(<QTest>)
#include <QTest>
#endif

#include "qtprinters.h"
