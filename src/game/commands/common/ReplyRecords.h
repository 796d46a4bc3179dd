#pragma once
// The records a reply replaces a model object with, each named by the field its value object is
// filed by (or by none, where its maker reads an object without it) and checked against the
// value object made of it (ReplyRecord): the common update and every command's result read them
// through these, so a record reads the same wherever it comes.
//
// A command's result reads a key it replaces a model object with through readReply, handed the
// value as the record's shape reads it; a record that is none (an object of other words, a
// field of another kind, a list with one such row) is refused with one failure logged, and the
// model keeps the one it held:
//
//   common::readReply(u"SetAchievementTitleCommand", {RECORD.actionText(), data}, u"role",
//                     common::ReplyShape::of(common::ROLE), [&](const rt::Value& role) { ... });
//
// A key the common update reads too (and has logged when refused) is read quietly with
// readShape(value, the record's shape), and applied only when read.
//
// A record refuses only the forms its value object's maker gives no reading: a reply form the
// maker reads (an empty object of a blessing's defaults, a war harbour without its id, a list
// that is no list taken for none) is read so. A record is named by the field its value object is
// filed by, and needs it only where its maker reads no object without it; it checks every reply
// key the maker reads, whatever field the key lands in (ReplyField).
//
// A record named by no field that a reply gives whole, or as a list's rows, gives one of its
// value object's fields at least, or one of the keys it is read for (ReplyRecord::givesAField,
// with onlyFields): {}, [] or an object of other words is none of it, unless its maker names the
// empty object (emptyIsOne: a blessing, a kind of the cool-downs, the war's harbours). Where the
// maker reads any object (a ship's own records, a skill's condition, a war harbour, a company),
// it is none of these: {} is one of its defaults.
//
// A new record, in ReplyRecords.cpp, from what its value object's maker reads:
//   - filed by a field (its hashMapKey): that field is its key; filed by one field, else
//     another when the first is none or an empty text: key and orKey;
//   - an object without that field still one of its kind (its maker says what it gives then),
//     or filed by nothing: no key; and givesAField where an object of none of its fields is none
//     of it (emptyIsOne when {} is one still), not where the maker reads any object;
//   - a key read into a field of another name, or whatever it holds: a ReplyField; a maker that
//     reads only those keys (and its members), not the value object's other fields: onlyFields
//     (a record kept as it came, of no value object, names its keys so);
//   - a nested object or list: a ReplyMember of its shape (orAnyNone where a value that is no
//     list is none; withoutEmptyRows where empty rows are skipped).
#include <functional>

#include "game/commands/common/ReplyStep.h"

namespace game::commands::common {

extern const ReplyRecord ROLE;          // "uid" (RoleVO)
extern const ReplyRecord HARBOUR;       // "harbor_id" (HarborSimpleVO)
extern const ReplyRecord CHART_HARBOUR; // a harbour of a harbour list: "harbor_id" (DiscoverSimpleHarborVO)
extern const ReplyRecord TRADE_ROUTE;   // a trade route, named by no field (TradeSimpleVO)
extern const ReplyRecord SHIP;          // "role_ship_id", else "ship_id" (ShipSimpleVO), holding the six below
// A ship's own records, named by no field: its "base" and "attribute" (ShipBaseVO), the rows of
// its "spaces" (ShipSpaceVO), "equipments" (EquipmentRoleSimpleVO) and "blessings" (BlessVO),
// its "partner" (PartnerSimpleVO) and "spirit_info" (ShipSpiritInfoVO).
extern const ReplyRecord SHIP_BASE;
extern const ReplyRecord CABIN;
extern const ReplyRecord WORN_ITEM;
extern const ReplyRecord BLESSING;
extern const ReplyRecord CAPTAIN;
extern const ReplyRecord SPIRIT_STATE;
extern const ReplyRecord FORMATION;     // "formation_id" (FormationSimpleVO)
extern const ReplyRecord EQUIPMENT;     // "role_item_id", else "item_id" (EquipmentRoleSimpleVO)
extern const ReplyRecord GIFT_PACK;     // "pack_id" (GiftSimpleVO)
extern const ReplyRecord BOSS;          // "boss_id" (BossVO)
extern const ReplyRecord UNCHARTED;     // "uncharted_id" (UnchartedSimpleVO)
extern const ReplyRecord ROLE_HARBOUR;  // a found harbour of the role, kept as it came, named by no field: one of its four fields
extern const ReplyRecord ONLINE_CHEST;  // "chest_id" (AssistentOnlineRewardSimpleVO)
extern const ReplyRecord INVITE_CHEST;  // "chest_id" (AssistentInviteRewardSimpleVO)
extern const ReplyRecord WORLD_GAME;    // "game_id" (WorldGameVO)
extern const ReplyRecord GUILD;         // a company, the champion among them, named by no field: its "guild_id" may be none (GuildInfoVO)
extern const ReplyRecord CARGO;         // a good of a market or a hold: "id" (CargolItemVO)
extern const ReplyRecord TREASURE_MAP;  // "item_id" (ItemMapVO)
extern const ReplyRecord SCOPE;         // a discovery scope, named by no field (DiscoverScopeItemVO)
extern const ReplyRecord RANK_ROW;      // a row of the boss's damage ranking, named by no field (BossArenaSimpleVO)
// The assistant's, the inn's, the exchange's, the achievements', the login's, the contest's and
// a reward's records:
extern const ReplyRecord ACTIVITY;         // the day's points, named by no field (AssistentRoleActivityVO), rows of "rewards"
extern const ReplyRecord ACTIVITY_CHEST;   // a threshold of the day's points, named by no field (AssistentRewardVO)
extern const ReplyRecord BARGIRL;          // the bar girl, named by no field (BargirlVO), rows of "ranks", a "target" object
extern const ReplyRecord BARGIRL_RANK;     // a row of her favour ranking: "rank" (BargirlFavorVO)
extern const ReplyRecord GAMBLE_TARGET;    // what the gamble host's line points to, named by no field (InnGambleTargetVO)
extern const ReplyRecord INN_CANDIDATE;    // an officer the inn offers, named by no field: its "candidate_id" may be none (RecruitPartnerSimpleVO)
extern const ReplyRecord MARKET_TRENDS;    // named by no field (MarketMainVO): rows of "soareds" and "slumps"
extern const ReplyRecord SOARED_GOOD;      // a good in demand at a harbour, named by no field (SoaredsItemVO)
extern const ReplyRecord SLUMPED_CATEGORY; // a category out of demand at a harbour, named by no field (SlumpsItemVO)
extern const ReplyRecord ACHIEVEMENT;      // "task_id" (AchievementVO)
extern const ReplyRecord ACHIEVEMENT_RANK; // a row of an achievement's ranking: "rank" (AchievementRankVO), its "role" a ROLE, its "seconds" or "time" a number
extern const ReplyRecord FINDING_CATEGORY; // a category of findings: "title" (FindingLoginVO)
extern const ReplyRecord CONTEST_RANK;     // a row of a contest's hall of glory: "user_id" (KuafuRankVo)
extern const ReplyRecord REWARD_CHANGE;    // a change of a reward: "type" (ResourceResultVO)
// Officers and their posts, blessings and the church's rows, the divination board, skills, cool-downs.
extern const ReplyRecord OFFICER;        // an officer of the player's: "role_partner_id" (PartnerSimpleVO), a list of "enhances"
extern const ReplyRecord POST;           // an officers' post: "job_id" (JobSimpleVO), its "partner" an OFFICER
extern const ReplyRecord AUTO_ROUTE;     // an automatic trade route: "id" (RouteVO)
extern const ReplyRecord OWNED_BLESSING; // a blessing of the warehouse or a slot, named by no field; an empty object is one (BlessVO)
extern const ReplyRecord DRAWN_BLESSING; // a blessing drawn by a donation: "item_id" (BlessItemVO)
extern const ReplyRecord PRIEST;         // a priest of the church: "id" (PriestsVO)
extern const ReplyRecord SELECTED_CARD;  // the divination board's chosen card, named by no field (SpiritSelectCardVO)
extern const ReplyRecord PERFECT_GROUP;  // the divination's target group, named by no field (SpiritDivinationPerfectVO)
extern const ReplyRecord SKILL;          // a captain's skill: "skill_id" (SkillVO), holding the one below
extern const ReplyRecord SKILL_CONDITION; // a skill's "condition" of its next study, named by no field (SkillCondition)
extern const ReplyRecord COOL_DOWN;      // one kind of a reply's "cd", named by no field (CoolDownSimpleVO)
// The rows of the model locators' lists (ModelLists::build), a role among a row's fields a ROLE.
extern const ReplyRecord TASK;            // "role_task_id" (TaskSimpleVO)
extern const ReplyRecord SHIP_OFFER;      // a ship the shipyard sells: as a SHIP, named by "ship_id" (ShipSimpleVO)
extern const ReplyRecord STUFF;           // "item_id" (ItemStuffVO)
extern const ReplyRecord ASSISTANT_TASK;  // "task_id" (AssistentTaskVO)
extern const ReplyRecord REDEEM;          // "task_id" (AssistentRedeemVO)
extern const ReplyRecord FORT;            // "fort_id" (CorpsFortVO)
extern const ReplyRecord CORPS_RANK;      // "rank" (CorpsRankVO)
extern const ReplyRecord CORPS_MEMBER;    // "rank" (CorpsMemberRankVO), its "role" a ROLE
extern const ReplyRecord CORPS_PROP;      // "role_item_id", else "item_id" (ItemCorpsVO)
extern const ReplyRecord CORPS_EFFECT;    // named by no field (ItemCorpsEffectVO)
extern const ReplyRecord SPIRIT_CARD;     // "id", else "card_id" (SpiritCardVO)
extern const ReplyRecord WORSHIP_LOG;     // named by no field (GuildWorShipLogSimpleVO)
extern const ReplyRecord DAY_PACK;        // "pack_id" (GiftDaySimpleVO)
extern const ReplyRecord CORSAIR_ROUTE;   // "id" (CorsairRouteVO), its "role" a ROLE
extern const ReplyRecord WANTED;          // a wanted corsair: "rank" (CorsairSingleVO), its "role" a ROLE
// The harbour war's, the profession's, the governor's, the story's, the company's, the design's
// and the miracle's records.
extern const ReplyRecord WAR_DECLARATION;  // the company's declaration state, named by no field (WarDeclareInfoSimpleVO)
extern const ReplyRecord WAR_LOG_LINE;     // a line of the war log, named by no field (WarDeclareInfoEventSimpleVO)
extern const ReplyRecord CALENDAR_ENTRY;   // an activity of a calendar, named by no field (AssistentGameSimpleVO)
extern const ReplyRecord WAR_MEMBER;       // a member in the war, named by no field, holding its "role" (WarMemberSimpleVO)
extern const ReplyRecord WAR_TARGET;       // a target, named by no field: its "war_id" may be none (WarTargetSimpleVO)
extern const ReplyRecord WAR_HARBOUR;      // a harbour of the company's war, of any object: its "harbor_id" is 0 when none (WarParticipateSimpleVO)
extern const ReplyRecord WAR_HARBOURS;     // those defended and attacked, named by no field; an empty object is none of either (WarParticipateVO)
extern const ReplyRecord WAR_BUFF;         // the company's war buff, named by no field (WarBuffVO)
extern const ReplyRecord WAR_BATTLE;       // a watched war's report, named by no field (WarBattleVO)
extern const ReplyRecord PROFESSION;       // the player's profession, named by no field: its "prof_id" and "effects" (CurrentProfessionVO)
extern const ReplyRecord HARBOUR_ECONOMY;  // named by no field (HarborEconomyVO)
extern const ReplyRecord INVESTMENT;       // the player's investment, named by no field (InvestmentVO)
extern const ReplyRecord ARENA_RANK;       // an entry of the arena ladder, the rival too: "rank" (HarborArenaRankSimpleVO)
extern const ReplyRecord STORY_CHESTS;     // a story's chest state, named by no field (StoryChestStateVO)
extern const ReplyRecord GUILD_ROLE;       // the player's membership: "guild_id" (GuildRoleInfoVO)
extern const ReplyRecord GUILD_SKILL;      // "guild_skill_id" (GuildSkillSimpleVO)
extern const ReplyRecord GUILD_BID;        // the bidding figures, named by no field (GuildBidVO)
extern const ReplyRecord DESIGN;           // an owned design: "item_id" (ItemDesignVO)
extern const ReplyRecord FINDING;          // a miracle: "id" (FindingSimpleVO)
extern const ReplyRecord FINDING_CLASS;    // a miracle class: "title" (FindingClassVO), holding its "findings"

// Task ids as the model holds them (MainVO.taskID, signed): "task_completes", which the common
// update reads and a battle's kept story reply applies when the battle is left.
extern const ReplyShape TASK_IDS;

// The step of one key of a command's reply, read as shape, when the reply holds it (replyStep
// with `when` the reply's holding the key). Answers whether the step went through.
bool readReply(const char16_t* owner, const ReplyOf& reply, const char16_t* key, const ReplyShape& shape,
               const std::function<void(const rt::Value&)>& apply);
// The same step's value as shape reads it, or undefined when the reply does not hold the key or
// it is refused (logged), for a result that makes its value objects after the step (a builder
// that throws then ends the command's own steps rather than this one).
rt::Value readValue(const char16_t* owner, const ReplyOf& reply, const char16_t* key, const ReplyShape& shape);

}  // namespace game::commands::common
