/*
 * Builds a coins text over a tip background once, then refits both for each offer. setData() sets
 * the text, sizes the background to it and only then calls the inherited init(); an offer it turns
 * down never gets that far.
 */
#include "game/module/assistent/AssistentRedeemToolTip.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/vo/assistent/AssistentRedeemVO.h"

namespace game::module::assistent {

RT_DEFINE_CLASS(AssistentRedeemToolTip, "game.module.assistent.AssistentRedeemToolTip") {
    c.var(u"coinsText", &AssistentRedeemToolTip::coinsText);
}

void AssistentRedeemToolTip::onCreated(Token) {
    setName(u"assistentRedeemToolTip");
    // Added before the layout's parts so that the background lies behind them.
    _bg = TipBg::addTo(*this);
    using Kind = ui::Layout::Kind;
    ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"assistentTab/assistentRedeemToolTip")
        .build(*this, *this, {Kind::StaticText, Kind::DisplayObject, Kind::Text});
    common::Common::ui()->addToView3Layer(self<AssistentRedeemToolTip>());
}

void AssistentRedeemToolTip::setData(const rt::Ref<vo::assistent::AssistentRedeemVO>& value) {
    if (!value || value->coins() == 0 || !coinsText) return;
    coinsText->setText(common::lang(u"810406") + u": " + rt::toString(rt::Value(value->coins())));
    // Measured after the new text is set, since the width follows from it: a text at x 20 and 80
    // wide gives a background 110 wide.
    _bg->setSize(coinsText->x() + coinsText->width() + 10, 50);
    init();
}

}  // namespace game::module::assistent
