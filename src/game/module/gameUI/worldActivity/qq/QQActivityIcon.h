#pragma once
// What the three QQ activity icons share: the icon's element of the HUD layout document
// (layout, which each icon builds into its own fields by name), the main
// model's QQ state (_qqVO) and the icon's pointer listeners on its parts, attached when made
// and whenever it comes onto the stage, removed when it leaves the stage and with the icon.
// An icon is made hidden.
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::qq {

class QQActivityIcon : public rt::Sprite {
    RT_CLASS(QQActivityIcon, rt::Sprite)
public:

    virtual void show() = 0;
    void hide() { setVisible(false); }

    ui::Layout layout;

protected:
    explicit QQActivityIcon(const rt::String& layoutName);
    // Attaches the icon's pointer listeners through pointer (called by the subclass's
    // constructor and on every entry onto the stage; attaching again has no effect).
    virtual void attach() = 0;
    // The main model's QQ state, taken again.
    void takeModel();

    rt::Ref<vo::main::QQVO> _qqVO;
    rt::Connections pointer;

private:
    void onAdded(rt::Event& e);
    void onRemoved(rt::Event& e);

    rt::Connections _stage;  // last: goes first
};

}  // namespace game::module::gameUI::worldActivity::qq
