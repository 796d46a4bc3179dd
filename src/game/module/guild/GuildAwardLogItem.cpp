/*
 * Builds one award log row from a layout entry and fills it from a log record. The public
 * constructor delegates to the protected one, so a subclass can change the layout path and still
 * share the size and setData.
 */
#include "game/module/guild/GuildAwardLogItem.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/vo/guild/GuildAwardLogSimpleVO.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildAwardLogItem, "game.module.guild.GuildAwardLogItem") {
    c.constructible().var(u"itemBG", &GuildAwardLogItem::itemBG).var(u"logText", &GuildAwardLogItem::logText);
}

GuildAwardLogItem::GuildAwardLogItem() : GuildAwardLogItem(u"guildAwardLogItem") {}

GuildAwardLogItem::GuildAwardLogItem(const char16_t* layoutPath) {
    setItemWidth(380);
    setItemHeight(25);
    using ui::Layout;
    Layout::of(common::Constants::UIC_GUILD(), layoutPath).build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
}

// The text is set as HTML, so markup in the line takes effect. A value of another type leaves the
// text unchanged.
void GuildAwardLogItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto line = value.as<vo::guild::GuildAwardLogSimpleVO>();
    if (line && logText) logText->setHtmlText(line->log);
}

}  // namespace game::module::guild
