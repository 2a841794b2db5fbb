#pragma once

#include <QString>

#include <vector>

// Files that a loader must refuse without reading them whole.
namespace grundora::test {

struct RefusedFile
{
    const char *name;
    QString path;
    bool tooLarge; // refused for its size; the others are no regular files
};

// A FIFO with no writer (opening it for reading would wait for one), /dev/zero (endless), a folder, and a sparse
// file one byte over the loaders' limit (it takes no disk), the made ones inside folder.
std::vector<RefusedFile> filesALoaderRefuses(const QString &folder);

} // namespace grundora::test
