/*
 * Offers a coin star for gold and shows the coins of one purchase without and with it. showPanel
 * stores the star record and the coin amount and then sets the size; startup writes both amounts
 * and calls setValue, which builds the purchase request from need_gold. OK reaches request, which
 * dispatches the record's star and closes the dialog. The coin amount is for display and is not
 * sent.
 */
#include "game/module/gameUI/BuyCoinStarPanel.h"

#include <algorithm>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/events/role/CoinsStarEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/StarsItemSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(BuyCoinStarPanel, "game.module.gameUI.BuyCoinStarPanel") {
    c.var(u"labe1", &BuyCoinStarPanel::labe1)
        .var(u"oldCoins", &BuyCoinStarPanel::oldCoins)
        .var(u"newCoins", &BuyCoinStarPanel::newCoins);
}

using common::lang;

void BuyCoinStarPanel::showPanel(const rt::Value& value, std::uint32_t buyCoins) {
    auto panel = open<BuyCoinStarPanel>(rt::null, [&](BuyCoinStarPanel& p) {
        p._StarsItemSimpleVO = value.as<vo::main::StarsItemSimpleVO>();
        p._buyconis = buyCoins;
    });
    // 400 x 227, grown where the body's text reaches the price line (null: the panel could not
    // be made).
    if (panel) panel->setSize(400, std::max(227.0, panel->heightForBody()));
}

BuyCoinStarPanel::BuyCoinStarPanel(Token)
    : BuyBasicSinglePanel(lang(u"040167"), common::WindowName::SUPPLY_STAR_PANEL, u"010301", u"010605") {}

void BuyCoinStarPanel::onCreated(Token) {
    using ui::Layout;
    // An object exists from the start, so setValue has one to pass to the base even when no star
    // is held.
    _obj = rt::make<rt::DynObject>();
    Layout::of(common::Constants::UIC_GAME_UI(), u"supplementStar")
        .build(*body, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text});
    labe1->setHtmlText(lang(u"2202000"));
    review();
}

void BuyCoinStarPanel::setValue(const rt::Value&) {
    if (_StarsItemSimpleVO)
        _obj = purchaseRequest(this, &BuyCoinStarPanel::request, _StarsItemSimpleVO->need_gold, {.keepOpen = true});
    BuyBasicSinglePanel::setValue(rt::Value(_obj));
}

void BuyCoinStarPanel::startup() {
    BuyBasicSinglePanel::startup();
    if (_StarsItemSimpleVO) {
        const auto coins = [](double amount) {
            return utils::StringUtil::substitute(lang(u"2202001"), utils::GameFormat::getMyriadNumber2(amount));
        };
        oldCoins->setText(coins(_buyconis));
        // multiply is a percentage on top: 1000 coins with multiply 50 give 1000 * 1.5 = 1500.
        // Dividing by 100.0 keeps the fraction that an integer division would drop.
        newCoins->setText(coins(_buyconis * (1 + _StarsItemSimpleVO->multiply / 100.0)));
    }
    setValue();
}

void BuyCoinStarPanel::reset() {
    BuyBasicSinglePanel::reset();
    // startup writes these two only when a star is held, so emptying them here keeps old amounts
    // from showing later.
    oldCoins->setText(u"");
    newCoins->setText(u"");
}

void BuyCoinStarPanel::request() {
    if (!_StarsItemSimpleVO) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::role::CoinsStarEvent>(_StarsItemSimpleVO->star));
    // Closes although the base is told to stay open on OK.
    click_closeBtn();
}

}  // namespace game::module::gameUI
