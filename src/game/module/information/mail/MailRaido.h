#pragma once
// One mail filter choice: a radio button of the mail tab's group labelled with the choice's
// text. The choice whose label matches the tab's chosen one (or the first, while none is
// chosen) is turned on and becomes the chosen one; a click turns it on and selects the row.
//
// Layout: Information.xml "PublicMailUI/MailTab/itemRadioList" (itemStyle: the radio button's
// style).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::information::mail {

class MailRaido : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(MailRaido, components::velmarComponents::abstract::ItemRendererBase)
public:
    MailRaido();

    void setData(const rt::Value& value) override;
    // A choice shows its state through its radio button only.
    void setSelected(bool) override {}

    const rt::Ref<components::RadioButton>& radio() const { return _local3; }

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<components::RadioButton> _local3;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::information::mail
