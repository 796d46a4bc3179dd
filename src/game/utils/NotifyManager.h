/*
 * Gives the notice categories one spelling, as single constants for testing against one type and
 * as the array ALL for walking over them. ALL is filled from the constants and has no text of its
 * own, so the two cannot differ in spelling. A comparison has to go by text, for instance through
 * rt::String: == on two char16_t pointers compares addresses, and equal literals need not share
 * one.
 */
#pragma once
// The server notice types. A notice text starts with one of these, up to its first "@"; the
// value of each is its own name. The HUD's notice buttons and the chat compare categories with
// them; the class is never made.
#include <array>

#include "rt/String.h"

namespace game::utils {

// ALL has a fixed size of 49, so a new type needs its constant, its entry in ALL and a size of 50.
// An entry without the larger size does not compile. A larger size without the entry does compile
// and leaves a null pointer as the last element, which a loop over ALL would then read as text.
class NotifyManager {
public:
    // Everything here is static and used through the class name. Static constexpr members are
    // implicitly inline since C++17, so many source files can include the header without a
    // separate definition of each constant.
    NotifyManager() = delete;

    // The literal is what gets matched; the identifier is only its C++ name. Renaming an
    // identifier breaks the build wherever it is used, but changing a letter of a literal still
    // compiles, and notices of that type then stop matching.
    static constexpr const char16_t* NOTIFY_NEW_EMAIL = u"NOTIFY_NEW_EMAIL";
    static constexpr const char16_t* NOTIFY_NEW_REPORT = u"NOTIFY_NEW_REPORT";
    static constexpr const char16_t* NOTIFY_BID_COMPLETE = u"NOTIFY_BID_COMPLETE";
    // This value is also the beginning of NOTIFY_ARENA_CHEST and NOTIFY_ARENA_REFRESH, so a
    // starts-with test would take those two for this type. Cut the notice at its "@" first and
    // compare the whole category: "NOTIFY_ARENA@5" has the "@" at index 12, which leaves exactly
    // "NOTIFY_ARENA".
    static constexpr const char16_t* NOTIFY_ARENA = u"NOTIFY_ARENA";
    static constexpr const char16_t* NOTIFY_GUILD_OFFICE = u"NOTIFY_GUILD_OFFICE";
    static constexpr const char16_t* NOTIFY_GUILD_JOIN = u"NOTIFY_GUILD_JOIN";
    static constexpr const char16_t* NOTIFY_GUILD_KICK = u"NOTIFY_GUILD_KICK";
    static constexpr const char16_t* NOTIFY_GUILD_EXIT = u"NOTIFY_GUILD_EXIT";
    static constexpr const char16_t* NOTIFY_GUILD_REWARD = u"NOTIFY_GUILD_REWARD";
    static constexpr const char16_t* NOTIFY_GOVERNOR_SALARY = u"NOTIFY_GOVERNOR_SALARY";
    static constexpr const char16_t* NOTIFY_ARENA_CHEST = u"NOTIFY_ARENA_CHEST";
    static constexpr const char16_t* NOTIFY_EXCHANGE_REFRESH = u"NOTIFY_EXCHANGE_REFRESH";
    static constexpr const char16_t* NOTIFY_TASK_COMPLETE = u"NOTIFY_TASK_COMPLETE";
    static constexpr const char16_t* NOTIFY_ACHIEVE_COMPLETE = u"NOTIFY_ACHIEVE_COMPLETE";
    static constexpr const char16_t* NOTIFY_ARENA_REFRESH = u"NOTIFY_ARENA_REFRESH";
    static constexpr const char16_t* NOTIFY_NEW_PACK = u"NOTIFY_NEW_PACK";
    static constexpr const char16_t* NOTIFY_ROLE = u"NOTIFY_ROLE";
    static constexpr const char16_t* NOTIFY_BOSS_APPEAR = u"NOTIFY_BOSS_APPEAR";
    static constexpr const char16_t* NOTIFY_BOSS_KILL = u"NOTIFY_BOSS_KILL";
    static constexpr const char16_t* NOTIFY_BOSS_BLOOD = u"NOTIFY_BOSS_BLOOD";
    static constexpr const char16_t* NOTIFY_BOSS_DISAPPEAR = u"NOTIFY_BOSS_DISAPPEAR";
    static constexpr const char16_t* NOTIFY_BOSS_ATTACK = u"NOTIFY_BOSS_ATTACK";
    static constexpr const char16_t* NOTIFY_NEW_SHIP = u"NOTIFY_NEW_SHIP";
    static constexpr const char16_t* NOTIFY_POPULAR_APPEAR = u"NOTIFY_POPULAR_APPEAR";
    static constexpr const char16_t* NOTIFY_POPULAR_DISAPPEAR = u"NOTIFY_POPULAR_DISAPPEAR";
    static constexpr const char16_t* NOTIFY_GAME_START = u"NOTIFY_GAME_START";
    static constexpr const char16_t* NOTIFY_GAME_STOP = u"NOTIFY_GAME_STOP";
    static constexpr const char16_t* NOTIFY_GAME_MESSAGE = u"NOTIFY_GAME_MESSAGE";
    static constexpr const char16_t* NOTIFY_MAINTAIN = u"NOTIFY_MAINTAIN";
    static constexpr const char16_t* NOTIFY_GAME_PROCESS = u"NOTIFY_GAME_PROCESS";
    static constexpr const char16_t* NOTIFY_CORPS_ATTACK = u"NOTIFY_CORPS_ATTACK";
    static constexpr const char16_t* NOTIFY_EQUIP_INTEGRATABLE = u"NOTIFY_EQUIP_INTEGRATABLE";
    static constexpr const char16_t* NOTIFY_ACTIVITY_REWARD = u"NOTIFY_ACTIVITY_REWARD";
    static constexpr const char16_t* NOTIFY_GOVERNOR_REPORT = u"NOTIFY_GOVERNOR_REPORT";
    static constexpr const char16_t* NOTIFY_NEW_AUTO_TRADE_ROUTE = u"NOTIFY_NEW_AUTO_TRADE_ROUTE";
    static constexpr const char16_t* NOTIFY_ROUTE_EARNED = u"NOTIFY_ROUTE_EARNED";
    static constexpr const char16_t* NOTIFY_USER_QUIT = u"NOTIFY_USER_QUIT";
    static constexpr const char16_t* NOTIFY_TOKEN_RESUME = u"NOTIFY_TOKEN_RESUME";
    // The one value without the NOTIFY_ prefix: a filter on that prefix would lose it, although it
    // is in ALL (index 38) like the others.
    static constexpr const char16_t* CHAT_LOGIN_SUCCESS = u"CHAT_LOGIN_SUCCESS";
    static constexpr const char16_t* NOTIFY_KUAFU_SIGNUP = u"NOTIFY_KUAFU_SIGNUP";
    // Four rounds follow, each as a BEGIN and END pair, at indexes 40 to 47 of ALL. The last round
    // is spelled FINAL, not 2TO1, so a name put together from the numbers of a round would miss
    // that pair.
    static constexpr const char16_t* NOTIFY_KUAFU_VOTE_16TO8_BEGIN = u"NOTIFY_KUAFU_VOTE_16TO8_BEGIN";
    static constexpr const char16_t* NOTIFY_KUAFU_VOTE_16TO8_END = u"NOTIFY_KUAFU_VOTE_16TO8_END";
    static constexpr const char16_t* NOTIFY_KUAFU_VOTE_8TO4_BEGIN = u"NOTIFY_KUAFU_VOTE_8TO4_BEGIN";
    static constexpr const char16_t* NOTIFY_KUAFU_VOTE_8TO4_END = u"NOTIFY_KUAFU_VOTE_8TO4_END";
    static constexpr const char16_t* NOTIFY_KUAFU_VOTE_4TO2_BEGIN = u"NOTIFY_KUAFU_VOTE_4TO2_BEGIN";
    static constexpr const char16_t* NOTIFY_KUAFU_VOTE_4TO2_END = u"NOTIFY_KUAFU_VOTE_4TO2_END";
    static constexpr const char16_t* NOTIFY_KUAFU_VOTE_FINAL_BEGIN = u"NOTIFY_KUAFU_VOTE_FINAL_BEGIN";
    static constexpr const char16_t* NOTIFY_KUAFU_VOTE_FINAL_END = u"NOTIFY_KUAFU_VOTE_FINAL_END";
    static constexpr const char16_t* NOTIFY_KUAFU_BILLBOARD = u"NOTIFY_KUAFU_BILLBOARD";

    // Every type, in declaration order.
    static constexpr std::array<const char16_t*, 49> ALL = {
        NOTIFY_NEW_EMAIL,
        NOTIFY_NEW_REPORT,
        NOTIFY_BID_COMPLETE,
        NOTIFY_ARENA,
        NOTIFY_GUILD_OFFICE,
        NOTIFY_GUILD_JOIN,
        NOTIFY_GUILD_KICK,
        NOTIFY_GUILD_EXIT,
        NOTIFY_GUILD_REWARD,
        NOTIFY_GOVERNOR_SALARY,
        NOTIFY_ARENA_CHEST,
        NOTIFY_EXCHANGE_REFRESH,
        NOTIFY_TASK_COMPLETE,
        NOTIFY_ACHIEVE_COMPLETE,
        NOTIFY_ARENA_REFRESH,
        NOTIFY_NEW_PACK,
        NOTIFY_ROLE,
        NOTIFY_BOSS_APPEAR,
        NOTIFY_BOSS_KILL,
        NOTIFY_BOSS_BLOOD,
        NOTIFY_BOSS_DISAPPEAR,
        NOTIFY_BOSS_ATTACK,
        NOTIFY_NEW_SHIP,
        NOTIFY_POPULAR_APPEAR,
        NOTIFY_POPULAR_DISAPPEAR,
        NOTIFY_GAME_START,
        NOTIFY_GAME_STOP,
        NOTIFY_GAME_MESSAGE,
        NOTIFY_MAINTAIN,
        NOTIFY_GAME_PROCESS,
        NOTIFY_CORPS_ATTACK,
        NOTIFY_EQUIP_INTEGRATABLE,
        NOTIFY_ACTIVITY_REWARD,
        NOTIFY_GOVERNOR_REPORT,
        NOTIFY_NEW_AUTO_TRADE_ROUTE,
        NOTIFY_ROUTE_EARNED,
        NOTIFY_USER_QUIT,
        NOTIFY_TOKEN_RESUME,
        CHAT_LOGIN_SUCCESS,
        NOTIFY_KUAFU_SIGNUP,
        NOTIFY_KUAFU_VOTE_16TO8_BEGIN,
        NOTIFY_KUAFU_VOTE_16TO8_END,
        NOTIFY_KUAFU_VOTE_8TO4_BEGIN,
        NOTIFY_KUAFU_VOTE_8TO4_END,
        NOTIFY_KUAFU_VOTE_4TO2_BEGIN,
        NOTIFY_KUAFU_VOTE_4TO2_END,
        NOTIFY_KUAFU_VOTE_FINAL_BEGIN,
        NOTIFY_KUAFU_VOTE_FINAL_END,
        NOTIFY_KUAFU_BILLBOARD,
    };
};

}  // namespace game::utils
