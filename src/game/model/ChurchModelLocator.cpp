#include "game/model/ChurchModelLocator.h"

#include "game/vo/church/BlessManageVO.h"
#include "rt/Singletons.h"

namespace game::model {

class ChurchModelLocator::Singleton {};

RT_DEFINE_CLASS(ChurchModelLocator, "game.model.ChurchModelLocator") {
    c.var(u"bless", &ChurchModelLocator::bless);
}

ChurchModelLocator& ChurchModelLocator::getInstance() {
    return *rt::Singletons::instance<ChurchModelLocator>([] {
        Singleton token;
        return rt::make<ChurchModelLocator>(&token);
    });
}

ChurchModelLocator::ChurchModelLocator(const Singleton*) : bless(rt::make<vo::church::BlessManageVO>()) {}
ChurchModelLocator::~ChurchModelLocator() = default;

}  // namespace game::model
