#include "game/module/gameUI/AppChangeIdPanel.h"

#include "game/utils/Log.h"
#include "rt/Singletons.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(AppChangeIdPanel, "game.module.gameUI.AppChangeIdPanel") {}

namespace {
struct PanelState : rt::Object {
    std::function<void()> closeFunction;
};
PanelState& state() {
    return *rt::Singletons::instance<PanelState>([] { return rt::make<PanelState>(); });
}
}  // namespace

void AppChangeIdPanel::show() { game::utils::Log::print(u"AppChangeIdPanel", u"show"); }

std::function<void()>& AppChangeIdPanel::closeFunction() { return state().closeFunction; }

}  // namespace game::module::gameUI
