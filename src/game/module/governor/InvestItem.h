#pragma once
// A row of the investment tab's shareholders list (ShareholderSimpleVO): rank, name (a link that
// opens the shareholder's profile, unless the id is "0" or ""), coins (over 100000 in myriads
// with the exact figure as tip "040111"), equity in per cent with one decimal. The tenth row
// hides its separator line; the player's own row is highlighted. A click on the row selects it.
// Layout: Governor.xml "investItem" (rankText, nicknameText, coinsText, equityText, linebg, bg1).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::governor {

class InvestItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(InvestItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    InvestItem();

    rt::Ref<display::GameTextField> rankText, nicknameText, coinsText, equityText;
    rt::Ref<rt::DisplayObject> linebg, bg1;
    const rt::String& userID() const { return _userID; }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void roleInfoClick(rt::MouseEvent& e);

    rt::String _userID = rt::String::empty();
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::governor
