#pragma once
// The QQ variant of the login information (tests/fixtures/qq/getlogininfo.json): a yellow
// member of level 3 (blue level 2) with the yearly membership, the membership pages, four
// new-player packs, five daily packs (level 3's takeable, with gold, coins and a chest) and three
// yearly packs (the first not takeable).
//
//   auto qq = testsupport::qqLoginInfo();          // the reply's "qq" object, parsed anew
//   testsupport::installQQ();                       // QQVO of it as the main model's qq
//   testsupport::installQQ([](auto& o) { ... });   // after changing the object
#include <functional>

#include "rt/DynObject.h"

namespace game::vo::main {
class QQVO;
}

namespace testsupport {

rt::Ref<rt::DynObject> qqLoginInfo();
rt::Ref<game::vo::main::QQVO> installQQ(const std::function<void(rt::DynObject& qq)>& change = {});

}  // namespace testsupport
