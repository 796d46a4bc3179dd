#pragma once
// One item of the guild shop (105 × 130): its picture (a blessing's with the church's back and
// rarity glow, BlessPicture; a missing glow falls back to the white one, a missing back or white
// glow leaves the picture alone), its title in its rarity colour (black for rarity 0 and 1), its
// price in guild score in red, and the exchange button: a member whose score is below the price
// is told "3000137" (no guild standing counts as 0), otherwise asked ("3000004", the price,
// "3000005", the bold title) before GuildExchangeEvent goes. Hovering the picture reports
// ITEMRENDERER_ROLL_OVER / _OUT.
//
// Layout: Guild.xml "guildExchangeTab/itemList" (nameText, needFragmentText, exChangeBtn; iconImg
// places the picture, scoreIcon the score icon).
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

namespace game::module::guild {

class GuildExchangeItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(GuildExchangeItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    GuildExchangeItem();

    void setData(const rt::Value& value) override;

    // The colour of an item's title: rarity 0 and 1 as 11 ("000000").
    static rt::String titleColor(std::int32_t rare);

    rt::Ref<display::GameTextField> nameText, needFragmentText;
    rt::Ref<components::Button> exChangeBtn;
    rt::Ref<rt::Sprite> iconImg;
    const rt::Ref<vo::item::ItemBasicVO>& obj() const { return _obj; }
    const church::BlessPicture& picture() const { return _picture; }
    const rt::Ref<components::GameLoader>& scoreIcon() const { return _scoreIcon; }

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

}  // namespace game::module::guild
