/*
 * Shows one raider as a list row and handles its two links. The constructor builds the texts and
 * listeners once, and dataChanged fills them from the row's data, keeping the raider's uid for a
 * later click on the name. The replay link only raises a selection event, and StoryRaiderInfoPanel
 * does the rest when its list reports the selection.
 */
#include "game/module/story/StoryRaiderItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/ui/Layout.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/story/StoryRaidersVO.h"
#include "rt/Graphics.h"
#include "rt/HtmlText.h"
#include "rt/MouseEvent.h"

namespace game::module::story {

// The panel gives its list just this class's info, so a row must be constructible from it without
// arguments.
RT_DEFINE_CLASS(StoryRaiderItem, "game.module.story.StoryRaiderItem") {
    c.var(u"nameText", &StoryRaiderItem::nameText)
        .var(u"forceText", &StoryRaiderItem::forceText)
        .var(u"linkText", &StoryRaiderItem::linkText)
        .constructible();
}

StoryRaiderItem::StoryRaiderItem() {
    setName(u"storyRaiderItem");
    ui::Layout::of(common::Constants::UIC_STORY(), u"storyRaiderItem").build(*this, *this, {ui::Layout::Kind::Text});
    _listeners.on(*linkText, rt::MouseEvent::CLICK, this, &StoryRaiderItem::clickHandler);
    auto line = rt::make<rt::Sprite>();
    line->graphics()->beginFill(0xA09A80, 1);
    line->graphics()->drawRect(0, 0, 297, 1);
    line->graphics()->endFill();
    addChild(line);
    _listeners.on(*nameText, rt::MouseEvent::CLICK, this, &StoryRaiderItem::nameClick);
}

void StoryRaiderItem::dataChanged() {
    // The name follows the index, so the row at index 2 is "storyRaiderItem2". It is set before
    // the check below, so a row without a raider or role is named too.
    setName(u"storyRaiderItem" + rt::numberToString(index));
    const auto raider = data().as<vo::story::StoryRaidersVO>();
    if (!raider || !raider->role) return;
    roleID = raider->role->uid;
    // The nickname is another player's text: escaped before it goes into the link.
    nameText->setHtmlText(u"<a href='event:#'>" + rt::HtmlText::escape(raider->role->nickname) + u"</a>");
    const rt::String force = rt::numberToString(raider->role_force);
    forceText->setText(force);
    // The tooltip joins a label and the number with a full-width colon, so a force of 1200 reads
    // as the label, the colon and 1200.
    utils::ToolTipUtil::getInstance(forceText)->setToolTip(common::lang(u"201004") + u"\uFF1A" + force);
    linkText->setHtmlText(common::lang(u"110619"));
}

void StoryRaiderItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(components::velmarComponents::events::ItemRendererEvent::ITEMRENDER_SELECTED);
}

void StoryRaiderItem::nameClick(rt::MouseEvent&) {
    const auto& own = model::MainModelLocator::getInstance()->main->role();
    // No window opens for an empty uid, for "0" or for the player's own uid. While the own role is
    // null that last comparison is skipped, which avoids dereferencing it.
    if (roleID.isEmpty() || roleID == u"0" || (own && roleID == own->uid)) return;
    // Only user_id is filled in, so the window is given the player's id and no other data from
    // this row.
    auto vo = rt::make<vo::rank::RoleRankSimpleVO>();
    vo->user_id = roleID;
    rank::RankUserInfoWindow::show(rt::Value(vo));
}

}  // namespace game::module::story
