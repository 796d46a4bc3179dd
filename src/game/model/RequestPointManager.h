#pragma once
// Where the player acted for each action sent, so that the reward pop-ups of its reply can
// start there: the mouse position for the formation change, the origin for any other action.
// An entry is dropped once it is more than TIME_OUT ms old (one exactly TIME_OUT old stays).
#include <cstdint>
#include <unordered_map>

#include "rt/Point.h"
#include "rt/Singleton.h"

namespace game::model {

class RequestPointManager : public rt::Object, public rt::Singleton<RequestPointManager> {
    RT_CLASS(RequestPointManager, rt::Object)
public:
    static constexpr std::uint32_t TIME_OUT = 30000;

    explicit RequestPointManager(Token);

    // Records the point and the time of sending under the action (replacing its entry).
    void setPointByAction(const rt::String& action);
    // Drops expired entries; the action's point, the shared origin for "", else a new origin.
    rt::Ref<rt::Point> getPointByAction(const rt::String& action);

private:
    struct Entry {
        rt::Ref<rt::Point> point;
        double time = 0;
    };
    void clearDict();

    std::unordered_map<rt::String, Entry> _requestPointDict;
    rt::Ref<rt::Point> _clickPoint;
};

}  // namespace game::model
