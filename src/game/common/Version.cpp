/*
 * Keeps the launch parameters in one registry-held object and derives version and address texts.
 * initData() hands out a reference into that object, so an assignment through it changes what
 * hasFid() reads next. The other operations work only from their argument, the clock, a random
 * engine or VER.
 */
#include "game/common/Version.h"

#include <random>

#include "com/norrik/utils/MyString.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Singletons.h"

namespace game::common {

namespace {

struct VersionState {
    rt::Ref<rt::DynObject> initData;
};

VersionState& state() {
    return *rt::Singletons::instance<VersionState>([] { return rt::make<VersionState>(); });
}

double mathRandom() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

rt::Ref<rt::DynObject>& Version::initData() { return state().initData; }

rt::String Version::random() {
    return rt::numberToString(rt::Date().getTime()) + rt::numberToString(mathRandom());
}

rt::String Version::getRootUrl(const rt::String& pageURL) {
    if (pageURL.isNull()) rt::throwNullReference();
    int at = pageURL.lastIndexOf(u"/");
    if (at < 0) return rt::String::empty();
    return pageURL.substring(0, at) + u"/";
}

bool Version::hasFid() {
    rt::Value fid = initData()->get(u"fid");
    if (fid.isNullish()) return false;
    return !(fid.isString() && fid.asString().isEmpty());
}

std::int32_t Version::getIntVer() {
    const rt::String ver(VER);
    rt::String digits = rt::String::empty();
    // Skips the first two and last two characters: VER has 18, so indexes 2 to 15 are read, and
    // their digits "070712116" parse as 70712116.
    for (std::size_t i = 2; i + 2 < ver.length(); ++i) {
        rt::String ch = ver.charAt(static_cast<double>(i));
        if (com::norrik::utils::MyString::isOnlyUint(ch)) digits += ch;
    }
    return rt::toInt32(rt::parseInt(digits, 10));
}

}  // namespace game::common
