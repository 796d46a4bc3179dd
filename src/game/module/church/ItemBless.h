#pragma once
// One owned blessing (a BlessVO): a warehouse place, a ship's blessing slot or the picture a
// drag carries. Each assignment clears the picture (the earlier glow stopped) and draws it anew
// (BlessPicture: back, glow, a new icon loader) with the lock mark and "LV." + level on top.
// A placeholder (showFlag false) hides the cell and drops its hover listeners; a later blessing
// shows it again with them. Pointer over and out report ITEMRENDERER_ROLL_OVER / _OUT (the
// tab's item tip); the application build's enlarge button shows the touch tip, once per tap.
// Layout: Church.xml "addtionTab/itemList" (blessImage, lockIcon, flagText, blessLVText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/module/church/BlessPicture.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::church {

class ItemBless : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ItemBless, components::velmarComponents::abstract::ItemRendererBase)
public:
    ItemBless();

    void setData(const rt::Value& value) override;
    // Empties the picture and stops the glow.
    void clearData();
    void mouseOutHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);

    rt::Ref<rt::DisplayObjectContainer> blessImage;
    rt::Ref<rt::DisplayObject> lockIcon;
    rt::Ref<display::GameTextField> flagText, blessLVText;
    rt::Ref<rt::Sprite> iconImg;
    rt::Ref<rt::DisplayObject> increaseBtn;
    const rt::Ref<vo::church::BlessVO>& vo() const { return _vo; }
    const BlessPicture& picture() const { return _picture; }

private:
    void increaseBtnClickHandler(rt::Event& e);
    void listenForHover(bool on);

    rt::Ref<vo::church::BlessVO> _vo;
    bool _hovering = false;
    BlessPicture _picture;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::church
