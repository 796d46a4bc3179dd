#pragma once
// One line of the quick-attack panel's result list (224 x 120): an answer shows its number, the
// losses in a row ("Licon<i>"/"Ltext<i>" from x 45, where the status text would stand) and the
// gains in a column ("Gicon<j>"/"Gtext<j>"); the panel's own lines (in progress, end of the run,
// refused) show a title and a status text. Each item gain keeps its own record for its tip.
// Layout: Story.xml "attackResultItem" (titleText, fightTxt, lossText, getText).
#include <map>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::story {

class AttackResultItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(AttackResultItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    AttackResultItem();

    rt::Ref<display::GameTextField> titleText, fightTxt, lossText, getText;
    // The item record of a gain's icon or text (null for the other kinds).
    rt::Ref<vo::item::ItemBasicVO> itemOf(const rt::DisplayObject* part) const;

protected:
    void dataChanged() override;

private:
    void itemMouseOver(rt::MouseEvent& e);
    void itemMouseOut(rt::MouseEvent& e);
    void clearRows();

    std::map<const rt::DisplayObject*, rt::Ref<vo::item::ItemBasicVO>> _items;
    std::vector<rt::Ref<rt::DisplayObject>> _rows;
    rt::Connections _listeners;
};

}  // namespace game::module::story
