#include "game/module/guild/GuildAwardLogInfoItem.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/vo/guild/GuildAwardLogSimpleVO.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildAwardLogInfoItem, "game.module.guild.GuildAwardLogInfoItem") {
    c.constructible().var(u"itemBG", &GuildAwardLogInfoItem::itemBG).var(u"logText", &GuildAwardLogInfoItem::logText);
}

GuildAwardLogInfoItem::GuildAwardLogInfoItem() {
    setItemWidth(380);
    setItemHeight(25);
    using ui::Layout;
    Layout::of(common::Constants::UIC_GUILD(), u"guildInfo/guildAwardLogItem").build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
}

void GuildAwardLogInfoItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto line = value.as<vo::guild::GuildAwardLogSimpleVO>();
    if (line && logText) logText->setHtmlText(line->log);
}

}  // namespace game::module::guild
