#pragma once
// The story movie player. So far it takes the first-battle record the opening movie hands over
// (onStoryMovieResponse keeps each call in order); playing the dialogue comes with the story
// campaign.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::story {

class StoryMovieManager : public rt::Object, public rt::Singleton<StoryMovieManager> {
    RT_CLASS(StoryMovieManager, rt::Object)
public:
    explicit StoryMovieManager(Token);

    // The battle data, with whether its result is shown as a tip.
    void onStoryMovieResponse(const rt::Value& data, bool isTipResult);

    struct Response {
        rt::Value data;
        bool isTipResult = false;
    };
    const std::vector<Response>& responses() const { return _responses; }

private:
    std::vector<Response> _responses;
};

}  // namespace game::module::story
