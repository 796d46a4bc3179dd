#include "game/module/arena/RankRewardInfoPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"

namespace game::module::arena {

RT_DEFINE_CLASS(RankRewardInfoPanel, "game.module.arena.RankRewardInfoPanel") {
    using P = RankRewardInfoPanel;
    c.var(u"cancelBtn", &P::cancelBtn)
        .var(u"leve1", &P::leve1)
        .var(u"leve2", &P::leve2)
        .var(u"leve3", &P::leve3)
        .var(u"leve4", &P::leve4)
        .var(u"leve5", &P::leve5);
}

using common::lang;

void RankRewardInfoPanel::showPanel(const rt::Value& value) { open<RankRewardInfoPanel>(value); }

RankRewardInfoPanel::RankRewardInfoPanel(Token)
    : SinglePanel1(lang(u"380016"), common::WindowName::ARENA_ARENA_RANKINFO_PANEL, 595, 413, u"singlePanel2") {}

void RankRewardInfoPanel::onCreated(Token) {
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"arankRewardInfoPanel").build(*this, *this);
    leve2->setHtmlText(lang(u"2900214"));
    leve3->setHtmlText(lang(u"2900213"));
    leve4->setHtmlText(lang(u"2900212"));
    leve5->setHtmlText(lang(u"2900211"));
    _clickListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &RankRewardInfoPanel::cancelBtnClick);
}

void RankRewardInfoPanel::cancelBtnClick(rt::MouseEvent&) { click_closeBtn(nullptr); }

}  // namespace game::module::arena
