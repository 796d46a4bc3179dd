#include "game/module/gameUI/ChangeNamePanel.h"

#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::module::gameUI {

namespace {
struct Shown : rt::Object {
    std::vector<rt::Value> values;
};
Shown& shown_() { return *rt::Singletons::instance<Shown>([] { return rt::make<Shown>(); }); }
}  // namespace

void ChangeNamePanel::showPanel(const rt::Value& value) { shown_().values.push_back(value); }

const std::vector<rt::Value>& ChangeNamePanel::shown() { return shown_().values; }

}  // namespace game::module::gameUI
