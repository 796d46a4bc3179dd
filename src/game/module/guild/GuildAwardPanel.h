#pragma once
// The guild award panel: so far the one panel the award reply hands the shown guild to and closes.
// It keeps what each call was handed, in order, for the panel that comes with its feature.
//
//   if (auto panel = GuildAwardPanel::existing()) ...   // nothing before the panel exists
#include <vector>

#include "game/display/GameSprite.h"
#include "rt/Singleton.h"

namespace game::vo::guild {
class GuildInfoVO;
}

namespace game::module::guild {

class GuildAwardPanel : public game::display::GameSprite, public rt::Singleton<GuildAwardPanel> {
    RT_CLASS(GuildAwardPanel, game::display::GameSprite)
public:
    explicit GuildAwardPanel(Token);
    ~GuildAwardPanel() override;
    static rt::Ref<GuildAwardPanel> instance() { return getInstance(); }

    // Takes the shown guild and closes the panel.
    void close(const rt::Ref<vo::guild::GuildInfoVO>& guild);

    // The calls so far, by name.
    std::vector<rt::String> handled;
    rt::Ref<vo::guild::GuildInfoVO> lastGuild;
};

}  // namespace game::module::guild
