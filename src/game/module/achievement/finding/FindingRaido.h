#pragma once
// One category radio of the miracle catalogue tab (a FindingCatalogVO): a radio button of the
// tab's group, labelled with the category's title ("190101" for "All"), on when no category is
// chosen yet or when it is the chosen one (it then becomes the chosen one). A click turns it on
// and reports ITEMRENDER_SELECTED; the list's own selection look is not used.
//
// Layout: Achievement.xml "FindingRaido" (findingRaido/itemStyle: the radio button's style).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::achievement::finding {

class FindingRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(FindingRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    FindingRaido();
    ~FindingRaido() override;

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}

    ui::Layout config;
    const rt::Ref<components::RadioButton>& radio() const { return _radio; }

private:
    void clickHandler(rt::MouseEvent& e);
    rt::Ref<components::RadioButton> _radio;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::achievement::finding
