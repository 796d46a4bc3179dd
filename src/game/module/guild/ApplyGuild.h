#pragma once
// The guild application panel: so far the one panel the join reply closes.
// It keeps what each call was handed, in order, for the panel that comes with its feature.
//
//   if (auto panel = ApplyGuild::existing()) ...   // nothing before the panel exists
#include <vector>

#include "game/display/GameSprite.h"
#include "rt/Singleton.h"

namespace game::module::guild {

class ApplyGuild : public game::display::GameSprite, public rt::Singleton<ApplyGuild> {
    RT_CLASS(ApplyGuild, game::display::GameSprite)
public:
    explicit ApplyGuild(Token);
    ~ApplyGuild() override;
    static rt::Ref<ApplyGuild> instance() { return getInstance(); }

    // Makes the panel on the first call and shows it for the guild value.
    static void show(const rt::Value& value);
    // Closes the panel (event may be null).
    void cancelHandler(rt::Event* event);

    // The calls so far, by name.
    std::vector<rt::String> handled;
};

}  // namespace game::module::guild
