/*
 * Keeps the decisions for each distribution channel in one constant table and finds the row for a
 * channel id. Both the table and the default row are function-local statics, made on first use and
 * never changed, so the references handed out stay valid for the rest of the run. Supporting a new
 * channel means adding a row; a new bridge kind also needs its name in bridgeName.
 */
#include "game/app/ChannelProfile.h"

namespace game::app {

namespace {

// The three flags stand side by side with the same type, so a swapped pair still compiles; their
// order is file check, passport, iOS passport.
ChannelProfile row(const char16_t* fuid, BridgeKind bridge, LoginRoad login, PayRoad pay, const char16_t* versionFile,
                   bool fileCheck, bool passport, bool passportIOS, UpdatePage page) {
    ChannelProfile p;
    p.fuid = fuid;
    p.bridge = bridge;
    p.login = login;
    p.pay = pay;
    p.versionFile = versionFile;
    p.fileCheck = fileCheck;
    p.zanverPassport = passport;
    p.zanverPassportIOS = passportIOS;
    p.updatePage = page;
    return p;
}

}  // namespace

const std::vector<ChannelProfile>& ChannelProfile::table() {
    using B = BridgeKind;
    using L = LoginRoad;
    using P = PayRoad;
    using U = UpdatePage;
    // The roads are independent of each other: "GP_tw" uses the Zanver bridge and login but pays
    // by Web, and its empty version file leaves the choice to the language.
    static const std::vector<ChannelProfile> rows = {
        row(u"91new", B::P91, L::P91, P::P91, u"app/ver91.txt", false, false, false, U::P91),
        row(u"360sj", B::P360, L::P360, P::P360, u"app/ver360.txt", false, false, false, U::P360),
        row(u"mm", B::MM, L::Web, P::MM, u"", false, false, false, U::MM),
        row(u"mobage", B::Mobage, L::Mobage, P::Mobage, u"", true, false, false, U::Server),
        row(u"appleTw", B::ZanverIOS, L::Zanver, P::Web, u"app/verAppleTw.txt", false, false, true, U::AppStore),
        row(u"GP_en", B::Zanver, L::Zanver, P::Web, u"", true, true, false, U::Server),
        row(u"GP_tw", B::Zanver, L::Zanver, P::Web, u"", true, true, false, U::GooglePlay),
        row(u"91_en", B::Zanver, L::Zanver, P::Web, u"", false, true, false, U::Server),
        row(u"zanver_en", B::Zanver, L::Zanver, P::Web, u"", false, true, false, U::Server),
        row(u"wyb_en_fcv1", B::Zanver, L::Zanver, P::Web, u"", false, true, false, U::Server),
        row(u"GP_online_tw", B::Zanver, L::Zanver, P::Web, u"app/verOnlineTw.txt", true, true, false, U::GooglePlay),
        row(u"appleCn", B::None, L::Web, P::Web, u"app/verAppleCn.txt", false, false, false, U::AppStore),
        row(u"test", B::None, L::Web, P::Web, u"", true, false, false, U::Server),
    };
    return rows;
}

const ChannelProfile& ChannelProfile::of(const rt::String& fuid) {
    // The default row keeps an empty fuid, not the id that was asked for.
    static const ChannelProfile fallback;
    // The comparison is case-sensitive, so "gp_en" does not find "GP_en" and gets the default row.
    for (const auto& p : table())
        if (p.fuid == fuid) return p;
    return fallback;
}

rt::String ChannelProfile::bridgeExtensionId(BridgeKind kind) {
    // None is tested here because bridgeName answers "none" for it, which would otherwise yield an
    // id that looks real. P91 gives "com.wyb.ane.AneManager91".
    return kind == BridgeKind::None ? rt::String(u"") : u"com.wyb.ane." + bridgeName(kind);
}

rt::String ChannelProfile::bridgeName(BridgeKind kind) {
    switch (kind) {
        case BridgeKind::None: return u"none";
        case BridgeKind::P91: return u"AneManager91";
        case BridgeKind::P360: return u"AneManager360";
        case BridgeKind::MM: return u"AneManagerMM";
        case BridgeKind::Mobage: return u"AneManagerMobage";
        case BridgeKind::ZanverIOS: return u"AneManagerZANVER_IOS";
        case BridgeKind::Zanver: return u"AneManagerZANVER";
    }
    return u"none";
}

}  // namespace game::app
