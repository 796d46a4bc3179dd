#pragma once
// What the player sees of the shared windows, cards and menus that many views open, for the
// tests of those views: each reads the view on the stage (never a record of the calls made).
//
//   testsupport::ProfileWatch profiles;              // from here on
//   input().clickOn(nameLink);
//   EXPECT_EQ(profiles.asked(), std::vector<std::string>{"u7"});
//   EXPECT_TRUE(testsupport::profileOpen());
//   EXPECT_EQ(testsupport::shipDetailShip(), "Frigate");
//   EXPECT_EQ(testsupport::actionMenu(), (std::vector<std::string>{"openChest_0", "openChest_1"}));
#include <string>
#include <vector>

#include "rt/Value.h"

namespace testsupport {

// ---- the ship detail panel (shipyard::ShipDetail) ----
// Whether it is open on the stage.
bool shipDetailOpen();
// The name of the ship it shows ("" when it is not open or shows none).
std::string shipDetailShip();
// The role_ship_ids of the ships its list shows, in order (none when it is not open).
std::vector<std::string> shipDetailList();

// ---- the profile window (rank::RankUserInfoWindow) ----
// Whether it is open on the stage, and the nickname it shows ("" when not open).
bool profileOpen();
std::string profileNickname();
// The players whose role the profile window asks the server for ("role/get_other" on the main
// channel) from the watch's making to its end, by user id in order.
class ProfileWatch {
public:
    ProfileWatch();
    ~ProfileWatch();
    ProfileWatch(const ProfileWatch&) = delete;
    ProfileWatch& operator=(const ProfileWatch&) = delete;
    const std::vector<std::string>& asked() const { return asked_; }

private:
    std::vector<std::string> asked_;
};

// ---- the officer card (partners::PatnerTipPanel) ----
struct OfficerCard {
    bool shown = false;       // being shown (or fading in)
    std::string title;        // its title line, as text
    std::string portrait;     // the portrait's address
    bool battleForm = false;  // the compact form of the battle screen (no description)
    bool closeButton = false; // the tap form's close button
};
OfficerCard officerCard();

// ---- the chat window (gameUI::chatnew::ChatNew) ----
// The lines in its message and tip lists, in the order they came (none before the window is
// made), each as the record it was drawn from ({channel, body, name, sid, ...}; the arrival
// time the line adds left out).
std::vector<rt::Value> chatLines();
// The bodies of those lines.
std::vector<std::string> chatBodies();

// ---- the action menu (gameUI::chatnew::ChatUserOptionTipPanel) ----
// The names of the entries of the menu being shown, top to bottom (none while no menu shows),
// and the same joined by commas ("setDisplayPartner_0,setDisplayPartner_1"; "" for none).
std::vector<std::string> actionMenu();
std::string actionMenuLine();

}  // namespace testsupport
