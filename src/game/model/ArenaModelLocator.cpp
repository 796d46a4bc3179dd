#include "game/model/ArenaModelLocator.h"

#include "game/vo/arena/ArenaVO.h"
#include "rt/Singletons.h"

namespace game::model {

class ArenaModelLocator::Private {};

RT_DEFINE_CLASS(ArenaModelLocator, "game.model.ArenaModelLocator") {
    c.var(u"arenaVO", &ArenaModelLocator::arenaVO);
}

ArenaModelLocator& ArenaModelLocator::getInstance() {
    return *rt::Singletons::instance<ArenaModelLocator>([] {
        Private token;
        return rt::make<ArenaModelLocator>(&token);
    });
}

ArenaModelLocator::ArenaModelLocator(const Private* access) {
    if (!access) throw rt::Error(u"Singleton Class");
    init();
}
ArenaModelLocator::~ArenaModelLocator() = default;

void ArenaModelLocator::init() {
    arenaVO = rt::make<vo::arena::ArenaVO>();
}

}  // namespace game::model
