#include "game/module/rank/RankUserInfoWindow.h"

#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::module::rank {

namespace {
struct Opened : rt::Object {
    std::vector<rt::Value> values;
};
Opened& opened_() { return *rt::Singletons::instance<Opened>([] { return rt::make<Opened>(); }); }
}  // namespace

void RankUserInfoWindow::show(const rt::Value& value) { opened_().values.push_back(value); }

const std::vector<rt::Value>& RankUserInfoWindow::opened() { return opened_().values; }

}  // namespace game::module::rank
