#pragma once
// The VIP feature as the layers below the views reach it, without its panel's class.

namespace game::module::vip {

// Opens the VIP panel on its first page (VipPanel::showPanel with no value).
void showVipPanel();

}  // namespace game::module::vip
