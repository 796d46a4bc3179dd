#include "game/module/mainHarbor/MainHarbor.h"

#include "assets/Symbols.h"
#include "rt/MovieClip.h"

namespace game::module::mainHarbor {

RT_DEFINE_CLASS(MainHarbor, "game.module.mainHarbor.MainHarbor") {
    c.implements<IMainHarbor>().staticInstance();
}

MainHarbor::MainHarbor(Token) {
    setName(u"mainHarbor");
    if (auto view = assets::Symbols::create<rt::MovieClip>(PLACEHOLDER)) {
        view->setName(u"view");
        addChild(view);
    }
}

MainHarbor::~MainHarbor() = default;

rt::Ref<rt::DisplayObject> MainHarbor::display() const {
    return rt::Ref<rt::DisplayObject>(
        std::shared_ptr<rt::DisplayObject>(std::const_pointer_cast<MainHarbor>(self<MainHarbor>().shared())));
}

}  // namespace game::module::mainHarbor
