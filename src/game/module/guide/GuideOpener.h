#pragma once
// The new-player guide as the UI manager and its callers reach it (its row: GuideOpener.cpp).
#include "game/vo/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::guide {

class IGuide;

// The guide on that step (src names the caller in the log); its arrow shown or hidden in place
// (nothing before the guide exists).
void showGuide(const rt::Ref<vo::guide::GuidePositionVO>& guidePosition, const rt::String& src);
void showOrHideGuideByVisible(bool flag);
// The guide's pointer view hidden (nothing for null).
void hideGuideView(const rt::Ref<IGuide>& guide);
// Whether the guide may show now (a window or the sea chart takes it away until the next scene
// has shown), and the guide asked to check its step again.
void canShowGuide(bool value);
void checkGuide();

}  // namespace game::module::guide
