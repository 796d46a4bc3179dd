/*
 * Builds the exchange window around its four tabs and keeps the hot-goods marker in step with the
 * main model. init installs the controller, makes the tabs and then the marker, and binds the
 * model after them. From then on a model change enters through exchangeInfoHotUpdate, which
 * settles visibility and hands a filled list to setHotSprit. That stores the harbour and goods
 * records, and the title's click handler later reads the stored harbour to decide whether to sail.
 */
#include "game/module/exchange/Exchange.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/GameLoader.h"
#include "game/components/TabButton.h"
#include "game/controls/ExchangeController.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/ExchangeInformationTab.h"
#include "game/module/exchange/ExchangeTab.h"
#include "game/module/exchange/MarketTab.h"
#include "game/module/exchange/PopularsTab.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/HotsItemVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(Exchange, "game.module.exchange.Exchange") { c.implements<IExchange>().staticInstance(); }

using common::lang;
using common::WindowName;

Exchange::Exchange(Token)
    : TabWindow(lang(u"1500000"), npcOf(common::Constants::UIC_EXCHANGE()), WindowName::EXCHANGE_WINDOW) {
    setName(u"exchange");
}

void Exchange::onCreated(Token) { init(); }

void Exchange::init() {
    // The controller goes in before the tabs are made, so a request that a tab posts on the
    // exchange channel already has its handler.
    mvc::control::FrontController::install<controls::ExchangeController>();
    _exchangeTab = rt::make<ExchangeTab>();
    _exchangeInformationTab = rt::make<ExchangeInformationTab>();
    _popularsTab = rt::make<PopularsTab>();
    _marketTab = rt::make<MarketTab>();
    addPanel(_exchangeTab, WindowName::EXCHANGE_TAB, lang(u"1500100"), lang(u"1500101"), true);
    addPanel(_exchangeInformationTab, WindowName::EXCHANGE_INFORMATION_TAB, lang(u"1500200"), lang(u"1500201"), true);
    addPanel(_popularsTab, WindowName::EXCHANGE_POPULARS_TAB, lang(u"1500300"), lang(u"1500101"), true);
    addPanel(_marketTab, WindowName::EXCHANGE_MARKET_TAB, lang(u"1500400"), lang(u"1500401"), true);
    // The exchange and information tabs do not close the window themselves; their back buttons
    // post CLOSE on this channel and this listener acts on it.
    _listeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_EXCHANGE),
                  events::core::CloseEvent::CLOSE, this, &Exchange::onClose);

    const auto root = ui::Layout(common::Constants::UIC_EXCHANGE());
    const auto layout = root.entry(u"hotSprit");
    _hotSprit = rt::as<rt::Sprite>(root.view(u"hotSprit", *this, u"_hotSprit"));
    // A document naming no class for the marker gets a plain sprite.
    if (!_hotSprit) _hotSprit = root.place(rt::make<rt::Sprite>(), u"hotSprit", *this, u"_hotSprit");
    _goodsImgLoade = rt::make<components::GameLoader>(u"", 50, 50, true);
    _goodsImgLoade->setName(u"_goodsImgLoade");
    _goodsImgLoade->setX(12);
    _goodsImgLoade->setY(11);
    _hotSprit->addChild(_goodsImgLoade);
    titleTxt = layout.place(rt::make<display::GameTextField>(), u"titleTxt", *_hotSprit, u"titleTxt");
    titleTxt->setAutoSize(u"left");
    inforTxt = layout.place(rt::make<display::GameTextField>(), u"inforTxt", *_hotSprit, u"inforTxt");
    inforTxt->setHtmlText(lang(u"1500132"));
    _hotSprit->setVisible(false);

    // exchangeInfoHotUpdate uses the marker, its title and the image loader without null checks,
    // so the binding comes after they have been made.
    _bindings.setter(model::MainModelLocator::getInstance()->main, u"exchangeInfoVO", this,
                     &Exchange::exchangeInfoHotUpdate);
    _listeners.on(*titleTxt, rt::MouseEvent::CLICK, this, &Exchange::gotoHarborClick);
}

// The base class starts first, then the popular goods button is set for this opening. When the sea
// is not new and the feature is not open, neither branch runs and the button keeps the visibility
// it had.
void Exchange::startup() {
    TabWindow::startup();
    const auto btn = getTabBtnByName(WindowName::EXCHANGE_POPULARS_TAB);
    if (!btn) return;
    if (model::MainModelLocator::getInstance()->isNewSea())
        btn->setVisible(false);
    else if (model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::EXCHANGE_POPULAR))
        btn->setVisible(true);
}

void Exchange::reset() { TabWindow::reset(); }

// A value that is not exchange information changes nothing, while a null or empty hots list hides
// the marker. Visibility is set before the content, so a shown marker can still carry an earlier
// update's content when setHotSprit returns early.
void Exchange::exchangeInfoHotUpdate(const rt::Value& value) {
    const auto info = value.as<vo::exchange::ExchangeInfoVO>();
    if (!info) return;
    if (!info->hots || info->hots->length() == 0) {
        _hotSprit->setVisible(false);
        return;
    }
    _hotSprit->setVisible(true);
    setHotSprit(value);
}

// Expects a value already checked by exchangeInfoHotUpdate: info and hots are used here without a
// test. With three hot goods in the list, the first is shown and the other two are ignored.
void Exchange::setHotSprit(const rt::Value& value) {
    if (model::MainModelLocator::getInstance()->isNewSea()) return;
    const auto info = value.as<vo::exchange::ExchangeInfoVO>();
    const auto hot = info->hots->get(0).as<vo::exchange::HotsItemVO>();
    if (!hot) return;
    const auto& data = common::StaticData::getInstance();
    const auto harbours = data->harborsStaticData();
    const auto goods = data->commoditiesStaticData();
    const auto harbour = harbours ? harbours->getValueByKey(rt::Value(hot->harbor_id)).as<vo::harbor::HarborSimpleVO>()
                                  : nullptr;
    const auto special = goods ? goods->getValueByKey(rt::Value(hot->id)).as<vo::exchange::SpecialItemVO>() : nullptr;
    // The marker needs both records; without them it keeps what it showed.
    if (!harbour || !special) return;
    // Stored before the title is chosen, because hotHarbourIsHere compares against
    // _HarborSimpleVO; the other way round it would judge the previous harbour.
    _HarborSimpleVO = harbour;
    _SpecialItemVO = special;
    _goodsImgLoade->loadElement(utils::ImgUrlUtil::getGoodPic(special->name));
    if (hotHarbourIsHere())
        titleTxt->setHtmlText(utils::StringUtil::substitute(lang(u"1500134"), special->title));
    else
        titleTxt->setHtmlText(utils::StringUtil::substitute(lang(u"1500131"), special->title, harbour->title));
}

// With no stored harbour, no main data or no current harbour the answer is false.
bool Exchange::hotHarbourIsHere() const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return _HarborSimpleVO && main && main->harbor() && main->harbor()->harbor_id == _HarborSimpleVO->harbor_id;
}

// A click does nothing before a first harbour is stored, or when the fleet already lies there.
void Exchange::gotoHarborClick(rt::MouseEvent&) {
    if (!_HarborSimpleVO || hotHarbourIsHere()) return;
    navigate::showNavigate(static_cast<std::int32_t>(_HarborSimpleVO->harbor_id));
}

void Exchange::onClose(rt::Event&) { click_closeBtn(nullptr); }

// Forwards without a null check, so it must not be called before init has made _exchangeTab.
rt::Ref<rt::Point> Exchange::getAutoSellBtnPoint() { return _exchangeTab->getAutoSellBtnPoint(); }
rt::Ref<rt::Point> Exchange::getAutoPurchaseBtnPoint() { return _exchangeTab->getAutoPurchaseBtnPoint(); }

}  // namespace game::module::exchange
