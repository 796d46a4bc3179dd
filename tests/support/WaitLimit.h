#pragma once
// How long a test waits in real time for something that travels over a loopback socket (a reply,
// a connection, a received byte count) before it gives up. A wait ends as soon as what it waits
// for has happened, so the limit only bounds a failing test; it is generous because a machine
// running the whole suite in parallel next to other builds can stall a process for seconds.
namespace testsupport {
inline constexpr int kWaitLimitMs = 30000;
}  // namespace testsupport
