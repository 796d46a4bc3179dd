/*
 * Configures the token cool-down for the exchange, mirrors the seconds left into a shared static
 * on a tick, and replaces the hook that draws the line while TokenCDWidget::review keeps deciding
 * about the token button.
 */
#include "game/module/gameUI/cdList/ExchangeCD.h"

#include "game/common/Lang.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::module::gameUI::cdList {

RT_DEFINE_CLASS(ExchangeCD, "game.module.gameUI.cdList.ExchangeCD") { c.constructible(); }

using vo::main::CoolDownSimpleVO;

namespace {
const CDWidget::Traits kTraits{u"exchange",
                           u"exchange",
                           feature::FeatureViewKey::CD_TRADE,
                           CoolDownSimpleVO::TRADE_TYPE,
                           u"1500100",
                           u"1500130",
                           u"1500128",
                           u"1500100",
                           u"",
                           u"exchangeCDUpdate",
                           u"1500100",
                           u"1500100",
                           2,
                           false};
}  // namespace

ExchangeCD::ExchangeCD() : TokenCDWidget(kTraits) {
    // Runs after the base constructors, so it has the last word over any visibility set there.
    clearCDBtn->setVisible(false);
}

void ExchangeCD::openWindow() { exchange::showExchange(); }

void ExchangeCD::onTick() {
    _leftTime -= 1;
    // The static is written before setLeftTime, so code reached from the announcement already
    // reads the new value: 30 is 29 in both places by then.
    LEFT_TIME() = static_cast<std::int32_t>(_leftTime);
    setLeftTime(_leftTime);
    review();
}

void ExchangeCD::drawLine() { reviewSkeleton(common::lang(traits().between), false, false); }

}  // namespace game::module::gameUI::cdList
