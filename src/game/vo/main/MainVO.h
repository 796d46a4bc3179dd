#pragma once
// The main game state: one bindable object for the whole run (MainModelLocator.main). Each
// bindable property `x` sits in `_x` and notifies its observers of a real change; the common
// update of every reply and the feature commands write it, the views observe it. Members whose
// feature records are not typed here hold any object.
#include <cstdint>
#include <limits>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::main {

class RoleVO;
class FCMVO;
class WorldGameVO;
class CartsVO;

// The bindable members with plain setters: (type, name).
#define GAME_MAINVO_PROPS(X)                                                                   \
    X(std::int32_t, state) X(rt::Value, nowWindow) X(rt::String, nowPanelName)                 \
    X(std::int32_t, taskID) X(rt::Ref<RoleVO>, role) X(rt::Ref<RoleVO>, otherRole)             \
    X(rt::Value, vipInfo) X(rt::Ref<utils::HashMap>, formation) X(rt::String, chatKey)         \
    X(rt::Ref<harbor::HarborSimpleVO>, harbor) X(rt::Ref<rt::Array>, role_harbors)             \
    X(rt::Ref<rt::Object>, harborsVO) X(rt::Ref<discover::DiscoverHarborsVO>, discoverHarborsVO) \
    X(rt::Ref<discover::DiscoverScopesVO>, discoverScopesVO) X(rt::Ref<discover::TradesVO>, tradesVO) \
    X(rt::Ref<discover::TradesVO>, validTradesVO) X(rt::Ref<exchange::ExchangeInfoVO>, exchangeInfoVO)               \
    X(rt::Ref<exchange::ExchangeInformationVO>, exchangeInformationVO) X(rt::Ref<exchange::MarketMainVO>, exchangeMarkets)      \
    X(rt::Ref<exchange::ShopInfoVO>, shopInfoVO) X(std::int32_t, refreshLeftSeconds)                     \
    X(rt::Ref<guild::GuildInfoVO>, champion) X(rt::Ref<utils::HashMap>, nearbyHashMap)                 \
    X(rt::Ref<utils::HashMap>, guildBattleNearbyHashMap) X(rt::Ref<utils::HashMap>, ships)     \
    X(rt::Ref<shipyard::ShipSimpleVO>, selectShip) X(rt::Ref<shipyard::ShipSpaceVO>, selectedSpaces) \
    X(rt::Ref<rt::Object>, selectBless) X(rt::Ref<utils::HashMap>, equipments)                 \
    X(rt::Ref<fleet::EquipmentRoleSimpleVO>, selectedEquipments)                               \
    X(rt::Ref<utils::HashMap>, equipInheritList) X(std::uint32_t, equipSuccessRate)            \
    X(rt::String, equipSuccessTrend) X(std::uint32_t, equipSuccessInterval)                    \
    X(rt::Ref<rt::Array>, selectSkillsList) X(rt::Ref<skills::SkillVO>, selectedSkill)         \
    X(rt::Ref<church::ChurchVO>, churchVO) X(rt::Ref<CartsVO>, cartsVO)                           \
    X(rt::Ref<story::StorySimpleVO>, selectStory) X(rt::Ref<story::FortsVO>, selectForts)      \
    X(rt::Ref<common::ResultVO>, unchartedBonus) X(rt::Ref<utils::HashMap>, worldGameHashMap)  \
    X(rt::Ref<WorldGameVO>, bossWorldGameSimpleVO) X(rt::Ref<WorldGameVO>, currentWorldGameSimpleVO) \
    X(rt::Ref<WorldGameVO>, goldequipWorldGameSimpleVO)                                        \
    X(rt::Ref<WorldGameVO>, goldenBoatWorldGameSimpleVO) X(rt::Ref<WorldGameVO>, guildWorldGameSimpleVO) \
    X(rt::Ref<WorldGameVO>, guildBidWorldGameSimpleVO) X(rt::Ref<WorldGameVO>, warDeclareSimpleVO) \
    X(rt::Ref<WorldGameVO>, warSimpleVO) X(rt::Ref<WorldGameVO>, warParticipateWorldGameSimpleVO) \
    X(rt::Ref<WorldGameVO>, storyActivityWorldGameSimpleVO)                                    \
    X(rt::Ref<WorldGameVO>, reputationWorldGameSimpleVO) X(rt::Ref<WorldGameVO>, forceWorldGameSimpleVO) \
    X(rt::Ref<WorldGameVO>, investWorldGameSimpleVO) X(rt::Ref<WorldGameVO>, arenaWorldGameSimpleVO) \
    X(rt::Ref<WorldGameVO>, factorWorldGameSimpleVO) X(rt::Ref<WorldGameVO>, carrierWorldGameSimpleVO) \
    X(rt::Ref<WorldGameVO>, shopWorldGameSimpleVO) X(rt::Ref<WorldGameVO>, chestWorldGameSimpleVO) \
    X(rt::Ref<WorldGameVO>, unchartedWorldGameSimpleVO)                                        \
    X(rt::Ref<WorldGameVO>, consumeRewardGameSimpleVO) X(rt::Ref<WorldGameVO>, tryoutPartnerGameSimpleVO) \
    X(rt::Ref<WorldGameVO>, interServerGameSimpleVO) X(rt::Ref<utils::HashMap>, guildGameHashMap) \
    X(rt::Ref<utils::HashMap>, kuafuRankHashMap) X(rt::Ref<utils::HashMap>, kuafuVoteHashMap)  \
    X(rt::Ref<rt::Array>, historyKempList) X(rt::Ref<rt::Array>, historyVoteList)

class MainVO : public utils::bind::Data {
    RT_CLASS(MainVO, utils::bind::Data)
public:
    // Also its signal "unchartedChangeFlag".
    bool announces(const rt::String& name) const override;
    MainVO();

#define GAME_MAINVO_DECLARE(T, name) GAME_BINDABLE(T, name);
    GAME_MAINVO_PROPS(GAME_MAINVO_DECLARE)
#undef GAME_MAINVO_DECLARE

    // Copies the scene on show into oldScene first.
    GAME_BINDABLE_CUSTOM(std::int32_t, nowScene);
    // Stamps the arrival time first (FCMVO::setGameTimeUpdate).
    GAME_BINDABLE_CUSTOM(rt::Ref<FCMVO>, fcm);
    // The uncharted run's change stamp, announced as "unchartedChangeFlag"; NaN before the first one.
    GAME_BINDABLE_CUSTOM(double, roleUncharted, std::numeric_limits<double>::quiet_NaN());
    // Stamps the run as changed: utils::bind::nextStamp of the last stamp (the clock in ms, but
    // always above the last value), so every applied run notifies, two in one millisecond too.
    void stampRoleUncharted();
    // Stores ResultVO::getInstanceByObject of the reply object; no notification.
    void unchartedTotalReward(const rt::Value& value);
    rt::Ref<common::ResultVO> getUnchartedTotalReward() const { return _unchartedTotalReward; }
    rt::Ref<common::ResultVO> _unchartedTotalReward;

    // Plain members.
    bool lock = false;
    std::int32_t oldScene = 2;
    bool isMove = false;
    bool isRewardTreasure = false;
    std::uint32_t nowHarborID = 0;
    rt::Ref<fleet::EquipmentRoleSimpleVO> coinsInheritEquipment;
    rt::Ref<fleet::EquipmentRoleSimpleVO> goldsInheritEquipment;
    rt::Ref<rt::Object> selectedFragment;
    rt::Ref<uncharted::UnchartedSimpleVO> uncharted;
    rt::Ref<common::ResultVO> unchartedResult;
    rt::Ref<common::ResultVO> unchartedBonusMin;
    // The contest: the sign-up state ("kuafu/get"), the bracket's match list ("kuafu/billboard")
    // and the champion points ("kuafu/get_shops", "kuafu/exchange").
    rt::Ref<kuafu::KuaFuGetSignupVo> interServerSignUpSimpleVO;
    rt::String historyTitle;
    rt::Value kuafuGuessVo = rt::null;
    std::int32_t championPoint = 0;
    bool submitBug = false;
    std::uint32_t cargo_spaces = 0;
    rt::String seasonMsg = rt::String::empty();

    // role.level, 0 without a role.
    std::int32_t getRoleLevel() const;
    // The entry of discoverHarborsVO.harbors with that harbor_id, or null.
    rt::Value getHarborById(std::uint32_t id) const;
    // The discovery entry of harbor; null without discovery data or harbour.
    rt::Value currentHarbor() const;

    // One ship per element, completed from the static ship of its ship_id (ten fields, the
    // static shipBase when set, the static spaces when the ship has none).
    rt::Ref<utils::HashMap> getShipsHashMap(const rt::Value& value) const;
    // The same with six fields only.
    rt::Ref<utils::HashMap> getShipSimpledHashMap(const rt::Value& value) const;
    // A reply's ship whose row leaves "spirit_info" out keeps the spirit state of the ship of the
    // same role_ship_id in ships (a row that gives the key, null included, says it): for one
    // ship and its row, or for the ships made from a list of rows.
    void keepSpiritState(shipyard::ShipSimpleVO& ship, const rt::Value& row) const;
    void keepSpiritStates(const utils::HashMap& made, const rt::Value& rows) const;
    rt::Ref<utils::HashMap> getEquipmentsHashMap(const rt::Value& value) const;
    // The contest ranking and voting histories: one KuafuRankVo per element, in order (the rows
    // as read through their record, commands::common::CONTEST_RANK).
    rt::Ref<utils::HashMap> getkuafuRankHashMap(const rt::Value& value) const;
    rt::Ref<utils::HashMap> getkuafuVoteHashMap(const rt::Value& value) const;
    rt::Ref<rt::Array> getSelectSkillsList(const rt::Value& value, const rt::String& category) const;
    // nearbyHashMap from the roles of value; nowHarborID from harbor (kept without a harbour).
    void setNearbyHashMap(const rt::Value& value);
    void setGuildBattleNearbyHashMap(const rt::Value& value);
};

}  // namespace game::vo::main
