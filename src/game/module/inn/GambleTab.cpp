#include "game/module/inn/GambleTab.h"

#include "game/vo/inn/InnGambleVO.h"

namespace game::module::inn {

RT_DEFINE_CLASS(GambleTab, "game.module.inn.GambleTab") {}

GambleTab::GambleTab(Token) {}
GambleTab::~GambleTab() = default;

void GambleTab::setGambleVO() {
    handled.push_back(u"setGambleVO");
}

void GambleTab::flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip) {
    lastFlip = flip;
    handled.push_back(u"flipHandler");
}

void GambleTab::changeHandler() {
    handled.push_back(u"changeHandler");
}

void GambleTab::acceptHandler() {
    handled.push_back(u"acceptHandler");
}

}  // namespace game::module::inn
