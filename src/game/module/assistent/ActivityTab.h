#pragma once
// A calendar tab of the assistant window: "activityTab" (the daily calendar, isWeek false) or
// "activityWeekTab" (the weekly one). Every showing asks the list ("assistant/games" with
// isWeek) and binds the tab to the model's calendar; hiding empties it, unbinds and forgets the
// category. The calendar shows eight entries a page in the server's order; the weekly tab adds
// the online-time rewards entry ("A_ON_LINE", while there are online rewards) and then the
// invitation rewards entry ("A_INVITE", with "is_invite" on and invite rewards), on its own copy
// of the list (the model's map is never changed). A category set by the window selects the first
// entry whose name or category it is, on its page; otherwise the first entry is selected.
//
// The selected entry shows as:
//   - an activity: its ad picture (only for a name of letters, digits and "_"), a click on which
//     opens the entry's url (tip "2700016"; no tip and no click without one), and its detail
//     (ActivityDetail) in the scroll bar;
//   - the online entry: the section "onlineIcon/label" with one ActivityOnlineItem a chest,
//     stacked, the time text "2700029" naming the last chest reached;
//   - the invite entry: the section "onlineIcon/inviteLabel" (inviteBtn asks the hosting page to
//     invite, friendBtn opens the mailbox's friends tab) over the scrolled ActivityInviteItem rows.
// The sections are built anew for each selection. The back button closes every window.
//
// Layout: "activityTab" of the assistant layout: backBtn and the tab's texts; list, page, icon,
// activityDetail, onlineIcon (label, inviteLabel with scrollBar property and height, height: the
// rows' gap), scrollBar (scrollHeight).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::assistent {

class ActivityDetail;

class ActivityTab : public display::GameSprite {
    RT_CLASS(ActivityTab, display::GameSprite)
public:
    static constexpr std::int32_t eachNum = 8;

    explicit ActivityTab(bool isWeek = false);

    void startup() override;
    void reset() override;

    bool isWeek() const { return _isWeek; }
    const rt::String& category() const { return _category; }
    void category(const rt::String& value) { _category = value; }

    // Whether name may stand in the ad picture's path (letters, digits and "_").
    static bool safeName(const rt::String& name);

    rt::Ref<components::Button> backBtn, inviteBtn, friendBtn;
    rt::Ref<display::GameTextField> timeText;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    // The whole calendar of this tab (all pages), with its reward entries.
    const rt::Ref<utils::HashMap>& activityData() const { return _activityData; }
    const rt::Ref<rt::Sprite>& icon() const { return _icon; }
    const rt::Ref<rt::Sprite>& onlineIcon() const { return _onlineIcon; }
    const rt::Ref<rt::Sprite>& listSprite() const { return _listSprite; }
    const rt::Ref<ActivityDetail>& detail() const { return _scrollList; }

private:
    void setList(const rt::Value& value);
    void pageChangeHandler(events::core::PageEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void setSelectChange(const rt::Ref<vo::assistent::AssistentGameSimpleVO>& value);
    std::int32_t getIndexByCategory(const rt::String& category) const;
    void clear();
    void iconClickHandler(rt::MouseEvent& e);
    void backBtnClickHandler(rt::MouseEvent& e);
    void friendBtnClickHandler(rt::MouseEvent& e);
    void inviteBtnClickHandler(rt::MouseEvent& e);

    bool _isWeek;
    rt::String _category = u"";
    ui::Layout config;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<vo::assistent::AssistentVO> _vo;
    rt::Ref<ui::Page1> _page;
    rt::Ref<utils::HashMap> _activityData;
    rt::Ref<rt::Sprite> _icon, _onlineIcon, _listSprite;
    rt::Ref<components::MyScrollBar> scrollBar, bar;
    rt::Ref<ActivityDetail> _scrollList;
    rt::Connections _sectionListeners;  // on the buttons of the invite section
    rt::Connections _shownListeners;    // those of a shown tab
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // bound while shown; the last member: it goes first
};

}  // namespace game::module::assistent
