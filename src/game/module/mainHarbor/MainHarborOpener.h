#pragma once
// The module's opener as its callers reach it (its row: MainHarborOpener.cpp).
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::mainHarbor {

// Shows the home harbour on a category (nothing while it is shown); again: on the category the
// scene showed last; the scene's map as the wheel zoom drags it (null while there is none).
class IMainHarbor;

void showMainHarbor(const rt::String& category = u"", bool isShowName = false);
void showMainHarborAgain(const rt::Ref<IMainHarbor>& harbor);
rt::Ref<rt::DisplayObject> mapOf(const rt::Ref<IMainHarbor>& harbor);

}  // namespace game::module::mainHarbor
