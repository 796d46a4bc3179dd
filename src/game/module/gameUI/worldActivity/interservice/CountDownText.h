#pragma once
// The contest panels' count-down text: "hh:mm:ss" of a number of seconds, hours = s / 3600,
// minutes and seconds the rest, each part of one character given a leading "0" (so 100 hours
// and more keep all their digits): 3725 reads "01:02:05", 360000 "100:00:00".
#include <cstdint>

#include "rt/String.h"

namespace game::module::gameUI::worldActivity::interservice {

rt::String countDownText(std::int32_t seconds);

}  // namespace game::module::gameUI::worldActivity::interservice
