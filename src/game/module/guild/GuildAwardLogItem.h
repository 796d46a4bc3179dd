#pragma once
// One line (380 × 25) of the award log dialog (GuildAwardLogListTab): the server's line as sent. The rows react to no pointer input.
//
// Layout: Guild.xml "guildAwardLogItem" (itemBG, logText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace game::module::guild {

class GuildAwardLogItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(GuildAwardLogItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    GuildAwardLogItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObject> itemBG;
    rt::Ref<display::GameTextField> logText;

protected:
    // The same line built from another layout entry of Guild.xml.
    explicit GuildAwardLogItem(const char16_t* layoutPath);
};

}  // namespace game::module::guild
