#pragma once
// The feed sharing panel as the reply handling reaches it, without the panel's class (defined in
// ShareFeed.cpp).
#include "rt/Value.h"

namespace game::module::task {

// Shows the panel with a reply's feed (a TaskFeedVO; ShareFeedPanel::showPanel).
void showShareFeed(const rt::Value& feed);

}  // namespace game::module::task
