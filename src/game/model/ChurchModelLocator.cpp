/*
 * Creates the blessing state together with the singleton and registers it under the name bless for
 * reflection.
 */
#include "game/model/ChurchModelLocator.h"

#include "game/vo/church/BlessManageVO.h"

namespace game::model {

RT_DEFINE_CLASS(ChurchModelLocator, "game.model.ChurchModelLocator") {
    c.var(u"bless", &ChurchModelLocator::bless);
}

ChurchModelLocator::ChurchModelLocator(Token) : bless(rt::make<vo::church::BlessManageVO>()) {}

}  // namespace game::model
