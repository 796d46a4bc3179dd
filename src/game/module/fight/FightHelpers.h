#pragma once
// The small helpers the fight screen's files share (Fight.cpp defines them).
#include <cstdint>

#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::fight::fighthelpers {

model::FightModelLocator& model();
// A number as the platform writes it.
rt::String num(double v);
rt::String num(std::int32_t v);
// The clip's frame count, 1 for none or a clip without frames.
double totalFramesOf(const rt::Ref<rt::DisplayObject>& clip);
// A text field from the pool, or a new one.
rt::Ref<display::GameTextField> pooledText();

}  // namespace game::module::fight::fighthelpers
