/*
 * Runs the application panel from the chosen guild to the join request. setValue stores the guild
 * and fills the labels, applyHandler joins that guild's id with the typed message, and reset
 * empties the message. The button listeners live in _shownListeners, which startup fills and reset
 * clears, so clicks are handled only between the two.
 */
#include "game/module/guild/ApplyGuild.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/guild/JoinGuildEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/BodyFrame.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::guild {

RT_DEFINE_CLASS(ApplyGuild, "game.module.guild.ApplyGuild") {
    using A = ApplyGuild;
    // These are the element names the "applyGuild" layout uses, so keep the two in step when
    // renaming.
    c.var(u"guildNameText", &A::guildNameText)
        .var(u"guildMessageText", &A::guildMessageText)
        .var(u"joinRequiresText", &A::joinRequiresText)
        .var(u"applyBtn", &A::applyBtn)
        .var(u"backBtn", &A::backBtn);
}

using common::lang;

ApplyGuild::ApplyGuild(Token)
    : SinglePanel1(lang(u"200027"), common::WindowName::GUILD_APPLYGUILD_WINDOW, 500, 380, u"singlePanel2") {}

void ApplyGuild::onCreated(Token) {
    // The frame under the message.
    buildOverBodyFrame(common::Constants::UIC_GUILD(), u"applyGuild", *this, *this);
}

void ApplyGuild::show(const rt::Value& value) { open<ApplyGuild>(value); }

void ApplyGuild::setValue(const rt::Value& value) {
    // The base panel gets null, not the guild; the guild is kept in _guild for applyHandler.
    SinglePanel1::setValue(rt::null);
    const auto guild = value.as<vo::guild::GuildInfoVO>();
    // A value that isn't a GuildInfoVO leaves the earlier guild and labels in place.
    if (!guild) return;
    _guild = guild;
    const auto& model = model::GuildModelLocator::getInstance()->guildVO;
    // The title is the founder's own text: escaped before it goes into the markup.
    if (guildNameText)
        guildNameText->setHtmlText(utils::StringUtil::substitute(
            lang(u"200028"), rt::Value(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(guild->title))));
    if (joinRequiresText)
        joinRequiresText->setText(utils::StringUtil::substitute(lang(u"200047"), rt::Value(model->join_requires()),
                                                                rt::Value(model->max_join_requires())));
}

void ApplyGuild::applyHandler(rt::MouseEvent&) {
    // A missing message field counts as an empty message, so it ends in the same notice and
    // nothing is sent.
    const rt::String message = guildMessageText ? guildMessageText->text() : rt::String(u"");
    if (message.isEmpty()) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"200036")), u"");
        return;
    }
    if (!_guild) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GUILD,
                                                    rt::make<events::guild::JoinGuildEvent>(_guild->guild_id, message));
}

// Goes through cancelHandler, so the back button and outside callers close the panel the same way.
void ApplyGuild::backHandler(rt::MouseEvent&) { cancelHandler(nullptr); }

void ApplyGuild::cancelHandler(rt::Event*) { click_closeBtn(nullptr); }

void ApplyGuild::startup() {
    SinglePanel1::startup();
    // Clearing first keeps one connection per button if startup runs again without a reset; two
    // connections would send two requests for one click.
    _shownListeners.clear();
    _shownListeners.on(*applyBtn, rt::MouseEvent::CLICK, this, &ApplyGuild::applyHandler);
    _shownListeners.on(*backBtn, rt::MouseEvent::CLICK, this, &ApplyGuild::backHandler);
}

void ApplyGuild::reset() {
    SinglePanel1::reset();
    guildMessageText->setText(u"");
    _shownListeners.clear();
}

}  // namespace game::module::guild
