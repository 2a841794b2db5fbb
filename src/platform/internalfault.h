#pragma once

#include <QString>

// An exception that no part of the program throws by design (a std::logic_error, an out_of_range from at(), a
// bad_function_call) is a fault of ours. It must never read like a refusal of the user's input, and the tests must
// not carry on past it with a document left half changed.
namespace platform {

enum class InternalFaultHandling {
    // The shipped program: a box says an internal fault occurred, with the exception's text beneath, and asks the
    // user to save the survey under a new name; the event is dropped.
    Report,
    // The test programs: the exception's text goes to the standard error and the process aborts.
    Abort,
};

// Sets how internal faults are handled and returns the previous way; the test mains set Abort before any test.
InternalFaultHandling setInternalFaultHandling(InternalFaultHandling handling);

// The box text of an internal fault whose exception said what.
QString internalFaultText(const QString &what);

// Handles an internal fault whose exception said what, as setInternalFaultHandling chose: aborts, or shows
// internalFaultText(what) and returns.
void reportInternalFault(const char *what);

} // namespace platform
