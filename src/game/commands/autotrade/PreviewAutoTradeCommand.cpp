/*
 * Stores the preview figures of a successful reply; a failed request keeps the earlier figures and
 * does not zero them.
 */
#include "game/commands/autotrade/PreviewAutoTradeCommand.h"

#include "game/commands/autotrade/AutoTradeReplies.h"
#include "rt/DynObject.h"

namespace game::commands::autotrade {

void PreviewAutoTradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    AutoTradeReplies::storePreview(data);
}

}  // namespace game::commands::autotrade
