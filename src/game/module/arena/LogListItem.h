#pragma once
// A line of an arena fight log (an ArenaLogoVO): attacker, outcome, defender and the winner's
// count of wins flowing in one line, or two where the line's room ends. The player's own attack
// names the attacker "200218"; the attacker's name opens the profile of another player, the
// defender's always. Names are escaped before they go into the link markup. Layout: Arena.xml
// "logListItem" (challengerText, extentText, rivalText, winsText; line@width, the line's room,
// and line@height, the step to the next line, which a part that does not fit what is left of its
// line starts; a part wider than a whole line is cut with "..." and shows whole in its tip). The
// row is as high as its lines: its list stacks its rows by their heights.
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::arena {

class LogListItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(LogListItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    LogListItem();

    rt::Ref<display::GameTextField> challengerText, extentText, rivalText, winsText;

    // The outcome text of an extent band, as the attacker won or lost ("" for an unknown band).
    static rt::String extentText_(const rt::String& extent, bool won);

protected:
    void dataChanged() override;

private:
    void challengerClick(rt::MouseEvent& e);
    void rivalClick(rt::MouseEvent& e);

    rt::Ref<vo::arena::ArenaLogoVO> _ArenaLogoVO;
    double _lineWidth = 0;    // the line's room (0: none given, one line, nothing cut)
    double _lineHeight = 20;  // the step from one line to the next
    rt::Connections _listeners;
};

}  // namespace game::module::arena
