/*
 * Gives the view keys of gated screen elements compile-time names and lists them through all(). A
 * key is plain text that ties several places together: the state table of FeatureManager is
 * indexed by it, FeatureMovieManager registers elements and movie settings under it, and
 * FeatureViewManager looks up markers by it as their child name. A changed string therefore breaks
 * the link in each of these places without a compile error. The class has no state and no
 * instances.
 */
#pragma once
// The view keys of the gated elements of the screens (HUD icons, cool-down rows, main-city
// buildings, single buttons); window and tab names (WindowName) are view keys too. A key that
// contains "building" is a building key (FeatureBasic leaves it in place and visible). The
// keys are stored in the player's local store and compared with the layout configuration's,
// so their spelling stays as it is ("infotmation", "partnear"; RIGHT_BOTTOM_BAR_REPUTATION
// reads "right_bottom_btn_reputation").
#include <array>

namespace game::module::feature {

class FeatureViewKey {
public:
    // Deleted because the class is only a scope for the constants.
    FeatureViewKey() = delete;

    // The constants are pointers to UTF-16 text. Comparing two of them with == compares addresses
    // and not spelling, so turn at least one side into an rt::String before comparing.
    static constexpr const char16_t* ROLEINFO_ICON_RANK = u"roleinfo_icon_rank";
    static constexpr const char16_t* ROLEINFO_ICON_ACHIEVE = u"roleinfo_icon_achieve";
    static constexpr const char16_t* ROLEINFO_ICON_CHAMPIONSHOP = u"roleinfo_icon_championshop";
    static constexpr const char16_t* RIGHT_BOTTOM_BAR_REPUTATION = u"right_bottom_btn_reputation";
    // None of the keys in this class contains "Tab", so FeatureViewManager::hide looks for their
    // markers in the HUD layer and not in the tab layer.
    static constexpr const char16_t* RIGHT_BOTTOM_BTN_SETTING = u"right_bottom_btn_setting";
    static constexpr const char16_t* RIGHT_BOTTOM_ICON_TASK = u"right_bottom_icon_task";
    static constexpr const char16_t* RIGHT_BOTTOM_ICON_STORY = u"right_bottom_icon_story";
    static constexpr const char16_t* RIGHT_BOTTOM_ICON_SEA_MAP = u"right_bottom_icon_sea_map";
    static constexpr const char16_t* RIGHT_BOTTOM_ICON_TO_CITY = u"right_bottom_icon_to_city";
    static constexpr const char16_t* RIGHT_BOTTOM_ICON_TO_HARBOR = u"right_bottom_icon_to_harbor";
    static constexpr const char16_t* LEFT_TOP_SUPPLY_BAR = u"left_top_supply_bar";
    static constexpr const char16_t* LEFT_TOP_BUY_COIN = u"left_top_buy_coin";
    static constexpr const char16_t* LEFT_TOP_INN_BAR = u"left_top_inn_bar";
    static constexpr const char16_t* LEFT_TOP_INFOTMATION = u"left_top_infotmation";
    // The text "bottom_icon_" also occurs inside the "right_bottom_icon_" keys. A test for this
    // group has to look at the start of the key, since a substring test would take in both groups.
    static constexpr const char16_t* BOTTOM_ICON_EXCHANGE = u"bottom_icon_exchange";
    static constexpr const char16_t* BOTTOM_ICON_CHURCH = u"bottom_icon_church";
    static constexpr const char16_t* BOTTOM_ICON_GOVERNOR = u"bottom_icon_governor";
    static constexpr const char16_t* BOTTOM_ICON_SHIPYARD = u"bottom_icon_shipyard";
    static constexpr const char16_t* BOTTOM_ICON_GUILD = u"bottom_icon_guild";
    static constexpr const char16_t* BOTTOM_ICON_INN = u"bottom_icon_inn";
    static constexpr const char16_t* BOTTOM_ICON_AUTOTRADE = u"bottom_icon_autotrade";
    static constexpr const char16_t* BOTTOM_ICON_SUPPLY = u"bottom_icon_supply";
    static constexpr const char16_t* BOTTOM_ICON_NAVIGATE = u"bottom_icon_navigate";
    static constexpr const char16_t* BOTTOM_ICON_DISCOVER = u"bottom_icon_discover";
    static constexpr const char16_t* BOTTOM_ICON_FLEET = u"bottom_icon_fleet";
    // Spelled with a final "r" here, while FeatureName writes CORSAIL; a text search for one
    // spelling does not find the other.
    static constexpr const char16_t* BOTTOM_ICON_CORSAIR = u"bottom_icon_corsair";
    static constexpr const char16_t* RIGHT_ICON_ITEM = u"right_icon_item";
    static constexpr const char16_t* RIGHT_ICON_SKILL = u"right_icon_skill";
    // A different key from BOTTOM_ICON_FLEET: "right_icon_fleet" and "bottom_icon_fleet" are
    // looked up separately, so gating one does not gate the other.
    static constexpr const char16_t* RIGHT_ICON_FLEET = u"right_icon_fleet";
    static constexpr const char16_t* RIGHT_ICON_PARTNEAR = u"right_icon_partnear";
    static constexpr const char16_t* RIGHT_ICON_ARENA = u"right_icon_arena";
    static constexpr const char16_t* CD_NAVIGATE = u"cd_navigate";
    static constexpr const char16_t* CD_OTHER_SEA = u"cd_other_sea";
    static constexpr const char16_t* CD_DISCOVER = u"cd_discover";
    static constexpr const char16_t* CD_ITEM = u"cd_item";
    static constexpr const char16_t* CD_REPORT = u"cd_report";
    static constexpr const char16_t* CD_STORY = u"cd_story";
    static constexpr const char16_t* CD_TRADE = u"cd_trade";
    static constexpr const char16_t* CD_FLEET = u"cd_fleet";
    static constexpr const char16_t* CD_SKILL = u"cd_skill";
    // CD_SKILL ("cd_skill") is a prefix of this key, so the two can be told apart only by
    // comparing the whole string.
    static constexpr const char16_t* CD_SKILL_BATTLE = u"cd_skill_battle";
    // The "building" in these seven values is what marks them as building keys. A new key that
    // contains the word anywhere gets the same treatment, whatever its constant is called.
    static constexpr const char16_t* BUILDING_EXCHANGE = u"building_exchange";
    static constexpr const char16_t* BUILDING_SHIPYARD = u"building_shipyard";
    static constexpr const char16_t* BUILDING_GOVERNOR = u"building_governor";
    static constexpr const char16_t* BUILDING_INN = u"building_inn";
    static constexpr const char16_t* BUILDING_CHURCH = u"building_church";
    static constexpr const char16_t* BUILDING_GUILD = u"building_guild";
    // The only building key without a BOTTOM_ICON_ counterpart; the other six places have both a
    // building key and an icon key.
    static constexpr const char16_t* BUILDING_SQUARE = u"building_square";
    // From here on the keys share no common group prefix, so code that sorts keys by prefix needs
    // a case for them.
    static constexpr const char16_t* BOSS_BATTLE = u"boss_battle";
    static constexpr const char16_t* HARBOR_QUOTATION = u"harbor_quotation";
    static constexpr const char16_t* ASSISTANT_GAMES = u"assistant_games";
    static constexpr const char16_t* EXCHANGE_POPULAR = u"exchange_popular";
    static constexpr const char16_t* DISCOVER_CLICK_BUTTON = u"discover_click_button";
    static constexpr const char16_t* DISCOVER_CONFIRM_BUTTON_IN_BLACK = u"discover_confirm_button_in_black";

    // Every key above, in declaration order.
    static constexpr std::array<const char16_t*, 54> all() {
        // The size 54 is kept by hand. A new key needs both an entry here and a larger size:
        // raising only the size compiles and leaves a null pointer at the end, which a caller that
        // builds strings from the entries would then read.
        return {ROLEINFO_ICON_RANK, ROLEINFO_ICON_ACHIEVE, ROLEINFO_ICON_CHAMPIONSHOP, RIGHT_BOTTOM_BAR_REPUTATION, RIGHT_BOTTOM_BTN_SETTING, RIGHT_BOTTOM_ICON_TASK, RIGHT_BOTTOM_ICON_STORY, RIGHT_BOTTOM_ICON_SEA_MAP, RIGHT_BOTTOM_ICON_TO_CITY, RIGHT_BOTTOM_ICON_TO_HARBOR, LEFT_TOP_SUPPLY_BAR, LEFT_TOP_BUY_COIN, LEFT_TOP_INN_BAR, LEFT_TOP_INFOTMATION, BOTTOM_ICON_EXCHANGE, BOTTOM_ICON_CHURCH, BOTTOM_ICON_GOVERNOR, BOTTOM_ICON_SHIPYARD, BOTTOM_ICON_GUILD, BOTTOM_ICON_INN, BOTTOM_ICON_AUTOTRADE, BOTTOM_ICON_SUPPLY, BOTTOM_ICON_NAVIGATE, BOTTOM_ICON_DISCOVER, BOTTOM_ICON_FLEET, BOTTOM_ICON_CORSAIR, RIGHT_ICON_ITEM, RIGHT_ICON_SKILL, RIGHT_ICON_FLEET, RIGHT_ICON_PARTNEAR, RIGHT_ICON_ARENA, CD_NAVIGATE, CD_OTHER_SEA, CD_DISCOVER, CD_ITEM, CD_REPORT, CD_STORY, CD_TRADE, CD_FLEET, CD_SKILL, CD_SKILL_BATTLE, BUILDING_EXCHANGE, BUILDING_SHIPYARD, BUILDING_GOVERNOR, BUILDING_INN, BUILDING_CHURCH, BUILDING_GUILD, BUILDING_SQUARE, BOSS_BATTLE, HARBOR_QUOTATION, ASSISTANT_GAMES, EXCHANGE_POPULAR, DISCOVER_CLICK_BUTTON, DISCOVER_CONFIRM_BUTTON_IN_BLACK};
    }
};

}  // namespace game::module::feature
