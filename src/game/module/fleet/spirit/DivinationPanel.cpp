#include "game/module/fleet/spirit/DivinationPanel.h"

#include "game/module/fleet/spirit/ChangeCardSprite.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/RoleVO.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(DivinationPanel, "game.module.fleet.spirit.DivinationPanel") {}

namespace {
int showCalls = 0;
}

DivinationPanel::DivinationPanel() : _changeCard(rt::make<ChangeCardSprite>()) {}
DivinationPanel::~DivinationPanel() = default;

const rt::Ref<DivinationPanel>& DivinationPanel::instance() {
    static const rt::Ref<DivinationPanel> none;
    return none;
}

void DivinationPanel::show() { ++showCalls; }
int DivinationPanel::shown() { return showCalls; }

void DivinationPanel::setMilitary(double) {}
void DivinationPanel::setCardList(const rt::Ref<utils::HashMap>&) {}
void DivinationPanel::startOpenPanel() {}
void DivinationPanel::initPerfect() {}
void DivinationPanel::startMovie() {}
void DivinationPanel::showSelectCardMovie() {}
void DivinationPanel::showSelectFlyCardMovie() {}
void DivinationPanel::showTakeCardMovie(const rt::Ref<utils::HashMap>&) {}

}  // namespace game::module::fleet::spirit
