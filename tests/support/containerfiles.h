#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Containers (".bdf", ".gdx") made and read by hand, for tests of what the program does with their entries.
namespace grundora::test {

// A container at path holding the entries in order; false when it cannot be written.
bool writeContainer(const QString &path, const QList<QByteArray> &entries);
// The inflated entries of the container at path (empty when it does not open).
QList<QByteArray> containerEntries(const QString &path);

} // namespace grundora::test
