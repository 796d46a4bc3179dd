#pragma once
// The battle's opener as its callers reach it (its row: FightOpener.cpp; the UI manager's
// showFight queues it itself).
#include <functional>

#include "rt/Object.h"
#include "rt/String.h"
#include "rt/Value.h"

namespace game::module::fight {

// A battle shown from its report, or fetched by its id when no report is given (fid with
// "_kuafu": a cross-server battle); callFun is called when the battle ends, update lets its
// result update the game, isTipResult shows the result as tips; pageUrl is accepted and not
// used (UIManager::showFight of the installed manager).
void showFight(const rt::Value& battleReport = rt::null, const rt::String& fid = u"",
               const std::function<void()>& callFun = nullptr, bool update = true, bool isTipResult = false,
               const rt::String& reportUrl = u"", const rt::String& pageUrl = u"", bool is_chest_protected = false);
// Whether an object is the battle scene.
bool isFight(const rt::Object* object);

}  // namespace game::module::fight
