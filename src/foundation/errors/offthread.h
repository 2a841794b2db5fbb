#pragma once

#include <functional>

// Long file work (reading, inflating and parsing a survey; rendering and writing one) away from the GUI thread, so
// that the window keeps being drawn while it runs.
namespace zandrel {

// Runs work on the program's file-work thread (one for the whole run, so that what a parse keeps per thread serves
// every open; work from there runs in place) and returns when it is done, meanwhile turning the calling thread's event
// loop (without user input, so no command starts in between). What work says comes back as if it had run here: its
// error-list entries go to the current lists, its failure reasons to the collectors alive here, then the messages it
// showed are shown, in order. An exception work throws is thrown again here. work shares nothing with the calling
// thread but what the caller hands it and takes back after the return.
void runOffThread(const std::function<void()> &work);

} // namespace zandrel
