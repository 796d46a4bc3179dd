#include "game/module/story/StoryMovieManager.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/FightModelLocator.h"

namespace game::module::story {

RT_DEFINE_CLASS(StoryMovieManager, "game.module.story.StoryMovieManager") {}

StoryMovieManager::StoryMovieManager(Token) {}

void StoryMovieManager::onStoryMovieResponse(const rt::Value& data, bool isTipResult) {
    _responses.push_back({data, isTipResult});
}

namespace {
rt::String flag(bool b) { return b ? u"true" : u"false"; }
}  // namespace

void StoryMovieManager::setMovieIDInTest(std::uint32_t id, bool isBegin) {
    _calls.push_back(rt::String(u"setMovieIDInTest:") + rt::numberToString(id) + u"|" + flag(isBegin));
}

void StoryMovieManager::startMovie(bool isBegin, const rt::String& type) {
    _calls.push_back(rt::String(u"startMovie:") + flag(isBegin) + u"|" + type);
    if (isBegin) return;
    // The end of a battle: the battle model's leaving, then the scene before the battle.
    model::FightModelLocator::getInstance()->exitfight();
    if (auto ui = common::Common::ui()) ui->returnOldSecne();
}

void StoryMovieManager::hideMovie() { _calls.emplace_back(u"hideMovie"); }

void StoryMovieManager::dataClear() { _calls.emplace_back(u"dataClear"); }

void StoryMovieManager::getTaskShowMovie(std::int32_t taskID) {
    _calls.push_back(rt::String(u"getTaskShowMovie:") + rt::numberToString(taskID));
}

}  // namespace game::module::story
