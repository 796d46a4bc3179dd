#include "game/vo/guild/GuildHonorSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::guild {

RT_DEFINE_CLASS(GuildHonorSimpleVO, "game.vo.guild.GuildHonorSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"honor", &GuildHonorSimpleVO::honor)
        .getter(u"hashMapKey", &GuildHonorSimpleVO::hashMapKey)
        .constructible();
}

rt::Value GuildHonorSimpleVO::hashMapKey() const {
    return rt::Value(honor);
}

rt::Ref<GuildHonorSimpleVO> GuildHonorSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GuildHonorSimpleVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->guildHornorStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::guild
