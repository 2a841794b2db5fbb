#pragma once

// The program's one designed exception: a plain `false` is thrown where a fallible operation cannot go on
// (the XML parser deep in a document, an undo history handed a missing object, an impossible number of decimals).
// Each throw site names its catcher in a comment. The catchers are few and fixed: the XML parse entry points,
// the operations documented as turning exceptions into a false result, the application's event dispatch (which
// shows the failure and carries on) and program entry. Nothing else catches `bool`, and nothing else is thrown.
namespace platform {

using DesignedException = bool;

[[noreturn]] inline void throwDesignedFalse()
{
    throw DesignedException(false);
}

} // namespace platform
