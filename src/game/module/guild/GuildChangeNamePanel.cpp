/*
 * Sells a guild rename through the shared purchase panel. Each setValue builds a purchase request
 * with the current price and confirmFunction as its callback; the callback checks the typed name
 * and either sends the rename event or shows the refusal. Leaving the name box runs the same check
 * but only records the outcome in _isAllow.
 */
#include "game/module/guild/GuildChangeNamePanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/guild/GuildSetTitleEvent.h"
#include "game/model/CreateRoleModelLocator.h"
#include "game/model/GuildModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/DynObject.h"
#include "rt/FocusEvent.h"
#include "rt/Function.h"
#include "rt/TextField.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildChangeNamePanel, "game.module.guild.GuildChangeNamePanel") {
    c.var(u"nameInput", &GuildChangeNamePanel::nameInput);
}

using common::lang;

namespace {

// Returns an empty string for an accepted name, otherwise the text that says why it was refused.
rt::String check(const rt::String& name) { return model::CreateRoleModelLocator::getInstance()->checkOK(name); }

}  // namespace

void GuildChangeNamePanel::showPanel(const rt::Value& value) { open<GuildChangeNamePanel>(value); }

GuildChangeNamePanel::GuildChangeNamePanel(Token)
    : BuyBasicSinglePanel(lang(u"3000031"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {}

void GuildChangeNamePanel::onCreated(Token) {
    using ui::Layout;
    // The elements are placed in the panel's body, while the named fields belong to this object.
    Layout::of(common::Constants::UIC_GUILD(), u"guildChangeName")
        .build(*body, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    if (const auto box = rt::as<rt::DisplayObjectContainer>(nameInput))
        _changNameText = rt::as<rt::TextField>(box->getChildByName(u"nameText"));
    // Connected once for the panel's whole life, not per opening, so setValue need not connect it
    // again.
    if (_changNameText) _nameListeners.on(*_changNameText, rt::FocusEvent::FOCUS_OUT, this, &GuildChangeNamePanel::onFocusOut);
    review();
}

// The passed value is not used. The price is read from the selected guild at each call, so a
// changed title_golds takes effect the next time; without a selected guild it is 0.
void GuildChangeNamePanel::setValue(const rt::Value&) {
    const auto info = model::GuildModelLocator::getInstance()->guildVO->selectGuildInfo();
    BuyBasicSinglePanel::setValue(rt::Value(purchaseRequest(
        this, &GuildChangeNamePanel::confirmFunction, info ? info->title_golds : 0, {.noAutoBuy = true})));
    review();
}

void GuildChangeNamePanel::onFocusOut(rt::FocusEvent&) {
    _isAllow = _changNameText && check(_changNameText->text()).isEmpty();
}

void GuildChangeNamePanel::confirmFunction() {
    // The name is checked as it stands now: a name typed and confirmed without leaving the box
    // is judged on its own text, not on an earlier one's.
    const rt::String typed = _changNameText ? _changNameText->text() : rt::String(u"");
    // Kept because it serves twice: empty means accepted, and otherwise it is the message shown
    // below.
    const rt::String refusal = check(typed);
    _isAllow = refusal.isEmpty();
    if (_isAllow) {
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GUILD,
                                                        rt::make<events::guild::GuildSetTitleEvent>(typed.trim()));
        return;
    }
    net::ResultManager::getInstance()->addSingleData(rt::Value(u"2@@" + refusal), u"");
}

}  // namespace game::module::guild
