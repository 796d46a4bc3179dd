#pragma once
// A cell of the war scene's fleet grid: the member's nickname (the player's own in "0b7200"),
// the flagship's battle picture (placed by the grid once its library has loaded) and, for a
// member who has a harbour in the war, the harbour box: the attack wars ("3300022"), then the
// defence wars ("3300024"), then the withdrawal ("3300018", data "-1"). The member's harbour is
// chosen at its last entry (a harbour in both lists at its defence entry); filling sends
// nothing. A choice sends "war/participate" in the player's own cell, "war/dispatch" in another
// member's, "war/quit_war" for the withdrawal.
//
// Layout: War.xml "war/WarParticipateSprite/warFleet/warFleetItem" (titleText, roleShipSprite,
// combobox).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/module/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::war {

class WarFleetItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(WarFleetItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    WarFleetItem();

    rt::Ref<display::GameTextField> titleText;
    rt::Ref<components::MyComboBox> combobox;
    const rt::Ref<mainHarbor::ShipSprite>& roleShipSprite() const { return _roleShipSprite; }
    const rt::Ref<vo::war::WarMemberSimpleVO>& vo() const { return _vo; }

    // The static ship of a member's flagship (null without one).
    static rt::Ref<vo::shipyard::ShipSimpleVO> flagship(const vo::war::WarMemberSimpleVO& member);

protected:
    void dataChanged() override;

private:
    void changeHandler(rt::Event& e);
    bool isOwn() const;

    rt::Ref<mainHarbor::ShipSprite> _roleShipSprite;
    rt::Ref<vo::war::WarMemberSimpleVO> _vo;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::war
