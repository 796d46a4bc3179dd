#include "game/module/gameUI/SupplementCoinsPanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::gameUI {

void SupplementCoinsPanel::showPanel(const rt::Value& value) { utils::openedRecord<SupplementCoinsPanel>().push_back(value); }

const std::vector<rt::Value>& SupplementCoinsPanel::shown() { return utils::openedRecord<SupplementCoinsPanel>(); }

}  // namespace game::module::gameUI
