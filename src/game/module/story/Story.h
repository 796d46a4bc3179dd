#pragma once
// The story campaign's map scene: so far the scene module its opener switches to, told the
// story it shows, and the layout of its target list at the app build's story scale; the map,
// its forts and targets come with the story campaign.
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

    // The target list's scale s becomes Common::story_target_scale and its x the whole part of
    // (game area width - 147 s); until the list comes with the map, the two values are kept here.
    void setTargetListScaleHandler() override;
    double targetListScale() const { return _targetListScale; }
    double targetListX() const { return _targetListX; }

private:
    std::uint32_t _storyID = 0;
    double _targetListScale = 1, _targetListX = 0;
};

}  // namespace game::module::story
