#pragma once
// The story movie player. So far it takes the first-battle record the opening movie hands over
// (onStoryMovieResponse keeps each call in order) and ends a battle (startMovie with isBegin
// false: the battle model's exitfight, then the scene before the battle); playing the dialogue
// comes with the story campaign.
#include <cstdint>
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

    // A test run of the dialogue movie id (its first part when isBegin), played by startMovie
    // (the first part when isBegin, else the later part); hideMovie ends it; getTaskShowMovie
    // plays the movie of a completed task.
    void setMovieIDInTest(std::uint32_t id, bool isBegin = false);
    void startMovie(bool isBegin, const rt::String& type = u"");
    void hideMovie();
    // Forgets the story attack reply it kept (a raider battle is played instead).
    void dataClear();
    void getTaskShowMovie(std::int32_t taskID);
    // Every one of these calls, in order: "setMovieIDInTest:<id>|<isBegin>",
    // "startMovie:<isBegin>|<type>", "hideMovie", "dataClear", "getTaskShowMovie:<taskID>".
    const std::vector<rt::String>& calls() const { return _calls; }

private:
    std::vector<Response> _responses;
    std::vector<rt::String> _calls;
};

}  // namespace game::module::story
