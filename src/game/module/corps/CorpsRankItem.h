#pragma once
// A row of the guild battle's guild ranking: the position (the row's place, 1 first), the guild's
// name as a link in its side's colour (attackers e96c70, others 00a2ff), the score in short form
// with the full number as its tip; bg1 on the first row only, bg2 on every other. A tap on the
// name opens the guild window's list at that guild.
//
// Layout: Corps.xml "corps/corpsArenaInfo/corpsArena/corpsArenaItem" (config width/height: the
// row's size).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::corps {

class CorpsRankItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(CorpsRankItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    CorpsRankItem();

    rt::Ref<display::GameTextField> numberText, nameText, militaryText;
    rt::Ref<rt::DisplayObject> bg1, bg2;

    // The rows' common part: built from the layout entry of the ranking view, the position, the
    // backgrounds and the score with its tip.
    static void build(ItemRendererBase& row, const rt::String& entry);
    static void place(const rt::Ref<display::GameTextField>& numberText, const rt::Ref<display::GameTextField>& militaryText,
                      const rt::Ref<rt::DisplayObject>& bg1, const rt::Ref<rt::DisplayObject>& bg2, std::int32_t index,
                      double score);

protected:
    void dataChanged() override;

private:
    void guildClickHandler(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::corps
