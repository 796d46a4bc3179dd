#include "game/module/gameUI/ChangeNamePanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::gameUI {

void ChangeNamePanel::showPanel(const rt::Value& value) { utils::openedRecord<ChangeNamePanel>().push_back(value); }

const std::vector<rt::Value>& ChangeNamePanel::shown() { return utils::openedRecord<ChangeNamePanel>(); }

}  // namespace game::module::gameUI
