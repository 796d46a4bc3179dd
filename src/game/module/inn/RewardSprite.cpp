#include "game/module/inn/RewardSprite.h"

#include "game/module/gameUI/Pic50.h"
#include "game/vo/common/ResultVO.h"
#include "rt/Array.h"

namespace game::module::inn {

RT_DEFINE_CLASS(RewardSprite, "game.module.inn.RewardSprite") { c.constructible(); }

void RewardSprite::setList(const rt::Ref<vo::common::ResultVO>& value) {
    removeChildren();
    if (!value || !value->changes) return;
    double x = 0;
    for (std::size_t i = 0; i < value->changes->length(); ++i) {
        auto pic = rt::make<gameUI::Pic50>();
        pic->setName(u"pic50");
        pic->setX(x);
        addChild(pic);
        x += 60;
    }
}

}  // namespace game::module::inn
