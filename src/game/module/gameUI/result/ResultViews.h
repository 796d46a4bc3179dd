#pragma once
// The reward feedback's views as the reward queue (net::ResultManager) reaches them, without
// their classes (defined in ResultViews.cpp): the pooled strip of one entry (ResultItem), the
// lower-right panel of a gained chest or equipment (FlyResultItemPanel), and the
// miracle and fragment notices.
//
//   auto strip = takeStrip();  fillStrip(strip, entry);   // ... flown and faded by the queue
//   releaseStrip(strip);                                   // emptied, back in the pool
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"
#include "rt/Value.h"

namespace game::module::gameUI::result {

// A strip from the shared pool, or a new one when the pool holds none.
rt::Ref<rt::Sprite> takeStrip();
// Fills the strip with one entry (a ResourceResultVO, a text or a ResultString).
void fillStrip(const rt::Ref<rt::Sprite>& strip, const rt::Value& entry);
// The parts of a filled strip the queue fades on their own (null where the strip has none) and
// what it shows: the change's kind ("" for a text), whether it is a gain, the change's id.
struct StripParts {
    rt::Ref<rt::DisplayObject> bgLayer, loader, textLayer, iconBg;
    rt::String type;
    bool gain = false;
    std::uint32_t itemId = 0;
};
StripParts stripParts(const rt::Ref<rt::Sprite>& strip);
// Empties the strip and hands it back to the pool.
void releaseStrip(const rt::Ref<rt::Sprite>& strip);

// A chest or equipment panel from the shared pool, or a new one when the pool holds none.
rt::Ref<rt::Sprite> takeChangePanel();
// Fills the panel with the change (a ResourceResultVO).
void fillChangePanel(const rt::Ref<rt::Sprite>& panel, const rt::Value& change);

// Holds a found miracle's entry for the notice the next scene switch shows; shows nothing.
void holdFoundMiracle(const rt::Value& entry);
// Shows the notice of a fragment being collected (an ItemFragmentVO, or null).
void showFragmentNotice(const rt::Value& fragment);

}  // namespace game::module::gameUI::result
