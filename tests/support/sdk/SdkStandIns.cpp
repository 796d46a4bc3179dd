/*
 * Each constructor fills the inherited answers and script maps, which the base handler consults on
 * every call: answers give the return value, scripts post the status events. The scripts read
 * their members when they run, so a test can change a session, a report list or a billing text
 * after construction. A function with neither entry is still recorded and returns undefined.
 */
#include "support/sdk/SdkStandIns.h"

#include "app/ane/NativeExtensions.h"
#include "com/zanver/ane/android/ZanverExtension.h"
#include "com/zanver/ane/ios/ZanverExtension.h"
#include "com/zanver/ane/mm/AneMM.h"
#include "rt/Reflection.h"

namespace testsupport::sdk {

namespace ids = app::ane::ExtensionIds;
using rt::String;

namespace {
String u(const std::string& s) { return String::fromUtf8(s); }
// The value is inserted as it is, so it must already be JSON: a text brings its own quotes, as
// "V-1" does below, and null is passed as the word.
std::string answer(const char* callback, const std::string& valueJson) {
    return std::string(R"({"callback": ")") + callback + R"(", "value": )" + valueJson + "}";
}
}  // namespace

FacebookStandIn::FacebookStandIn() : ScriptedSdk(ids::FACEBOOK) {
    // The answer is refreshed inside the script, which runs before the lookup, so a changed
    // sessionOpen shows in the same call.
    script[u"isSessionOpen"] = [this](ScriptedSdk&, const Args&) { answers[u"isSessionOpen"] = rt::Value(sessionOpen); };
    script[u"openSessionWithPermissions"] = [this](ScriptedSdk&, const Args&) {
        post(u"openSessionWithPermissions", u(session));
    };
    script[u"requestWithGraphPath"] = [this](ScriptedSdk&, const Args&) { post(u"requestWithGraphPath", u(graph)); };
}

MobageStandIn::MobageStandIn() : ScriptedSdk(ids::MOBAGE) {
    answers[u"Mobage.getSdkVersion"] = rt::Value(u"2.5.0");
    // One call posts the whole list; an empty list leaves the login check without a report.
    script[u"Mobage.checkLoginStatus"] = [this](ScriptedSdk&, const Args&) {
        for (const auto& [code, level] : loginReports) post(u(code), u(level));
    };
    script[u"Mobage.showLogoutDialog"] = [this](ScriptedSdk&, const Args&) {
        post(u"Mobage.showLogoutDialog", u(answer("success", "null")));
    };
    script[u"Inventory.getItem"] = [this](ScriptedSdk&, const Args&) {
        post(u"Inventory.getItem", u(answer("success", R"({"id": "0000001", "name": "Gold"})")));
    };
    script[u"Auth.authorizeToken"] = [this](ScriptedSdk&, const Args&) {
        post(u"Auth.authorizeToken", u(answer("success", R"("V-1")")));
    };
    script[u"Debit.createTransaction"] = [this](ScriptedSdk&, const Args&) {
        ++transactions;
        post(u"Debit.createTransaction",
             u(answer("success", R"({"id": "T-)" + std::to_string(transactions) + R"(", "items": []})")));
    };
    // Only records and counts; the click is posted by closeAlert(). The call needs an argument,
    // since at(0) throws without one.
    script[u"AlertDialog.show"] = [this](ScriptedSdk&, const Args& args) {
        alerts.push_back(rt::toString(rt::getProperty(args.at(0), u"title")).toUtf8() + "|" +
                         rt::toString(rt::getProperty(args.at(0), u"message")).toUtf8());
        ++openAlerts;
    };
}

// With no alert open nothing is posted and the count stays at zero. The text remains in alerts,
// which is a history.
void MobageStandIn::closeAlert() {
    if (openAlerts == 0) return;
    --openAlerts;
    post(u"AlertDialog.show", u(answer("click", "null")));
}

// Return values only, with no scripts: a test posts the login or payment status itself when it
// wants one.
Nd91StandIn::Nd91StandIn() : ScriptedSdk(ids::ND91) {
    answers[u"ndGetSessionId"] = rt::Value(u"SID-91");
    answers[u"ndGetLoginUin"] = rt::Value(u"UIN-91");
    answers[u"ndGetNickName"] = rt::Value(u"Quill");
    answers[u"ndIsLogin"] = rt::Value(true);
    answers[u"ndUserFeedBack"] = rt::Value(0);
    answers[u"ndUniPayForCoin"] = rt::Value(0);
    answers[u"ndCheckAppOnForeground"] = rt::Value(true);
}

Qh360StandIn::Qh360StandIn() : ScriptedSdk(ids::QH360) {
    script[u"Qh360Init"] = [this](ScriptedSdk&, const Args&) { post(u"Qh360Init", u""); };
    // The token and the user data are posted ahead of LOGIN_COMPLETE, so the completion is the
    // last of the three.
    script[u"Qh360LogIn"] = [this](ScriptedSdk&, const Args&) {
        post(u"TOKEN_INFO", u(R"({"data": {"access_token": "AT-1", "refresh_token": "RT-1"}})"));
        post(u"QIHOO_USER_INFO", u(R"({"data": {"avatar": "a.png", "id": "360-7", "name": "Quill"}})"));
        post(u"LOGIN_COMPLETE", u"");
    };
}

// Inside the initializers and the body, ios is the parameter; the base needs it before the member
// of that name is set.
ZanverStandIn::ZanverStandIn(bool ios)
    : ScriptedSdk(ios ? com::zanver::ane::ios::ZanverExtension::EXT_ID
                      : com::zanver::ane::android::ZanverExtension::EXT_ID),
      ios(ios),
      signIn(ios ? "SID-Z" : R"({"sid": "SID-Z"})") {
    for (const char16_t* fn : {u"zanver_function_set_app_info", u"zanver_function_SignIn", u"zanver_function_SignOut",
                               u"zanver_function_zanver_pay", u"zanver_function_report", u"zanver_function_set_platform",
                               u"zanver_function_set_facebook_user_id"})
        answers[fn] = rt::Value(true);
    auto signInScript = [this](ScriptedSdk&, const Args&) { post(u"zanverSignInComplete", u(signIn)); };
    // The sign-in function has a different name on each system, but the event it posts is the
    // same.
    script[ios ? u"signIn" : u"zanver_function_SignIn"] = signInScript;
    if (!ios)
        script[u"zanver_function_SignOut"] = [this](ScriptedSdk&, const Args&) { post(u"zanverSignOutComplete", u""); };
}

MMStandIn::MMStandIn() : ScriptedSdk(com::zanver::ane::mm::AneMM::EXT_ID) {
    answers[u"INIT_FUNCTION"] = rt::Value(true);
    answers[u"ORDER_FUNCTION"] = rt::Value(u"ordered");
    script[u"INIT_FUNCTION"] = [this](ScriptedSdk&, const Args&) {
        // With reportInit off the call still returns true, but no "InitFinish" follows.
        if (reportInit) post(u"", u"InitFinish");
    };
    script[u"ORDER_FUNCTION"] = [this](ScriptedSdk&, const Args&) { post(u(billing), u"BillingFinish"); };
}

}  // namespace testsupport::sdk
