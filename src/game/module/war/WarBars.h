#pragma once
// The war scene's two bars. The top bar shows the guild's war buff ("effect_title"; the layout's
// text until the first buff arrives), a buff icon whose click asks for the upgrade's gold
// ("3300027", need_gold) and on confirmation sends "war/upgrade_buff" (nothing without a buff),
// and the description link ("3300023") that opens WarInfoPanel. The bottom bar is the target
// box: each target's harbour with "3300022" (the text alone for harbour 0, an empty label for a
// harbour not in the table), the last "selected" one chosen; hidden until the model holds
// targets, an empty list keeps it as it was; a choice sends "war/change_target". Filling
// sends nothing.
//
// Layout: War.xml "war/WarParticipateSprite/warTopBarSprite" (buffSprite, buffText, introTxt)
// and ".../warBottomBarSprite" (combobox).
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::war {

class WarTopBarSprite : public rt::Sprite {
    RT_CLASS(WarTopBarSprite, rt::Sprite)
public:
    WarTopBarSprite();

    void initDataHandler();

    rt::Ref<rt::DisplayObject> buffSprite;
    rt::Ref<display::GameTextField> buffText;
    rt::Ref<components::TextLink> _textLink;

private:
    void linkClick(rt::MouseEvent& e);
    void buffClick(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

class WarBottomBarSprite : public rt::Sprite {
    RT_CLASS(WarBottomBarSprite, rt::Sprite)
public:
    WarBottomBarSprite();

    void initDataHandler();

    rt::Ref<components::MyComboBox> combobox;

private:
    void changeHandler(rt::Event& e);
    rt::Connections _listeners;  // the last member: it goes first
};

// "<harbour title><suffix>" of the static harbour table (escaped), the suffix alone for harbour
// 0, empty for a harbour not in the table: the labels of the fleet and target boxes.
rt::String warHarbourLabel(std::int32_t harborId, const rt::String& suffix);
// A box in the style "comboBox1" placed at the layout entry.
rt::Ref<components::MyComboBox> warComboBox();

}  // namespace game::module::war
