// The guild battle's notices: the input is a "NOTIFY_CORPS_ATTACK" parameter text, handed to the
// scene as the notice service hands it, on a battle with forts, nearby roles and the player in a
// fort. Every record parses into one value object, and no text stops the scene.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/Corps.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace {

// Puts the battle into the model singletons: three roles, one of them the player, and three forts
// with ids 1 to 3.
void battle() {
    using namespace game::vo::corps;
    game::common::Common::uid() = u"me";
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    main->nowScene(game::common::SceneName::CORPS);
    auto roles = rt::make<rt::Array>();
    for (const char16_t* uid : {u"me", u"a", u"b"}) {
        auto r = rt::make<rt::DynObject>();
        r->set(u"uid", rt::String(uid));
        r->set(u"left_sailors", 100);
        roles->push(rt::Value(r));
    }
    main->setGuildBattleNearbyHashMap(rt::Value(roles));
    const auto& vo = game::model::CorpsModelLocator::getInstance()->corpsVO;
    auto forts = rt::make<game::utils::HashMap>();
    std::uint32_t id = 1;
    for (const char16_t* category : {CorpsFortVO::FORT_ATTACK_BORN, CorpsFortVO::FORT_OUTER_DEFENCE, CorpsFortVO::FORT_INTER_DEFENCE}) {
        auto f = rt::make<CorpsFortVO>();
        f->fort_id = id;
        f->category = category;
        // The first fort, the attackers' born fort, has no boss; forts 2 and 3 get bosses 102 and
        // 103 at half life. Notices can so meet forts of both kinds.
        if (id > 1) {
            f->boss = rt::make<CorpsBossInfoVO>();
            f->boss->boss_id = 100 + id;
            f->boss->life = 500;
            f->boss->total_life = 1000;
        }
        forts->add(rt::Value(f));
        ++id;
    }
    vo->fortsHashMap(forts);
    auto info = rt::make<CorpsInfoVO>();
    // Places the player in fort 2, the outer defence fort, which has a boss.
    info->fort_id = 2;
    info->corps_type = u"DEFENCE";
    vo->corpsInfoVO(info);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::freshClient();
    fuzzsupport::Reader r{fuzzsupport::bytes(data, size)};
    // The low bit of the first byte picks the setting and the rest is the notice text. Empty input
    // gives false and an empty text.
    const bool inner = r.byte() & 1;
    const rt::String text = rt::String::fromUtf8(r.rest);
    fuzzsupport::refusalsAllowed([&] {
        // The parser is checked alone first, before any battle exists: each record needs its value
        // object and both roles. An rt::Error here ends the input before the scene is reached.
        for (const auto& record : game::module::corps::Corps::parseCorpsText(text))
            if (!record.vo || !record.vo->attackRole || !record.vo->defenceRole) std::abort();
        // The models are filled before the scene is fetched and given the text, so it works on a
        // battle that is already set up.
        battle();
        auto scene = game::module::corps::Corps::instance();
        scene->setInner(inner);
        scene->addCorpsText(text);
    });
    rt::Singletons::reset();
    return 0;
}
