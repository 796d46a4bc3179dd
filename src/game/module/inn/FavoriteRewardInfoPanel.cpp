/*
 * Builds a fixed text panel once and reopens it on demand. showPanel goes through open, onCreated
 * fills the texts from the language table and connects the button, and a click on it ends in the
 * inherited click_closeBtn.
 */
#include "game/module/inn/FavoriteRewardInfoPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StyleLanguageManager.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"

namespace game::module::inn {

using P = FavoriteRewardInfoPanel;
RT_DEFINE_CLASS(FavoriteRewardInfoPanel, "game.module.inn.FavoriteRewardInfoPanel") {
    c.var(u"cancelBtn", &P::cancelBtn)
        .var(u"leve1", &P::leve1)
        .var(u"leve2", &P::leve2)
        .var(u"leve3", &P::leve3)
        .var(u"leve4", &P::leve4)
        .var(u"leve5", &P::leve5)
        .var(u"leve6", &P::leve6)
        .var(u"info", &P::info);
}

void FavoriteRewardInfoPanel::showPanel(const rt::Value& value) { open<FavoriteRewardInfoPanel>(value); }

FavoriteRewardInfoPanel::FavoriteRewardInfoPanel(Token)
    : SinglePanel1(common::lang(u"380016"), common::WindowName::INN_BARGIRL_FAVORITE_INFOR_PANEL, 595, 413,
                   u"singlePanel2") {}

void FavoriteRewardInfoPanel::onCreated(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"favoriteRewardInfoPanel");
    layout.build(*this, *this,
                 {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                  ui::Layout::Kind::Button});
    // Pointers to the members, so the loop reads the fields that build has just filled; build must
    // therefore come first.
    const rt::Ref<display::GameTextField>* levels[] = {&leve1, &leve2, &leve3, &leve4, &leve5, &leve6};
    // The ids run downwards while the fields run upwards: leve1 takes 2900116, leve2 takes
    // 2900115, and leve6 takes 2900111. Keep both arrays in step and at six entries, the loop's
    // bound.
    const char16_t* texts[] = {u"2900116", u"2900115", u"2900114", u"2900113", u"2900112", u"2900111"};
    for (int i = 0; i < 6; ++i) (*levels[i])->setHtmlText(common::lang(texts[i]));
    info->setHtmlText(common::lang(u"2900101"));
    // Added to the position the layout gave, so a second run on the same panel would push the note
    // down again.
    info->setY(info->y() + common::StyleLanguageManager::getInstance()->innIntelligenceRewardInfoTextYGap());
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &FavoriteRewardInfoPanel::cancelBtnClick);
}


void FavoriteRewardInfoPanel::cancelBtnClick(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module::inn
