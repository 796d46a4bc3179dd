/*
 * Gives each server feature id a compile-time name and lists them all through all(). The class
 * holds no state and cannot be instantiated, so the ids are used straight from the type. The
 * numbers are the contract with the server: a constant may be renamed freely, but changing its
 * value makes the client ask about a different feature. The numbering has gaps, so a loop over the
 * features should go through all() and not count from 1 to 81.
 */
#pragma once
// The feature ids the server opens in a reply's "uiconfig" lists ("shows", "activations"; kept
// by FeatureModelLocator). FeatureData ties them to the gated view keys; the ids without view
// keys (HARBOR_MAP, CORSAIL_APPREHEND, QUICK_ATTACK, INN_GAMBLE, REGION_NORTH, REGION_AFRICA,
// COINS_STAR, PARTNER_POTENTIAL, CHURCH_INTEGRATE) are asked of the model directly
// (FeatureModelLocator::isShowFeature). The names keep their spelling ("FIRENDS", "CORSAIL").
#include <array>
#include <cstdint>

namespace game::module::feature {

class FeatureName {
public:
    // Deleted because the class serves only as a scope for constants; an attempt to create an
    // object fails at compile time.
    FeatureName() = delete;

    static constexpr std::uint32_t HARBOR_DISCOVER = 1;
    static constexpr std::uint32_t EXCHANGE = 2;
    static constexpr std::uint32_t HARBOR_NAVIGATE = 3;
    // The SKILL_ ids are not one block: they are 4, 6, 7, 8 and 13. A range test from 4 to 8 would
    // take in STORY (5) and miss SKILL_SF (13), so compare against the names.
    static constexpr std::uint32_t SKILL_SN = 4;
    static constexpr std::uint32_t STORY = 5;
    static constexpr std::uint32_t SKILL_SM = 6;
    static constexpr std::uint32_t SKILL_ST = 7;
    static constexpr std::uint32_t SKILL_SB = 8;
    static constexpr std::uint32_t FLEET_EQUIP = 9;
    static constexpr std::uint32_t GOVERNOR_PEERAGE = 10;
    static constexpr std::uint32_t FLEET_UPGRADE = 11;
    static constexpr std::uint32_t SHIPYARD_BUY = 12;
    static constexpr std::uint32_t SKILL_SF = 13;
    static constexpr std::uint32_t FLEET_FORMATION = 14;
    static constexpr std::uint32_t ITEM_EQUIPS = 15;
    static constexpr std::uint32_t GUILD_GUILDS = 16;
    static constexpr std::uint32_t GUILD_INFO = 17;
    static constexpr std::uint32_t GUILD_MEMBERS = 18;
    static constexpr std::uint32_t GUILD_APPLICANTS = 19;
    static constexpr std::uint32_t GUILD_SKILLS = 20;
    static constexpr std::uint32_t HARBOR_SUPPLY = 21;
    static constexpr std::uint32_t INN_PARTNERS = 22;
    static constexpr std::uint32_t PARTNER_JOB = 23;
    static constexpr std::uint32_t ARENA = 24;
    static constexpr std::uint32_t TASK_MAIN = 25;
    static constexpr std::uint32_t TASK_PROF = 26;
    static constexpr std::uint32_t HARBOR_AUTOTRADE = 27;
    static constexpr std::uint32_t PARTNER_ENHANCE = 28;
    static constexpr std::uint32_t INN_SAILORS = 29;
    static constexpr std::uint32_t SHIPYARD_REFORM = 30;
    static constexpr std::uint32_t MAIL_MIRACLES = 31;
    static constexpr std::uint32_t TASK_DAILY = 32;
    static constexpr std::uint32_t GOVERNOR_CHALLENGE = 33;
    static constexpr std::uint32_t GOVERNOR_INVEST = 34;
    static constexpr std::uint32_t MAIL_REPORTS = 35;
    static constexpr std::uint32_t MAIL_FIRENDS = 36;
    static constexpr std::uint32_t MAIL_MAILS = 37;
    // The first gap: 38 has no name here, and neither have 42 to 46, 48, 63, 65 and 69. An id from
    // the server with one of these numbers matches no constant.
    static constexpr std::uint32_t ITEM_ITEMS = 39;
    static constexpr std::uint32_t RANK = 40;
    static constexpr std::uint32_t GOVERNOR_REPORT = 41;
    static constexpr std::uint32_t STORY_SUB = 47;
    static constexpr std::uint32_t MAIN_PURCHASE_COINS = 49;
    static constexpr std::uint32_t HARBOR_BOSS = 50;
    // Three ids differ little in name but not in meaning to the server: QUOTATION is 51,
    // HARBOR_QUOTATION 52 and QUOTATION2 78.
    static constexpr std::uint32_t QUOTATION = 51;
    static constexpr std::uint32_t HARBOR_QUOTATION = 52;
    static constexpr std::uint32_t INN_GIRL = 53;
    static constexpr std::uint32_t EQUIP_ACHIEVE = 54;
    static constexpr std::uint32_t ITEM_INTEGRATE = 55;
    static constexpr std::uint32_t ASSISTANT = 56;
    // FeatureViewKey has members of the same name for ASSISTANT_GAMES, EXCHANGE_POPULAR and
    // HARBOR_QUOTATION. Those are view key strings and these are numbers, so the class name in
    // front decides which one is meant.
    static constexpr std::uint32_t ASSISTANT_GAMES = 57;
    static constexpr std::uint32_t SHIPYARD_INHERIT = 58;
    static constexpr std::uint32_t EXCHANGE_POPULAR = 59;
    static constexpr std::uint32_t SHIPYARD_CONSTRUCT = 60;
    static constexpr std::uint32_t CHURCH_BLESS = 61;
    static constexpr std::uint32_t CHURCH_PUT_ON = 62;
    static constexpr std::uint32_t CHURCH_INTEGRATE = 64;
    static constexpr std::uint32_t ITEM_PACKS = 66;
    static constexpr std::uint32_t HARBOR_MAP = 67;
    static constexpr std::uint32_t CORSAIL = 68;
    static constexpr std::uint32_t CORSAIL_APPREHEND = 70;
    static constexpr std::uint32_t ITEM_INHERIT = 71;
    static constexpr std::uint32_t ACHIEVE_TITLE = 72;
    static constexpr std::uint32_t FLEET_CAPTAIN = 73;
    static constexpr std::uint32_t QUICK_ATTACK = 74;
    static constexpr std::uint32_t FLEET_SPIRIT = 75;
    static constexpr std::uint32_t INN_GAMBLE = 76;
    static constexpr std::uint32_t REGION_NORTH = 77;
    static constexpr std::uint32_t QUOTATION2 = 78;
    static constexpr std::uint32_t REGION_AFRICA = 79;
    static constexpr std::uint32_t COINS_STAR = 80;
    static constexpr std::uint32_t PARTNER_POTENTIAL = 81;

    // Every id above, in declaration order.
    static constexpr std::array<std::uint32_t, 71> all() {
        // The array size is written by hand and must grow with each new constant. One entry too
        // many does not compile, but a size raised without adding the entry compiles and leaves a
        // trailing 0, which is no id here. Position and id agree only at the start: index 36 holds
        // 37 (MAIL_MAILS), index 37 already holds 39 (ITEM_ITEMS), and the last index, 70, holds
        // 81.
        return {HARBOR_DISCOVER, EXCHANGE, HARBOR_NAVIGATE, SKILL_SN, STORY, SKILL_SM, SKILL_ST, SKILL_SB, FLEET_EQUIP, GOVERNOR_PEERAGE, FLEET_UPGRADE, SHIPYARD_BUY, SKILL_SF, FLEET_FORMATION, ITEM_EQUIPS, GUILD_GUILDS, GUILD_INFO, GUILD_MEMBERS, GUILD_APPLICANTS, GUILD_SKILLS, HARBOR_SUPPLY, INN_PARTNERS, PARTNER_JOB, ARENA, TASK_MAIN, TASK_PROF, HARBOR_AUTOTRADE, PARTNER_ENHANCE, INN_SAILORS, SHIPYARD_REFORM, MAIL_MIRACLES, TASK_DAILY, GOVERNOR_CHALLENGE, GOVERNOR_INVEST, MAIL_REPORTS, MAIL_FIRENDS, MAIL_MAILS, ITEM_ITEMS, RANK, GOVERNOR_REPORT, STORY_SUB, MAIN_PURCHASE_COINS, HARBOR_BOSS, QUOTATION, HARBOR_QUOTATION, INN_GIRL, EQUIP_ACHIEVE, ITEM_INTEGRATE, ASSISTANT, ASSISTANT_GAMES, SHIPYARD_INHERIT, EXCHANGE_POPULAR, SHIPYARD_CONSTRUCT, CHURCH_BLESS, CHURCH_PUT_ON, CHURCH_INTEGRATE, ITEM_PACKS, HARBOR_MAP, CORSAIL, CORSAIL_APPREHEND, ITEM_INHERIT, ACHIEVE_TITLE, FLEET_CAPTAIN, QUICK_ATTACK, FLEET_SPIRIT, INN_GAMBLE, REGION_NORTH, QUOTATION2, REGION_AFRICA, COINS_STAR, PARTNER_POTENTIAL};
    }
};

}  // namespace game::module::feature
