/*
 * Cuts the newest drawing out of the recorded calls and finds the first call where two drawings
 * part.
 */
#include "previewdrawing.h"

#include <QCoreApplication>

namespace grundora::test {

QStringList latestDrawing(RecordingBackends &recording, QStringList &shown)
{
    QCoreApplication::processEvents();
    const QStringList calls = recording.takeCalls();
    // Of two redraws starting at 0 and 40, only the calls from 40 on are kept.
    const qsizetype begin = calls.lastIndexOf(QStringLiteral("BeginDraw()"));
    if (begin >= 0)
        shown = calls.mid(begin);
    return shown;
}

::testing::AssertionResult sameDrawing(const QStringList &shown, const QStringList &expected)
{
    if (shown == expected)
        return ::testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < shown.size() && i < expected.size() && shown[i] == expected[i])
        ++i;
    // When one list is a prefix of the other, i equals the shorter size, so value(i) gives an
    // empty string where indexing would be out of range.
    return ::testing::AssertionFailure()
           << "call " << i << " of " << shown.size() << " / " << expected.size() << ": "
           << shown.value(i).toStdString() << " instead of " << expected.value(i).toStdString();
}

} // namespace grundora::test
