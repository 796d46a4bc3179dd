#pragma once
// The story campaign's map scene: so far the scene module its opener switches to, told the
// story it shows; the map, its forts and targets come with the story campaign.
//
//   auto m = Story::instance();   // made on first access, kept for the run
#include <cstdint>

#include "game/module/Module.h"
#include "game/module/story/IStory.h"
#include "rt/Singleton.h"

namespace game::module::story {

class Story : public Module, public IStory, public rt::Singleton<Story> {
    RT_CLASS(Story, Module)
public:
    explicit Story(Token);
    ~Story() override;
    static rt::Ref<Story> instance() { return getInstance(); }

    void storyID(std::uint32_t value) override { _storyID = value; }
    std::uint32_t storyID() const { return _storyID; }

private:
    std::uint32_t _storyID = 0;
};

}  // namespace game::module::story
