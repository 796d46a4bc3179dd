#pragma once
// One goods cell of the champion shop (105 x 130): the item's picture (a blessing's over the
// church's back and rarity glow, BlessPicture), its title in its rarity colour (rarity 0 and 1
// as 11, black), its price in champion points in red with the points icon, and the exchange
// button. A balance (MainVO championPoint) below the price is told "3400012" and sends nothing;
// otherwise the player is asked ("3400014", the price, "3000005", the bold title) and OK sends
// KuafuExchangeEvent on the shop's channel. Outside the application build, hovering the picture
// reports ITEMRENDERER_ROLL_OVER / _OUT so the tab shows the item's tip.
//
// Layout: Kuafu.xml "championShopTab/itemList" (nameText, needFragmentText, exChangeBtn; iconImg
// places the picture, scoreIcon the points icon).
#include <cstdint>

#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/module/church/BlessPicture.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
class Sprite;
}  // namespace rt
namespace game::components {
class Button;
class GameLoader;
}  // namespace game::components
namespace game::display {
class GameTextField;
}
namespace game::events::core {
class CloseEvent;
}
namespace game::vo::item {
class ItemBasicVO;
}

namespace game::module::kuafushop {

class KuafuShopItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(KuafuShopItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    KuafuShopItem();

    void setData(const rt::Value& value) override;

    // The colour of an item's title: rarity 0 and 1 as 11.
    static rt::String titleColor(std::int32_t rare);

    rt::Ref<display::GameTextField> nameText, needFragmentText;
    rt::Ref<components::Button> exChangeBtn;
    rt::Ref<rt::Sprite> iconImg;
    const rt::Ref<vo::item::ItemBasicVO>& obj() const { return _obj; }
    const church::BlessPicture& picture() const { return _picture; }
    const rt::Ref<components::GameLoader>& scoreIcon() const { return _scoreIcon; }
    const rt::Ref<components::GameLoader>& gameLoader() const { return _gameLoader; }

private:
    void MouseOutHandle(rt::MouseEvent& e);
    void MouseOverHandle(rt::MouseEvent& e);
    void ExChangeBtnClickHandle(rt::MouseEvent& e);
    void closeHandler(events::core::CloseEvent& e);

    rt::Ref<components::GameLoader> _gameLoader;
    rt::Ref<vo::item::ItemBasicVO> _obj;
    rt::Ref<components::GameLoader> _scoreIcon;
    church::BlessPicture _picture;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::kuafushop
