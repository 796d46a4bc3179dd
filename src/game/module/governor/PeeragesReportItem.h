#pragma once
// A row of the peerages tab's report list (PeeragesReportVO): the military it requires and its
// reputation in myriads, and a radio button of the tab's group whose value is the record
// (labelled "201119", "201120", "201121" by the row's index; the first row's is selected). A tap
// on the row selects its button and the row.
// Layout: Governor.xml "reportItem" (militaryText, reputationText, titleText, militaryIcon,
// reputationIcon; reportRaido's itemStyle).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::governor {

class PeeragesReportItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(PeeragesReportItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    PeeragesReportItem();

    rt::Ref<display::GameTextField> militaryText, reputationText, titleText;
    rt::Ref<rt::DisplayObject> militaryIcon, reputationIcon;
    rt::Ref<components::RadioButton> radio;

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::governor
