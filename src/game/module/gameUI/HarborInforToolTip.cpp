#include "game/module/gameUI/HarborInforToolTip.h"

#include "game/vo/harbor/HarborSimpleVO.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(HarborInforToolTip, "game.module.gameUI.HarborInforToolTip") {}

HarborInforToolTip::HarborInforToolTip(Token) {}

void HarborInforToolTip::setData(const rt::Ref<vo::harbor::HarborSimpleVO>& value) {
    _calls.push_back("setData:" + (value ? std::to_string(value->harbor_id) : std::string("null")));
}

void HarborInforToolTip::removeEvent(const rt::Value&) { _calls.push_back("removeEvent"); }

}  // namespace game::module::gameUI
