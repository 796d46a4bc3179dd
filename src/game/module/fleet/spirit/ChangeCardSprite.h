#pragma once
// The divination board's card change panel. So far the members the divination replies call;
// the panel comes with the divination board.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::shipyard {
class SpiritCardVO;
}

namespace game::module::fleet::spirit {

class ChangeCardSprite : public rt::Object {
    RT_CLASS(ChangeCardSprite, rt::Object)
public:
    ChangeCardSprite();
    ~ChangeCardSprite() override;

    std::uint32_t refresh_need_gold = 0;
    void setCard(const rt::Ref<vo::shipyard::SpiritCardVO>& card);
    void changeCard(const rt::Ref<vo::shipyard::SpiritCardVO>& card);
    void hide();
};

}  // namespace game::module::fleet::spirit
