#pragma once
// One cell of the guild skill grid (90 × 62, as wide as the title below the picture shows a
// skill's name of up to 14 characters): the skill's picture (guildSkillIcon, 44 × 44, the
// holder of the selection glow), its title and "Lv." level in front. A click, a roll over and a
// roll out dispatch the item renderer events with the cell itself as data.
//
// Layout: Guild.xml "guildSkillItem" (titleText, levelText; guildSkillIcon places the picture).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildSkillItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(GuildSkillItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    static constexpr std::int32_t WIDTH = 90, HEIGHT = 62;

    GuildSkillItem();

    void setData(const rt::Value& value) override;

    rt::Ref<display::GameTextField> titleText, levelText;
    // The picture of the skill shown (null before the first skill).
    rt::Ref<components::GameLoader> guildSkillIcon;

private:
    void mouseOutHandler(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseDownHandler(rt::MouseEvent& e);

    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::guild
