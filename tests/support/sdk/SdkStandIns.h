#pragma once
// One scripted stand-in per channel SDK, each a ScriptedSdk under the extension id its script
// side opens, with the answers a normal run gives (change them per test):
//
//   FacebookStandIn   isSessionOpen -> sessionOpen; openSessionWithPermissions answers
//                     `session` (JSON), requestWithGraphPath answers `graph` (JSON or "")
//   MobageStandIn     every callback operation answers success (Inventory.getItem the item
//                     {"id": "0000001"}, Auth.authorizeToken "V-1", Debit.createTransaction a new
//                     id "T-<n>"); AlertDialog.show waits until closeAlert(); the login reports
//                     come from loginReports (checkLoginStatus) in order
//   Nd91StandIn       the account getters answer sessionId / uin / nick; nothing is posted by
//                     itself (tests post the statuses)
//   Qh360StandIn      Qh360Init answers "Qh360Init"; Qh360LogIn the token, user and
//                     LOGIN_COMPLETE reports
//   ZanverStandIn     the publisher's passport (Android ids or iOS, by `ios`): every call answers
//                     true; sign-in posts "zanverSignInComplete" with `signIn` (JSON with the sid
//                     on Android, the sid on iOS), sign-out posts "zanverSignOutComplete" on
//                     Android
//   MMStandIn         INIT_FUNCTION answers true and reports "InitFinish"; ORDER_FUNCTION
//                     reports `billing` with level "BillingFinish"
#include <string>
#include <vector>

#include "support/sdk/ScriptedSdk.h"

namespace testsupport::sdk {

struct FacebookStandIn : ScriptedSdk {
    FacebookStandIn();
    bool sessionOpen = false;
    std::string session = R"({"success": true, "userCancelled": false, "error": null})";
    std::string graph = R"({"id": "100001234567890", "name": "Quill"})";
};

struct MobageStandIn : ScriptedSdk {
    MobageStandIn();
    // The reports (code, level) posted on checkLoginStatus.
    std::vector<std::pair<std::string, std::string>> loginReports = {{"onSplashComplete", ""},
                                                                     {"onLoginComplete", R"({"userId": "M-1"})"}};
    int transactions = 0;
    // Closes the oldest open SDK alert (its click function runs on a later turn).
    void closeAlert();
    // The SDK alerts shown, as "title|message".
    std::vector<std::string> alerts;
    int openAlerts = 0;
};

struct Nd91StandIn : ScriptedSdk {
    Nd91StandIn();
};

struct Qh360StandIn : ScriptedSdk {
    Qh360StandIn();
};

struct ZanverStandIn : ScriptedSdk {
    explicit ZanverStandIn(bool ios = false);
    bool ios;
    std::string signIn;
};

struct MMStandIn : ScriptedSdk {
    MMStandIn();
    std::string billing = "paySucceed:1,orderId:O-1";
    bool reportInit = true;
};

}  // namespace testsupport::sdk
