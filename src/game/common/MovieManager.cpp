#include "game/common/MovieManager.h"

#include "rt/Singletons.h"

namespace game::common {

RT_DEFINE_CLASS(MovieManager, "game.common.MovieManager") {}

namespace {

struct MovieManagerState {
    bool isGameFirst = false;
};

}  // namespace

bool& MovieManager::isGameFirst() {
    return rt::Singletons::instance<MovieManagerState>([] { return rt::make<MovieManagerState>(); })->isGameFirst;
}

}  // namespace game::common
