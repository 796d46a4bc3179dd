#include "game/module/inn/ChangeGambleSprite.h"

#include "game/vo/inn/InnGambleVO.h"

namespace game::module::inn {

RT_DEFINE_CLASS(ChangeGambleSprite, "game.module.inn.ChangeGambleSprite") { c.constructible(); }

ChangeGambleSprite::ChangeGambleSprite() {
    setName(u"changeGambleSprite");
    setVisible(false);
}

void ChangeGambleSprite::startup() { _calls.push_back(u"startup"); }
void ChangeGambleSprite::flipHandler(const rt::Ref<vo::inn::InnGambleVO>&) { _calls.push_back(u"flipHandler"); }
void ChangeGambleSprite::changeHandler() { _calls.push_back(u"changeHandler"); }
void ChangeGambleSprite::acceptHandler() { _calls.push_back(u"acceptHandler"); }

}  // namespace game::module::inn
