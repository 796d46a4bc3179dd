#include "game/commands/common/ReplyRecords.h"

#include <cstdint>
#include <limits>

#include "game/vo/achievement/AchievementRankVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentRedeemVO.h"
#include "game/vo/assistent/AssistentRewardVO.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentTaskVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/boss/BossArenaSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsMemberRankVO.h"
#include "game/vo/corps/CorpsRankVO.h"
#include "game/vo/corps/ItemCorpsEffectVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/corsair/CorsairRouteVO.h"
#include "game/vo/corsair/CorsairSingleVO.h"
#include "game/vo/discover/DiscoverScopesVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/discover/TradeSimpleVO.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/SlumpsItemVO.h"
#include "game/vo/exchange/SoaredsItemVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"
#include "game/vo/fleet/SpiritDivinationTimeVO.h"
#include "game/vo/fleet/SpiritSelectCardVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildWorShipLogSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/information/finding/FindingLoginVO.h"
#include "game/vo/inn/BargirlFavorVO.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnGambleTargetVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/GiftDaySimpleVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/kuafu/KuafuRankVo.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/skills/SkillCondition.h"
#include "game/vo/skills/SkillPrefixVO.h"
#include "game/vo/skills/SkillVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "game/vo/uncharted/UnchartedSimpleVO.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/governor/HarborArenaRankSimpleVO.h"
#include "game/vo/governor/HarborEconomyVO.h"
#include "game/vo/governor/InvestmentVO.h"
#include "game/vo/guild/GuildBidVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildSkillSimpleVO.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarBuffVO.h"
#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "game/vo/war/WarMemberSimpleVO.h"
#include "game/vo/war/WarParticipateSimpleVO.h"
#include "game/vo/war/WarParticipateVO.h"
#include "game/vo/war/WarTargetSimpleVO.h"
#include "rt/DynObject.h"

namespace game::commands::common {

using Naming = ReplyRecord::Naming;

const ReplyRecord ROLE{u"uid", Naming::Text, &vo::main::RoleVO::staticClassInfo};
const ReplyRecord HARBOUR{u"harbor_id", Naming::Id, &vo::harbor::HarborSimpleVO::staticClassInfo};
const ReplyRecord CHART_HARBOUR{u"harbor_id", Naming::Id, &vo::discover::DiscoverSimpleHarborVO::staticClassInfo};
// A route is filed by no field of its own rows (their buying and selling harbours).
const ReplyRecord TRADE_ROUTE{nullptr, Naming::Text, &vo::discover::TradeSimpleVO::staticClassInfo, {}, true};
const ReplyRecord SHIP_BASE{nullptr, Naming::Text, &vo::shipyard::ShipBaseVO::staticClassInfo};
const ReplyRecord CABIN{nullptr, Naming::Text, &vo::shipyard::ShipSpaceVO::staticClassInfo};
const ReplyRecord WORN_ITEM{nullptr, Naming::Text, &vo::fleet::EquipmentRoleSimpleVO::staticClassInfo};
const ReplyRecord BLESSING{nullptr, Naming::Text, &vo::church::BlessVO::staticClassInfo};
const ReplyRecord CAPTAIN{nullptr, Naming::Text, &vo::partners::PartnerSimpleVO::staticClassInfo};
const ReplyRecord SPIRIT_STATE{nullptr, Naming::Text, &vo::shipyard::ShipSpiritInfoVO::staticClassInfo};

namespace {
constexpr ReplyMember roleMember[] = {{u"role", ReplyShape::of(ROLE)}};
constexpr ReplyMember shipMembers[] = {
    {u"base", ReplyShape::of(SHIP_BASE)},       {u"attribute", ReplyShape::of(SHIP_BASE)},
    {u"spaces", ReplyShape::rowsOf(CABIN)},      {u"equipments", ReplyShape::rowsOf(WORN_ITEM)},
    {u"blessings", ReplyShape::rowsOf(BLESSING)}, {u"partner", ReplyShape::of(CAPTAIN)},
    {u"spirit_info", ReplyShape::of(SPIRIT_STATE)},
};
}  // namespace

// A ship is named by its own ship's id, a ship without one (a design's) by its design id.
const ReplyRecord SHIP{.key = u"role_ship_id", .naming = Naming::Text, .of = &vo::shipyard::ShipSimpleVO::staticClassInfo,
                       .members = shipMembers, .orKey = u"ship_id"};
const ReplyRecord FORMATION{u"formation_id", Naming::Id, &vo::fleet::FormationSimpleVO::staticClassInfo};
// An equipment is named by its owned-item id, one without it (a definition) by its item id.
const ReplyRecord EQUIPMENT{.key = u"role_item_id", .naming = Naming::Text, .of = &vo::fleet::EquipmentRoleSimpleVO::staticClassInfo,
                            .orKey = u"item_id"};
const ReplyRecord GIFT_PACK{u"pack_id", Naming::Text, &vo::item::GiftSimpleVO::staticClassInfo};
const ReplyRecord BOSS{u"boss_id", Naming::Id, &vo::boss::BossVO::staticClassInfo};
const ReplyRecord UNCHARTED{u"uncharted_id", Naming::Id, &vo::uncharted::UnchartedSimpleVO::staticClassInfo};
namespace {
// A found harbour's own fields, kept as the reply wrote them.
constexpr ReplyField roleHarbourFields[] = {{u"harbor_id"}, {u"cooldown"}, {u"need_supplies"}, {u"carry_supplies"}};
}  // namespace
// The found harbours are kept as the reply's list: each row gives one of its fields at least,
// whatever it holds.
const ReplyRecord ROLE_HARBOUR{.key = nullptr, .naming = Naming::Text, .givesAField = true, .fields = roleHarbourFields,
                               .onlyFields = true};
const ReplyRecord ONLINE_CHEST{u"chest_id", Naming::Id, &vo::assistent::AssistentOnlineRewardSimpleVO::staticClassInfo};
const ReplyRecord INVITE_CHEST{u"chest_id", Naming::Id, &vo::assistent::AssistentInviteRewardSimpleVO::staticClassInfo};
const ReplyRecord WORLD_GAME{u"game_id", Naming::Id, &vo::main::WorldGameVO::staticClassInfo};
// A company without its id (an empty one included) is still one: the own guild's of a player
// who has none, a champion of no company.
const ReplyRecord GUILD{nullptr, Naming::Text, &vo::guild::GuildInfoVO::staticClassInfo};
const ReplyRecord CARGO{u"id", Naming::Id, &vo::exchange::CargolItemVO::staticClassInfo};
const ReplyRecord TREASURE_MAP{u"item_id", Naming::Id, &vo::item::ItemMapVO::staticClassInfo};
const ReplyRecord SCOPE{nullptr, Naming::Text, &vo::discover::DiscoverScopeItemVO::staticClassInfo, {}, true};
// A ranking's rows are taken in order, each whatever player it names.
const ReplyRecord RANK_ROW{.key = nullptr, .naming = Naming::Text, .of = &vo::boss::BossArenaSimpleVO::staticClassInfo, .givesAField = true};

const ReplyRecord ACTIVITY_CHEST{nullptr, Naming::Text, &vo::assistent::AssistentRewardVO::staticClassInfo, {}, true};
namespace {
// A favour ranking row's figures: its favour at the row, the player's under its "role".
constexpr ReplyField bargirlRankFields[] = {{u"favor", u"favor"}, {u"favor_level", u"favor_level"}};
constexpr ReplyField bargirlRankRoleFields[] = {{u"nickname", u"nickname"}, {u"uid", u"user_id"},
                                                {u"reputation", u"reputation"}, {u"level", u"level"},
                                                {u"guild_title", u"guild_title"}, {u"force", u"force"},
                                                {u"military", u"military"}, {u"coins", u"coins"}};
const ReplyRecord BARGIRL_RANK_ROLE{.key = nullptr, .naming = Naming::Text, .of = &vo::inn::BargirlFavorVO::staticClassInfo,
                                    .fields = bargirlRankRoleFields, .onlyFields = true};
// A row whose role is no object is one the ranking leaves out.
constexpr ReplyMember bargirlRankMembers[] = {{u"role", ReplyShape::of(BARGIRL_RANK_ROLE).orAnyNone()}};
// What the bar girl's line points to: its harbour.
constexpr ReplyField bargirlTargetFields[] = {{u"harbor_id", u"_targetHarbor"}};
const ReplyRecord BARGIRL_TARGET{.key = nullptr, .naming = Naming::Text, .of = &vo::inn::BargirlVO::staticClassInfo,
                                 .fields = bargirlTargetFields, .onlyFields = true};
}  // namespace
const ReplyRecord BARGIRL_RANK{.key = u"rank", .naming = Naming::Id, .of = &vo::inn::BargirlFavorVO::staticClassInfo,
                               .members = bargirlRankMembers, .fields = bargirlRankFields, .onlyFields = true};
const ReplyRecord GAMBLE_TARGET{nullptr, Naming::Text, &vo::inn::InnGambleTargetVO::staticClassInfo, {}, true};
// A candidate without its id is still one (of no id).
const ReplyRecord INN_CANDIDATE{.key = nullptr, .naming = Naming::Text, .of = &vo::inn::RecruitPartnerSimpleVO::staticClassInfo, .givesAField = true};
const ReplyRecord SOARED_GOOD{nullptr, Naming::Text, &vo::exchange::SoaredsItemVO::staticClassInfo, {}, true};
const ReplyRecord SLUMPED_CATEGORY{nullptr, Naming::Text, &vo::exchange::SlumpsItemVO::staticClassInfo, {}, true};
const ReplyRecord ACHIEVEMENT{u"task_id", Naming::Id, &vo::achievement::AchievementVO::staticClassInfo};
namespace {
// A rank's completion time comes as "seconds" (the fastest) or "time" (the first).
constexpr ReplyField achievementRankFields[] = {{u"seconds", u"_roleComplateSecond"}, {u"time", u"_roleComplateSecond"}};
}  // namespace
const ReplyRecord ACHIEVEMENT_RANK{.key = u"rank", .naming = Naming::Id, .of = &vo::achievement::AchievementRankVO::staticClassInfo,
                                   .members = roleMember, .fields = achievementRankFields};
const ReplyRecord FINDING_CATEGORY{u"title", Naming::Text, &vo::information::finding::FindingLoginVO::staticClassInfo};
const ReplyRecord CONTEST_RANK{u"user_id", Naming::Text, &vo::kuafu::KuafuRankVo::staticClassInfo};
const ReplyRecord REWARD_CHANGE{u"type", Naming::Text, &vo::common::ResourceResultVO::staticClassInfo};

namespace {
constexpr ReplyMember activityMembers[] = {{u"rewards", ReplyShape::rowsOf(ACTIVITY_CHEST)}};
constexpr ReplyMember bargirlMembers[] = {{u"ranks", ReplyShape::rowsOf(BARGIRL_RANK)}, {u"target", ReplyShape::of(BARGIRL_TARGET)}};
constexpr ReplyMember marketMembers[] = {{u"soareds", ReplyShape::rowsOf(SOARED_GOOD)}, {u"slumps", ReplyShape::rowsOf(SLUMPED_CATEGORY)}};
}  // namespace

const ReplyRecord ACTIVITY{nullptr, Naming::Text, &vo::assistent::AssistentRoleActivityVO::staticClassInfo, activityMembers, true};
const ReplyRecord BARGIRL{nullptr, Naming::Text, &vo::inn::BargirlVO::staticClassInfo, bargirlMembers, true};
const ReplyRecord MARKET_TRENDS{nullptr, Naming::Text, &vo::exchange::MarketMainVO::staticClassInfo, marketMembers, true};
namespace {
// An officer's training options ("enhances") are a list.
constexpr ReplyMember officerMembers[] = {{u"enhances", ReplyShape{ReplyShape::Kind::Rows}}};
}  // namespace
const ReplyRecord OFFICER{u"role_partner_id", Naming::Text, &vo::partners::PartnerSimpleVO::staticClassInfo, officerMembers};
namespace {
constexpr ReplyMember postMembers[] = {{u"partner", ReplyShape::of(OFFICER)}};
}  // namespace
const ReplyRecord POST{u"job_id", Naming::Id, &vo::partners::JobSimpleVO::staticClassInfo, postMembers};
const ReplyRecord AUTO_ROUTE{u"id", Naming::Id, &vo::autotrade::RouteVO::staticClassInfo};
// A blessing of an empty object is one of its defaults (level 0, no id, no effects).
const ReplyRecord OWNED_BLESSING{.key = nullptr, .naming = Naming::Text, .of = &vo::church::BlessVO::staticClassInfo,
                                 .givesAField = true, .emptyIsOne = true};
// A drawn blessing is filed by its kind.
const ReplyRecord DRAWN_BLESSING{u"item_id", Naming::Id, &vo::church::BlessItemVO::staticClassInfo};
const ReplyRecord PRIEST{u"id", Naming::Id, &vo::church::PriestsVO::staticClassInfo};
const ReplyRecord SELECTED_CARD{nullptr, Naming::Text, &vo::fleet::SpiritSelectCardVO::staticClassInfo, {}, true};
namespace {
// The board's cells of the target group, by lattice; a value that is no list is none.
const ReplyRecord LATTICE_COUNT{u"lattice", Naming::Id, &vo::fleet::SpiritDivinationTimeVO::staticClassInfo};
constexpr ReplyMember perfectMembers[] = {{u"lattice_info", ReplyShape::rowsOf(LATTICE_COUNT).orAnyNone()}};
}  // namespace
const ReplyRecord PERFECT_GROUP{nullptr, Naming::Text, &vo::fleet::SpiritDivinationPerfectVO::staticClassInfo, perfectMembers, true};
namespace {
// A condition's prerequisite skill, named by no field.
const ReplyRecord PREREQUISITE{nullptr, Naming::Text, &vo::skills::SkillPrefixVO::staticClassInfo};
constexpr ReplyMember conditionMembers[] = {{u"skill", ReplyShape::of(PREREQUISITE)}};
}  // namespace
const ReplyRecord SKILL_CONDITION{nullptr, Naming::Text, &vo::skills::SkillCondition::staticClassInfo, conditionMembers};
namespace {
constexpr ReplyMember skillMembers[] = {{u"condition", ReplyShape::of(SKILL_CONDITION)}};
}  // namespace
const ReplyRecord SKILL{u"skill_id", Naming::Id, &vo::skills::SkillVO::staticClassInfo, skillMembers};
// A kind sent as an empty object is one of its defaults; one of other words is none.
const ReplyRecord COOL_DOWN{.key = nullptr, .naming = Naming::Text, .of = &vo::main::CoolDownSimpleVO::staticClassInfo,
                            .givesAField = true, .emptyIsOne = true};

const ReplyRecord TASK{u"role_task_id", Naming::Text, &vo::task::TaskSimpleVO::staticClassInfo};
const ReplyRecord SHIP_OFFER{.key = u"role_ship_id", .naming = Naming::Text, .of = &vo::shipyard::ShipSimpleVO::staticClassInfo,
                             .members = shipMembers, .orKey = u"ship_id"};
const ReplyRecord STUFF{u"item_id", Naming::Id, &vo::item::ItemStuffVO::staticClassInfo};
const ReplyRecord ASSISTANT_TASK{u"task_id", Naming::Id, &vo::assistent::AssistentTaskVO::staticClassInfo};
const ReplyRecord REDEEM{u"task_id", Naming::Id, &vo::assistent::AssistentRedeemVO::staticClassInfo};
const ReplyRecord FORT{u"fort_id", Naming::Id, &vo::corps::CorpsFortVO::staticClassInfo};
const ReplyRecord CORPS_RANK{u"rank", Naming::Id, &vo::corps::CorpsRankVO::staticClassInfo};
const ReplyRecord CORPS_MEMBER{u"rank", Naming::Id, &vo::corps::CorpsMemberRankVO::staticClassInfo, roleMember};
// An owned prop is named by its owned-item id, a prop without one by its item id.
const ReplyRecord CORPS_PROP{.key = u"role_item_id", .naming = Naming::Text, .of = &vo::corps::ItemCorpsVO::staticClassInfo,
                             .orKey = u"item_id"};
const ReplyRecord CORPS_EFFECT{nullptr, Naming::Text, &vo::corps::ItemCorpsEffectVO::staticClassInfo, {}, true};
// An owned card is named by its own id, a card without one by its card id.
const ReplyRecord SPIRIT_CARD{.key = u"id", .naming = Naming::Text, .of = &vo::shipyard::SpiritCardVO::staticClassInfo,
                              .orKey = u"card_id"};
const ReplyRecord WORSHIP_LOG{nullptr, Naming::Text, &vo::guild::GuildWorShipLogSimpleVO::staticClassInfo, {}, true};
const ReplyRecord DAY_PACK{u"pack_id", Naming::Text, &vo::item::GiftDaySimpleVO::staticClassInfo};
namespace {
// The client's own fields, which no reply fills: whatever a reply holds there is not read.
constexpr ReplyField routeIndexUnread[] = {{u"route_index"}};
constexpr ReplyField rewardsTextUnread[] = {{u"rewards_intro"}};
}  // namespace
const ReplyRecord CORSAIR_ROUTE{.key = u"id", .naming = Naming::Id, .of = &vo::corsair::CorsairRouteVO::staticClassInfo,
                                .members = roleMember, .fields = routeIndexUnread};
const ReplyRecord WANTED{.key = u"rank", .naming = Naming::Id, .of = &vo::corsair::CorsairSingleVO::staticClassInfo,
                         .members = roleMember, .fields = rewardsTextUnread};

namespace {
constexpr ReplyShape anObject{ReplyShape::Kind::Object}, rows{ReplyShape::Kind::Rows};
constexpr ReplyMember warMemberMembers[] = {{u"role", ReplyShape::of(ROLE)}};
// A side of the wars that is no list is none; the other side still applies.
constexpr ReplyMember warHarbourLists[] = {{u"defence_wars", ReplyShape::rowsOf(WAR_HARBOUR).orAnyNone()},
                                           {u"attack_wars", ReplyShape::rowsOf(WAR_HARBOUR).orAnyNone()}};
// A war harbour's id is 0 when missing or no number.
constexpr ReplyField warHarbourFields[] = {{u"harbor_id"}};
// A report's battles that are no list are none.
constexpr ReplyMember warBattleMembers[] = {
    {u"original", anObject}, {u"battles", rows.orAnyNone()}, {u"result", anObject}};
// A profession's maker reads its id and its effects alone.
constexpr ReplyMember professionMembers[] = {{u"effects", rows}};
constexpr ReplyField professionFields[] = {{u"prof_id", u"_prof_id"}};
constexpr ReplyMember guildRoleMembers[] = {{u"rights", anObject}};
constexpr ReplyMember findingClassMembers[] = {{u"findings", ReplyShape::rowsOf(FINDING)}, {u"rewards", anObject}};
}  // namespace

const ReplyRecord WAR_DECLARATION{nullptr, Naming::Text, &vo::war::WarDeclareInfoSimpleVO::staticClassInfo, {}, true};
const ReplyRecord WAR_LOG_LINE{nullptr, Naming::Text, &vo::war::WarDeclareInfoEventSimpleVO::staticClassInfo, {}, true};
const ReplyRecord CALENDAR_ENTRY{nullptr, Naming::Text, &vo::assistent::AssistentGameSimpleVO::staticClassInfo, {}, true};
const ReplyRecord WAR_MEMBER{nullptr, Naming::Text, &vo::war::WarMemberSimpleVO::staticClassInfo, warMemberMembers, true};
// A target's three fields are each read as given, none named.
const ReplyRecord WAR_TARGET{nullptr, Naming::Text, &vo::war::WarTargetSimpleVO::staticClassInfo, {}, true};
const ReplyRecord WAR_HARBOUR{.key = nullptr, .naming = Naming::Text, .of = &vo::war::WarParticipateSimpleVO::staticClassInfo,
                              .fields = warHarbourFields};
// The wars of an empty object are none on either side.
const ReplyRecord WAR_HARBOURS{.key = nullptr, .naming = Naming::Text, .of = &vo::war::WarParticipateVO::staticClassInfo,
                               .members = warHarbourLists, .givesAField = true, .emptyIsOne = true};
const ReplyRecord WAR_BUFF{nullptr, Naming::Text, &vo::war::WarBuffVO::staticClassInfo, {}, true};
const ReplyRecord WAR_BATTLE{nullptr, Naming::Text, &vo::war::WarBattleVO::staticClassInfo, warBattleMembers, true};
const ReplyRecord PROFESSION{.key = nullptr, .naming = Naming::Text, .of = &vo::task::CurrentProfessionVO::staticClassInfo,
                             .members = professionMembers, .givesAField = true, .fields = professionFields, .onlyFields = true};
const ReplyRecord HARBOUR_ECONOMY{nullptr, Naming::Text, &vo::governor::HarborEconomyVO::staticClassInfo, {}, true};
const ReplyRecord INVESTMENT{nullptr, Naming::Text, &vo::governor::InvestmentVO::staticClassInfo, {}, true};
const ReplyRecord ARENA_RANK{u"rank", Naming::Id, &vo::governor::HarborArenaRankSimpleVO::staticClassInfo};
const ReplyRecord STORY_CHESTS{nullptr, Naming::Text, &vo::story::StoryChestStateVO::staticClassInfo, {}, true};
const ReplyRecord GUILD_ROLE{u"guild_id", Naming::Text, &vo::guild::GuildRoleInfoVO::staticClassInfo, guildRoleMembers};
const ReplyRecord GUILD_SKILL{u"guild_skill_id", Naming::Id, &vo::guild::GuildSkillSimpleVO::staticClassInfo};
const ReplyRecord GUILD_BID{nullptr, Naming::Text, &vo::guild::GuildBidVO::staticClassInfo, {}, true};
// A design is filed by its kind.
const ReplyRecord DESIGN{u"item_id", Naming::Id, &vo::item::ItemDesignVO::staticClassInfo};
const ReplyRecord FINDING{u"id", Naming::Id, &vo::information::finding::FindingSimpleVO::staticClassInfo};
const ReplyRecord FINDING_CLASS{u"title", Naming::Text, &vo::information::finding::FindingClassVO::staticClassInfo,
                                findingClassMembers};

const ReplyShape TASK_IDS = ReplyShape::counts(std::numeric_limits<std::int32_t>::max());

bool readReply(const char16_t* owner, const ReplyOf& reply, const char16_t* key, const ReplyShape& shape,
               const std::function<void(const rt::Value&)>& apply) {
    return replyStep(owner, reply, key, shape, reply.data && reply.data->hasOwn(key), apply);
}

rt::Value readValue(const char16_t* owner, const ReplyOf& reply, const char16_t* key, const ReplyShape& shape) {
    rt::Value read;
    readReply(owner, reply, key, shape, [&](const rt::Value& value) { read = value; });
    return read;
}

}  // namespace game::commands::common
