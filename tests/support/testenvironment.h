#pragma once

#include <QString>
#include <QStringList>

// Test isolation and fixture lookup shared by every test executable.
namespace grundora::test {

// Points HOME and the XDG folders at a fresh temporary folder; called by the test mains before any Qt object
// exists, so no test can read or write the real home folder. The Qt platform is always offscreen,
// with the options the environment gives it.
void isolateHome();

// What the program does once at start-up, after isolateHome() and the application object: the era list is read
// (from the isolated home, so the built-in eras) and handed to the date code.
void startUp();

// The temporary home set by isolateHome().
QString homeDir();

// A folder of the public test files that the repository carries (tests/data/public/<subfolder>); the environment
// variable may replace it for larger corpus runs, for example GRUNDORA_TEST_XML_DIR for "boring-xml".
QString publicDataDir(const QString &subfolder, const char *overrideVariable = nullptr);

// The whole file at path; empty when it cannot be read.
QByteArray readFile(const QString &path);
// Writes bytes to path, replacing what was there; false when that fails.
bool writeFile(const QString &path, const QByteArray &bytes);

// What program prints (UTF-8) when it runs to a clean exit within a minute; empty when it cannot run or fails.
QString programOutput(const QString &program, const QStringList &arguments);

} // namespace grundora::test
