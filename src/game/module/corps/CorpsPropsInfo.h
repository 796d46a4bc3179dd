#pragma once
// The battle props panel: the row of owned props with its buy button (CorpsProps) and, while a
// prop waits for its target ship, the link that cancels the choice in its place.
//
//   info->setStatus(false);   // the link shown, the row hidden (a prop waits for its target)
//   info->setStatus(true);    // the row shown, and the model's choice cleared
//
// Layout: Corps.xml "corps/corpsPropsInfo" (cancelText property; corpsProps).
//
// Lifetime: the link's handler goes with the panel.
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::corps {

class CorpsProps;

class CorpsPropsInfo : public display::GameSprite {
    RT_CLASS(CorpsPropsInfo, display::GameSprite)
public:
    CorpsPropsInfo();

    void setStatus(bool flag);
    // The row is shown (no prop waits for a target).
    bool status() const { return _status; }

    rt::Ref<components::TextLink> cancelText;
    const rt::Ref<CorpsProps>& corpsProps() const { return _corpsProps; }

protected:
    void startup() override;
    void reset() override;

private:
    void cancelTextClickHandler(rt::MouseEvent& e);

    rt::Ref<CorpsProps> _corpsProps;
    bool _status = true;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::corps
