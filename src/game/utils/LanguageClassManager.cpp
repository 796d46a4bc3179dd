/*
 * Adds the language suffix to listed symbol names, looked up in a set built once at construction,
 * and turns a price factor into the current language's discount figure.
 */
#include "game/utils/LanguageClassManager.h"

#include "game/common/CommonNew.h"
#include "game/utils/LanguageDict.h"

namespace game::utils {

RT_DEFINE_CLASS(LanguageClassManager, "game.utils.LanguageClassManager") {}

LanguageClassManager::LanguageClassManager(Token) {
    for (const char16_t* entry : LanguageDict::classNameList) {
        rt::String name(entry);
        // Drops the last six characters of each entry, so callers must pass names without that
        // ending.
        classNameDict_.insert(name.substring(0, static_cast<int>(name.length()) - 6));
    }
}

rt::String LanguageClassManager::addLanguageExtName(const rt::String& name) const {
    if (classNameDict_.count(name) == 0) return name;
    return name + u"_" + common::CommonNew::language();
}

double LanguageClassManager::getDiscount(double value) const {
    if (common::CommonNew::language() == common::CommonNew::EN) return 100 - value * 100;
    return value * 10;
}

}  // namespace game::utils
