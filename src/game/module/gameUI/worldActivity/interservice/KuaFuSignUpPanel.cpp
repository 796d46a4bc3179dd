/*
 * Fills one shared dialog from the sign-up state held in the main model and from the value handed
 * in, then lets the confirm button sign up or register again. setValue works out the price, labels
 * and buttons, and passes the base panel an object with the two callbacks. The confirm callback
 * goes straight to confirmFunction or first through the alert of confirmUseGoldFunciton, which
 * calls the same method on OK. confirmFunction sends the request and closes the dialog; the price
 * itself is not handed to the request.
 */
#include "game/module/gameUI/worldActivity/interservice/KuaFuSignUpPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/kuafu/KuafuResignEvent.h"
#include "game/events/kuafu/KuafuSignUpSendEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/kuafu/KuaFuGetSignupVo.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace game::module::gameUI::worldActivity::interservice {

RT_DEFINE_CLASS(KuaFuSignUpPanel, "game.module.gameUI.worldActivity.interservice.KuaFuSignUpPanel") {
    using P = KuaFuSignUpPanel;
    c.var(u"introText", &P::introText).var(u"updatetimeTxt", &P::updatetimeTxt);
}

using common::lang;
using vo::kuafu::KuaFuGetSignupVo;

namespace {

rt::String red(const rt::String& text) { return u"<font color='#fa222c'>" + text + u"</font>"; }

void request(const rt::Ref<mvc::control::MvcEvent>& event) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, event);
}

}  // namespace

void KuaFuSignUpPanel::show(const rt::Value& value) { open<KuaFuSignUpPanel>(value); }

KuaFuSignUpPanel::KuaFuSignUpPanel(Token)
    : BuyBasicSinglePanel(lang(u"3400001"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {}

void KuaFuSignUpPanel::onCreated(Token) {
    using ui::Layout;
    _main = model::MainModelLocator::getInstance()->main;
    Layout::of(common::Constants::UIC_GAME_UI(), u"interServiceSignUp")
        .build(*body, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text, Layout::Kind::StaticText});
    // An empty map from the start, so onCancelFun has one to hand over even when no reply has
    // brought ships.
    formationships = rt::make<utils::HashMap>();
    reviewBySize(570, 475);
    cancelBtn->setVisible(false);
}

void KuaFuSignUpPanel::setValue(const rt::Value& value) {
    // The flag, tokens and prices come from the main model; only the ships and the formation id
    // are read from the value. Without a state, is_signup and tokens keep their last values and
    // the price is 0.
    const auto state = _main ? _main->interServerSignUpSimpleVO : nullptr;
    const auto given = value.as<KuaFuGetSignupVo>();
    const auto game = _main ? _main->interServerGameSimpleVO() : nullptr;
    const auto info = game ? game->info : nullptr;

    if (state) is_signup = state->is_signup;
    introText->setHtmlText(info ? info->introduction : rt::String(u""));
    if (state) tokens = state->tokens;
    if (given && given->formation_ships && given->formation_ships->length() > 0)
        formationships = utils::HashMap::getHashMapWithArray<vo::shipyard::ShipSimpleVO>(rt::Value(given->formation_ships));
    formation_id = given ? given->formation_id : 0;

    // Each state sets all three, whatever an earlier display left.
    okBtn->setEnabled(true);
    updatetimeTxt->setHtmlText(u"");
    updatetimeTxt->setVisible(false);
    cancelBtn->setVisible(false);
    std::int32_t gold = 0;
    // With 2 tokens and a token price of 50 the gold is 0 and the token line is shown; with 0
    // tokens the gold is 50 and the line stays hidden.
    if (is_signup) {
        okBtn->setLabel(lang(u"3400003"));
        if (tokens > 0) {
            updatetimeTxt->setHtmlText(lang(u"3400004").replaceAll(u"{0}", red(rt::numberToString(tokens))));
            updatetimeTxt->setVisible(true);
            gold = 0;
        } else {
            gold = state ? state->token_price : 0;
        }
        cancelBtn->setVisible(true);
        cancelBtn->setLabel(lang(u"3400027"));
    } else {
        okBtn->setLabel(lang(u"3400002"));
        gold = state ? state->signup_golds : 0;
    }
    usegold = gold;

    auto buy = rt::make<rt::DynObject>();
    buy->set(u"info", rt::String(u""));
    buy->set(u"gold", gold);
    // Settled while filling and copied into the callback: only a re-registration that costs gold
    // asks first, a first sign-up does not.
    const bool payFirst = is_signup && gold > 0;
    buy->set(u"confirmFun", rt::makeFunction([this, payFirst](const std::vector<rt::Value>&) {
                 if (payFirst) confirmUseGoldFunciton();
                 else confirmFunction();
             }));
    buy->set(u"cancelFun", rt::makeFunction([this](const std::vector<rt::Value>&) { onCancelFun(); }));
    buy->set(u"key", rt::String(u""));
    buy->set(u"type", rt::String(u""));
    buy->set(u"payType", static_cast<double>(GOLD_TYPE));
    BuyBasicSinglePanel::setValue(rt::Value(buy));

    // Set after the base filling, so this text stands whatever the base wrote into the field.
    tipTextField->setHtmlText(lang(u"3400005").replaceAll(u"{0}", info ? info->time : rt::String(u"")));
    tipTextField->setVisible(true);
    // Comes last because the button was enabled above; a role exactly at the required level keeps
    // it enabled.
    if (_main && state && _main->getRoleLevel() < state->require_level) okBtn->setEnabled(false);
}

void KuaFuSignUpPanel::closeIfShown() {
    // The alert's OK can arrive after the dialog has been closed, and then there is nothing to
    // close.
    if (isShow()) click_closeBtn(nullptr);
}

void KuaFuSignUpPanel::confirmFunction() {
    if (is_signup) request(rt::make<events::kuafu::KuafuResignEvent>(u""));
    else request(rt::make<events::kuafu::KuafuSignUpSendEvent>(u""));
    closeIfShown();
}

void KuaFuSignUpPanel::confirmUseGoldFunciton() {
    // Only the alert's OK sends; its close cross sends nothing.
    components::Alert::show(
        lang(u"3400035").replaceAll(u"{0}", red(rt::numberToString(usegold))), std::nullopt,
        [self = self<KuaFuSignUpPanel>()](events::core::CloseEvent&) { self->confirmFunction(); }, true, 0, u"alert3");
}

void KuaFuSignUpPanel::onCancelFun() {
    // The ship panel is opened without a value first and then given the formation, so instance()
    // is used only after show().
    shipyard::ShipDetail::show(rt::null);
    shipyard::ShipDetail::instance()->showForBattle(formationships, formation_id);
    closeIfShown();
}

}  // namespace game::module::gameUI::worldActivity::interservice
