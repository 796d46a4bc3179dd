/*
 * Draws one bracket slot as a framed background under a clickable team name and opens the
 * contestant's details from it. The owner sets the frame, the name and the match entry separately;
 * a click reads the entry stored last, not the name on show.
 */
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuUserInfoPanel.h"
#include "game/utils/Initialization.h"
#include "rt/MouseEvent.h"
#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuafuTeamItem, "game.module.gameUI.worldActivity.interservice.KuafuTeamItem") {}

KuafuTeamItem::KuafuTeamItem() { init(); }

void KuafuTeamItem::init() {
    _teamBg = rt::as<rt::MovieClip>(utils::Initialization::getInstance(u"ui_kuafu_teamitem"));
    if (_teamBg) {
        _teamBg->setName(u"teamBg");
        addChild(_teamBg);
        // Frame 4 is the empty state, kept until setColor picks another.
        _teamBg->gotoAndStop(rt::Value(4));
    }
    _nameTxt = rt::make<display::GameTextField>(0, false, false, u"left");
    _nameTxt->setName(u"nameTxt");
    _nameTxt->setColor(0xFFFFFF);
    _nameTxt->setUnderline(true);
    _nameTxt->setX(10);
    _nameTxt->setY(5);
    addChild(_nameTxt);
    _listeners.on(*_nameTxt, rt::MouseEvent::CLICK, this, &KuafuTeamItem::userNameClick);
}

void KuafuTeamItem::setColor(std::int32_t f) {
    if (_teamBg) _teamBg->gotoAndStop(rt::Value(f));  // none where the library lacks its skin
}

// Writes the visible link and leaves the marker's instance name alone. The name is escaped before
// it is wrapped in link markup, so "a<b" shows as typed instead of opening a tag.
void KuafuTeamItem::setName(const rt::String& name) {
    _nameTxt->setHtmlText(
        com::norrik::utils::MyString::getEventHtmlString(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(name), u"#"));
}

void KuafuTeamItem::userNameClick(rt::MouseEvent&) {
    if (!_data.isObject()) return;
    // The stored data is the whole match entry; the info panel wants the role inside it.
    const auto role = rt::getProperty(_data, u"role");
    if (role.isObject()) KuafuUserInfoPanel::show(role);
}

}  // namespace game::module::gameUI::worldActivity::interservice
