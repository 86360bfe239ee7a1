#pragma once

#include <functional>

// Calls work(i) for every i from 0 to count - 1, on this thread and on the
// helper threads that are free at the time, and returns once every call has
// returned. This thread takes items itself until none is left, so the call
// never waits on a helper that has not started: with every helper busy it is
// a plain loop. The calls may run in any order and at once, so each must
// write only what belongs to its own item. An exception thrown by a call is
// rethrown here (the first one) after the others have returned.
//
// The helpers are a pool of their own, one thread fewer than the usable
// cores: the generator threads may all call this at once without waiting on
// each other.
void parallelFor(int count, const std::function<void(int)>& work);

// The helper threads parallelFor may use besides the caller's: one fewer
// than the usable cores when first asked, none on a single core.
int parallelForHelpers();
