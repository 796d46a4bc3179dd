#include "game/module/shipyard/ShipDetail.h"

#include "game/utils/HashMap.h"
#include "game/utils/OpenedRecord.h"
#include "game/utils/bind/BindUtils.h"

namespace game::module::shipyard {

RT_DEFINE_CLASS(ShipDetail, "game.module.shipyard.ShipDetail") {}

ShipDetail::ShipDetail(Token) {}
ShipDetail::~ShipDetail() = default;

void ShipDetail::show(const rt::Value& value) { utils::openedRecord<ShipDetail>().push_back(value); }

const std::vector<rt::Value>& ShipDetail::shown() { return utils::openedRecord<ShipDetail>(); }

void ShipDetail::setParentBind(bool value) {
    for (const auto& b : parentBindArray) {
        if (!b) continue;
        if (value)
            b->bind();
        else
            b->unbind();
    }
    if (value) parentBindArray.clear();
}

void ShipDetail::showForBattle(const rt::Ref<utils::HashMap>& value, std::int32_t) { _battleSides.push_back(value); }

}  // namespace game::module::shipyard
