#pragma once
// One class row of the miracle catalogue tab (a FindingClassVO): its title as a link, its found
// and total counts, and the marker while one of its found miracles is unreported. While chosen
// its two backgrounds are disabled; the pointer over the row gives them their pointer-over look.
// The texts and the marker take no mouse, so a tap anywhere on the row reaches its backgrounds.
// A click reports ITEMRENDER_SELECTED.
//
// Layout: Achievement.xml "FindingItem" (buttons bg1, bg2; texts nameText, numText; the marker tipIcon).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::achievement::finding {

class FindingItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(FindingItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    FindingItem();

    void setData(const rt::Value& value) override;
    void setSelected(bool value) override;
    rt::Ref<vo::information::finding::FindingClassVO> findingClass() const;

    rt::Ref<components::Button> bg1, bg2;
    rt::Ref<display::GameTextField> nameText, numText;
    rt::Ref<rt::DisplayObject> tipIcon;

private:
    void clickHandler(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::achievement::finding
