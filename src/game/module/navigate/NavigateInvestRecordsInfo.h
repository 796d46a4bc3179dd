#pragma once
// The investment records of the sea chart: one row (InvestRecordItem) per discovered harbour (its
// first row of the list) but the one a live harbour boss holds, the largest holdings first (invested equity, then challenge
// equity, both compared as numbers, descending), rebuilt whenever the discovered harbours change.
// An empty or missing harbour list leaves no list. Layout: "navigateOperationRecordsInfo/
// navigateInvestRecordsInfo" of the navigation layout (scrollBar, config.scrollHeight,
// list.lineHeight, list.property). Only the rows in the scroll bar's view are built: a list of any
// length costs what the view shows. The binding goes with the panel.
#include "game/Forward.h"
#include "game/utils/bind/Bindings.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::navigate {

class NavigateInvestRecordsInfo : public rt::Sprite {
    RT_CLASS(NavigateInvestRecordsInfo, rt::Sprite)
public:
    NavigateInvestRecordsInfo();

    void onDiscoverHarborsUpdate(const rt::Value& value);

    rt::Ref<components::MyScrollBar> scrollBar;
    rt::Ref<rt::DisplayObject> bg;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<utils::HashMap>& hashMap() const { return _hashMap; }

private:
    // The list's window follows the bar.
    void onScroll(rt::Event& e);

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<utils::HashMap> _hashMap;
    rt::Connections _listeners;             // on the scroll bar
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::navigate
