/*
 * Lets a guild bid coins for the battle. startup binds the panel to guildBidVO and asks for the
 * bid figures; each change of that record rewrites the texts through onGuildBidDataChange. Apply
 * reads the typed amount once, checks it against MIN_BID and opens the pay panel, whose
 * confirmation runs confirmFunction; that compares the amount with the guild's coins and
 * dispatches the bid. Bindings and listeners last from startup to reset.
 */
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleApplyPanel.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/GuildBidEvent.h"
#include "game/events/guild/GuildGetBidInfoEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/guild/GuildBidVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::gameUI::worldActivity::guildBattle {

using P = GuildBattleApplyPanel;
RT_DEFINE_CLASS(GuildBattleApplyPanel, "game.module.gameUI.worldActivity.guildBattle.GuildBattleApplyPanel") {
    c.var(u"introductionText", &P::introductionText)
        .var(u"currentCoinsText", &P::currentCoinsText)
        .var(u"historyCoinsText", &P::historyCoinsText)
        .var(u"applyBtn", &P::applyBtn)
        .var(u"cancelBtn", &P::cancelBtn);
}

using common::lang;
using utils::WorldGameActivityManager;

namespace {

void html(const rt::Ref<display::GameTextField>& field, const rt::String& text) {
    field->setHtmlText(text);
}

rt::String number(double v) { return rt::toString(rt::Value(v)); }

}  // namespace

void GuildBattleApplyPanel::show(const rt::Value& value) { open<GuildBattleApplyPanel>(value); }

GuildBattleApplyPanel::GuildBattleApplyPanel(Token)
    : SinglePanel1(lang(u"3000033"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 570, 400, u"singlePanel2") {}

void GuildBattleApplyPanel::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_GAME_UI(), u"guildBattle/guildBattleApplyPanel");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    // The layout places an empty sprite, and the input field made below becomes its child, so the
    // field follows the sprite's position.
    serachName = layout.place(rt::make<rt::Sprite>(), u"serachName", *this, u"serachName");
    nameText = rt::make<rt::TextField>();
    nameText->setName(u"nameText");
    nameText->setType(u"input");
    nameText->setWidth(120);
    nameText->setHeight(22);
    serachName->addChild(nameText);
    _bindings.setter(model::GuildModelLocator::getInstance()->guildVO, u"guildBidVO", this,
                     &GuildBattleApplyPanel::onGuildBidDataChange);
    _bindings.unbind();  // bound while the panel is shown
    scrollBar = layout.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this, u"scrollBar");
    scrollBar->setHeight(layout.integer(u"scrollHeight"), 20);
}

// Reads the field as a decimal integer; the result is a double, so it can also be not-a-number
// when the text has no leading digits.
double GuildBattleApplyPanel::amount() const { return rt::parseInt(nameText->text(), 10); }

void GuildBattleApplyPanel::startup() {
    SinglePanel1::startup();
    // The default goes in before the bind, so an amount delivered by the binding replaces it and
    // not the other way round.
    nameText->setText(u"10000");
    _bindings.bind();
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::click_closeHandler);
    _listeners.on(*applyBtn, rt::MouseEvent::CLICK, this, &P::applyBtnClickHandler);
    // Sent last, when the binding is already active, so a change of guildBidVO that follows
    // reaches the panel.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::guild::GuildGetBidInfoEvent>());
}

// Undoes startup: without dropping the listeners and the binding, a closed panel would go on
// reacting to bid changes, and each reopening would add another click handler.
void GuildBattleApplyPanel::reset() {
    SinglePanel1::reset();
    _bindings.unbind();
    html(introductionText, u"");
    html(currentCoinsText, u"");
    nameText->setHtmlText(u"10000");
    _listeners.clear();
}

void GuildBattleApplyPanel::clear() {
    for (const auto& field : {introductionText, currentCoinsText, historyCoinsText}) html(field, u"");
    nameText->setHtmlText(u"");
}

// Clears first, so a null record leaves every text and the amount field empty, with no figures
// from an earlier bid.
void GuildBattleApplyPanel::onGuildBidDataChange(const rt::Value& value) {
    clear();
    auto bid = value.as<vo::guild::GuildBidVO>();
    if (!bid) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (main && main->guildGameHashMap()) {
        const auto& plans = main->guildGameHashMap();
        // Looks for the first planned game of the bid category; its introduction is the text used
        // when no running bid supplies one.
        for (int i = 0; i < plans->length(); ++i) {
            auto plan = plans->getValueByIndex(i).as<vo::assistent::AssistentGameSimpleVO>();
            if (plan && plan->category == WorldGameActivityManager::GAME_CATEGORY_CORPS_BID) {
                html(introductionText, plan->introduction);
                scrollBar->source(introductionText);
                break;
            }
        }
    }
    // Comes after the planned games on purpose: a running bid with info writes last, so its
    // introduction wins over the planned one.
    const auto running = main ? main->guildBidWorldGameSimpleVO() : nullptr;
    if (running && running->category == WorldGameActivityManager::GAME_CATEGORY_CORPS_BID && running->info) {
        html(introductionText, running->info->introduction);
        scrollBar->source(introductionText);
    }
    using utils::GameFormat;
    using vo::item::ItemBasicVO;
    html(currentCoinsText,
         utils::StringUtil::substitute(lang(u"3000013"), ItemBasicVO::getColor(GameFormat::getMyriadNumber2(bid->guild_coins), u"0b7200"),
                                       ItemBasicVO::getColor(GameFormat::getMyriadNumber2(bid->current_coins), u"0b7200")));
    // An amount under MIN_BID would be turned down by applyBtnClickHandler, so 10000 is offered in
    // its place; otherwise history_coins is the starting amount.
    nameText->setText(bid->history_coins < MIN_BID ? rt::String(u"10000") : number(bid->history_coins));
    // The visible text uses the getMyriadNumber2 form in colour; the tip repeats the same sentence
    // with the plain numbers.
    currentCoinsText->setToolTip(utils::StringUtil::substitute(lang(u"3000013"), number(bid->guild_coins), number(bid->current_coins)));
    html(historyCoinsText,
         lang(u"3000028") + u" " + ItemBasicVO::getColor(GameFormat::getMyriadNumber2(bid->history_coins), u"1c6329"));
    historyCoinsText->setToolTip(lang(u"3000028") + number(bid->history_coins));
}

void GuildBattleApplyPanel::applyBtnClickHandler(rt::MouseEvent&) {
    // One reading of the amount: the value checked is the value asked about and sent.
    const double value = amount();
    // The negated test also turns away not-a-number, for which every comparison is false; written
    // as value < MIN_BID it would let an empty field through.
    if (!(value >= MIN_BID)) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3000109")), u"");
        return;
    }
    // The callback holds its own copy of the amount, so typing in the field while the pay panel is
    // open does not alter the bid. It refers to this panel only weakly and does not keep it alive.
    PayPanel::showPayPanel(lang(u"3000015"), rt::toInt32(value), rt::weakly(this, [this, value] { confirmFunction(value); }),
                           u"", u"", BuyBasicSinglePanel::COINS_TYPE);
}

// Runs after the player confirms, and reads the guild's record again then, because the figures may
// have changed since the click.
void GuildBattleApplyPanel::confirmFunction(double value) {
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    const auto bid = guild ? guild->guildBidVO() : nullptr;
    // Without the guild's figures nothing is known to bid against.
    if (!bid) return;
    // A bid may use up all the coins: with guild_coins at 50000, a bid of 50000 is sent and 50001
    // only brings the message. current_coins plays no part in this check.
    if (bid->guild_coins < value) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3000021")), u"");
        return;
    }
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::guild::GuildBidEvent>(value));
}

// Adapts the click listener's reference to the pointer that the base close handler takes.
void GuildBattleApplyPanel::click_closeHandler(rt::MouseEvent& e) { click_closeBtn(&e); }

}  // namespace game::module::gameUI::worldActivity::guildBattle
