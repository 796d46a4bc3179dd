#pragma once
// One button of the HUD's notice column (a List renderer of NotifySimpleVO values): a Button of
// the style "button1" named "btn", labelled with the notice's tip. A click opens the notice's
// window on its tab through Common::ui() (mail and reports: the information window; the arena;
// the task window on the task's tab; the governor's promotion and peerage tabs; the assistant),
// posts the cool-down list request for restored tokens, and then reports the selection
// (ITEMRENDER_SELECTED with the renderer), which takes the notice away. Notices whose windows
// the UI manager does not open yet only report the selection.
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class Button;
}

namespace game::module::gameUI::chatnew::notify {

class NotifyItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(NotifyItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    NotifyItem();
    ~NotifyItem() override;

    const rt::Ref<components::Button>& btn() const { return _btn; }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);

    rt::Ref<components::Button> _btn;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::chatnew::notify
