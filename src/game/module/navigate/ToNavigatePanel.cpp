#include "game/module/navigate/ToNavigatePanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::navigate {

void ToNavigatePanel::showPanel(const rt::Value& value) { utils::openedRecord<ToNavigatePanel>().push_back(value); }

const std::vector<rt::Value>& ToNavigatePanel::shown() { return utils::openedRecord<ToNavigatePanel>(); }

}  // namespace game::module::navigate
