#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Reading a file whole, as the loaders do, without hanging on a FIFO or a device and without taking all memory.
namespace platform {

// The largest file a loader reads: far above any exchange, survey or settings file.
inline constexpr qint64 MaximumLoadedFileSize = qint64(1) << 30;

enum class RegularFileRead {
    Read,       // bytes holds the whole file
    Missing,    // nothing at the path (or its folder cannot be searched)
    NotRegular, // a folder, FIFO, socket or device: never opened for reading, so nothing can block
    TooLarge,   // more than MaximumLoadedFileSize bytes
    Forbidden,  // the file may not be read (no permission)
    Unreadable, // opening or reading failed otherwise
};

// Reads the regular file at path whole into bytes; bytes is empty unless the result is Read.
RegularFileRead readRegularFile(const QString &path, QByteArray &bytes);

// What a loader says of a failed read (NotRegular, TooLarge, Forbidden, Unreadable); the empty text for Read and
// Missing.
QString regularFileReadText(RegularFileRead result);

} // namespace platform
