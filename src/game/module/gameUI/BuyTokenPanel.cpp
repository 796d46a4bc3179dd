/*
 * Sells tokens for a cool-down once the server has made its offer. showPanel stores the purchase
 * and adds the hidden dialog to its layer; startup turns on the cartsVO binding and asks for the
 * offer. The reply reaches cartsChanged, which chooses the first row and calls setValue to fill
 * and show the dialog. OK leads to request, which closes the dialog and then sends the purchase or
 * repeats the cool-down check from data. reset turns the binding off and puts back labels,
 * positions and visibility that single cool-downs change.
 */
#include "game/module/gameUI/BuyTokenPanel.h"

#include <exception>

#include "com/norrik/utils/MyString.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/MyComboBox.h"
#include "game/display/GameTextField.h"
#include "game/events/role/GetTokenInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/module/uncharted/UnchartedBtnScene.h"
#include "game/module/vip/VipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/main/CartsSimpleVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Function.h"
#include "rt/MouseEvent.h"
#include "rt/kit/GBox.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(BuyTokenPanel, "game.module.gameUI.BuyTokenPanel") {
    c.var(u"leveText", &BuyTokenPanel::leveText)
        .var(u"cdText", &BuyTokenPanel::cdText)
        .var(u"topTitle", &BuyTokenPanel::topTitle)
        .var(u"tokenName", &BuyTokenPanel::tokenName)
        .var(u"vipLabeTxt", &BuyTokenPanel::vipLabeTxt)
        .var(u"vipLinkText", &BuyTokenPanel::vipLinkText);
}

using common::CommonNew;
using common::lang;
using setting::AutoBuySettingManager;
using utils::StringUtil;
using vo::main::CoolDownSimpleVO;

namespace {

rt::String number(double value) { return rt::toString(rt::Value(value)); }

// These five names share one question in setValue, and cartsChanged hides the do-not-ask-again box
// for them.
bool isStory(const rt::String& name) {
    for (const char16_t* story : {CoolDownSimpleVO::STORY_5, CoolDownSimpleVO::STORY_9, CoolDownSimpleVO::STORY_10,
                                  CoolDownSimpleVO::STORY_11, CoolDownSimpleVO::STORY_12})
        if (name == story) return true;
    return false;
}

}  // namespace

void BuyTokenPanel::showPanel(const rt::Ref<events::role::PurchaseTokenEvent>& value,
                              const rt::Ref<rt::DynObject>& data) {
    // Read before getInstance, which makes the panel: only a newly made one is centred.
    const bool made = !exists();
    rt::Ref<BuyTokenPanel> panel;
    try {
        panel = getInstance();
    } catch (const std::exception& e) {
        utils::Log::print(u"BuyTokenPanel", u"the panel cannot be made:", rt::String::fromUtf8(e.what()));
        return;
    }
    if (!panel) return;
    if (made) panel->centreOnce();
    // Read before the panel is added to the layer, because an open panel needs its offer requested
    // further down.
    const bool open = panel->isShow();
    // Both are set before the panel joins the layer, since startup reads value to ask for the
    // offer.
    panel->data = data;
    panel->value = value;
    // Shown once the offer arrives.
    common::Common::ui()->addToView3Layer(panel);
    panel->setVisible(false);
    // Already open, it starts up no more: the new cool-down's offer is asked for here.
    if (open && value)
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                        rt::make<events::role::GetTokenInfoEvent>(value->cd_name));
}

BuyTokenPanel::BuyTokenPanel(Token)
    : BuyBasicSinglePanel(lang(u"040167"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {}

void BuyTokenPanel::onCreated(Token) {
    using ui::Layout;
    // cartsChanged writes the gold into this object before setValue replaces it, so it must exist
    // from the start.
    _obj2 = rt::make<rt::DynObject>();
    const auto layout = Layout::of(common::Constants::UIC_GAME_UI(), u"supplementToken");
    layout.build(*body, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text});
    vipLabeTxt->setText(lang(u"200453"));
    vipLinkText->setHtmlText(
        com::norrik::utils::MyString::getEventHtmlString(lang(CommonNew::is_QQ() ? u"200456" : u"200453"), u"#"));
    topTitle->setTextType(u"htmlText");

    coinsCombo = rt::make<components::MyComboBox>();
    const rt::Value comboStyle = CommonNew::config()->getStyle(u"comboBox1");
    if (comboStyle.as<rt::Object>()) utils::Initialization::init(coinsCombo, nullptr, comboStyle);
    layout.place(coinsCombo, u"combo", *body, u"coinsCombo");
    coinsCombo->setWidth(70);
    // Though hidden, the box still holds the offer rows, and cartsChanged takes the chosen row
    // from it.
    coinsCombo->setVisible(false);

    const auto& main = model::MainModelLocator::getInstance()->main;
    _cartsVoBind = _bindings.setter(main, u"cartsVO", this, &BuyTokenPanel::cartsChanged);
    // Offers are listened to only between startup and reset, while the role binding below stays
    // on.
    _cartsVoBind->unbind();
    _bindings.setter(main, u"role", this, &BuyTokenPanel::roleChange);
    review();
}

void BuyTokenPanel::startup() {
    BuyBasicSinglePanel::startup();
    // Bound before the request below goes out, so that the reply finds cartsChanged listening.
    _cartsVoBind->bind();
    // Cleared first, so that a repeated startup cannot leave two handlers on one control.
    _shownListeners.clear();
    _shownListeners.on(*vipLinkText, rt::MouseEvent::CLICK, this, &BuyTokenPanel::toGold);
    _shownListeners.on(*coinsCombo, rt::Event::CHANGE, this, &BuyTokenPanel::coinsComboChange);
    if (value) {
        setVisible(false);  // until the offer arrives
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                        rt::make<events::role::GetTokenInfoEvent>(value->cd_name));
    }
    // Writes the present VIP level at once instead of waiting for the next change of role.
    roleChange(rt::Value(model::MainModelLocator::getInstance()->main->role()));
}

void BuyTokenPanel::reset() {
    BuyBasicSinglePanel::reset();
    _cartsVoBind->unbind();
    _shownListeners.clear();
    // setValue changes the Cancel label for MOVE_TYPE and the OK label for TRADE_POPULAR, and for
    // GOLD_ROUTE it moves the question to y 60 and hides cdText; the next cool-down must start
    // from the common state.
    okBtn->setLabel(lang(u"010301"));
    cancelBtn->setLabel(lang(u"010605"));
    vipLabeTxt->setVisible(false);
    line1HBox->setVisible(true);
    cdText->setVisible(true);
    topTitle->setY(90);
}

void BuyTokenPanel::cartsChanged(const rt::Value& v) {
    const auto carts = v.as<vo::main::CartsVO>();
    // The offer a purchase's reply brings while the dialog fades out (closed by its OK) is not
    // shown: the dialog stays closed.
    if (!carts || !value || !isShow()) return;
    coinsCombo->removeAll();
    // Entries that are not offer rows are skipped, and a missing map or array leaves the box
    // empty.
    if (const auto& rows = carts->cartsHashMap ? carts->cartsHashMap->arr() : nullptr)
        for (std::size_t i = 0; i < rows->length(); ++i)
            if (const auto row = rows->get(i).as<vo::main::CartsSimpleVO>())
                coinsCombo->addItem(number(row->n) + lang(u"2201006"), rt::Value(row));
    // setValue is what makes the dialog visible, so an offer without rows does not show it. The
    // choice is row 0: its n goes out with the purchase and its golds becomes the price.
    if (coinsCombo->length() > 0) {
        coinsCombo->setSelectedIndex(0);
        const auto first = coinsCombo->getItemDataAt(0).as<vo::main::CartsSimpleVO>();
        selectnum = first->n;
        _gold = static_cast<std::int32_t>(first->golds);
        _obj2->set(u"gold", _gold);
        setValue();
    }
    cdText->setText(lang(value->cd_name == CoolDownSimpleVO::MOVE_TYPE ? u"2201004" : u"22010041") +
                    number(carts->left) + u"/" + number(carts->total));
    _leftToken = carts->left;
    // With left 0 and total 5 the text ends in "0/5"; on a paying platform the link then replaces
    // the question, line1HBox, the box and OK. Elsewhere OK stays, but request sends nothing when
    // _leftToken is 0.
    const bool soldOut = carts->left == 0 && CommonNew::is_pay();
    vipLinkText->setVisible(soldOut);
    for (const rt::Ref<rt::DisplayObject>& part :
         {rt::Ref<rt::DisplayObject>(line1HBox), rt::Ref<rt::DisplayObject>(okBtn), rt::Ref<rt::DisplayObject>(topTitle),
          rt::Ref<rt::DisplayObject>(isShowCheckBox)})
        part->setVisible(!soldOut);
    // Has to follow the loop, which shows the box again while purchases are left.
    if (isStory(value->cd_name)) isShowCheckBox->setVisible(false);
}

void BuyTokenPanel::setValue(const rt::Value&) {
    if (!value) return;
    setVisible(true);
    const rt::String& title = value->showTitle;
    const rt::String& name = value->cd_name;
    tokenName->setText(StringUtil::substitute(lang(u"040136"), title));
    rt::String question = StringUtil::substitute(lang(data ? u"200454" : u"200434"), title, title);
    // A new object each time, so that the cancelFun set for "move" does not stay behind for
    // another cool-down.
    _obj2 = rt::make<rt::DynObject>();
    if (name == CoolDownSimpleVO::MOVE_TYPE) {
        cancelBtn->setLabel(lang(u"201411"));
        _obj2->set(u"cancelFun", rt::makeFunction([this](const std::vector<rt::Value>&) { _concelClick(); }));
    } else if (name == CoolDownSimpleVO::QUICK_ATTACK) {
        question = lang(u"110648");
    } else if (name == CoolDownSimpleVO::TRADE_POPULAR) {
        question = lang(u"1500332");
        okBtn->setLabel(lang(u"200446"));
    } else if (isStory(name)) {
        question = StringUtil::substitute(lang(u"110657"), title, title);
    } else if (name == CoolDownSimpleVO::GOLD_ROUTE) {
        question = StringUtil::substitute(lang(u"9200125"), title);
        topTitle->setY(60);
        cdText->setVisible(false);
    }
    topTitle->setHtmlText(question);
    _obj2->set(u"gold", _gold);
    _obj2->set(u"confirmFun", rt::makeFunction([this](const std::vector<rt::Value>&) { request(); }));
    _obj2->set(u"type", AutoBuySettingManager::TOKEN);
    _obj2->set(u"key", name);
    auto keep = self<BuyTokenPanel>();
    BuyBasicSinglePanel::setValue(rt::Value(_obj2));
}

void BuyTokenPanel::request() {
    auto keep = self<BuyTokenPanel>();
    // Held in locals because closing, or a showPanel that follows it, may change the members
    // before they are used.
    const auto purchase = value;
    const auto context = data;
    if (purchase)
        AutoBuySettingManager::getInstance()->setAutoSetting(purchase->cd_name, AutoBuySettingManager::TOKEN,
                                                            isShowCheckBox->selected());
    click_closeBtn();
    // With nothing left, OK only stores the box's state and closes.
    if (_leftToken == 0 || !purchase) return;
    if (context) {
        const auto coolDown = context->get(u"coolDown").as<CoolDownSimpleVO>();
        const auto fun = context->get(u"requestFun").as<rt::Function>();
        // The context must hold both the record and the function; otherwise the dialog is closed
        // and nothing is sent.
        if (!coolDown || !fun) return;
        // The lambda holds its own reference to fun, so the check may call it after request has
        // returned.
        common::CDRequestManager::getInstance()->checkCDDO(
            rt::toString(context->get(u"showTitle")), coolDown, rt::toInt32(context->get(u"leftTime")),
            rt::toString(context->get(u"cdName")), rt::toUint32(context->get(u"ordinal")),
            [fun](bool autoCD) { fun->call({rt::Value(autoCD)}); }, false);
    } else {
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MAIN, rt::make<events::role::PurchaseTokenEvent>(purchase->showTitle, purchase->cd_name,
                                                                                purchase->coolDown, selectnum));
    }
}

void BuyTokenPanel::click_closeBtn(rt::MouseEvent* e) {
    // OK and ClosePanelWhenUncharted close through here too. The clip is decided before the base
    // call, since that call ends the shown state that isShow tests.
    auto keep = self<BuyTokenPanel>();
    // Once per closing: OK's own close and the base's close after it play the clip once.
    if (isShow() &&
        model::MainModelLocator::getInstance()->main->nowScene() == static_cast<std::int32_t>(common::SceneName::UNCHARTED))
        uncharted::Uncharted::instance()->PlayMoveClip();
    BuyBasicSinglePanel::click_closeBtn(e);
}

void BuyTokenPanel::roleChange(const rt::Value& v) {
    const auto role = v.as<vo::main::RoleVO>();
    if (role) leveText->setText(number(role->vip));
}

void BuyTokenPanel::toGold(rt::MouseEvent&) { vip::VipPanel::showPanel(); }

void BuyTokenPanel::coinsComboChange(rt::Event& event) {
    const auto* combo = event.currentTargetAs<components::MyComboBox>();
    const auto row = combo ? combo->getItemDataAt(combo->selectedIndex()).as<vo::main::CartsSimpleVO>() : nullptr;
    // Without a row for the index nothing changes, so _gold and selectnum stay a pair from one
    // row.
    if (!row) return;
    _gold = static_cast<std::int32_t>(row->golds);
    selectnum = row->n;
}

// Runs as the cancelFun that setValue installs for MOVE_TYPE alone.
void BuyTokenPanel::_concelClick() { uncharted::Uncharted::instance()->btnScence->QuitExploreHandle(); }

}  // namespace game::module::gameUI
