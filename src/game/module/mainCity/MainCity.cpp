#include "game/module/mainCity/MainCity.h"

#include "assets/Symbols.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"

namespace game::module::mainCity {

RT_DEFINE_CLASS(MainCity, "game.module.mainCity.MainCity") { c.implements<IMainCity>().staticInstance(); }

MainCity::MainCity(Token) {
    setName(u"mainCity");
    if (auto view = assets::Symbols::create<rt::MovieClip>(PLACEHOLDER)) {
        view->setName(u"view");
        addChild(view);
    }
}

MainCity::~MainCity() = default;

rt::Ref<rt::Point> MainCity::getBuildingPointById(std::uint32_t) { return nullptr; }

}  // namespace game::module::mainCity
