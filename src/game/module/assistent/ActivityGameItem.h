#pragma once
// One row of the activity calendar (named "row" + its index in the page): the entry's title as a
// link text, or "2700026" for the online-time rewards entry and "2700032" for the invitation
// rewards entry; an entry without a time of day (eight "0" in its time) empties the time label,
// any other keeps the layout's. The two background buttons (the parts under the title and under
// the time) show the selection as their disabled look and follow the pointer; the labels on them
// take no mouse. A click selects the row in its list.
//
// Layout: "activityTab/activityItem" of the assistant layout (bg1, bg2, nameText, timeText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::assistent {

class ActivityGameItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ActivityGameItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ActivityGameItem();

    void setSelected(bool value) override;
    rt::Ref<vo::assistent::AssistentGameSimpleVO> entry() const;

    rt::Ref<components::Button> bg1, bg2;
    rt::Ref<display::GameTextField> nameText, timeText;

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::assistent
