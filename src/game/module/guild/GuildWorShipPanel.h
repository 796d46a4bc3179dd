#pragma once
// The guild worship panel: so far the one panel the worship replies hand the log to.
// It keeps what each call was handed, in order, for the panel that comes with its feature.
//
//   if (auto panel = GuildWorShipPanel::existing()) ...   // nothing before the panel exists
#include <vector>

#include "game/display/GameSprite.h"
#include "rt/Singleton.h"

namespace game::utils {
class HashMap;
}

namespace game::module::guild {

class GuildWorShipPanel : public game::display::GameSprite, public rt::Singleton<GuildWorShipPanel> {
    RT_CLASS(GuildWorShipPanel, game::display::GameSprite)
public:
    explicit GuildWorShipPanel(Token);
    ~GuildWorShipPanel() override;
    static rt::Ref<GuildWorShipPanel> instance() { return getInstance(); }

    // Redraws from the worship log.
    void setList(const rt::Ref<utils::HashMap>& list);

    // The calls so far, by name.
    std::vector<rt::String> handled;
    rt::Ref<utils::HashMap> lastList;
};

}  // namespace game::module::guild
