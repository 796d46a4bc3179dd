/*
 * Fills one bulletin row: the constructor takes the size and the text fields from the layout, and
 * dataChanged writes each new value into those fields. The fields must exist before any data
 * arrives, because dataChanged uses them without a check.
 */
#include "game/module/gameUI/chatnew/announcement/AnnouncementItem.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/vo/main/BulletinVO.h"

namespace game::module::gameUI::chatnew::announcement {

RT_DEFINE_CLASS(AnnouncementItem, "game.module.gameUI.chatnew.announcement.AnnouncementItem") {
    c.var(u"titleText", &AnnouncementItem::titleText).var(u"timeText", &AnnouncementItem::timeText).constructible();
}

AnnouncementItem::AnnouncementItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/announcement/announcementWindow/announcementItem");
    const auto config = layout.entry(u"config");
    setItemWidth(config.integer(u"width"));
    setItemHeight(config.integer(u"height"));
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    // A field the layout did not supply is created here and added as a child, so both pointers are
    // set whatever the layout holds.
    for (auto* field : {&titleText, &timeText}) {
        if (*field) continue;
        *field = rt::make<display::GameTextField>();
        (*field)->setName(field == &titleText ? u"titleText" : u"timeText");
        addChild(*field);
    }
}

void AnnouncementItem::dataChanged() {
    const auto bulletin = data().as<vo::main::BulletinVO>();
    if (!bulletin) return;
    titleText->setHtmlText(bulletin->text);
    // A time shorter than TIME_LENGTH is shown whole, since substring stops at the end of the
    // text.
    timeText->setHtmlText(bulletin->time.substring(0, TIME_LENGTH));
}

}  // namespace game::module::gameUI::chatnew::announcement
