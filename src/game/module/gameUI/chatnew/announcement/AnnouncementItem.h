#pragma once
// One row of the bulletin window: the bulletin's text and the first 19 characters of its time
// (year-month-day hours:minutes:seconds), both as HTML. A value that is not a BulletinVO leaves
// the texts as they are. Layout: GameUI.xml "chatNew/announcement/announcementWindow/
// announcementItem" (`config` width and height, texts titleText and timeText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace game::module::gameUI::chatnew::announcement {

class AnnouncementItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(AnnouncementItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr std::size_t TIME_LENGTH = 19;

    AnnouncementItem();

    rt::Ref<display::GameTextField> titleText, timeText;

protected:
    void dataChanged() override;
};

}  // namespace game::module::gameUI::chatnew::announcement
