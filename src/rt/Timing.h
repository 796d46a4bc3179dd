#pragma once
// The platform's timing functions, on the current event loop.
#include <functional>

namespace rt {

// Milliseconds since the loop started (the manual clock's time in tests).
int getTimer();

// One-shot and repeating callbacks. Ids start at 1 and are never reused by a loop; clearing
// a fired or unknown id does nothing, and either clear function clears either kind.
unsigned setTimeout(std::function<void()> fn, double delayMs);
void clearTimeout(unsigned id);
unsigned setInterval(std::function<void()> fn, double delayMs);
void clearInterval(unsigned id);

// Runs fn on the next turn of the loop, after the current handling has returned.
void callLater(std::function<void()> fn);

}  // namespace rt
