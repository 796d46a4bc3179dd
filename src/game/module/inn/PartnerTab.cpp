#include "game/module/inn/PartnerTab.h"

#include "rt/Point.h"

namespace game::module::inn {

RT_DEFINE_CLASS(PartnerTab, "game.module.inn.PartnerTab") {
    c.constructible();
}

PartnerTab::PartnerTab() = default;
PartnerTab::~PartnerTab() = default;

rt::Ref<rt::Point> PartnerTab::getRefreshBtnPoint() const {
    return nullptr;
}

rt::Ref<rt::Point> PartnerTab::getBuyBtnPoint() const {
    return nullptr;
}

}  // namespace game::module::inn
