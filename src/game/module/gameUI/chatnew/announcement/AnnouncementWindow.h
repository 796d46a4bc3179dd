#pragma once
// The bulletin window: every bulletin of the map it is given, eight to a page (AnnouncementItem
// rows: the bulletin's text and its time), with a pager. One window for the run, made and
// centred on the first show; each show hands it the map and puts it on the view-3 layer, and an
// open window is refreshed in place. A value that is not a map, or an empty map, leaves the list
// as it is (empty once the window has been closed). The pager keeps its page between openings;
// the rows shown are of that page clamped to the last one.
//
// Layout: GameUI.xml "chatNew/announcement/announcementWindow" (`config` width and height, its
// display objects, texts and the button cancelButton, `list` and `page` placements).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::chatnew::announcement {

class AnnouncementWindow : public SinglePanel1, public rt::Singleton<AnnouncementWindow> {
    RT_CLASS(AnnouncementWindow, SinglePanel1)
public:
    static constexpr std::int32_t eachNum = 8;

    explicit AnnouncementWindow(Token);
    void onCreated(Token);

    // Opens the window with a HashMap of BulletinVO.
    static void show(const rt::Value& value);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<components::Button> cancelButton;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<utils::HashMap>& hashData() const { return _hashData; }

protected:
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void cancelHandler(rt::MouseEvent& e);
    void pageChangeHandler(events::core::PageEvent& e);

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Ref<utils::HashMap> _hashData;
    rt::Connections _listeners;  // last: goes first
};

}  // namespace game::module::gameUI::chatnew::announcement
