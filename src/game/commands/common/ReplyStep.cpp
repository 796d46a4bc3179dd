#include "game/commands/common/ReplyStep.h"

#include <exception>

#include "game/utils/Log.h"

namespace game::commands::common {

void replyStep(const char16_t* owner, const char16_t* name, bool when, const std::function<void()>& apply) {
    if (!when) return;
    try {
        apply();
    } catch (const std::exception& e) {
        utils::Log::print(owner, u"step failed:", name, e);
    }
}

}  // namespace game::commands::common
