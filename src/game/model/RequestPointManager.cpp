/*
 * Remembers, per action, a stage point and the time it was recorded. Sending overwrites the
 * action's entry, and old entries are dropped only during a lookup, which needs no timer.
 */
#include "game/model/RequestPointManager.h"

#include "game/common/Common.h"
#include "game/common/ServiceList.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/utils/Log.h"
#include "rt/Date.h"
#include "rt/Stage.h"

namespace game::model {

RT_DEFINE_CLASS(RequestPointManager, "game.model.RequestPointManager") {}

RequestPointManager::RequestPointManager(Token) : _clickPoint(rt::make<rt::Point>(0, 0)) {}

void RequestPointManager::setPointByAction(const rt::String& action) {
    rt::Ref<rt::Point> point;
    auto& ui = common::Common::ui();
    rt::Ref<rt::Stage> stage = ui ? ui->stage() : nullptr;
    if (action == rt::String(common::ServiceList::SET_FORMATION.action) && stage)
        point = rt::make<rt::Point>(stage->mouseX(), stage->mouseY());
    else
        point = rt::make<rt::Point>(_clickPoint->x, _clickPoint->y);
    _requestPointDict[action] = Entry{point, rt::Date::now()};
}

void RequestPointManager::clearDict() {
    double now = rt::Date::now();
    for (auto it = _requestPointDict.begin(); it != _requestPointDict.end();) {
        if (now - it->second.time > TIME_OUT) {  // an entry exactly TIME_OUT old stays
            utils::Log::print(u"RequestPointManager", it->second.time);
            // erase returns the next valid iterator, so the loop must not advance again here.
            it = _requestPointDict.erase(it);
        } else {
            ++it;
        }
    }
}

rt::Ref<rt::Point> RequestPointManager::getPointByAction(const rt::String& action) {
    // Sweeping first keeps an expired point from being returned.
    clearDict();
    auto it = _requestPointDict.find(action);
    if (it != _requestPointDict.end()) return it->second.point;
    // Hands out the shared click point itself, so a caller that changes it changes it for later
    // requests too.
    if (action.isEmpty()) return _clickPoint;
    return rt::make<rt::Point>(0, 0);
}

}  // namespace game::model
