#pragma once
// One story of the story list (its data a static StorySimpleVO): the picture and title, grey
// and untappable until the player's list states hold the story, the progress in per cent, the
// next chest of the story (the reward chest, then the buy chest) as an icon with its reward
// tip, and a yellow glow while it is the selected story. A tap on an open story selects it
// (MainVO.selectStory, then ITEMRENDER_SELECTED) and shows its fort map; pointer over and out
// of the picture report ITEMRENDERER_ROLL_OVER / _OUT (the story tip).
//
// It follows StoryVO.storyListStatesDictUpdate from its making to its destruction.
// Layout: Story.xml "storyItem" (storyImage with its child "storyImg", nameText, progressText).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::story {

class StoryItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(StoryItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr std::uint32_t GLOW_COLOR = 0xFCFF00;
    static constexpr std::uint32_t FULL_PROGRESS_COLOR = 0xCC6633;

    StoryItem();

    void setData(const rt::Value& value) override;
    void setSelected(bool value) override;
    // Redraws the state, the progress and the chest from the story model (the value is not read).
    void onStateChange(const rt::Value& value = rt::null);
    void setProgress(std::uint32_t value);

    rt::Ref<display::GameTextField> nameText, progressText;
    rt::Ref<components::GameLoader> storyItemLoader;
    rt::Ref<rt::Sprite> storyImage;
    // The chest icon (named "chestbox") and the chest it offers; none while no chest is offered.
    const rt::Ref<rt::Sprite>& chestbox() const { return _chestbox; }
    const rt::Ref<vo::story::ChestSimpleVO>& chest() const { return _ChestSimpleVO; }

private:
    void clickHandler(rt::MouseEvent& e);
    void overHandler(rt::MouseEvent& e);
    void outHandler(rt::MouseEvent& e);
    void chestOverHandle(rt::MouseEvent& e);
    void chestOutHandle(rt::MouseEvent& e);
    void showChest(const rt::String& symbol, const rt::Ref<vo::story::ChestSimpleVO>& chest);
    void dropChest();

    rt::Ref<rt::Sprite> _storyIcon;
    rt::Ref<vo::story::StoryVO> _story;
    rt::Ref<rt::Sprite> _chestbox;
    rt::Ref<vo::story::ChestSimpleVO> _ChestSimpleVO;
    rt::Connections _chestListeners;
    rt::Connections _listeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::story
