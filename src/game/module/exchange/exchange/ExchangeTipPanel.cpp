/*
 * Shows the details of one kind of goods in a reusable tip: picture, texts, demand trend, and
 * either the sale figures or the market price. Both entry points, setData and selectChange, first
 * write the content through setExhangeData and then call onResize, because the background's height
 * follows the wrapped introduction. selectChange also shows the close button and has the tip
 * scaled, which closeBtnClickHandler takes back. As the same children serve one showing after
 * another, whatever one view moves or hides has to be set again by the next.
 */
#include "game/module/exchange/exchange/ExchangeTipPanel.h"

#include <algorithm>
#include <cmath>

#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TipBg.h"
#include "game/module/WindowParts.h"
#include "game/module/exchange/TradeMath.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "rt/Event.h"
#include "rt/InteractiveObject.h"
#include "rt/TextField.h"
#include "rt/tween/TweenMax.h"

namespace game::module::exchange::exchange {

using P = ExchangeTipPanel;
// These are the members the layout build fills by name, text fields included. The icon's holder is
// not among them: initData creates and places it separately.
RT_DEFINE_CLASS(ExchangeTipPanel, "game.module.exchange.exchange.ExchangeTipPanel") {
    c.var(u"titleText", &P::titleText)
        .var(u"categoryText", &P::categoryText)
        .var(u"introductionText", &P::introductionText)
        .var(u"costText", &P::costText)
        .var(u"salePriceText", &P::salePriceText)
        .var(u"profitText", &P::profitText)
        .var(u"trendTex", &P::trendTex)
        .var(u"tipLine", &P::tipLine);
}

using common::lang;
using utils::StringUtil;

namespace {

// Goes through a double, which holds whole numbers exactly up to 2^53.
rt::String number(std::int64_t value) { return rt::numberToString(static_cast<double>(value)); }

}  // namespace

void ExchangeTipPanel::onCreated(Token) { initData(); }

// Runs once at creation. The background is added before the layout's children so that it lies
// behind them.
void ExchangeTipPanel::initData() {
    _bg = TipBg::addTo(*this);
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"ExchangeTipPanel");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    // Lets the field's height grow with its text; onResize and selectChange both measure that
    // height.
    introductionText->setAutoSize(u"left");
    // The layout's own positions are kept before anything moves, since setExhangeData shifts the
    // introduction for the market view and needs the way back.
    infoY = static_cast<std::int32_t>(introductionText->y());
    categoryY = static_cast<std::int32_t>(categoryText->y());
    iconImg = layout.place(rt::make<rt::Sprite>(), u"iconImg", *this, u"iconImg");
    _listeners.on(*this, rt::Event::RESIZE, this, &ExchangeTipPanel::onResizeEvent);
    _closeBtn = WindowParts::appCloseButton(
        200, 0, *this, rt::weakly(this, &ExchangeTipPanel::closeBtnClickHandler));
    common::Common::ui()->addToView3Layer(self<ExchangeTipPanel>());
}

void ExchangeTipPanel::setData(const rt::String& title, const rt::String& category, const rt::String& info,
                               std::int32_t _cost, std::uint32_t _price, std::int32_t _profit, const rt::String& trend,
                               std::uint32_t demands, std::int32_t profit_multiply, const rt::String& name,
                               std::uint32_t tax, std::uint32_t tax_rate, std::uint32_t demands_add) {
    setExhangeData(title, category, info, _cost, _price, _profit, trend, demands, profit_multiply, name, tax, tax_rate,
                   demands_add);
    onResize();
    init();
}

// Same content as setData, but shown with the close button and scaled, at the position the panel
// already has.
void ExchangeTipPanel::selectChange(const rt::String& title, const rt::String& category, const rt::String& info,
                                    std::int32_t _cost, std::uint32_t _price, std::int32_t _profit,
                                    const rt::String& trend, std::uint32_t demands, std::int32_t profit_multiply,
                                    const rt::String& name, std::uint32_t tax, std::uint32_t tax_rate,
                                    std::uint32_t demands_add) {
    setExhangeData(title, category, info, _cost, _price, _profit, trend, demands, profit_multiply, name, tax, tax_rate,
                   demands_add);
    onResize();
    _closeBtn->setVisible(true);
    // Measured only after the texts are set. An introduction at 120 with a height of 45.6 gives
    // 175.6, passed on as 175; the floor at 0 matters because converting a negative double to an
    // unsigned type is undefined.
    const double bottom = introductionText->y() + introductionText->height() + 10;
    common::AppManager::getInstance()->initTipScaleHandler(
        self<ExchangeTipPanel>(), 230, static_cast<std::uint32_t>(std::max(0.0, std::trunc(bottom))), 0, 0, true);
    initOptionToPosition(x(), y());
}

// Leaves trendTex alone, which setExhangeData resets itself. The old picture has to be removed
// because a new loader is added for each content.
void ExchangeTipPanel::clear() {
    while (iconImg->numChildren() > 0) iconImg->removeChildAt(0);
    titleText->setText(u"");
    for (const auto& text : {categoryText, introductionText, costText, salePriceText, profitText}) text->setText(u"");
}

// The profit argument selects the view: non-zero writes cost, sale price and profit; zero is the
// market view, with the price and no sale figures. The caller has to measure again afterwards,
// since the introduction's text and position may both have changed.
void ExchangeTipPanel::setExhangeData(const rt::String& title, const rt::String& category, const rt::String& info,
                                      std::int32_t _cost, std::uint32_t _price, std::int32_t _profit,
                                      const rt::String& trend, std::uint32_t demands, std::int32_t profit_multiply,
                                      const rt::String& name, std::uint32_t tax, std::uint32_t tax_rate,
                                      std::uint32_t demands_add) {
    clear();
    iconImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(name), 50, 50, true, false));
    trendTex->setHtmlText(u"");
    titleText->setText(title);
    categoryText->setText(category);
    categoryText->setVisible(true);
    introductionText->setText(info);

    if (demands == 0) {
        trendTex->setVisible(false);
    } else {
        trendTex->setVisible(true);
        // demands already includes demands_add, so the two are shown apart: 120 with 20 added
        // reads "100% + 20%". The subtraction is done in 64 bits, so it cannot wrap as an unsigned
        // one would.
        const rt::String demandText =
            demands_add == 0 ? number(demands) + u"%"
                             : number(static_cast<std::int64_t>(demands) - demands_add) + u"% + " + number(demands_add) + u"%";
        // Any trend other than "UP" takes the second text.
        trendTex->setHtmlText(StringUtil::substitute(lang(trend == u"UP" ? u"1500122" : u"1500123"), rt::Value(demandText)));
    }

    const bool newSea = model::MainModelLocator::getInstance()->isNewSea();
    if (_profit != 0) {
        costText->setVisible(true);
        costText->setText(StringUtil::substitute(lang(u"1500113"), rt::Value(_cost)));
        // Unclamped, so a loss lowers the figure: price 80, cost 100 and rate 1500 show 77, where
        // the goods boxes' clamped rule would give 80.
        const std::int64_t sale = TradeMath::saleValue(_price, _cost, profit_multiply, false);
        // In the new sea the tax and its rate are shown beside the sale price; they are not
        // deducted from it.
        salePriceText->setHtmlText(newSea ? StringUtil::substitute(lang(u"1500137"), rt::Value(number(sale)),
                                                                   rt::Value(tax), rt::Value(tax_rate))
                                          : StringUtil::substitute(lang(u"1500114"), rt::Value(number(sale))));
        const std::int64_t bonus = TradeMath::bonus(_profit, profit_multiply);
        const rt::String plain = StringUtil::substitute(lang(u"1500115"), rt::Value(_profit));
        // The bonus is added to the text only when it survives rounding. A profit of 20 at rate
        // 1500 shows 20 with (+3), while 6 at rate 1000 floors to 0 and shows 6 alone. Losses go
        // to the other branch, without a bonus figure.
        if (_profit > 0 && bonus != 0) {
            profitText->setHtmlText(StringUtil::substitute(
                lang(u"1500115"), rt::Value(number(_profit) + u"<font color='#009900'> (+" + number(bonus) + u") </font>")));
            profitText->setTextColor(0x009900);
        } else {
            profitText->setText(plain);
            profitText->setTextColor(_profit > 0 ? 0x009900 : 0xFF3300);
        }
        categoryText->setY(categoryY);
        // Needed when the previous showing was the market view, which moved the introduction up.
        introductionText->setY(infoY);
    } else {
        categoryText->setY(categoryY);
        // With no sale price or profit to show, the introduction takes the sale price's place.
        introductionText->setY(salePriceText->y());
        // The market view shows the cost line again (a title "???" hides it below).
        costText->setVisible(true);
        if (newSea)
            costText->setHtmlText(
                StringUtil::substitute(lang(u"1500136"), rt::Value(_price), rt::Value(tax), rt::Value(tax_rate)));
        // Overrides the choice made from demands above: in the market view, being in the new sea
        // alone decides whether the trend is visible.
        trendTex->setVisible(newSea);
    }
    // Has to stay last, since both views make the cost line visible.
    if (title == WITHHELD) costText->setVisible(false);
}

// Depends on the introduction's final text and position. At 120 with a height of 40, the line goes
// to 117 and the background becomes 170 high.
void ExchangeTipPanel::onResize() {
    tipLine->setY(introductionText->y() - 3);
    _bg->setSize(200, introductionText->y() + introductionText->height() + 10);
}

void ExchangeTipPanel::onResizeEvent(rt::Event&) { onResize(); }

// Undoes what selectChange set up, so the next setData does not start from a scaled panel. The
// panel is not removed: a zero-length tween of autoAlpha to 0 makes it transparent and invisible,
// ready to be shown again.
void ExchangeTipPanel::closeBtnClickHandler(rt::Event&) {
    _closeBtn->setVisible(false);
    setScaleX(1);
    setScaleY(1);
    if (auto modal = common::Common::ui()->panelModalTransparency()) modal->setVisible(false);
    rt::tween::TweenMax::to(self<ExchangeTipPanel>(), 0, {{u"autoAlpha", 0}});
}

}  // namespace game::module::exchange::exchange
