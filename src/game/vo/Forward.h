/*
 * Declares classes without defining them, so headers can mention one another's types without
 * including one another. A source file that creates such an object, calls its members or derives
 * from it must include the class's own header. Each declaration must match its definition in both
 * namespace and spelling. A mismatch still compiles here but names a separate, never defined type,
 * and the error shows up only where the definition is needed. Blocks and the names within them are
 * sorted by character code, capitals before small letters.
 */
#pragma once
// The names of the value objects' classes (namespace game::vo) that headers mention
// without needing the definition (a reference, a pointer, an rt::Ref). A header includes this
// instead of declaring such names itself; a name a header needs is added here, in its namespace.

namespace game::vo {
// These sit directly in game::vo, so code in the nested namespaces below finds them without a
// qualifier.
class AppReadFileVO;
class PageData;
class RegionalSimpleVO;
class ServerSimpleVO;
}  // namespace game::vo
namespace game::vo::achievement {
class AchievementManageVO;
class AchievementRankVO;
class AchievementVO;
}  // namespace game::vo::achievement
namespace game::vo::arena {
// Code in a sibling namespace needs only the last part: from game::vo::battle, arena::ArenaVO is
// found through the enclosing game::vo.
class ArenaLogoVO;
class ArenaRankVO;
class ArenaVO;
}  // namespace game::vo::arena
namespace game::vo::assistent {
// The namespace and its classes share this spelling, and users must write it the same way.
class AssistentGameSimpleVO;
class AssistentRedeemVO;
class AssistentRewardVO;
class AssistentRoleActivityVO;
class AssistentTaskVO;
class AssistentVO;
}  // namespace game::vo::assistent
namespace game::vo::autotrade {
class AutoTradeVO;
class RouteVO;
}  // namespace game::vo::autotrade
namespace game::vo::battle {
// Until the definition is included, the compiler does not know a class's bases, so a pointer to it
// does not convert to a base class pointer.
class BattleChangeRoundVO;
class BattleDialogVO;
class BattleMovieVO;
class BattleOriginalVO;
class BattlePlayerResultVO;
class BattlePlayerVO;
class BattleReportVO;
class BattleResultVO;
class BattleRoundAttackVO;
class BattleRoundStateVO;
class BattleRoundTargetVO;
class BattleShipStateVO;
class BattleShipVO;
class BattleStartReviewShipVO;
}  // namespace game::vo::battle
namespace game::vo::boss {
class BossBattleVO;
class BossStageSimpleVO;
class BossVO;
}  // namespace game::vo::boss
namespace game::vo::church {
class BlessBasicVO;
class BlessItemVO;
class BlessManageVO;
class BlessVO;
class ChurchVO;
class PriestsVO;
class RoundBlessVO;
}  // namespace game::vo::church
namespace game::vo::corps {
class CorpsAttackRoleVO;
class CorpsAttackSimpleVO;
class CorpsFortVO;
class CorpsVO;
// Declared in corps, not in item, despite the start of its name.
class ItemCorpsVO;
}  // namespace game::vo::corps
namespace game::vo::corsair {
class CorsairRouteVO;
class CorsairSingleVO;
class CorsairVO;
}  // namespace game::vo::corsair
namespace game::vo::createRole {
// The capital R belongs to the namespace name; createrole would open another namespace.
class CreateRoleVO;
}  // namespace game::vo::createRole
namespace game::vo::discover {
class DiscoverHarborsVO;
class DiscoverScopesVO;
class DiscoverSimpleHarborVO;
// TradeSimpleVO comes before TradesVO because a capital S sorts ahead of a small s.
class TradeSimpleVO;
class TradesVO;
}  // namespace game::vo::discover
namespace game::vo::exchange {
class CargolItemVO;
class ExchangeInfoVO;
class ExchangeInformationSimpleVO;
class ExchangeInformationVO;
class ExchangeTradeItemVO;
class ExchangeTradeVO;
class HotsItemVO;
class MarketMainVO;
class ShopInfoVO;
class ShopShelfItemVO;
class SpecialItemVO;
}  // namespace game::vo::exchange
namespace game::vo::feature {
class FeatureViewSettingVO;
class FeatureViewTabSettingVO;
}  // namespace game::vo::feature
namespace game::vo::fight {
class FightSkillVO;
}  // namespace game::vo::fight
namespace game::vo::fleet {
// The classes named Ship... are in shipyard, not here.
class DockInfoVO;
class EnhanceSimpleVO;
class EnhanceVO;
class EquipmentRoleSimpleVO;
class FormationSimpleVO;
class FormationVO;
class SpiritDivinationPerfectVO;
class SpiritDivinationTimeVO;
// Distinct from SpiritCardVO, which is in shipyard.
class SpiritSelectCardVO;
}  // namespace game::vo::fleet
namespace game::vo::governor {
// Despite the shared word, these two HarborArena classes are in neither arena nor harbor.
class HarborArenaRankSimpleVO;
class HarborArenaVO;
class InvestVO;
class InvestmentVO;
// PeerageSimpleVO, by contrast, is declared in main.
class PeeragesVO;
}  // namespace game::vo::governor
namespace game::vo::guide {
class GuidePositionVO;
class GuideTragetVO;
}  // namespace game::vo::guide
namespace game::vo::guild {
class GuildInfoListVO;
class GuildInfoVO;
class GuildMumberListVO;
class GuildMumberVO;
class GuildRequestListVO;
class GuildRoleInfoVO;
class GuildSkillListVO;
class GuildSkillSimpleVO;
class GuildVO;
}  // namespace game::vo::guild
namespace game::vo::harbor {
class HarborSimpleVO;
}  // namespace game::vo::harbor
namespace game::vo::information::black {
// The information group is one level deeper, so from elsewhere in game::vo this is
// information::black::BlackListVO.
class BlackListVO;
}  // namespace game::vo::information::black
namespace game::vo::information::finding {
class FindingCatalogVO;
class FindingClassVO;
class FindingSimpleVO;
class FindingVO;
}  // namespace game::vo::information::finding
namespace game::vo::information::friends {
class FriendSimpleVO;
class FriendsVO;
}  // namespace game::vo::information::friends
namespace game::vo::information::mail {
// From a sibling such as information::report, mail::MailSimpleVO is enough.
class MailSimpleVO;
class MailsVO;
}  // namespace game::vo::information::mail
namespace game::vo::information::report {
class ReportSimpleVO;
class ReportsVO;
}  // namespace game::vo::information::report
namespace game::vo::inn {
class BargirlVO;
class InnGambleRewardVO;
class InnGambleVO;
class InnInfoVO;
class RecruitPartnerSimpleVO;
}  // namespace game::vo::inn
namespace game::vo::item {
class GiftDaySimpleVO;
class GiftListVO;
class GiftSimpleVO;
// A member held by value, unlike a pointer, needs the full definition, because the compiler must
// know its size.
class ItemBasicVO;
class ItemBookVO;
class ItemChestVO;
class ItemDesignVO;
class ItemFragmentVO;
class ItemListVO;
class ItemMapVO;
class ItemRadioSimpleVO;
class ItemSpiritVO;
class ItemStuffVO;
}  // namespace game::vo::item
namespace game::vo::kuafu {
// The two names differ in the case of the f, and both end in Vo rather than VO; C++ treats each
// variant as another name.
class KuaFuGetSignupVo;
class KuafuRankVo;
}  // namespace game::vo::kuafu
namespace game::vo::main {
class BulletinSimpleVO;
class CartsVO;
class ChatNewVO;
class CoolDownQueuesVO;
class CoolDownSimpleVO;
class CoolDownVO;
class FCMVO;
class MainVO;
class ModelColorVO;
class NpcMsgVO;
class PeerageSimpleVO;
// QQVO belongs to main; qq::QQVO would not be found.
class QQVO;
class RoleVO;
class StarinfoSimpleVO;
class StarsItemSimpleVO;
class WorldGameVO;
}  // namespace game::vo::main
namespace game::vo::monitor {
class MonitorNetVO;
class MonitorSocketVO;
class MonitorVO;
}  // namespace game::vo::monitor
namespace game::vo::navigate {
class NavigateUIPositionVO;
}  // namespace game::vo::navigate
namespace game::vo::partners {
class CultivateSimpleVO;
class JobSimpleVO;
class PartnerAttributesVO;
class PartnerBasiceVO;
class PartnerSimpleVO;
class PartnersVO;
}  // namespace game::vo::partners
namespace game::vo::qq {
// Repeating one of these declarations elsewhere is legal and refers to the same class, as long as
// the namespace matches.
class QQInfoVO;
class QQPacksVO;
class QQYellowVO;
}  // namespace game::vo::qq
namespace game::vo::rank {
class RoleRankSimpleVO;
class RoleRankVO;
}  // namespace game::vo::rank
namespace game::vo::shipyard {
class ShipBaseVO;
class ShipSimpleVO;
class ShipSpaceVO;
class ShipsVO;
class SpiritCardVO;
class SpiritGroupVO;
}  // namespace game::vo::shipyard
namespace game::vo::skills {
// GuildSkillSimpleVO and FightSkillVO are in guild and fight.
class SkillVO;
}  // namespace game::vo::skills
namespace game::vo::story {
class ChestSimpleVO;
class FortsVO;
class StoryListStateVO;
class StoryMovieDialogSimpleVO;
// Not to be confused with BattleMovieVO in battle.
class StoryMovieVO;
class StoryQuickAttackVO;
class StorySimpleVO;
class StoryVO;
class TargetVO;
}  // namespace game::vo::story
namespace game::vo::task {
class CurrentProfessionVO;
class DailyTaskVO;
class DictKeySimpleVO;
class MainTaskVO;
class ProfessionTaskVO;
class TaskBasicVO;
class TaskFeedVO;
class TaskProfessionVO;
class TaskSimpleVO;
}  // namespace game::vo::task
namespace game::vo::uncharted {
class UnchartedSimpleVO;
class UnchartedStepVO;
}  // namespace game::vo::uncharted
namespace game::vo::war {
// When a class moves to another namespace, its line here must move with it.
class WarBattleStatusVO;
class WarBuffVO;
class WarDeclareInfoEventSimpleVO;
class WarMemberSimpleVO;
class WarParticipateVO;
class WarResultBattleSimpleVO;
class WarVO;
}  // namespace game::vo::war
