#pragma once
// A member's row of the harbour war result panel (WarResultBattleSimpleVO): the row number from
// 1, the member's level, name and mirrored portrait (when the report's sides hold the member's
// role), the won duels ("3300017") and one link per duel the member fought in ("3300026" with
// its number from 1, 50 apart, each duel once). A duel link closes the result panel and replays
// that duel's fight. 250 x 60.
// Layout: War.xml "war/warResultPanel/warResultItem" (numText, levelText, titleText, introText,
// battleList, battleText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::war {

class WarResultItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(WarResultItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    WarResultItem();

    rt::Ref<display::GameTextField> numText, levelText, titleText, introText;
    rt::Ref<components::GameLoader> head;
    rt::Ref<rt::Sprite> _battleList;
    // The duel ids of the links, in link order.
    const std::vector<rt::String>& battleIds() const { return _battleIds; }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::TextEvent& e);

    rt::Ref<vo::war::WarResultBattleSimpleVO> _vo;
    rt::Ref<vo::war::WarVO> _war;
    std::vector<rt::String> _battleIds;
    rt::Connections _linkListeners;  // the last member: it goes first
};

}  // namespace game::module::war
