#pragma once
// The HUD's column of notice buttons (GameUI.xml chatNew/notify): at most one button per button
// category (NotifySimpleVO::btnCategory), in the order the notices came. A notice of a category
// already shown updates that button's tip and id; one of no category, of a feature not shown
// yet, with an empty tip, or whose target tab is open right now is dropped; displayButtons takes
// a list of notices so and redraws once, after the last. Buttons go when the player opens the
// tab they point to (one per change of MainVO::nowPanelName), clicks them, hands in a task
// (taskComplete), enters the automatic trade scene (route earnings) or new cool-down data
// arrives (removeCDCategory: tokens restored).
//
// The column (a List of NotifyItem, 2 rows on a device of the hardware class "other", else 5)
// hides in the story, fight, sailing, uncharted-waters and corsair scenes and in a harbour under
// boss attack (in the app also in the discovery and automatic trade scenes), following
// MainVO::nowScene; a notice posted while it shows only hides it in the story and sailing
// scenes (and under a boss). After every change it moves so that its bottom stays 134 scaled
// units above the bottom of the stage (a 0.5 s tween; at once in the app).
//
// The entries are a list of their own, removed by position: a merged entry whose id changed, or
// two entries whose keys coincide, leave exactly as meant. The bindings to MainVO are off while
// the column is off the stage and go with it; its tween is killed with it.
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "rt/tween/Held.h"

namespace game::module::gameUI::chatnew::notify {

class NotifySimpleVO;

class SystemNotify : public display::GameSprite, public ISystemNotify {
    RT_CLASS(SystemNotify, display::GameSprite)
public:
    SystemNotify();

    void displayButton(const rt::String& category, const rt::String& tip, std::int32_t id = 0,
                       const rt::String& notifyString = u"") override;
    void displayButtons(const std::vector<Notice>& notices) override;
    void taskComplete() override;
    void removeCDCategory() override;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    // The entries in their order.
    const std::vector<rt::Ref<NotifySimpleVO>>& entries() const { return _entries; }

private:
    void onSceneChange(const rt::Value& value);
    void onPanelChange(const rt::Value& value);
    bool getFlag(const NotifySimpleVO& entry) const;
    // The notice merged into its category's button or added (false: dropped for an empty tip,
    // nothing to redraw); shown() redraws the column after one or more.
    bool take(const Notice& notice);
    void shown();
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void reviewList(std::uint32_t count);
    // The list shows the entries, then moves into place.
    void refresh();
    void removeAt(std::size_t index);
    bool isBossHarbor() const;
    bool isTabOpen(const rt::String& tab) const;
    void stageChange(rt::Event& e);

    rt::Ref<components::velmarComponents::List> _list;
    std::vector<rt::Ref<NotifySimpleVO>> _entries;
    rt::tween::Held<> _tween;
    bool _listening = false;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // bound while on the stage
};

}  // namespace game::module::gameUI::chatnew::notify
