#pragma once
// The result pop-ups: the one queue through which the player sees what a request brought. The
// pop-ups come with the result feedback; until then this is what the game calls of it, and it
// shows nothing.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::net {

class ResultManager : public rt::Object, public rt::Singleton<ResultManager> {
    RT_CLASS(ResultManager, rt::Object)
public:
    explicit ResultManager(Token);
    ~ResultManager() override;

    // Shows a reward block (a ResultVO) as reward tips.
    void parseResultAddTip(const rt::Value& value);
    // One result message ("digit@@text" is a tip of that kind): to the reward feedback.
    void addSingleData(const rt::Value& value, const rt::String& action = u"");
};

}  // namespace game::net
