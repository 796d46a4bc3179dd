/*
 * Donates guild coins to the guild skill selected in the model. startup reads that skill and fills
 * in the coins and the remaining daily allowance. The full link writes the largest possible amount
 * into the box, and OK checks the typed amount against the daily limit and then the coins before
 * it closes the panel and sends the event. Coins and allowance are read from the model again at
 * each use, so the checks do not depend on the figures on display.
 */
#include "game/module/guild/GuildDonatePanel.h"

#include <algorithm>

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/ChairmanDonateGuildEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/guild/GuildSkillListTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildSkillListVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"

namespace game::module::guild {

using P = GuildDonatePanel;
RT_DEFINE_CLASS(GuildDonatePanel, "game.module.guild.GuildDonatePanel") {
    c.var(u"serachName", &P::serachName)
        .var(u"okBtn", &P::okBtn)
        .var(u"cancelBtn", &P::cancelBtn)
        .var(u"titleText", &P::titleText)
        .var(u"titleText1", &P::titleText1)
        .var(u"numText", &P::numText)
        .var(u"numText1", &P::numText1);
}

using common::lang;

namespace {

void tip(const rt::String& id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

// Gives 0 when no guild is selected, so any positive donation is then refused for lack of coins.
double guildCoins() {
    const auto info = model::GuildModelLocator::getInstance()->guildVO->selectGuildInfo();
    return info ? static_cast<double>(info->coins) : 0;
}

// What may still be donated today: with a limit of 1000 and 400 already donated, 600.
double guildAllowance() {
    const auto& page = model::GuildModelLocator::getInstance()->guildSkillListVO;
    return page->daily_guild_donate_limit - page->current_guild_donates;
}

}  // namespace

void GuildDonatePanel::showPanel(const rt::Value& value) { open<GuildDonatePanel>(value); }

GuildDonatePanel::GuildDonatePanel(Token)
    : SinglePanel1(lang(u"200899"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, 450, 250, u"singlePanel2") {}

void GuildDonatePanel::onCreated(Token) {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_GUILD(), u"guildSkillList/guildDonatePanel");
    config.build(*this, *this, {Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button, Layout::Kind::DisplayObject});
    titleText->setHtmlText(lang(u"3000153"));
    // The link is made and placed by hand, apart from the elements that build creates; its click
    // is connected in startup.
    _fullLink = config.place(rt::make<components::TextLink>(), u"fullLink", *this, u"fullLink");
    _fullLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(u"200913"), u"#"));
}

// Finds the amount field inside the input box on each call. Callers must expect null, which they
// get when the box is no container or has no such text field.
rt::Ref<rt::TextField> GuildDonatePanel::amountField() const {
    const auto box = rt::as<rt::DisplayObjectContainer>(serachName);
    return box ? rt::as<rt::TextField>(box->getChildByName(u"nameText")) : nullptr;
}

// A null or undefined value is replaced by an empty object, so the base does not receive a nullish
// one.
void GuildDonatePanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value.isNullish() ? rt::Value(rt::make<rt::DynObject>()) : value);
}

void GuildDonatePanel::startup() {
    SinglePanel1::startup();
    // Run at each opening, because the selected skill, the coins and the allowance may have
    // changed since the last one.
    initHandler();
    _shownListeners.clear();
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelBtnClickHandler);
    _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &P::okBtnClickHandler);
    _shownListeners.on(*_fullLink, rt::MouseEvent::CLICK, this, &P::fullLinkHandle);
}

void GuildDonatePanel::reset() {
    SinglePanel1::reset();
    _shownListeners.clear();
}

// Takes the selected skill and keeps it for the OK click, so the donation goes to the skill named
// in the panel even if the selection changes meanwhile. Without one the title line is blanked and
// the figures are not written.
void GuildDonatePanel::initHandler() {
    _selectGuildSkill = model::GuildModelLocator::getInstance()->guildVO->selectGuildSkill();
    if (!_selectGuildSkill) {
        titleText1->setHtmlText(u"");
        return;
    }
    if (titleText1)
        titleText1->setHtmlText(utils::StringUtil::substitute(
            lang(u"3000154"), gameUI::ItemTipPanel::getColor(_selectGuildSkill->title, u"0b7200")));
    numText->setText(rt::numberToString(guildCoins()));
    numText1->setText(rt::numberToString(guildAllowance()));
}

void GuildDonatePanel::fullLinkHandle(rt::MouseEvent&) {
    const double allowance = guildAllowance();
    // A used-up allowance gives a message and leaves the box as it is, instead of filling in 0 or
    // less.
    if (allowance <= 0) {
        tip(u"200085");
        return;
    }
    // The smaller figure wins: 300 coins with an allowance of 600 fill in 300, and 800 coins fill
    // in 600.
    if (const auto field = amountField()) field->setText(rt::numberToString(std::min(guildCoins(), allowance)));
}

void GuildDonatePanel::okBtnClickHandler(rt::MouseEvent&) {
    const auto& page = model::GuildModelLocator::getInstance()->guildSkillListVO;
    const auto field = amountField();
    std::uint32_t amount = 0;
    // Uses the skill list's own amount rule. An empty result means accepted, with the parsed
    // number in amount; otherwise the result is the id of the text to show. A missing field counts
    // as empty text.
    const auto refusal = GuildSkillListTab::checkAmount(field ? field->text() : rt::String(u""), page->current_guild_donates,
                                                        page->daily_guild_donate_limit, amount);
    if (!refusal.isEmpty()) {
        tip(refusal);
        return;
    }
    // checkAmount is not given the coins, so they are compared here. Donating all of them is
    // allowed: with 300 coins, 300 passes and 301 is refused.
    if (amount > guildCoins()) {
        tip(u"3000157");
        return;
    }
    // The panel closes once the amount has passed, even if no skill is selected and nothing is
    // sent. reset leaves _selectGuildSkill in place, so it can still be read after closing.
    click_closeBtn();
    if (_selectGuildSkill)
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MN_GUILD,
            rt::make<events::guild::ChairmanDonateGuildEvent>(_selectGuildSkill->guild_skill_id, amount));
}

void GuildDonatePanel::cancelBtnClickHandler(rt::MouseEvent&) { click_closeBtn(); }

}  // namespace game::module::guild
