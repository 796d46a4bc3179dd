#pragma once
// The guild creation panel: so far the one panel the founding reply closes.
// It keeps what each call was handed, in order, for the panel that comes with its feature.
//
//   if (auto panel = CreateGuild::existing()) ...   // nothing before the panel exists
#include <vector>

#include "game/display/GameSprite.h"
#include "rt/Singleton.h"

namespace game::module::guild {

class CreateGuild : public game::display::GameSprite, public rt::Singleton<CreateGuild> {
    RT_CLASS(CreateGuild, game::display::GameSprite)
public:
    explicit CreateGuild(Token);
    ~CreateGuild() override;
    static rt::Ref<CreateGuild> instance() { return getInstance(); }

    // Makes the panel on the first call and shows it.
    static void show(const rt::Value& value);
    // Closes the panel (event may be null).
    void cancelHandler(rt::Event* event);

    // The calls so far, by name.
    std::vector<rt::String> handled;
};

}  // namespace game::module::guild
