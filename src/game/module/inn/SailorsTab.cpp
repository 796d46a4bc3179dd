#include "game/module/inn/SailorsTab.h"

#include "rt/Point.h"

namespace game::module::inn {

RT_DEFINE_CLASS(SailorsTab, "game.module.inn.SailorsTab") {
    c.constructible();
}

SailorsTab::SailorsTab() = default;
SailorsTab::~SailorsTab() = default;

rt::Ref<rt::Point> SailorsTab::getSailorRaisedBtn() const {
    return nullptr;
}

}  // namespace game::module::inn
