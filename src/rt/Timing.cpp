/*
 * Forwards the platform's timing calls to the current event loop, which holds the callbacks and
 * issues the ids. Clearing does nothing when there is no loop.
 */
#include "rt/Timing.h"

#include <cmath>

#include "rt/EventLoop.h"

namespace rt {

int getTimer() {
    double ms = std::floor(EventLoop::current().now());
    // Converting a larger double to int is undefined, so the value stops at 2147483647, after
    // about 24.8 days.
    return ms < 2147483647.0 ? static_cast<int>(ms) : 2147483647;
}

unsigned setTimeout(std::function<void()> fn, double delayMs) {
    return EventLoop::current().setTimeout(std::move(fn), delayMs);
}

void clearTimeout(unsigned id) {
    if (EventLoop* loop = EventLoop::currentIfAny()) loop->clearTimeout(id);
}

unsigned setInterval(std::function<void()> fn, double delayMs) {
    return EventLoop::current().setInterval(std::move(fn), delayMs);
}

void clearInterval(unsigned id) {
    if (EventLoop* loop = EventLoop::currentIfAny()) loop->clearInterval(id);
}

void callLater(std::function<void()> fn) { EventLoop::current().post(std::move(fn)); }

}  // namespace rt
