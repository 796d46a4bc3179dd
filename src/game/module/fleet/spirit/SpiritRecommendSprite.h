#pragma once
// The divination board's recommendation: the card that completes the perfect group of the
// current divination, with its title ("1400406" around "1400408" title "1400409") and the
// group's spirit bonus. One picture at a time: setData replaces the last one.
//
// Layout: Fleet.xml "divinationPanel/recommend" (recommendTitleBg: property, width, height,
// titleBgX, titleX; recommendCard: property, alpha; recommendCardSpirit: property;
// recommendCardTitleText, recommendCardSpiritText).
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::fleet::spirit {

class SpiritRecommendSprite : public rt::Sprite {
    RT_CLASS(SpiritRecommendSprite, rt::Sprite)
public:
    SpiritRecommendSprite();

    void setData(std::uint32_t card_id, std::uint32_t group_id);

    rt::Ref<gameUI::bg::TitleBg> recommendTitleBg;
    rt::Ref<rt::Sprite> recommendCard;
    rt::Ref<components::GameLoader> recommendCardSpirit;
    rt::Ref<display::GameTextField> recommendCardTitleText, recommendCardSpiritText;
    rt::Ref<vo::shipyard::SpiritCardVO> recommendCardVO;

private:
    void recommendCardMouseOverHandler(rt::MouseEvent& e);
    void recommendCardMouseOutHandler(rt::MouseEvent& e);

    rt::Connections _listeners;
};

}  // namespace game::module::fleet::spirit
