#pragma once
// A cell of the formation tab's formation list: one formation (FormationSimpleVO) as the
// diagram of its nine slots (the class named by fleetBG's view in the fleet layout's
// "formation" element, with clips "slot1".."slot9": frame 1 outside the formation, frame 2 a
// listed slot, open or not). Its tip is the formation's title and, on the next line, its
// introduction. A click selects it in its list; it never shows the selection glow. 36 x 36.
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::formation {

class FormationItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(FormationItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    FormationItem();

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    // The diagram (null until data is set).
    const rt::Ref<rt::MovieClip>& fleet() const { return _fleet; }

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<rt::MovieClip> _fleet;
    rt::Connections _listeners;
};

}  // namespace game::module::fleet::formation
