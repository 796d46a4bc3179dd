#pragma once
// The client clock in milliseconds: the clock of Common::time() once start-up has set one,
// otherwise the TimeManager's (which runs from the runtime's timer until the server time is
// known). Request URLs and the request monitor read it.
namespace game::common {

double clientClock();

}  // namespace game::common
