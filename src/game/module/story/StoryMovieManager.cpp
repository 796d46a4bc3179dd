#include "game/module/story/StoryMovieManager.h"

namespace game::module::story {

RT_DEFINE_CLASS(StoryMovieManager, "game.module.story.StoryMovieManager") {}

StoryMovieManager::StoryMovieManager(Token) {}

void StoryMovieManager::onStoryMovieResponse(const rt::Value& data, bool isTipResult) {
    _responses.push_back({data, isTipResult});
}

}  // namespace game::module::story
