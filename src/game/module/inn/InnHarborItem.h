#pragma once
// One pointer of the tavern's pointer view (a HarborSimpleVO): the harbour's title as a link,
// an introduction ("810445" under the bar girl's harbour with her picture innGirl, "810446"
// under the gambling harbour with its picture girl, else the harbour's own), brightened under
// the pointer. A click on the link or the item sails there once the player knows the harbour
// (at once while the role's harbour list is empty), else shows the tip "810413".
// Layout: Inn.xml "gambleTab/otherSprite/list/item" (item, girl, innGirl, introductionText;
// nicknameTxt places the link; config width and height give the item's size).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::inn {

class InnHarborItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(InnHarborItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    InnHarborItem();

    void setData(const rt::Value& value) override;

    std::uint32_t harbor_id = 0;
    rt::Ref<components::TextLink> nicknameTxt;
    rt::Ref<display::GameTextField> introductionText;
    rt::Ref<rt::DisplayObject> item, girl, innGirl;

private:
    void itemMouseOverHandler(rt::MouseEvent& e);
    void itemMouseOutHandler(rt::MouseEvent& e);
    void nameClick(rt::MouseEvent& e);

    rt::String _name = rt::String::empty();
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::inn
