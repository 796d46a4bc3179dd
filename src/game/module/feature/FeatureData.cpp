/*
 * Expands a static list of feature ids and their view keys into two maps that mirror each other:
 * key to id for a single lookup, and id to an array of key texts for walking everything a feature
 * opens. Both are filled in one pass while the singleton is being constructed, so the two lookups
 * need no setup call and only read. A key accepted into the first map is appended to its id's
 * array in the same step, which keeps the two directions in agreement. FeatureManager uses the id
 * direction to spread a feature's state over its keys.
 */
#include "game/module/feature/FeatureData.h"

#include <initializer_list>

#include "game/common/WindowName.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "rt/Array.h"

namespace game::module::feature {

RT_DEFINE_CLASS(FeatureData, "game.module.feature.FeatureData") {
    // Registered under its name for access through reflection, so the text has to follow the field
    // if the field is renamed.
    c.var(u"totalFeature", &FeatureData::totalFeature);
}

namespace {

using common::WindowName;

// A Row only refers to its keys, because std::initializer_list does not own its elements. That
// works here since the rows sit in a list with static lifetime; a Row filled inside a function and
// kept beyond it would point at a key array that has gone.
struct Row {
    std::uint32_t id;
    std::initializer_list<const char16_t*> keys;
};

// By feature id; the keys of one id in the order they are listed.
const std::initializer_list<Row> kRows = {
    {FeatureName::HARBOR_DISCOVER, {FeatureViewKey::RIGHT_BOTTOM_ICON_TO_HARBOR, FeatureViewKey::RIGHT_BOTTOM_ICON_TO_CITY, FeatureViewKey::BOTTOM_ICON_DISCOVER, FeatureViewKey::CD_DISCOVER}},
    {FeatureName::EXCHANGE, {WindowName::EXCHANGE_TAB, FeatureViewKey::BOTTOM_ICON_EXCHANGE, FeatureViewKey::BUILDING_EXCHANGE, FeatureViewKey::CD_TRADE}},
    {FeatureName::HARBOR_NAVIGATE, {FeatureViewKey::BOTTOM_ICON_NAVIGATE, FeatureViewKey::CD_NAVIGATE, FeatureViewKey::CD_OTHER_SEA}},
    {FeatureName::SKILL_SN, {FeatureViewKey::CD_SKILL, FeatureViewKey::RIGHT_ICON_SKILL, WindowName::SKILLS_NAVIGATION_TAB}},
    {FeatureName::STORY, {FeatureViewKey::RIGHT_BOTTOM_ICON_STORY, FeatureViewKey::CD_STORY, WindowName::STORY_TAB}},
    {FeatureName::SKILL_SM, {WindowName::SKILLS_COMMANDER_TAB}},
    {FeatureName::SKILL_ST, {WindowName::SKILLS_TRADE_TAB}},
    {FeatureName::SKILL_SB, {FeatureViewKey::CD_SKILL_BATTLE, WindowName::SKILLS_BATTLE_TAB}},
    {FeatureName::FLEET_EQUIP, {WindowName::FLEET_EQUIPMENT_TAB, FeatureViewKey::BOTTOM_ICON_FLEET, FeatureViewKey::RIGHT_ICON_FLEET}},
    {FeatureName::GOVERNOR_PEERAGE, {WindowName::GOVERNOR_PROMOTION_TAB, FeatureViewKey::BUILDING_GOVERNOR, FeatureViewKey::BOTTOM_ICON_GOVERNOR, WindowName::GOVERNOR_HARBOR_WAR_TAB}},
    {FeatureName::FLEET_UPGRADE, {WindowName::FLEET_ENHANCE_TAB, FeatureViewKey::CD_FLEET}},
    {FeatureName::SHIPYARD_BUY, {FeatureViewKey::BUILDING_SHIPYARD, FeatureViewKey::BOTTOM_ICON_SHIPYARD, WindowName::SHIPYARD_SHIP_BUILDING_TAB, WindowName::SHIPYARD_SHIP_DETAIL_TAB}},
    {FeatureName::SKILL_SF, {WindowName::SKILLS_FORMATION_TAB}},
    {FeatureName::FLEET_FORMATION, {WindowName::FLEET_FORMATION_TAB}},
    {FeatureName::ITEM_EQUIPS, {FeatureViewKey::RIGHT_ICON_ITEM, WindowName::ITEM_STRENGTHEN_TAB, FeatureViewKey::CD_ITEM}},
    {FeatureName::GUILD_GUILDS, {FeatureViewKey::BOTTOM_ICON_GUILD, FeatureViewKey::BUILDING_GUILD, WindowName::GUILD_LIST_TAB, WindowName::GUILD_EXCHANGE_TAB}},
    {FeatureName::GUILD_INFO, {WindowName::GUILD_INFO_TAB}},
    {FeatureName::GUILD_MEMBERS, {WindowName::GUILD_MEMBER_LIST_TAB}},
    {FeatureName::GUILD_APPLICANTS, {WindowName::GUILD_REQUEST_MEMBER_LIST_TAB}},
    {FeatureName::GUILD_SKILLS, {WindowName::GUILD_SKILL_TAB}},
    {FeatureName::HARBOR_SUPPLY, {FeatureViewKey::LEFT_TOP_SUPPLY_BAR, FeatureViewKey::BOTTOM_ICON_SUPPLY}},
    {FeatureName::INN_PARTNERS, {WindowName::INN_PARTNER_TAB, FeatureViewKey::BOTTOM_ICON_INN, FeatureViewKey::BUILDING_INN}},
    {FeatureName::PARTNER_JOB, {WindowName::PARTNERS_POST_TAB, FeatureViewKey::RIGHT_ICON_PARTNEAR}},
    {FeatureName::ARENA, {FeatureViewKey::RIGHT_ICON_ARENA, WindowName::ARENA_ARENA_TAB}},
    {FeatureName::TASK_MAIN, {WindowName::TASK_MAIN_TAB, FeatureViewKey::RIGHT_BOTTOM_ICON_TASK, FeatureViewKey::RIGHT_BOTTOM_BTN_SETTING, FeatureViewKey::RIGHT_BOTTOM_BAR_REPUTATION, WindowName::NET_TAB, WindowName::ERROR_TAB, WindowName::SOCKET_ERROR_TAB, WindowName::SOCKET_RECEIVE_TAB, WindowName::KUAFU_CHAMPIONLIST_TAB, WindowName::KUAFU_GUESSLIST_TAB}},
    {FeatureName::TASK_PROF, {WindowName::TASK_PROFESSION_TAB}},
    {FeatureName::HARBOR_AUTOTRADE, {WindowName::AUTO_TRADE_TAB, FeatureViewKey::BOTTOM_ICON_AUTOTRADE}},
    {FeatureName::PARTNER_ENHANCE, {WindowName::PARTNERS_TRAINING_TAB}},
    {FeatureName::INN_SAILORS, {WindowName::INN_SAILORS_TAB, FeatureViewKey::LEFT_TOP_INN_BAR}},
    {FeatureName::SHIPYARD_REFORM, {WindowName::SHIPYARD_SHIP_REFORM_TAB}},
    {FeatureName::MAIL_MIRACLES, {WindowName::ACHIEVEMENT_FINDING_TAB}},
    {FeatureName::TASK_DAILY, {WindowName::TASK_DAILY_TAB}},
    {FeatureName::GOVERNOR_CHALLENGE, {WindowName::GOVERNOR_HARBOR_ARENA_TAB}},
    {FeatureName::GOVERNOR_INVEST, {WindowName::GOVERNOR_INVEST_TAB}},
    {FeatureName::MAIL_REPORTS, {FeatureViewKey::LEFT_TOP_INFOTMATION, WindowName::INFORMATION_REPORT_TAB}},
    {FeatureName::MAIL_FIRENDS, {WindowName::INFORMATION_FRIEND_TAB}},
    {FeatureName::MAIL_MAILS, {WindowName::INFORMATION_MAIL_TAB}},
    {FeatureName::ITEM_ITEMS, {WindowName::ITEM_ITEMS_TAB}},
    {FeatureName::RANK, {FeatureViewKey::ROLEINFO_ICON_RANK, WindowName::RANK_ROLE_TAB}},
    {FeatureName::GOVERNOR_REPORT, {WindowName::GOVERNOR_PEERAGES_TAB, FeatureViewKey::CD_REPORT}},
    {FeatureName::STORY_SUB, {WindowName::STORY_SUB_TAB}},
    {FeatureName::MAIN_PURCHASE_COINS, {FeatureViewKey::LEFT_TOP_BUY_COIN, WindowName::SUPPLY_COINS_WINDOW}},
    {FeatureName::HARBOR_BOSS, {FeatureViewKey::BOSS_BATTLE}},
    {FeatureName::QUOTATION, {WindowName::EXCHANGE_INFORMATION_TAB}},
    {FeatureName::HARBOR_QUOTATION, {FeatureViewKey::HARBOR_QUOTATION}},
    {FeatureName::INN_GIRL, {WindowName::INN_BARGIRL_TAB}},
    {FeatureName::EQUIP_ACHIEVE, {WindowName::ACHIEVEMENT_EQUIPMENT_TAB, WindowName::ACHIEVEMENT_SHIP_TAB, WindowName::ACHIEVEMENT_OTHER_TAB, FeatureViewKey::ROLEINFO_ICON_ACHIEVE, FeatureViewKey::ROLEINFO_ICON_CHAMPIONSHOP}},
    {FeatureName::ITEM_INTEGRATE, {WindowName::ITEM_SYNTHETIC_TAB}},
    {FeatureName::ASSISTANT, {WindowName::ASSISTENT_ASSISTENT_TAB}},
    {FeatureName::ASSISTANT_GAMES, {WindowName::ASSISTENT_ACTIVITY_TAB, WindowName::ASSISTENT_ACTIVITY_WEEK_TAB, FeatureViewKey::ASSISTANT_GAMES, FeatureViewKey::RIGHT_BOTTOM_ICON_SEA_MAP}},
    {FeatureName::SHIPYARD_INHERIT, {WindowName::SHIPYARD_SHIP_INHERIT_TAB}},
    {FeatureName::EXCHANGE_POPULAR, {WindowName::EXCHANGE_POPULARS_TAB, FeatureViewKey::EXCHANGE_POPULAR}},
    {FeatureName::SHIPYARD_CONSTRUCT, {WindowName::SHIPYARD_SHIP_CREATE_TAB}},
    {FeatureName::CHURCH_BLESS, {FeatureViewKey::BOTTOM_ICON_CHURCH, WindowName::CHURCH_BLESS_TAB, WindowName::CHURCH_FRAGMENT_EXCHANGE_TAB, FeatureViewKey::BUILDING_CHURCH}},
    {FeatureName::CHURCH_PUT_ON, {WindowName::CHURCH_ADDTION_TAB}},
    {FeatureName::ITEM_PACKS, {WindowName::ASSISTENT_GIFTCARD_TAB}},
    {FeatureName::CORSAIL, {FeatureViewKey::BOTTOM_ICON_CORSAIR}},
    {FeatureName::ITEM_INHERIT, {WindowName::ITEM_INHERIT_TAB}},
    {FeatureName::ACHIEVE_TITLE, {WindowName::ACHIEVEMENT_TITLE_TAB}},
    {FeatureName::FLEET_CAPTAIN, {WindowName::FLEET_CAPTAIN_TAB}},
    {FeatureName::FLEET_SPIRIT, {WindowName::FLEET_SPIRIT_TAB}},
    {FeatureName::QUOTATION2, {WindowName::EXCHANGE_MARKET_TAB}},
};

}  // namespace

// Filling the maps here means that whoever gets the instance sees the whole table.
FeatureData::FeatureData(Token) { init(); }

// Starts from empty maps and a zero count, so another run gives the same result instead of adding
// to the last one. For the HARBOR_DISCOVER row the first key creates the array and raises
// totalFeature by one; the other three keys are only appended, which leaves an array of four and
// still one feature counted.
void FeatureData::init() {
    _viewKeyDict.clear();
    _viewArrayDict.clear();
    totalFeature = 0;
    for (const Row& row : kRows) {
        for (const char16_t* key : row.keys) {
            // emplace leaves an existing entry alone and reports false, so the first row to name a
            // key wins. Skipping the rest of the step matters as well: otherwise the key would
            // stand in the array of a second id while getIDByViewKey still answered with the
            // first.
            if (!_viewKeyDict.emplace(key, row.id).second) continue;
            // The lookup creates a null entry for an id met for the first time; the reference lets
            // the new array be stored straight into the map. A second row with the same id would
            // find that array and extend it.
            rt::Ref<rt::Array>& keys = _viewArrayDict[row.id];
            if (!keys) {
                keys = rt::make<rt::Array>();
                // Counted where the array is made, not once per row, so the number equals the size
                // of _viewArrayDict. An id without an accepted key gets neither an array nor a
                // count.
                ++totalFeature;
            }
            keys->push(rt::String(key));
        }
    }
}

// An exact match of the whole key text. The result 0 means that there is no row, so 0 cannot serve
// as the id of a real feature in the table.
std::uint32_t FeatureData::getIDByViewKey(const rt::String& key) const {
    auto it = _viewKeyDict.find(key);
    return it != _viewKeyDict.end() ? it->second : 0;
}

// Hands out the array held in the map, not a copy, so a change made by one caller would show up
// for every later one. Looking up with find instead of the index operator keeps an unknown id from
// leaving a null entry behind.
rt::Ref<rt::Array> FeatureData::getViewArrayByID(std::uint32_t value) const {
    auto it = _viewArrayDict.find(value);
    return it != _viewArrayDict.end() ? it->second : nullptr;
}

}  // namespace game::module::feature
