#pragma once
// The client clock in ms that the models stamp arrivals with: Common::time() when the game has
// set it, the wall clock otherwise (both follow the manual clock in tests).
namespace game::vo::main {

class ClientClock {
public:
    ClientClock() = delete;
    static double now();
};

}  // namespace game::vo::main
