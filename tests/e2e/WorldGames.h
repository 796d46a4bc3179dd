#pragma once
// The world games a road opens beyond the bundled day's. The bundled login information
// (content/server/replies/login/getlogininfo.json, "games") opens a few at once, as a server day
// does, so the HUD's activity row ends short of the role panel; a road about another world game
// lists it in the login information of its own copy of the content:
//
//   testsupport::ContentCopy content;
//   testsupport::openWorldGames(content, {testsupport::worldGame::kGoldenBoat});
//   LocalServer server(onTestClock(content.options(testsupport::kBundledSignKey)));
//
// Each record reads as the login information lists it ("${nowSeconds+N}": N seconds from the
// reply's time).
#include <initializer_list>
#include <string>

#include "support/ContentCopy.h"

namespace testsupport {

namespace worldGame {
inline constexpr const char* kGuildBattle =
    R"({"game_id": 21, "category": "GAME_CATEGORY_CORPS", "left": 1, "left_seconds": 3600, "stop_time": "${nowSeconds+3600}"})";
inline constexpr const char* kArena =
    R"({"game_id": 41, "category": "GAME_CATEGORY_ARENA", "left": 1, "left_seconds": 7200, "stop_time": "${nowSeconds+3600}",
        "info": {"title": "Arena week", "introduction": "Win arena fights for rewards."}})";
inline constexpr const char* kForce =
    R"({"game_id": 42, "category": "GAME_CATEGORY_FORCE", "left": 1, "left_seconds": 3600, "stop_time": "${nowSeconds+3600}",
        "info": {"title": "Force week", "introduction": "Raise your force."}})";
inline constexpr const char* kFactor =
    R"({"game_id": 43, "category": "GAME_CATEGORY_FACTOR", "left": 1, "left_seconds": 3600, "stop_time": "${nowSeconds+3600}",
        "info": {"title": "Factor week", "introduction": "Trade for the factor."}})";
inline constexpr const char* kCarrier =
    R"({"game_id": 44, "category": "GAME_CATEGORY_CARRIER", "harbor_id": 2, "left": 15, "capacity": 100, "left_seconds": 3600,
        "stop_time": "${nowSeconds+3600}", "info": {"title": "Carrier", "introduction": "Deliver to Seville."}})";
inline constexpr const char* kStory =
    R"({"game_id": 45, "category": "GAME_CATEGORY_STORY", "target_id": 1, "left": 1, "left_seconds": 3600,
        "stop_time": "${nowSeconds+3600}", "info": {"title": "Story event", "introduction": "Take the cove."}})";
inline constexpr const char* kTryoutPartner =
    R"({"game_id": 49, "category": "GAME_CATEGORY_PARTNER", "left": 1, "left_seconds": 3600, "stop_time": "${nowSeconds+3600}",
        "info": {"title": "Partner tryout", "introduction": "Try a partner."}})";
inline constexpr const char* kWarParticipate =
    R"({"game_id": 124, "category": "GAME_CATEGORY_WAR_PARTICIPATE", "left": 1, "left_seconds": 3600,
        "stop_time": "${nowSeconds+3600}", "info": {"title": "Harbour war", "introduction": "Enlist your fleet in the harbour war."}})";
inline constexpr const char* kUncharted =
    R"({"game_id": 51, "category": "GAME_CATEGORY_UNCHARTED", "left": 1, "left_seconds": 3600, "stop_time": "${nowSeconds+3600}",
        "info": {"title": "Uncharted waters", "introduction": "Sail into the fog bank while the event runs."}})";
inline constexpr const char* kGoldenBoat =
    R"({"game_id": 58, "category": "GAME_CATEGORY_GOLDEN_BOAT", "left": 1, "left_seconds": 3600, "stop_time": "${nowSeconds+3600}",
        "info": {"title": "Golden boat", "introduction": "A golden ship and its captain for gold."}})";
}  // namespace worldGame

// Lists the games first in the copy's login information, before the bundled day's.
inline void openWorldGames(const ContentCopy& content, std::initializer_list<const char*> games) {
    std::string listed;
    for (const char* game : games) listed += std::string(game) + ",\n";
    content.replace("server/replies/login/getlogininfo.json", "\"games\": [", "\"games\": [\n" + listed);
}

// The activity column road's day: beside the bundled day's games, the operation, story, carrier,
// tryout and war games, more than one row of the column.
inline void openActivityColumnDay(const ContentCopy& content) {
    namespace games = worldGame;
    openWorldGames(content, {games::kArena, games::kForce, games::kFactor, games::kCarrier, games::kStory,
                             games::kTryoutPartner, games::kWarParticipate});
}

}  // namespace testsupport
