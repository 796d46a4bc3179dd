#pragma once
// What an opener was asked to open: the values handed to it, in order, one list per opener
// class, kept until the next registry reset.
//
//   void DiscoverInfoPanel::show(const rt::Value& value) { utils::openedRecord<DiscoverInfoPanel>().push_back(value); ... }
#include <vector>

#include "rt/Object.h"
#include "rt/Singletons.h"
#include "rt/Value.h"

namespace game::utils {

template <class Opener>
std::vector<rt::Value>& openedRecord() {
    struct Record : rt::Object {
        std::vector<rt::Value> values;
    };
    return rt::Singletons::instance<Record>([] { return rt::make<Record>(); })->values;
}

}  // namespace game::utils
