#pragma once
// One line (380 × 25) of the guild information tab's short award log: the server's line as sent. The rows react to no pointer input.
//
// Layout: Guild.xml "guildInfo/guildAwardLogItem" (itemBG, logText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace game::module::guild {

class GuildAwardLogInfoItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(GuildAwardLogInfoItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    GuildAwardLogInfoItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObject> itemBG;
    rt::Ref<display::GameTextField> logText;
};

}  // namespace game::module::guild
