#include "game/module/fleet/spirit/DivinationRulePanel.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(DivinationRulePanel, "game.module.fleet.spirit.DivinationRulePanel") {}

namespace {
int showCalls = 0;
}

void DivinationRulePanel::show(const rt::Value&) { ++showCalls; }
int DivinationRulePanel::shown() { return showCalls; }

}  // namespace game::module::fleet::spirit
