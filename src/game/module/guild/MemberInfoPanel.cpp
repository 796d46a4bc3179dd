/*
 * Registers the panel's class and hands LayoutPanel its title, window name, size and content;
 * showPanel passes its value to the shared open.
 */
#include "game/module/guild/MemberInfoPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"

namespace game::module::guild {

RT_DEFINE_CLASS(MemberInfoPanel, "game.module.guild.MemberInfoPanel") {}

void MemberInfoPanel::showPanel(const rt::Value& value) { open<MemberInfoPanel>(value); }

MemberInfoPanel::MemberInfoPanel(Token)
    : LayoutPanel(common::lang(u"380016"), common::WindowName::GUILD_MEMBERINFO_WINDOW, 595, 473, u"singlePanel2") {}

void MemberInfoPanel::onCreated(Token) {
    using ui::Layout;
    // An element of another kind in this layout needs its kind added to the list.
    build(common::Constants::UIC_GUILD(), u"memberInfoPanel",
          {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
}

}  // namespace game::module::guild
