#pragma once
// The small helpers the ship design tab's files share (ShipCreateTab.cpp defines the functions).
#include <cstddef>
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::shipyard::create::shipcreatetabhelpers {

// What a stuff adds, in green after a base value.
const char16_t* const GREEN = u" <font color='#0b7200'>+ ";
const char16_t* const FONT_END = u"</font>";

// The notice of a text.
void tip(const rt::String& text);
rt::String digits(double n);
void showPart(const rt::Ref<rt::DisplayObject>& d, bool visible);
// The field shows s as markup.
void html(const rt::Ref<display::GameTextField>& t, const rt::String& s);
void toolTip(const rt::Ref<display::GameTextField>& t, const rt::String& s);
// The static ship of that id.
rt::Ref<vo::shipyard::ShipSimpleVO> shipOf(std::uint32_t shipId);
std::size_t countCabins(const vo::shipyard::ShipSimpleVO& ship);

}  // namespace game::module::shipyard::create::shipcreatetabhelpers
