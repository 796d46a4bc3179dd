#pragma once
// The glows the views put on things: the glowFilter tween settings (a glow the tween fades to,
// over the object's first glow filter) and glow filters set at once (a new filter list).
//
// The hover glow (yellow, blur 5, strength 3, high quality) is the one most views light under
// the pointer: the HUD's boss and activity icons, the chat's notices, the spirit cards, the
// guild skills, the reward chests; a few light it in another colour.
#include <cstdint>

#include "rt/BitmapFilter.h"
#include "rt/Forward.h"

namespace game::utils::glow {

inline constexpr std::uint32_t HOVER_COLOR = 0xFCFF00;
// The orange of a cell picked or dragged over (at strength 10).
inline constexpr std::uint32_t PICK_COLOR = 0xFFA800;

// glowFilter tween settings: colour, alpha and blur (both ways) at strength and quality.
rt::Ref<rt::DynObject> vars(std::uint32_t color, double alpha, double blur, double strength,
                            std::int32_t quality = rt::BitmapFilterQuality::HIGH);
// Colour, alpha and blur only: the glow keeps its strength and quality (a new one takes the
// filter's defaults).
rt::Ref<rt::DynObject> softVars(std::uint32_t color, double alpha, double blur);
// The orange pulse of a place asking to be seen (the home port, a new harbour, the chat's
// notices): soft, blur 30.
rt::Ref<rt::DynObject> attentionVars(double alpha);
// The blink of a panel clicked beside (yellow, blur 3, strength 3; the quality kept).
rt::Ref<rt::DynObject> blinkVars();
// The yellow pulse of a button or task asking to be taken up: blur 15, strength 2.
rt::Ref<rt::DynObject> pulseVars();
// The cyan pulse of the divination's best card: blur 10, strength 2.
rt::Ref<rt::DynObject> cardPulseVars();
// The yellow a ship under the pointer glows (harbour and battle): blur 4, strength 2.
rt::Ref<rt::DynObject> shipVars(double alpha);
// The thin cyan glow of a harbour point or small button under the pointer: blur 2, strength 2.
rt::Ref<rt::DynObject> pointVars(double alpha);

// The hover glow set at once on target (nothing without one): alpha 1 on roll-over, 0 on
// roll-out.
void hover(const rt::Ref<rt::Object>& target, double alpha, std::uint32_t color = HOVER_COLOR);

// A glow filter of blur 5 at high quality, the hover's yellow at strength 3 unless given.
rt::Ref<rt::BitmapFilter> filter(double alpha, std::uint32_t color = HOVER_COLOR, double strength = 3);
// A filter list of that filter alone.
rt::Ref<rt::Array> filters(double alpha, std::uint32_t color = HOVER_COLOR, double strength = 3);
// Sets the hover glow filter at once as target's only filter (nothing without a target).
void light(const rt::Ref<rt::DisplayObject>& target, double alpha);
// The faint rarity glow of an item in its place: alpha 0.6, blur 3, strength 3, quality 3.
rt::Ref<rt::BitmapFilter> rarityFilter(std::uint32_t color);
// The bright rim of a chest or button under the pointer: blur 4, strength 4, quality 4.
rt::Ref<rt::BitmapFilter> rimFilter(std::uint32_t color);

}  // namespace game::utils::glow
