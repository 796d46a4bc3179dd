#include "game/module/dock/DockSupplyPanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::dock {

void DockSupplyPanel::showPanel(const rt::Value& value) { utils::openedRecord<DockSupplyPanel>().push_back(value); }

const std::vector<rt::Value>& DockSupplyPanel::shown() { return utils::openedRecord<DockSupplyPanel>(); }

}  // namespace game::module::dock
