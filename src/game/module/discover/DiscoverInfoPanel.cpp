#include "game/module/discover/DiscoverInfoPanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::discover {

void DiscoverInfoPanel::show(const rt::Value& value) { utils::openedRecord<DiscoverInfoPanel>().push_back(value); }

const std::vector<rt::Value>& DiscoverInfoPanel::shown() { return utils::openedRecord<DiscoverInfoPanel>(); }

}  // namespace game::module::discover
