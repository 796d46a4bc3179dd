/*
 * Fills and serves a row of the guild list. The constructor builds the layout's children, adds the
 * two text links and attaches the clicks; setData then turns a GuildInfoVO into texts and a small
 * owner record, _roleSimpleVO. A click on the owner link hands that record to RankUserInfoWindow,
 * while the row's own click is passed on as a selection event.
 */
#include "game/module/guild/GuildItem.h"

#include "com/norrik/utils/MyString.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/ui/Layout.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "rt/MouseEvent.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildItem, "game.module.guild.GuildItem") {
    using I = GuildItem;
    // The title and owner links are absent here because the constructor makes them itself through
    // config.place.
    c.constructible()
        .var(u"itemBG", &I::itemBG)
        .var(u"guildLevelText", &I::guildLevelText)
        .var(u"guildNumText", &I::guildNumText);
}

using components::velmarComponents::events::ItemRendererEvent;

GuildItem::GuildItem() {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_GUILD(), u"guildItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    guildNameText = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"guildName", *this, u"guildNameText");
    guildLeaderText =
        config.place(rt::make<components::TextLink>(true, rt::null, -1), u"guildLeader", *this, u"guildLeaderText");
    _roleSimpleVO = rt::make<vo::rank::RoleRankSimpleVO>();
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &GuildItem::mouseDownHandler);
    _listeners.on(*guildLeaderText, rt::MouseEvent::CLICK, this, &GuildItem::userNameClick);
}

void GuildItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto guild = value.as<vo::guild::GuildInfoVO>();
    // A fresh record is made before the null check, so a row without a guild holds a blank owner,
    // and a refill does not alter a record already handed to the info window.
    _roleSimpleVO = rt::make<vo::rank::RoleRankSimpleVO>();
    if (!guild) return;
    _roleSimpleVO->user_id = guild->owner_id;
    _roleSimpleVO->nickname = guild->owner_nickname;
    guildNameText->setText(guild->title);
    guildLevelText->setText(rt::numberToString(guild->level));
    // The nickname is the player's own text: escaped before it goes into the link.
    guildLeaderText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
        com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(guild->owner_nickname), u"#"));
    // 12 members with a limit of 30 read "12/30".
    if (guildNumText)
        guildNumText->setText(rt::numberToString(guild->members) + u"/" + rt::numberToString(guild->members_limit));
}

void GuildItem::mouseDownHandler(rt::MouseEvent&) {
    // Bound to CLICK in the constructor, not to the press of the button.
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void GuildItem::userNameClick(rt::MouseEvent&) { rank::RankUserInfoWindow::show(rt::Value(_roleSimpleVO)); }

}  // namespace game::module::guild
