#pragma once
// The partner tip of the inn's partner entries (RecruitPartnerItem, StarPartnerItem): in the web
// build pointer over and out report ITEMRENDERER_ROLL_OVER / _OUT on the entry (its tab shows
// the tip); the application build's "+" button (16 x 16 at 36, 3; none in the web build) opens
// the tip laid out for the device with the entry's RecruitPartnerSimpleVO.
//
//   increaseBtn = listenForPartnerTip(*this, _listeners);
#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::module::inn {

// Listens on the entry through listeners (the entry's own) and returns the "+" button.
rt::Ref<rt::DisplayObject> listenForPartnerTip(components::velmarComponents::abstract::ItemRendererBase& entry,
                                               rt::Connections& listeners);

}  // namespace game::module::inn
