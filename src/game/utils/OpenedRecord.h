#pragma once
// What an opener that is not built yet was asked to open: the values handed to it, in order, one
// list per opener class, kept until the next registry reset.
//
//   void DockSupplyPanel::showPanel(const rt::Value& value) { utils::openedRecord<DockSupplyPanel>().push_back(value); }
#include <vector>

#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::utils {

template <class Opener>
std::vector<rt::Value>& openedRecord() {
    struct Record : rt::Object {
        std::vector<rt::Value> values;
    };
    return rt::Singletons::instance<Record>([] { return rt::make<Record>(); })->values;
}

}  // namespace game::utils
