#include "game/module/inn/GambleSprite.h"

#include "game/vo/inn/InnGambleVO.h"

namespace game::module::inn {

RT_DEFINE_CLASS(GambleSprite, "game.module.inn.GambleSprite") { c.constructible(); }

void GambleSprite::setGambleVO() { _handled.push_back(u"setGambleVO"); }
void GambleSprite::changeHandler() { _handled.push_back(u"changeHandler"); }
void GambleSprite::acceptHandler() { _handled.push_back(u"acceptHandler"); }
void GambleSprite::flipHandler(const rt::Ref<vo::inn::InnGambleVO>&) { _handled.push_back(u"flipHandler"); }
void GambleSprite::show() { setVisible(true); }
void GambleSprite::hide() { setVisible(false); }

}  // namespace game::module::inn
