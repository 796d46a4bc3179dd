/*
 * Turns one calendar reply into either the daily or the weekly list, chosen by the flag on the
 * request's own event. The rows pass the shape check first, the model locator then builds a map of
 * entries from them, and a filter copies those of the wanted list into a new map that replaces the
 * held one. A failed request changes nothing.
 */
#include "game/commands/assistent/AssistentGetGameListCommand.h"

#include "game/commands/assistent/AssistentReplies.h"
#include "game/commands/common/ReplyRecords.h"
#include "game/model/AssistentModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentVO.h"

namespace game::commands::assistent {

namespace {

// The categories of the daily list: the world activities.
bool isWorldActivity(const rt::String& category) {
    using M = utils::WorldGameActivityManager;
    // A category missing here counts as weekly, so a new world activity has to be added to this
    // list to appear among the daily entries.
    for (const char16_t* c : {M::GAME_CATEGORY_NEW_SERVE, M::GAME_CATEGORY_GOLDEN_BOAT, M::GAME_CATEGORY_CHEST,
                              M::GAME_CATEGORY_REPUTATION, M::GAME_CATEGORY_FORCE, M::GAME_CATEGORY_STORY,
                              M::GAME_CATEGORY_INVEST, M::GAME_CATEGORY_ARENA, M::GAME_CATEGORY_FACTOR,
                              M::GAME_CATEGORY_CONSUME_REWARD, M::GAME_CATEGORY_UNCHARTED, M::GAME_CATEGORY_KUAFU,
                              M::GAME_CATEGORY_PARTNER})
        if (category == c) return true;
    return false;
}

}  // namespace

void AssistentGetGameListCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    const bool isWeek = event().isWeek;
    // A calendar that is none, or holds a row that is none, is refused (logged): the shown one stays.
    common::readReply(u"AssistentGetGameListCommand", {RECORD.actionText(), data}, u"game_list",
                      common::ReplyShape::rowsOf(common::CALENDAR_ENTRY).orNone(), [&](const rt::Value& games) {
                          const auto all = model::AssistentModelLocator::getInstance()->getAssistentGameListHashMap(games);
                          auto list = rt::make<utils::HashMap>();
                          // A null map skips the loop, and the model then gets an empty list.
                          for (int i = 0; all && i < all->length(); ++i) {
                              const rt::Value entry = all->getValueByIndex(i);
                              const auto game = entry.as<vo::assistent::AssistentGameSimpleVO>();
                              // With isWeek false a chest entry gives true != false and is kept;
                              // with isWeek true it gives true != true and is dropped.
                              if (game && isWorldActivity(game->category) != isWeek) list->add(entry);
                          }
                          replies::model().assistentGameList(list);
                      });
}

}  // namespace game::commands::assistent
