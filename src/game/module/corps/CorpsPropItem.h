#pragma once
// One prop of the battle props panel (the row's item renderer, 52 x 52): the prop's picture, its
// level frame (ui.partner.green/blue/purple/red for levels 2 to 5, white for any other) and
// "lv" line, its count when more than one is owned, and a sparkle played over a new prop. The
// pointer shows the item tip; a tap selects the prop in the row.
//
// Layout: Corps.xml "corps/corpsPropsInfo/corpsProps/item" (itemIcon view/property, lvBg
// property, numText, levelText, statusText, sparkBox; config delay: the sparkle's seconds).
//
// Lifetime: the handlers and the sparkle's tween go with the icon.
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/tween/Held.h"

namespace game::module::corps {

class CorpsPropItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(CorpsPropItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    CorpsPropItem();

    // Shows and plays the sparkle until the layout's delay has passed / hides and stops it.
    void play();
    void hide();

    // The frame symbol of a level.
    static rt::String frameOf(std::int32_t level);

    rt::Ref<display::GameTextField> numText, levelText, statusText;
    rt::Ref<rt::MovieClip> sparkBox;
    const rt::Ref<rt::DisplayObject>& itemIcon() const { return _itemIcon; }
    const rt::Ref<rt::Sprite>& lvBg() const { return _lvBg; }
    const rt::Ref<vo::corps::ItemCorpsVO>& vo() const { return _vo; }

protected:
    void dataChanged() override;

private:
    void clickHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);

    rt::Ref<rt::DisplayObject> _itemIcon, _icon;
    rt::Ref<rt::Sprite> _lvBg;
    rt::Ref<vo::corps::ItemCorpsVO> _vo;
    rt::tween::Held<> _sparkTween;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::corps
