/*
 * Draws one log line from a record and passes clicks on its links on. The constructor fixes the
 * size, builds the fields and adds the link listener once; setData then fills the fields for each
 * record.
 */
#include "game/module/guild/GuildWorShipLogItem.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/SystemManager.h"
#include "game/vo/guild/GuildWorShipLogSimpleVO.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildWorShipLogItem, "game.module.guild.GuildWorShipLogItem") {
    using I = GuildWorShipLogItem;
    c.constructible().var(u"itemBG", &I::itemBG).var(u"logText", &I::logText).var(u"timeText", &I::timeText);
}

GuildWorShipLogItem::GuildWorShipLogItem() {
    setItemWidth(430);
    setItemHeight(27);
    using ui::Layout;
    Layout::of(common::Constants::UIC_GUILD(), u"guildWorShipLogItem")
        .build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    // Needs logText to exist already, so it has to stay after the build.
    _listeners.on(*logText, rt::TextEvent::LINK, this, &GuildWorShipLogItem::logTextClick);
}

void GuildWorShipLogItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto log = value.as<vo::guild::GuildWorShipLogSimpleVO>();
    // A value of another type leaves the texts as they were.
    if (!log) return;
    logText->setHtmlText(log->message.replaceAll(u"00FF00", u"0b7200"));
    timeText->setHtmlText(log->time.substring(0, 5));
    // index is read here, so it must be set before setData: row 1 gets the full background, row 2
    // does not.
    if (index % 2 == 1 && itemBG) itemBG->setAlpha(1);
}

void GuildWorShipLogItem::logTextClick(rt::TextEvent&) {
    if (logText) utils::SystemManager::getInstance()->checkRole(logText->currentText());
}

}  // namespace game::module::guild
