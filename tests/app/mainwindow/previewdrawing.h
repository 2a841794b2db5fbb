#pragma once

#include "drawrecorder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace grundora::test {

// The preview's last drawing as the recording saw it, after the event loop has turned; shown keeps it, so that the
// one before comes back when nothing was drawn since.
QStringList latestDrawing(RecordingBackends &recording, QStringList &shown);

// Equal drawings; else where they part.
::testing::AssertionResult sameDrawing(const QStringList &shown, const QStringList &expected);

} // namespace grundora::test
