#pragma once
// One harbour of the tavern's list of bar girl harbours (a HarborSimpleVO): its title as a link
// that sails there when the player has discovered a harbour of that (system) name, else the tip
// "810413".
// Layout: Inn.xml "bargirl/harborList" (its texts; nicknameTxt places the link).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::inn {

class HarborItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(HarborItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    HarborItem();

    void setData(const rt::Value& value) override;

    rt::Ref<components::TextLink> nicknameTxt;

private:
    void nameClick(rt::MouseEvent& e);

    rt::String _name = rt::String::empty();
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::inn
