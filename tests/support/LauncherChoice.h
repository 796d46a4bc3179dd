#pragma once
// The launcher's region list with one region (id 1, language "en") holding one server (id 7)
// of the given members, stored as the player's choice, so that AppConfig::serverSimpleVO and
// regionalSimpleVO find them:
//
//   testsupport::chooseServer(R"("type":0,"loginURL":"http://127.0.0.1:80/login?gid=3")");
#include <string>

namespace testsupport {

// serverMembers: JSON members of the server object (without braces), may be empty;
// regionMembers likewise for the region; serverId the server's id.
void chooseServer(const std::string& serverMembers, const std::string& regionMembers = "", int serverId = 7);

}  // namespace testsupport
