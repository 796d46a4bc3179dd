/*
 * Caches static tables in two layers: the map of this run, held in date, and the persistent store
 * behind SharedObjectManager. A lookup tries the map first and falls through to the store, and
 * whatever the store answers is put into the map. Writes and removals change the map before the
 * store, so this run sees them even if the store call fails. The class tags must be registered
 * before the store is opened, and syncVersion belongs before the first table lookup, because it
 * may discard everything cached.
 */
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
#include "game/vo/partners/PartnerEffectVO.h"
#include "game/vo/partners/PartnerSuitableSimpleVO.h"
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
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StoryMovieDialogSimpleVO.h"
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

// The map exists before any method can run, and the tags are entered as part of construction, so
// whoever holds this object can already read typed tables.
LocalSharedStaticDate::LocalSharedStaticDate(Token) : date(rt::make<rt::DynObject>()) {
    registerClassAliases();
}

// Pairs each class with the tag that stands for it in stored records. A class newly used inside a
// cached table needs its own line here, or its records have no class to be read back into. The
// method is static and touches no member, so it can also run without the singleton.
void LocalSharedStaticDate::registerClassAliases() {
    // The tags of the 65 classes in their order, then the exps, battle dialogue and bar girl
    // favour classes and the parts of a static partner row under their own names.
    rt::registerClassAlias<game::vo::shipyard::ShipBaseVO>(u"game.vo.shipyard.ShipBaseVO");
    rt::registerClassAlias<game::vo::partners::PartnerAttributesVO>(u"game.vo.partners.PartnerAttributesVO");
    rt::registerClassAlias<game::vo::shipyard::ShipSpiritInfoVO>(u"game.vo.shipyard.ShipSpiritInfoVO");
    rt::registerClassAlias<game::vo::fleet::EquipmentRoleSimpleVO>(u"game.vo.fleet.EquipmentRoleSimpleVO");
    rt::registerClassAlias<game::vo::fleet::EquipmentSimpleVO>(u"game.vo.fleet.EquipmentSimpleVO");
    rt::registerClassAlias<game::vo::partners::PartnerBasiceVO>(u"game.vo.partners.PartnerBasiceVO");
    rt::registerClassAlias<game::vo::partners::PartnerSuitableVO>(u"game.vo.partners.PartnerSuitableVO");
    rt::registerClassAlias<game::vo::common::ResultVO>(u"game.vo.common.ResultVO");
    rt::registerClassAlias<game::vo::story::StoryChestSimpleVO>(u"game.vo.story.StoryChestSimpleVO");
    rt::registerClassAlias<game::vo::story::ChestSimpleVO>(u"game.vo.story.ChestSimpleVO");
    rt::registerClassAlias<game::vo::common::ResourceResultVO>(u"game.vo.common.ResourceResultVO");
    // The tag is a literal key and is not derived from the C++ name: here, and on a few other
    // lines, it differs from the namespace path. Changing a tag changes which stored records it
    // matches, so tables written under the former spelling would no longer find their class.
    rt::registerClassAlias<game::vo::task::DictGuideConfigVO>(u"game.vo.taske.DictGuideConfigVO");
    rt::registerClassAlias<game::vo::exchange::SpecialItemVO>(u"game.vo.exchange.SpecialItemVO");
    rt::registerClassAlias<game::vo::story::StorySimpleVO>(u"game.vo.story.StorySimpleVO");
    rt::registerClassAlias<game::vo::story::TargetVO>(u"game.vo.story.TargetVO");
    rt::registerClassAlias<game::vo::story::FortsVO>(u"game.vo.story.FortsVO");
    rt::registerClassAlias<game::vo::shipyard::SpiritCardVO>(u"game.vo.shipyard.SpiritCardVO;");
    rt::registerClassAlias<game::vo::shipyard::ShipSpaceVO>(u"game.vo.shipyard.ShipSpaceVO");
    rt::registerClassAlias<game::vo::shipyard::SpiritGroupVO>(u"game.vo.story.SpiritGroupVO");
    rt::registerClassAlias<game::vo::inn::RecruitPartnerSimpleVO>(u"game.vo.inn.RecruitPartnerSimpleVO");
    rt::registerClassAlias<game::vo::partners::PartnerSimpleVO>(u"game.vo.partners.PartnerSimpleVO");
    rt::registerClassAlias<game::vo::fleet::EnhanceRapidVO>(u"game.vo.fleet.EnhanceRapidVO");
    rt::registerClassAlias<game::vo::main::WorldGameRoleSimpleVO>(u"game.vo.main.WorldGameRoleSimpleVO");
    rt::registerClassAlias<game::vo::assistent::AssistentGameSimpleVO>(u"game.vo.assistent.AssistentGameSimpleVO");
    rt::registerClassAlias<game::vo::shipyard::ShipSimpleVO>(u"game.vo.shipyard.ShipSimpleVO");
    rt::registerClassAlias<game::vo::skills::SkillVO>(u"game.vo.skills.SkillVO");
    rt::registerClassAlias<game::vo::guild::GuildSkillSimpleVO>(u"game.vo.guild.GuildSkillSimpleVO");
    // This tag is shorter than the class path, another case where the two must not be assumed
    // equal.
    rt::registerClassAlias<game::vo::achievement::AchievementVO>(u"achievement.AchievementVO");
    rt::registerClassAlias<game::vo::task::TaskBasicVO>(u"game.vo.task.TaskBasicVO");
    rt::registerClassAlias<game::vo::task::TaskProfessionVO>(u"game.vo.task.TaskProfessionVO");
    rt::registerClassAlias<game::vo::item::ItemChestVO>(u"game.vo.item.ItemChestVO");
    rt::registerClassAlias<game::vo::item::ItemPropVO>(u"game.vo.item.ItemPropVO");
    rt::registerClassAlias<game::vo::item::ItemFragmentVO>(u"game.vo.item.ItemFragmentVO");
    rt::registerClassAlias<game::vo::item::ItemMapVO>(u"game.vo.item.ItemMapVO");
    rt::registerClassAlias<game::vo::church::BlessBasicVO>(u"game.vo.church.BlessBasicVO");
    rt::registerClassAlias<game::vo::item::ItemStuffVO>(u"game.vo.item.ItemStuffVO");
    rt::registerClassAlias<game::vo::item::ItemDesignVO>(u"game.vo.item.ItemDesignVO");
    rt::registerClassAlias<game::vo::item::ItemSpiritVO>(u"game.vo.item.ItemSpiritVO");
    rt::registerClassAlias<game::vo::item::ItemBookVO>(u"game.vo.item.ItemBookVO");
    rt::registerClassAlias<game::vo::item::ItemPotentialVO>(u"game.vo.item.ItemPotentialVO");
    rt::registerClassAlias<game::vo::corps::ItemCorpsVO>(u"game.vo.corps.ItemCorpsVO");
    rt::registerClassAlias<game::vo::information::finding::FindingSimpleVO>(u"game.vo.information.finding.FindingSimpleVO");
    rt::registerClassAlias<game::vo::fleet::FormationSimpleVO>(u"game.vo.fleet.FormationSimpleVO");
    rt::registerClassAlias<game::vo::harbor::HarborSimpleVO>(u"game.vo.harbor.HarborSimpleVO");
    rt::registerClassAlias<game::vo::exchange::CategorySimpleVO>(u"game.vo.exchange.CategorySimpleVO");
    rt::registerClassAlias<game::vo::boss::BossSimpleVO>(u"game.vo.boss.BossSimpleVO");
    rt::registerClassAlias<game::vo::guild::GuildHonorSimpleVO>(u"game.vo.guild.GuildHonorSimpleVO");
    rt::registerClassAlias<game::vo::uncharted::UnchartedVO>(u"game.vo.uncharted.UnchartedVO");
    rt::registerClassAlias<game::vo::uncharted::UnchartedEventVO>(u"game.vo.uncharted.UnchartedEventVO");
    rt::registerClassAlias<game::vo::corsair::RouteStaticVO>(u"game.vo.corsair.RouteStaticVO");
    rt::registerClassAlias<game::vo::corsair::CorsairSingleVO>(u"game.vo.corsair.CorsairSingleVO");
    rt::registerClassAlias<game::vo::corps::CorpsFortVO>(u"game.vo.corps.CorpsFortVO");
    rt::registerClassAlias<game::vo::task::DictKeySimpleVO>(u"game.vo.task.DictKeySimpleVO");
    rt::registerClassAlias<game::vo::church::PriestsVO>(u"game.vo.church.PriestsVO");
    rt::registerClassAlias<game::vo::main::CoolDownStaticDataVO>(u"game.vo.main.CoolDownStaticDataVO");
    rt::registerClassAlias<game::vo::main::GameTargetSimpleVO>(u"game.vo.main.GameTargetSimpleVO");
    rt::registerClassAlias<game::vo::fleet::EquipmentEffectVO>(u"game.vo.fleet.EquipmentEffectVO");
    rt::registerClassAlias<game::vo::harbor::HarborFacilitiesVO>(u"game.vo.harbor.HarborFacilitiesVO");
    rt::registerClassAlias<game::vo::main::PeerageSimpleVO>(u"game.vo.main.PeerageSimpleVO");
    // From here on the list also holds interfaces and containers, not just value classes, because
    // a table's rows can sit inside them.
    rt::registerClassAlias<game::components::velmarComponents::abstract::IHashData>(u"game.components.velmarComponents.abstract.IHashData");
    rt::registerClassAlias<game::utils::HashData>(u"game.utils.abstract.HashData");
    // The runtime's own array and dictionary are entered under tags that name no C++ type.
    rt::registerClassAlias<rt::Array>(u"flash.Array");
    rt::registerClassAlias<rt::Dictionary>(u"flash.utils");
    rt::registerClassAlias<game::utils::HashMap>(u"game.utils.HashMap");
    rt::registerClassAlias<game::utils::IHashMap>(u"game.utils.IHashMap");
    rt::registerClassAlias<game::vo::item::ItemExpsVo>(u"game.vo.item.ItemExpsVo");
    rt::registerClassAlias<game::vo::story::StoryMovieVO>(u"game.vo.story.StoryMovieVO");
    rt::registerClassAlias<game::vo::story::StoryMovieDialogSimpleVO>(u"game.vo.story.StoryMovieDialogSimpleVO");
    rt::registerClassAlias<game::vo::story::StoryChestStateVO>(u"game.vo.story.StoryChestStateVO");
    rt::registerClassAlias<game::vo::inn::BargirlFavorsStaticVO>(u"game.vo.inn.BargirlFavorsStaticVO");
    // The parts of a static partner row: its post effects and its suitable posts.
    rt::registerClassAlias<game::vo::partners::PartnerEffectVO>(u"game.vo.partners.PartnerEffectVO");
    rt::registerClassAlias<game::vo::partners::PartnerSuitableSimpleVO>(u"game.vo.partners.PartnerSuitableSimpleVO");
}

// Gives the cached value or loads it. Repeated calls for a table that was found cost one map
// lookup, since the read below stores its result in the map.
rt::Value LocalSharedStaticDate::getDate(const rt::String& key) {
    rt::Value v = date->get(key);
    // The test is for truth, not presence. A remembered null, false, 0 or empty string therefore
    // counts as a miss and the store is asked again: a key that was absent on the first call is
    // looked up anew on the second, and is found if it has been written meanwhile.
    if (rt::toBoolean(v)) return v;
    return readLocalStaticSharedData(key);
}

// Bypasses the map on the way in and overwrites it on the way out, so a call refreshes the value
// of this run even when one was already there.
rt::Value LocalSharedStaticDate::readLocalStaticSharedData(const rt::String& key) {
    rt::Value v = rt::null;
    try {
        // The key without the user id makes the entry common to the users of one server, which
        // suits tables that do not depend on the player.
        v = SharedObjectManager::read(Common::shareObjectKeyWithoutUID(), USER_LEVEL, MODULE, key, 2000);
    } catch (const rt::Error& e) {
        // An rt::Error ends here: it is logged and the caller gets null, the same answer as for a
        // missing key. Other exception types pass through.
        Log::print(this, u"read failed:", key, e.toString());
        v = rt::null;
    }
    // Runs after a failure too, so a failed read replaces an earlier value of this run with null;
    // getDate then tries the store again on its next call.
    date->set(key, v);
    return v;
}

// The map is set first, so getDate returns the new value at once without waiting for the store to
// be written. There is no catch here: an rt::Error from the store would reach the caller with the
// map already changed.
void LocalSharedStaticDate::writeLocalStaticSharedData(const rt::String& key, const rt::Value& value) {
    date->set(key, value);
    SharedObjectManager::write(Common::shareObjectKeyWithoutUID(), USER_LEVEL, MODULE, key, value);
}

// Forgetting the value in the map comes first and does not depend on the store.
void LocalSharedStaticDate::removeLocalStaticSharedData(const rt::String& key) {
    date->remove(key);
    try {
        SharedObjectManager::remove(Common::shareObjectKeyWithoutUID(), USER_LEVEL, MODULE, key);
    } catch (const rt::Error& e) {
        // A failed delete is only logged. The entry may then still be in the store, where the next
        // getDate for this key would find it again.
        Log::print(this, u"remove failed:", key, e.toString());
    }
}

// Decides whether the cached tables may still be used. With "12" stored and "13" passed in, the
// module is cleared, the map is replaced and "13" is written; with "13" stored, the tables stay
// and the same version is written again.
void LocalSharedStaticDate::syncVersion(const rt::String& staticVer) {
    // Reads the store directly instead of using getDate, so the comparison is not made against a
    // version this run already holds in the map.
    rt::Value stored = readLocalStaticSharedData(STATIC_VER);
    // A null stored version has nothing to compare with, so nothing is cleared and the version is
    // simply written.
    if (!stored.isNullish() && !rt::looseEquals(stored, rt::Value(staticVer))) {
        // Clearing must come before the write below, which would otherwise be wiped with the rest
        // of the module. If clearing throws, the new version is not written, so the old tables are
        // not marked as current.
        SharedObjectManager::clearModule(Common::shareObjectKeyWithoutUID(), USER_LEVEL, MODULE);
        // A new map is made instead of emptying the old one: code that kept a reference to the
        // former object goes on seeing the old values.
        date = rt::make<rt::DynObject>();
    }
    writeLocalStaticSharedData(STATIC_VER, rt::Value(staticVer));
}

}  // namespace game::common
