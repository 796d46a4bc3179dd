/*
 * Makes an honour record in two steps: the object's own members are copied first, then the static
 * table's row for the same honor overwrites them. The order matters, since the first step supplies
 * the key of the lookup.
 */
#include "game/vo/guild/GuildHonorSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildHonorSimpleVO, "game.vo.guild.GuildHonorSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"honor", &GuildHonorSimpleVO::honor)
        .var(u"title", &GuildHonorSimpleVO::title)
        .var(u"bonus_ratio", &GuildHonorSimpleVO::bonus_ratio)
        .getter(u"hashMapKey", &GuildHonorSimpleVO::hashMapKey)
        .constructible();
}

rt::Value GuildHonorSimpleVO::hashMapKey() const {
    return rt::Value(honor);
}

rt::Ref<GuildHonorSimpleVO> GuildHonorSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildHonorSimpleVO>();
    VOUtil::copyRow(*vo, object);
    // While the table itself is made a row finds no entry: each row keeps its own data.
    const auto& statics = game::common::StaticData::getInstance();
    auto row = statics->entryOf(statics->guildHornorStaticData(), vo->hashMapKey()).as<GuildHonorSimpleVO>();
    if (row && row != vo) {
        // The values are copied out instead of row being returned, so the caller gets a record of
        // its own and can change it without touching the table.
        vo->honor = row->honor;
        vo->title = row->title;
        vo->bonus_ratio = row->bonus_ratio;
    }
    return vo;
}

}  // namespace game::vo::guild
