#pragma once
// One blessing kind built from fragments (a BlessBasicVO of the static table): its picture
// (BlessPicture), its title in its rarity colour (black for rarity 0 and 1), the fragments it
// needs ("200361": red count) and the build button, which asks ("200388", the count, "3000005",
// the bold title; style "alert3") and then sends FragmentComposeEvent. In the web build the
// pointer over the picture reports ITEMRENDERER_ROLL_OVER / _OUT and shows the kind's tip; the
// application build's enlarge button shows the touch tip instead.
// Layout: Church.xml "fragmentComposeTab/itemList" (blessImage, exChangeBtn; nameText and
// needFragmentText by property).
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
namespace game::vo::church {
class BlessBasicVO;
}

namespace game::module::church {

class BlessFragmentItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(BlessFragmentItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    BlessFragmentItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObjectContainer> blessImage;
    rt::Ref<display::GameTextField> nameText, needFragmentText;
    rt::Ref<components::Button> exChangeBtn;
    rt::Ref<rt::Sprite> iconImg;
    rt::Ref<rt::DisplayObject> increaseBtn;
    const rt::Ref<vo::church::BlessBasicVO>& vo() const { return _vo; }
    const BlessPicture& picture() const { return _picture; }

private:
    void increaseBtnClickHandler(rt::Event& e);
    void MouseOutHandle(rt::MouseEvent& e);
    void MouseOverHandle(rt::MouseEvent& e);
    void ExChangeBtnClickHandle(rt::MouseEvent& e);
    void closeHandler(events::core::CloseEvent& e);

    rt::Ref<vo::church::BlessBasicVO> _vo;
    rt::Ref<components::GameLoader> _gameLoader;
    BlessPicture _picture;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::church
