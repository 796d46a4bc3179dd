#pragma once
// A row of the harbour arena ladder (HarborArenaRankSimpleVO): rank, name (a link that opens the
// player's profile unless the id is "0" or ""), force x morale / 100, equity with one decimal,
// the morale arrow (right-down for 50 to 99, down for 1 to 49) with the tip "201020", and the
// fight link with its icon while the entry may be challenged. A tap on the row selects it only
// when it may be challenged; the fight link posts "harborArenaToFight" ({rank, userID}) on
// "main". The tenth row hides its background's "line".
// Layout: Governor.xml "harborArenaRankItem" (linebg, downarrow, rightdownarrow, fightIcon,
// rankText, nicknameText, levelText, equityText, fight).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::governor {

class HarborArenaRankItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(HarborArenaRankItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    // The event a row's fight link posts on Constants::MAIN.
    static constexpr const char16_t* TO_FIGHT = u"harborArenaToFight";

    HarborArenaRankItem();

    rt::Ref<display::GameTextField> rankText, nicknameText, levelText, equityText, fight;
    rt::Ref<rt::DisplayObject> linebg, downarrow, rightdownarrow, fightIcon;
    bool isToFight() const { return _isToFight; }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void roleInfoClick(rt::MouseEvent& e);
    void toFightHandler(rt::MouseEvent& e);

    rt::String _rank = rt::String::empty();
    rt::String _userID = rt::String::empty();
    bool _isToFight = false;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::governor
