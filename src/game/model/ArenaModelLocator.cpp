/*
 * Holds the arena model, a singleton whose value object is created during construction.
 */
#include "game/model/ArenaModelLocator.h"

#include "game/vo/arena/ArenaVO.h"

namespace game::model {

RT_DEFINE_CLASS(ArenaModelLocator, "game.model.ArenaModelLocator") {
    c.var(u"arenaVO", &ArenaModelLocator::arenaVO);
}

ArenaModelLocator::ArenaModelLocator(Token) {
    init();
}

// Calling this again would replace arenaVO, leaving earlier holders with the old object.
void ArenaModelLocator::init() {
    arenaVO = rt::make<vo::arena::ArenaVO>();
}

}  // namespace game::model
