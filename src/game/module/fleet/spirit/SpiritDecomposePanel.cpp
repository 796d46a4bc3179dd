#include "game/module/fleet/spirit/SpiritDecomposePanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::fleet::spirit {

void SpiritDecomposePanel::show(const rt::Value& value) { utils::openedRecord<SpiritDecomposePanel>().push_back(value); }

const std::vector<rt::Value>& SpiritDecomposePanel::shown() { return utils::openedRecord<SpiritDecomposePanel>(); }

}  // namespace game::module::fleet::spirit
