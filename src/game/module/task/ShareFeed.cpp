/*
 * Forwards to ShareFeedPanel, which keeps that panel's header out of callers' includes.
 */
#include "game/module/task/ShareFeed.h"

#include "game/module/task/ShareFeedPanel.h"

namespace game::module::task {

void showShareFeed(const rt::Value& feed) { ShareFeedPanel::showPanel(feed); }

}  // namespace game::module::task
