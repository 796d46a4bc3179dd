/*
 * Stores the layout documents in one registry-held struct, whose fields and the accessors reaching
 * them are generated from the same slot list, so neither can lack an entry the other has.
 */
#include "game/common/Constants.h"

#include "rt/Singletons.h"
#include "rt/XML.h"

namespace game::common {

namespace {

struct LayoutDocuments {
#define GAME_COMMON_UIC_FIELD(name) rt::Ref<rt::XML> name;
    GAME_COMMON_UIC_SLOTS(GAME_COMMON_UIC_FIELD)
#undef GAME_COMMON_UIC_FIELD
};

LayoutDocuments& documents() {
    return *rt::Singletons::instance<LayoutDocuments>([] { return rt::make<LayoutDocuments>(); });
}

}  // namespace

#define GAME_COMMON_UIC_DEFINE(name) \
    rt::Ref<rt::XML>& Constants::name() { return documents().name; }
GAME_COMMON_UIC_SLOTS(GAME_COMMON_UIC_DEFINE)
#undef GAME_COMMON_UIC_DEFINE

}  // namespace game::common
