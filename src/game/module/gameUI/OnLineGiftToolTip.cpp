/*
 * Shows a shared hover tip for an online gift. onCreated builds the background and fields once and
 * puts the tip on the view-3 layer; each setData then writes the texts, fits the background to
 * them and ends with init.
 */
#include "game/module/gameUI/OnLineGiftToolTip.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/ui/Layout.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(OnLineGiftToolTip, "game.module.gameUI.OnLineGiftToolTip") {
    c.var(u"flagText", &OnLineGiftToolTip::flagText)
        .var(u"titleText", &OnLineGiftToolTip::titleText)
        .var(u"introductionText", &OnLineGiftToolTip::introductionText)
        .var(u"tipLine", &OnLineGiftToolTip::tipLine);
}

void OnLineGiftToolTip::onCreated(Token) {
    // Taken before the layout is built because onResize needs it on every setData.
    _bg = TipBg::addTo(*this);
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"onLineGiftToolTip")
        .build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    common::Common::ui()->addToView3Layer(self<OnLineGiftToolTip>());
}

void OnLineGiftToolTip::setData(const rt::String& value, const rt::String& introduction) {
    // Without a title or one of the three fields nothing is touched, so the tip keeps its earlier
    // content.
    if (value.isNull() || !flagText || !titleText || !introductionText) return;
    bool countingDown = false;
    // The countdown line needs a HUD, its role info and a remaining time above 0; in all other
    // cases the ready line is used.
    if (auto hud = common::Common::ui()->iGameUI()) countingDown = hud->getRoleInfo() && hud->giftLeftTime() > 0;
    flagText->setHtmlText(common::lang(countingDown ? u"040161" : u"040162"));
    titleText->setHtmlText(value);
    const auto& gifts = model::ItemModelLocator::getInstance()->giftListVO;
    if (gifts && gifts->selestGiftSimpleVO()) introductionText->setHtmlText(introduction);
    // The size depends on the introduction's height, so this comes after the texts are set.
    onResize();
    init();
}

// The width is fixed at 200 and the height ends 10 below the introduction: at y 60 with a height
// of 40 it is 110.
void OnLineGiftToolTip::onResize() { _bg->setSize(200, introductionText->y() + introductionText->height() + 10); }

}  // namespace game::module::gameUI
