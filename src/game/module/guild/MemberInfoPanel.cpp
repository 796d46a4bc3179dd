#include "game/module/guild/MemberInfoPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"

namespace game::module::guild {

using M = MemberInfoPanel;
RT_DEFINE_CLASS(MemberInfoPanel, "game.module.guild.MemberInfoPanel") { c.var(u"cancelBtn", &M::cancelBtn); }

void MemberInfoPanel::showPanel(const rt::Value& value) { open<MemberInfoPanel>(value); }

MemberInfoPanel::MemberInfoPanel(Token)
    : SinglePanel1(common::lang(u"380016"), common::WindowName::GUILD_MEMBERINFO_WINDOW, 595, 473, u"singlePanel2") {}

void MemberInfoPanel::onCreated(Token) {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_GUILD(), u"memberInfoPanel");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &M::cancelBtnClick);
}

void MemberInfoPanel::cancelBtnClick(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module::guild
