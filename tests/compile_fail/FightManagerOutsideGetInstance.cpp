// The battle opening's manager is made by getInstance only: a construction outside it does not
// compile (its token cannot be made).
// expect: is private within this context
#include <memory>

#include "game/module/fight/FightManager.h"

namespace snippet {

void make() {
#ifdef NAVAL_COMPILE_FAIL
    auto m = std::make_shared<game::module::fight::FightManager>(game::module::fight::FightManager::Token{});
#else
    auto m = game::module::fight::FightManager::getInstance();
#endif
    (void)m;
}

}  // namespace snippet
