/*
 * Opens a LayoutPanel window that only informs: showPanel hands over to open, and onCreated then
 * fills the window with the texts and buttons of its layout element.
 */
#include "game/module/exchange/NewSeaExchangeRolePanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(NewSeaExchangeRolePanel, "game.module.exchange.NewSeaExchangeRolePanel") {}

void NewSeaExchangeRolePanel::showPanel(const rt::Value& value) { open<NewSeaExchangeRolePanel>(value); }

NewSeaExchangeRolePanel::NewSeaExchangeRolePanel(Token)
    : LayoutPanel(common::lang(u"110425"), common::WindowName::GOVERNOR_PREOGATIVEPANEL, 480, 400, u"singlePanel2") {}

void NewSeaExchangeRolePanel::onCreated(Token) {
    // Only the kinds listed here are built from the element.
    build(common::Constants::UIC_EXCHANGE(), u"newSeaExchangeRole",
          {ui::Layout::Kind::StaticText, ui::Layout::Kind::Button});
}

}  // namespace game::module::exchange
