#include "game/module/guide/Guide.h"

#include "assets/Symbols.h"
#include "rt/MovieClip.h"

namespace game::module::guide {

RT_DEFINE_CLASS(Guide, "game.module.guide.Guide") { c.implements<IGuide>().staticInstance(); }

Guide::Guide(Token) {
    setName(u"guide");
    _guideArrow = assets::Symbols::create<rt::MovieClip>(ARROW);
    if (_guideArrow) {
        _guideArrow->setName(u"guideArrow");
        addChild(_guideArrow);
    }
}

Guide::~Guide() = default;

}  // namespace game::module::guide
