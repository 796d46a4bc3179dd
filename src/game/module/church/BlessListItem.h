#pragma once
// One drawn blessing waiting in the church (a BlessItemVO): its picture (BlessPicture) and the
// pick-up ("200322") and sell ("200323") links. A kind of type 0 cannot be picked up: only the
// sell link shows, 13 further left. Selling a kind rarer than 3 asks first ("200384" with the
// title in rareColor, "200385" and the price; style "alert3"). Pointer over the picture or the
// sell link sets eventFlag ("img" / "txt") and reports ITEMRENDERER_ROLL_OVER / _OUT, for the
// tab's tips; the application build's enlarge button opens the touch tip of the kind.
// Layout: Church.xml "blessTab/blessList" (blessImage; pickTxt and sellTxt by property).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/module/church/BlessPicture.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::church {

class BlessListItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(BlessListItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    BlessListItem();

    void setData(const rt::Value& value) override;

    // The colour of a rarity's name in the sale question: 1 "#FFFFFF", 2 "#36c411",
    // 3 "#00a2ff", 4 "#cd91ff", 5 "#f01f73", 10 "#d2ba6b", any other "#FFFFFF".
    static rt::String rareColor(std::int32_t rare);

    rt::Ref<rt::DisplayObjectContainer> blessImage;
    rt::Ref<components::TextLink> pickTxt, sellTxt;
    rt::Ref<rt::Sprite> iconImg;
    rt::Ref<rt::DisplayObject> increaseBtn;
    rt::String eventFlag = rt::String::empty();
    const rt::Ref<vo::church::BlessItemVO>& vo() const { return _vo; }
    const rt::Ref<components::GameLoader>& gameLoader() const { return _gameLoader; }
    const BlessPicture& picture() const { return _picture; }
    // The sell link's layout position.
    double sellX() const { return _sellX; }

private:
    void increaseBtnClickHandler(rt::Event& e);
    void SellTextOutHandle(rt::MouseEvent& e);
    void SellTextOverHandle(rt::MouseEvent& e);
    void MouseOutHandle(rt::MouseEvent& e);
    void MouseOverHandle(rt::MouseEvent& e);
    void clickPickTxt(rt::MouseEvent& e);
    void clickSellTxt(rt::MouseEvent& e);
    void CloseAlertPanelHandle(events::core::CloseEvent& e);
    void report(const char16_t* flag, const char16_t* type);
    void sell();
    rt::Ref<vo::church::BlessBasicVO> kind() const;

    rt::Ref<vo::church::BlessItemVO> _vo;
    rt::Ref<components::GameLoader> _gameLoader;
    double _sellX = 0;
    BlessPicture _picture;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::church
