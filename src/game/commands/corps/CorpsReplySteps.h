#pragma once
// What the guild battle's replies share: the battle object of a reply, the side it carries,
// whether a reply's battle_id equals 0 (loosely: "0" does, a missing key does not), and the
// return from a birth fort after an attack.
#include "rt/DynObject.h"

namespace game::commands::corps::steps {

// data.corps when it is an object; null otherwise.
rt::Ref<rt::DynObject> battleOf(const rt::Ref<rt::DynObject>& data);
// The model's side from data.corps, when the reply carries an object there.
void takeSide(const rt::Ref<rt::DynObject>& data);
bool battleIdIsZero(const rt::Ref<rt::DynObject>& data);
// After an attack that left the player in a birth fort: a fresh enter from the scene's inner
// map when enterAgain, and "3000060" in any case. False when the player is not in one.
bool backFromBirthFort(bool enterAgain);
// The scene is the current scene and shows its inner map.
bool sceneShowsInnerMap();

}  // namespace game::commands::corps::steps
