/*
 * Draws one guild skill and reports clicks and rolls to its list as item renderer events. The text
 * fields are built once in the constructor, while the picture is made anew in setData for each
 * skill. The cell reacts to nothing itself: what a selection or a roll over does is left to the
 * receiver of the events.
 */
#include "game/module/guild/GuildSkillItem.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::guild {

RT_DEFINE_CLASS(GuildSkillItem, "game.module.guild.GuildSkillItem") {
    c.constructible().var(u"titleText", &GuildSkillItem::titleText).var(u"levelText", &GuildSkillItem::levelText);
}

using components::velmarComponents::events::ItemRendererEvent;

GuildSkillItem::GuildSkillItem() {
    setItemWidth(WIDTH);
    setItemHeight(HEIGHT);
    ui::Layout::of(common::Constants::UIC_GUILD(), u"guildSkillItem").build(*this, *this, {ui::Layout::Kind::Text});
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &GuildSkillItem::mouseDownHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &GuildSkillItem::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &GuildSkillItem::mouseOutHandler);
}

void GuildSkillItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto skill = value.as<vo::guild::GuildSkillSimpleVO>();
    // The old picture goes before the null test, so an emptied cell shows none. The parent test
    // keeps removeChild from being called for a picture already taken off the display list.
    if (guildSkillIcon && guildSkillIcon->parent()) removeChild(guildSkillIcon);
    guildSkillIcon = nullptr;
    if (!skill) return;
    const auto config = ui::Layout::of(common::Constants::UIC_GUILD(), u"guildSkillItem");
    guildSkillIcon = config.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getSkillPic(skill->name), 44, 44),
                                  u"guildSkillIcon", *this, u"guildSkillIcon");
    titleText->setText(skill->title);
    levelText->setText(rt::String(u"Lv.") + rt::numberToString(skill->level));
    // The new picture is added after the texts and would cover the level, so the level text moves
    // to the top: with four children, to index 3.
    setChildIndex(levelText, numChildren() - 1);
}

void GuildSkillItem::mouseDownHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void GuildSkillItem::mouseOverHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void GuildSkillItem::mouseOutHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

}  // namespace game::module::guild
