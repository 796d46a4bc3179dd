/*
 * Lets the player pick a coin offer and buy it with gold. The offer and the purchase counter come
 * from the model through two bindings that are live only between startup and reset. cartsChanged
 * fills the combo box and the star row, and the chosen row sets the price, the texts and the count
 * that request sends. coinsCDChange keeps the counter and swaps the buying controls for the
 * recharge link when nothing is left. Both the combo box and the stars carry their records as
 * data, and the handlers read them back from there.
 */
#include "game/module/gameUI/SupplementCoinsPanel.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/display/GameTextField.h"
#include "game/events/role/CoinsPurchaseEvent.h"
#include "game/events/role/GetCoinsInfoEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/BuyCoinStarPanel.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/vip/VipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/main/CartsSimpleVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StarinfoSimpleVO.h"
#include "game/vo/main/StarsItemSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/kit/GBox.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(SupplementCoinsPanel, "game.module.gameUI.SupplementCoinsPanel") {
    c.var(u"leveText", &SupplementCoinsPanel::leveText)
        .var(u"cdText", &SupplementCoinsPanel::cdText)
        .var(u"getCoinsText", &SupplementCoinsPanel::getCoinsText)
        .var(u"goldText", &SupplementCoinsPanel::goldText)
        .var(u"vipLinkText", &SupplementCoinsPanel::vipLinkText)
        .var(u"labe1", &SupplementCoinsPanel::labe1)
        .var(u"labe2", &SupplementCoinsPanel::labe2)
        .var(u"coinsIcon2", &SupplementCoinsPanel::coinsIcon2);
}

using common::CommonNew;
using common::lang;
using utils::StringUtil;
using vo::main::CartsSimpleVO;
using vo::main::CartsVO;
using vo::main::CoolDownSimpleVO;
using vo::main::StarsItemSimpleVO;

namespace {

rt::String number(double value) { return rt::toString(rt::Value(value)); }

// A greyed star: the colour matrix colorized 0x666666 at amount 1, at once.
void grey(const rt::Ref<rt::DisplayObject>& star) {
    rt::tween::TweenMax::to(star, 0,
                            {{u"colorMatrixFilter", rt::Value(rt::tween::props({{u"colorize", rt::Value(0x666666)},
                                                                                 {u"amount", rt::Value(1)}}))}});
}

}  // namespace

void SupplementCoinsPanel::showPanel(const rt::Value& value) {
    // The size is set only when open hands back a panel.
    if (auto panel = open<SupplementCoinsPanel>(value)) panel->setSize(400, 227);
}

SupplementCoinsPanel::SupplementCoinsPanel(Token)
    : BuyBasicSinglePanel(lang(u"2201000"), common::WindowName::SUPPLY_COINS_WINDOW, u"010301", u"010605") {}

void SupplementCoinsPanel::onCreated(Token) {
    using ui::Layout;
    _obj = rt::make<rt::DynObject>();
    const auto layout = Layout::of(common::Constants::UIC_GAME_UI(), u"supplementCoins");
    layout.build(*body, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text});

    coinsCombo = rt::make<components::MyComboBox>();
    const rt::Value comboStyle = CommonNew::config()->getStyle(u"comboBox1");
    if (comboStyle.as<rt::Object>()) utils::Initialization::init(coinsCombo, nullptr, comboStyle);
    layout.place(coinsCombo, u"combo", *body, u"coinsCombo");
    coinsCombo->setWidth(100);
    _startSp = layout.place(rt::make<rt::Sprite>(), u"startSp", *body, u"startSp");

    const auto& model = model::MainModelLocator::getInstance();
    _cartsVoBind = _bindings.setter(model->main, u"cartsVO", this, &SupplementCoinsPanel::cartsChanged);
    // The binding is created here but released at once; startup binds it for each showing, so
    // offers that arrive while the dialog is closed do not rebuild its combo box. The counter's
    // binding below works the same way, while the role's binding is left bound.
    _cartsVoBind->unbind();
    _bindings.setter(model->main, u"role", this, &SupplementCoinsPanel::roleChange);
    _coinsCDChangeBind = _bindings.setter(model->coolDown, u"coins", this, &SupplementCoinsPanel::coinsCDChange);
    _coinsCDChangeBind->unbind();

    vipLinkText->setHtmlText(
        com::norrik::utils::MyString::getEventHtmlString(lang(CommonNew::is_QQ() ? u"200456" : u"200453"), u"#"));
    utils::ToolTipUtil::getInstance(coinsIcon)->setToolTip(lang(u"810406"));
    utils::ToolTipUtil::getInstance(goldIcon)->setToolTip(lang(u"810407"));
    labe1->setText(lang(u"2201007"));

    // A missing counter is replaced in the shared model by a record with one token. coinsReview
    // reads 0 tokens as sold out on a paying platform, so this keeps the buying controls in view
    // until a real counter replaces it.
    if (!model->coolDown->coins()) {
        auto record = rt::make<CoolDownSimpleVO>();
        record->tokens = 1;
        model->coolDown->coins(record);
    }
    coinsCoolDownSimpleVO = model->coolDown->coins();
    review();
}

void SupplementCoinsPanel::setValue(const rt::Value&) {
    // A new request object is made on each call and kept in _obj. The OK button reaches request
    // through it, and request reads selectnum when it runs, so a later choice in the combo box
    // needs no new object.
    _obj = purchaseRequest(this, &SupplementCoinsPanel::request, -1, {.keepOpen = true});
    BuyBasicSinglePanel::setValue(rt::Value(_obj));
    // The base shows its OK button again; a sold-out counter keeps it hidden.
    const bool soldOut = coinsCoolDownSimpleVO && coinsCoolDownSimpleVO->tokens == 0 && CommonNew::is_pay();
    okBtn->setVisible(!soldOut);
}

void SupplementCoinsPanel::startup() {
    BuyBasicSinglePanel::startup();
    // The star row stays out of sight until cartsChanged has an offer and decides by the
    // COINS_STAR feature.
    _startSp->setVisible(false);
    _cartsVoBind->bind();
    _coinsCDChangeBind->bind();
    // Dropping the old connections first keeps a second startup without a reset from attaching the
    // handlers twice.
    _shownListeners.clear();
    _shownListeners.on(*coinsCombo, rt::Event::CHANGE, this, &SupplementCoinsPanel::coinsComboChange);
    const auto& model = model::MainModelLocator::getInstance();
    // The level and the counter are filled from the model at once instead of waiting for their
    // next change.
    roleChange(rt::Value(model->main->role()));
    if (const auto record = model->coolDown->coins()) coinsCDChange(rt::Value(record));
    if (vipLinkText) _shownListeners.on(*vipLinkText, rt::MouseEvent::CLICK, this, &SupplementCoinsPanel::toGold);
    // The request goes out last, when the bindings that take up its answer are live.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::role::GetCoinsInfoEvent>());
}

void SupplementCoinsPanel::reset() {
    BuyBasicSinglePanel::reset();
    _cartsVoBind->unbind();
    _coinsCDChangeBind->unbind();
    // A sold-out showing may have hidden OK; it is made visible again so that state is not carried
    // into the next showing.
    okBtn->setVisible(true);
    _shownListeners.clear();
}

void SupplementCoinsPanel::click_closeBtn(rt::MouseEvent* e) {
    // This reference keeps the panel alive through the base's closing, and the guide is checked
    // only after that.
    auto keep = self<SupplementCoinsPanel>();
    BuyBasicSinglePanel::click_closeBtn(e);
    guide::GuideManager::getInstance()->checkData();
}

void SupplementCoinsPanel::coinsCDChange(const rt::Value& value) {
    // A value of another type keeps the last counter, and the display is refreshed from it all the
    // same.
    if (const auto record = value.as<CoolDownSimpleVO>()) coinsCoolDownSimpleVO = record;
    coinsReview();
}

void SupplementCoinsPanel::coinsReview() {
    const std::uint32_t tokens = coinsCoolDownSimpleVO ? coinsCoolDownSimpleVO->tokens : 0;
    const std::uint32_t total = coinsCoolDownSimpleVO ? coinsCoolDownSimpleVO->token_total : 0;
    cdText->setText(lang(u"22010041") + number(tokens) + u"/" + number(total));
    // Off a paying platform a counter of 0 leaves the buying controls visible; request then
    // refuses to send. With 0 of 5 left on a paying platform the text still ends in "0/5", the
    // seven parts below are hidden and the recharge link appears.
    const bool soldOut = tokens == 0 && CommonNew::is_pay();
    vipLinkText->setVisible(soldOut);
    for (const rt::Ref<rt::DisplayObject>& part :
         {rt::Ref<rt::DisplayObject>(labe1), rt::Ref<rt::DisplayObject>(labe2), rt::Ref<rt::DisplayObject>(coinsCombo),
          coinsIcon2, rt::Ref<rt::DisplayObject>(getCoinsText), rt::Ref<rt::DisplayObject>(line1HBox),
          rt::Ref<rt::DisplayObject>(okBtn)})
        part->setVisible(!soldOut);
    // Must come after the loop: the base's setValue shows OK again, and the override then repeats
    // the sold-out test for that button.
    setValue();
}

double SupplementCoinsPanel::shownCoins(std::uint32_t coins) const {
    // Star 0 means no star has been reached, so the row's plain coins are returned, as they are
    // when the offer has no star data.
    if (!startinforVo || startinforVo->current_star == 0 || !startinforVo->stars) return coins;
    // A current star the offer does not list gives no bonus.
    const auto star = startinforVo->stars->getValueByKey(rt::Value(startinforVo->current_star)).as<StarsItemSimpleVO>();
    // multiply is a percentage on top of the coins: 1000 coins with a multiply of 15 show as 1000
    // * 1.15 = 1150. The division by 100.0 keeps the fraction, which an integer division would
    // drop.
    return star ? coins * (1 + star->multiply / 100.0) : coins;
}

void SupplementCoinsPanel::cartsChanged(const rt::Value& value) {
    const auto carts = value.as<CartsVO>();
    // An absent or empty offer stops here, before removeAll, so the rows and texts already shown
    // stay.
    if (!carts || !carts->cartsHashMap || carts->cartsHashMap->length() == 0) return;
    const auto& rows = carts->cartsHashMap->arr();
    coinsCombo->removeAll();
    for (std::uint32_t i = 0; i < rows->length(); ++i) {
        const auto row = rows->get(i).as<CartsSimpleVO>();
        // Entries of another type are skipped, so an index in the combo box need not match one in
        // rows. The record travels with its item, and the code reads it back from the combo box
        // for that reason.
        if (row) coinsCombo->addItem(number(row->n) + lang(u"2201006"), rt::Value(row));
    }
    if (coinsCombo->length() == 0) return;
    coinsCombo->setSelectedIndex(0);
    // Sent by hand so that coinsComboChange also runs for the preselected first row. That handler
    // still computes with the previous offer's startinforVo; the coins text is therefore written
    // again below, once the new star data is stored.
    coinsCombo->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));

    const auto first = coinsCombo->getItemDataAt(0).as<CartsSimpleVO>();
    buyconis = first->coins;
    // Only a positive price is handed to the base; with 0 gold the price set before stays.
    if (first->golds > 0) setPay(static_cast<std::int32_t>(first->golds), GOLD_TYPE);
    getCoinsText->setToolTip(lang(u"040111") + number(first->coins));
    goldText->setText(StringUtil::substitute(lang(u"2201014"), first->golds));
    goldText->setToolTip(lang(u"040114") + number(first->golds));
    selectnum = first->n;
    guide::GuideManager::getInstance()->checkData();
    _startSp->setVisible(model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::COINS_STAR));
    // Has to be stored before the next text is made, since shownCoins takes the bonus from it.
    startinforVo = carts->starinfo;
    getCoinsText->setText(
        StringUtil::substitute(lang(u"2201013"), utils::GameFormat::getMyriadNumber2(shownCoins(first->coins))));
    if (!startinforVo) return;
    rebuildStars();
}

void SupplementCoinsPanel::rebuildStars() {
    // The click connection of the old row goes before its stars are removed, so that only the new
    // row's next star can answer.
    _starListeners.clear();
    _startSp->removeChildren();
    if (!startinforVo->stars) return;
    // The row splits at this value. With current at 2, stars 1 and 2 are shown in colour, star 3
    // is grey but can be clicked, and star 4 and above are grey and inert.
    const std::uint32_t current = startinforVo->current_star;
    const auto& records = startinforVo->stars->arr();
    for (std::uint32_t i = 0; i < records->length(); ++i) {
        const auto record = records->get(i).as<StarsItemSimpleVO>();
        if (!record) continue;
        auto star = rt::make<StartNumberScript>();
        star->setName(u"star" + number(record->star));
        // Stars stand 27 apart by their index in the list, the third one at 54; a skipped entry
        // leaves its place empty.
        star->setX(27.0 * i);
        _startSp->addChild(star);
        utils::ToolTipUtil::getInstance(star)->setToolTip(record->introduction);
        if (record->star <= current) {
            star->setData(record->star, true, rt::Value(record));
        } else if (record->star == current + 1) {
            // The false leaves the tint to grey below. The record is stored as the star's data
            // because showStartPanel passes it on after a click.
            star->setData(record->star, false, rt::Value(record));
            star->setButtonMode(true);
            _starListeners.on(*star, rt::MouseEvent::CLICK, this, &SupplementCoinsPanel::showStartPanel);
            grey(star);
        } else {
            star->setData(record->star, false, rt::Value(record));
            star->setButtonMode(false);
            grey(star);
        }
    }
}

void SupplementCoinsPanel::coinsComboChange(rt::Event& event) {
    const auto* combo = event.currentTargetAs<components::MyComboBox>();
    if (!combo) return;
    // The chosen item carries its whole offer row. An item without one leaves the texts, the price
    // and the selection as they were.
    const auto row = combo->getItemDataAt(combo->selectedIndex()).as<CartsSimpleVO>();
    if (!row) return;
    getCoinsText->setText(
        StringUtil::substitute(lang(u"2201013"), utils::GameFormat::getMyriadNumber2(shownCoins(row->coins))));
    getCoinsText->setToolTip(lang(u"040111") + number(row->coins));
    goldText->setText(StringUtil::substitute(lang(u"2201014"), row->golds));
    goldText->setToolTip(lang(u"040114") + number(row->golds));
    selectnum = row->n;
    // The plain coins are kept, without the bonus shown in the text, because BuyCoinStarPanel is
    // given this value.
    buyconis = row->coins;
    if (row->golds > 0) setPay(static_cast<std::int32_t>(row->golds), GOLD_TYPE);
    else components::Alert::show(u"0", std::nullopt, nullptr, true, 0, u"alert3");
    review();
}

void SupplementCoinsPanel::request() {
    // Guards the purchase where OK remains visible with 0 tokens, which happens off a paying
    // platform.
    if (!coinsCoolDownSimpleVO || coinsCoolDownSimpleVO->tokens == 0) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::role::CoinsPurchaseEvent>(selectnum));
}

void SupplementCoinsPanel::roleChange(const rt::Value& value) {
    const auto role = value.as<vo::main::RoleVO>();
    // Only a role record changes the level text; another value, null included, is ignored.
    if (role && leveText) leveText->setText(number(role->vip));
}

void SupplementCoinsPanel::toGold(rt::MouseEvent&) { vip::VipPanel::showPanel(); }

void SupplementCoinsPanel::showStartPanel(rt::MouseEvent& event) {
    const auto* star = event.currentTargetAs<StartNumberScript>();
    if (!star) return;
    auto keep = self<SupplementCoinsPanel>();
    // The star's data is the record rebuildStars put there. It is handed over before this dialog
    // closes, and keep holds the dialog until both steps are done.
    BuyCoinStarPanel::showPanel(star->data, buyconis);
    click_closeBtn();
}

}  // namespace game::module::gameUI
