#pragma once

#include "app/dialogs/shellexecute.h"

#include <QStringList>

namespace grundora::test {

// Takes the place of the desktop while it lives: records each path the program asks to open and answers with
// opened (false stands for a desktop without a program for the file).
class FileOpenRecorder
{
public:
    explicit FileOpenRecorder(bool opened = true)
        : mPrevious(zandrel::setFileOpener([this, opened](const QString &path) {
              paths << path;
              return opened;
          }))
    {
    }
    ~FileOpenRecorder() { zandrel::setFileOpener(std::move(mPrevious)); }
    FileOpenRecorder(const FileOpenRecorder &) = delete;
    FileOpenRecorder &operator=(const FileOpenRecorder &) = delete;

    QStringList paths;

private:
    zandrel::FileOpener mPrevious;
};

} // namespace grundora::test
