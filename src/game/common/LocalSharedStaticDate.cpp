#include "game/common/LocalSharedStaticDate.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/utils/Log.h"
#include "game/utils/SharedObjectManager.h"
#include "rt/ClassAlias.h"
#include "rt/DynObject.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/utils/HashData.h"
#include "game/utils/HashMap.h"
#include "game/utils/IHashMap.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/corsair/CorsairSingleVO.h"
#include "game/vo/corsair/RouteStaticVO.h"
#include "game/vo/exchange/CategorySimpleVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/fleet/EnhanceRapidVO.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/EquipmentSimpleVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/guild/GuildHonorSimpleVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/harbor/HarborFacilitiesVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/inn/BargirlFavorsStaticVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemExpsVo.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/item/ItemPotentialVO.h"
#include "game/vo/item/ItemPropVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/CoolDownStaticDataVO.h"
#include "game/vo/main/GameTargetSimpleVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/WorldGameRoleSimpleVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerBasiceVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnerSuitableVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"
#include "game/vo/skills/SkillVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryChestSimpleVO.h"
#include "game/vo/story/StoryMovieVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/TargetVO.h"
#include "game/vo/task/DictGuideConfigVO.h"
#include "game/vo/task/DictKeySimpleVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "game/vo/uncharted/UnchartedEventVO.h"
#include "game/vo/uncharted/UnchartedVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"

namespace game::common {

using game::utils::Log;
using game::utils::SharedObjectManager;

RT_DEFINE_CLASS(LocalSharedStaticDate, "game.common.LocalSharedStaticDate") {}

LocalSharedStaticDate::LocalSharedStaticDate(Token) : date(rt::make<rt::DynObject>()) {
    registerClassAliases();
}

void LocalSharedStaticDate::registerClassAliases() {
    // The tags of the 65 classes in their order, then the exps, battle dialogue and bar girl
    // favour classes under their own names.
    rt::registerClassAlias(u"game.vo.shipyard.ShipBaseVO", game::vo::shipyard::ShipBaseVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.partners.PartnerAttributesVO", game::vo::partners::PartnerAttributesVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.shipyard.ShipSpiritInfoVO", game::vo::shipyard::ShipSpiritInfoVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.fleet.EquipmentRoleSimpleVO", game::vo::fleet::EquipmentRoleSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.fleet.EquipmentSimpleVO", game::vo::fleet::EquipmentSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.partners.PartnerBasiceVO", game::vo::partners::PartnerBasiceVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.partners.PartnerSuitableVO", game::vo::partners::PartnerSuitableVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.common.ResultVO", game::vo::common::ResultVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.story.StoryChestSimpleVO", game::vo::story::StoryChestSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.story.ChestSimpleVO", game::vo::story::ChestSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.common.ResourceResultVO", game::vo::common::ResourceResultVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.taske.DictGuideConfigVO", game::vo::task::DictGuideConfigVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.exchange.SpecialItemVO", game::vo::exchange::SpecialItemVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.story.StorySimpleVO", game::vo::story::StorySimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.story.TargetVO", game::vo::story::TargetVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.story.FortsVO", game::vo::story::FortsVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.shipyard.SpiritCardVO;", game::vo::shipyard::SpiritCardVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.shipyard.ShipSpaceVO", game::vo::shipyard::ShipSpaceVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.story.SpiritGroupVO", game::vo::shipyard::SpiritGroupVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.inn.RecruitPartnerSimpleVO", game::vo::inn::RecruitPartnerSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.partners.PartnerSimpleVO", game::vo::partners::PartnerSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.fleet.EnhanceRapidVO", game::vo::fleet::EnhanceRapidVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.main.WorldGameRoleSimpleVO", game::vo::main::WorldGameRoleSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.assistent.AssistentGameSimpleVO", game::vo::assistent::AssistentGameSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.shipyard.ShipSimpleVO", game::vo::shipyard::ShipSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.skills.SkillVO", game::vo::skills::SkillVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.guild.GuildSkillSimpleVO", game::vo::guild::GuildSkillSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"achievement.AchievementVO", game::vo::achievement::AchievementVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.task.TaskBasicVO", game::vo::task::TaskBasicVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.task.TaskProfessionVO", game::vo::task::TaskProfessionVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemChestVO", game::vo::item::ItemChestVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemPropVO", game::vo::item::ItemPropVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemFragmentVO", game::vo::item::ItemFragmentVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemMapVO", game::vo::item::ItemMapVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.church.BlessBasicVO", game::vo::church::BlessBasicVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemStuffVO", game::vo::item::ItemStuffVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemDesignVO", game::vo::item::ItemDesignVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemSpiritVO", game::vo::item::ItemSpiritVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemBookVO", game::vo::item::ItemBookVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemPotentialVO", game::vo::item::ItemPotentialVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.corps.ItemCorpsVO", game::vo::corps::ItemCorpsVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.information.finding.FindingSimpleVO", game::vo::information::finding::FindingSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.fleet.FormationSimpleVO", game::vo::fleet::FormationSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.harbor.HarborSimpleVO", game::vo::harbor::HarborSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.exchange.CategorySimpleVO", game::vo::exchange::CategorySimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.boss.BossSimpleVO", game::vo::boss::BossSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.guild.GuildHonorSimpleVO", game::vo::guild::GuildHonorSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.uncharted.UnchartedVO", game::vo::uncharted::UnchartedVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.uncharted.UnchartedEventVO", game::vo::uncharted::UnchartedEventVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.corsair.RouteStaticVO", game::vo::corsair::RouteStaticVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.corsair.CorsairSingleVO", game::vo::corsair::CorsairSingleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.corps.CorpsFortVO", game::vo::corps::CorpsFortVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.task.DictKeySimpleVO", game::vo::task::DictKeySimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.church.PriestsVO", game::vo::church::PriestsVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.main.CoolDownStaticDataVO", game::vo::main::CoolDownStaticDataVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.main.GameTargetSimpleVO", game::vo::main::GameTargetSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.fleet.EquipmentEffectVO", game::vo::fleet::EquipmentEffectVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.harbor.HarborFacilitiesVO", game::vo::harbor::HarborFacilitiesVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.main.PeerageSimpleVO", game::vo::main::PeerageSimpleVO::staticClassInfo());
    rt::registerClassAlias(u"game.components.velmarComponents.abstract.IHashData", game::components::velmarComponents::abstract::IHashData::staticClassInfo());
    rt::registerClassAlias(u"game.utils.abstract.HashData", game::utils::HashData::staticClassInfo());
    rt::registerClassAlias(u"flash.Array", rt::Array::staticClassInfo());
    rt::registerClassAlias(u"flash.utils", rt::Dictionary::staticClassInfo());
    rt::registerClassAlias(u"game.utils.HashMap", game::utils::HashMap::staticClassInfo());
    rt::registerClassAlias(u"game.utils.IHashMap", game::utils::IHashMap::staticClassInfo());
    rt::registerClassAlias(u"game.vo.item.ItemExpsVo", game::vo::item::ItemExpsVo::staticClassInfo());
    rt::registerClassAlias(u"game.vo.story.StoryMovieVO", game::vo::story::StoryMovieVO::staticClassInfo());
    rt::registerClassAlias(u"game.vo.inn.BargirlFavorsStaticVO", game::vo::inn::BargirlFavorsStaticVO::staticClassInfo());
}

rt::Value LocalSharedStaticDate::getDate(const rt::String& key) {
    rt::Value v = date->get(key);
    if (rt::toBoolean(v)) return v;
    return readLocalStaticSharedData(key);
}

rt::Value LocalSharedStaticDate::readLocalStaticSharedData(const rt::String& key) {
    rt::Value v = rt::null;
    try {
        v = SharedObjectManager::read(Common::shareObjectKeyWithoutUID(), USER_LEVEL, MODULE, key, 2000);
    } catch (const rt::Error& e) {
        Log::print(this, u"read failed:", key, e.toString());
        v = rt::null;
    }
    date->set(key, v);
    return v;
}

void LocalSharedStaticDate::writeLocalStaticSharedData(const rt::String& key, const rt::Value& value) {
    date->set(key, value);
    SharedObjectManager::write(Common::shareObjectKeyWithoutUID(), USER_LEVEL, MODULE, key, value);
}

void LocalSharedStaticDate::removeLocalStaticSharedData(const rt::String& key) {
    date->remove(key);
    try {
        SharedObjectManager::remove(Common::shareObjectKeyWithoutUID(), USER_LEVEL, MODULE, key);
    } catch (const rt::Error& e) {
        Log::print(this, u"remove failed:", key, e.toString());
    }
}

void LocalSharedStaticDate::syncVersion(const rt::String& staticVer) {
    rt::Value stored = readLocalStaticSharedData(STATIC_VER);
    if (!stored.isNullish() && !rt::looseEquals(stored, rt::Value(staticVer)) && CommonNew::useShared()) {
        SharedObjectManager::clearModule(Common::shareObjectKeyWithoutUID(), USER_LEVEL, MODULE);
        date = rt::make<rt::DynObject>();
    }
    writeLocalStaticSharedData(STATIC_VER, rt::Value(staticVer));
}

}  // namespace game::common
