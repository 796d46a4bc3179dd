#pragma once
// The loopback servers of this test process that a client may be waiting on, each telling
// whether it still has work on the way: input it has not yet read and answered, or an answer its
// client's end has not yet taken. settleNetwork (ManualClockFixture.h) holds the manual clock
// while one has, as it does while an HTTP transfer or a socket exchange is in flight.
//
//   const std::size_t id = serverWork::add([this] { return busy(); });   // thread-safe check
//   ...  serverWork::remove(id);                                           // before the server goes
#include <cstddef>
#include <functional>

namespace testsupport::serverWork {

std::size_t add(std::function<bool()> busy);
void remove(std::size_t id);
// Whether any server added has work on the way.
bool pending();

}  // namespace testsupport::serverWork
