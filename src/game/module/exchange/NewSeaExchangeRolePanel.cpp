#include "game/module/exchange/NewSeaExchangeRolePanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(NewSeaExchangeRolePanel, "game.module.exchange.NewSeaExchangeRolePanel") {
    c.var(u"cancelBtn", &NewSeaExchangeRolePanel::cancelBtn);
}

void NewSeaExchangeRolePanel::showPanel(const rt::Value& value) { open<NewSeaExchangeRolePanel>(value); }

NewSeaExchangeRolePanel::NewSeaExchangeRolePanel(Token)
    : SinglePanel1(common::lang(u"110425"), common::WindowName::GOVERNOR_PREOGATIVEPANEL, 480, 400, u"singlePanel2") {}

void NewSeaExchangeRolePanel::onCreated(Token) {
    ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"newSeaExchangeRole")
        .build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::Button});
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &NewSeaExchangeRolePanel::cancelBtnClick);
}

void NewSeaExchangeRolePanel::cancelBtnClick(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module::exchange
