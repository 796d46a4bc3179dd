#pragma once
// The daily tasks tab of the assistant window ("assistentTab"). Every showing asks
// "assistant/get_data"; the tab draws only from the model's changes while it is shown (its two
// bindings are off while hidden and never call at switch-on, so a re-shown tab stays empty until
// the replies come):
//   - the tasks: a 2-column list of AssistentItem rows in the scroll bar, unfinished tasks first
//     (more steps done before fewer), finished last, under the heading "2700004" with the count
//     of unfinished tasks; hovering a row's redeem icon shows its offer's tip;
//   - the activity points: today's points, the bar at the percentage of the top threshold (frame
//     2 below 3 per cent) and a chest (AssistentActivityItem) at each threshold's place on it.
// The back button closes every window.
//
// Layout: "assistentTab" of Constants::UIC_ASSISTENT: titleText, activityText, backBtn;
// activityProcessBG (the bar's view); scrollBar (scrollHeight), list (lineHeight);
// assistentActivityItem (totalWidth, initX, initY).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::assistent {

class AssistentActivityItem;

class AssistentTab : public display::GameSprite {
    RT_CLASS(AssistentTab, display::GameSprite)
public:
    AssistentTab();

    void startup() override;
    void reset() override;
    // Shows debugActivity as today's points and the bar by it (the chests stay).
    void setDebug(std::uint32_t debugActivity);

    // The bar's frame for points towards the top threshold.
    static std::int32_t barFrame(std::uint32_t points, std::uint32_t top);

    rt::Ref<display::GameTextField> titleText, activityText;
    rt::Ref<components::Button> backBtn;
    rt::Ref<components::MyScrollBar> scrollBar;
    rt::Ref<rt::MovieClip> activityProcessBG;
    rt::Ref<rt::Sprite> itemLayer;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    std::vector<rt::Ref<AssistentActivityItem>> chests() const;

private:
    void setList(const rt::Value& value);
    void setRoleActivity(const rt::Value& value);
    void clearChests();
    void rollOver(components::velmarComponents::events::ListEvent& e);
    void rollOut(components::velmarComponents::events::ListEvent& e);
    void backHandler(rt::MouseEvent& e);

    ui::Layout config;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<vo::assistent::AssistentVO> _vo;
    rt::Connections _listListeners;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // bound while shown; the last member: it goes first
};

}  // namespace game::module::assistent
