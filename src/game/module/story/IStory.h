#pragma once
// The story campaign's fort map scene as the rest of the client reaches it (the UI manager's
// iStory): the scene manager sets the story, the guide asks for the stage points of forts and
// targets, the ship's voyages read the map, the battle result tells it a raider battle was shown.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::story {

class IStory {
    RT_INTERFACE(IStory)
public:
    virtual ~IStory() = default;

    // The story whose map the scene shows.
    virtual void storyID(std::uint32_t value) = 0;
    // The guide's point for a fort (its own when open, else the open fort it is reached from);
    // null when none can be given now.
    virtual rt::Ref<rt::Point> getFortsPointById(std::uint32_t fortsID) = 0;
    // The guide's point for a target cell of the column (the highest key's cell for a target not
    // shown); null while the column moves or is empty.
    virtual rt::Ref<rt::Point> getTargetPointById(std::uint32_t targetID) = 0;
    // Lays the target list out at the stored story scale (Common::story_target_scale) on the
    // right edge of the game area.
    virtual void setTargetListScaleHandler() = 0;
    virtual rt::Ref<rt::MovieClip> getFortsById(std::uint32_t fortID) = 0;
    // The fort whose targets the column shows.
    virtual std::uint32_t getSelectFortId() = 0;
    virtual void shipMoveInStory() = 0;
    // A child of the map clip by name; null before a map or for a null name.
    virtual rt::Ref<rt::MovieClip> getFortByName(const rt::String& fortName) = 0;
    virtual rt::String getCurrentFortName() = 0;
    virtual rt::Ref<rt::Sprite> getFortsLayer() = 0;
    virtual rt::Ref<rt::MovieClip> getStoryMC() = 0;
    virtual void setSsRaiderBattle(bool value) = 0;
};

}  // namespace game::module::story
