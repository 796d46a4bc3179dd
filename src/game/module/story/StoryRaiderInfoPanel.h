#pragma once
// The raiders of a story target: other players' battles against it, one StoryRaiderItem row
// each ("storyRaiderItem<index>": the name link "nameText", the force, the replay link
// "linkText"). The rows follow StoryVO.raidersHashMap; each opening shows the map held then and
// asks for the target's own raiders. A replay sends StoryRaiderEvent and closes the panel.
// Layout: Story.xml "storyRaiderInfoPanel" (titleText, cancelBtn, list) and "storyRaiderItem".
//
//   StoryRaiderInfoPanel::showPanel(targetVO);
#include <cstdint>

#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::components {
class Button;
namespace velmarComponents {
class List;
namespace events {
class ListEvent;
}
}  // namespace velmarComponents
}  // namespace game::components

namespace game::module::story {

class StoryRaiderInfoPanel : public SinglePanel1, public rt::Singleton<StoryRaiderInfoPanel> {
    RT_CLASS(StoryRaiderInfoPanel, SinglePanel1)
public:
    using rt::Singleton<StoryRaiderInfoPanel>::exists;
    using rt::Singleton<StoryRaiderInfoPanel>::existing;

    static void showPanel(const rt::Ref<vo::story::TargetVO>& target = nullptr);

    explicit StoryRaiderInfoPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<components::Button> cancelBtn;
    rt::Ref<display::GameTextField> titleText;
    std::uint32_t target_id = 0;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void freeList(const rt::Value& value);
    void itemClick(components::velmarComponents::events::ListEvent& e);
    void onClick(rt::MouseEvent& e);

    rt::Ref<components::velmarComponents::List> _list;
    rt::Connections _shownListeners;
    utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::story
