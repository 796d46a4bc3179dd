#pragma once
// One row of the boss's damage ranking: place, name (the player's own in gold and plain,
// another player's a link to their profile), the entry's damage with its share of the boss's
// total life (cut to one decimal), and the buff level with its tip and rarity colour. The first
// row has its own background and number colour.
//
// Layout: GameUI.xml "bossBattleArena/bossBattleArenaItem" (bg1, bg2, numberText, nameText,
// militaryText, magicText; "config" gives width, height, firstColor and otherColor).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::worldActivity::boss {

class BossBattleArenaItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(BossBattleArenaItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    BossBattleArenaItem();

    // The share of total cut to one decimal; 0 without a total.
    static double share(double life, double total);

    rt::Ref<display::GameTextField> numberText, nameText, militaryText, magicText;
    rt::Ref<rt::DisplayObject> bg1, bg2;

protected:
    void dataChanged() override;

private:
    void nameClick(rt::MouseEvent& e);

    rt::Ref<rt::XML> _config;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::boss
