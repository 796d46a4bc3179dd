/*
 * Passes the shipyard's ship, design and material lists to ModelLists::build with the record class
 * each one needs, and returns the resulting map without storing it.
 */
#include "game/model/ShipyardModelLocator.h"

#include "game/model/ModelLists.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipsVO.h"

namespace game::model {

RT_DEFINE_CLASS(ShipyardModelLocator, "game.model.ShipyardModelLocator") {
    c.var(u"tab", &ShipyardModelLocator::tab)
        .var(u"sellShips", &ShipyardModelLocator::sellShips);
}

// Created with the model, so code that reaches the singleton finds an object here and not a null
// reference.
ShipyardModelLocator::ShipyardModelLocator(Token) : sellShips(rt::make<vo::shipyard::ShipsVO>()) {}

rt::Ref<utils::HashMap> ShipyardModelLocator::getInheritHashMap(const rt::Value& ships) const {
    return ModelLists::build<vo::shipyard::ShipSimpleVO>(ships);
}
rt::Ref<utils::HashMap> ShipyardModelLocator::getDesignHashMap(const rt::Value& designs) const {
    return ModelLists::build<vo::item::ItemDesignVO>(designs);
}
rt::Ref<utils::HashMap> ShipyardModelLocator::getStuffHashMap(const rt::Value& stuffs) const {
    return ModelLists::build<vo::item::ItemStuffVO>(stuffs);
}
// Builds the same record type as getInheritHashMap(), so a change to how ships are listed concerns
// both.
rt::Ref<utils::HashMap> ShipyardModelLocator::getShowList(const rt::Value& ships) const {
    return ModelLists::build<vo::shipyard::ShipSimpleVO>(ships);
}

}  // namespace game::model
