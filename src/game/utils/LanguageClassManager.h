#pragma once
// Language-dependent symbol names and discount figures:
//
//   LanguageClassManager::getInstance()->addLanguageExtName(u"fight.effect.HuiBi");  // "fight.effect.HuiBi_en"
//   LanguageClassManager::getInstance()->getDiscount(0.8);   // 20 (percent off) in "en", else 8 (tenths paid)
//
// A base name listed in LanguageDict gets "_" and the current language (CommonNew::language())
// appended; any other name is returned unchanged.
#include <unordered_set>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class LanguageClassManager : public rt::Object, public rt::Singleton<LanguageClassManager> {
    RT_CLASS(LanguageClassManager, rt::Object)
public:
    explicit LanguageClassManager(Token);

    rt::String addLanguageExtName(const rt::String& name) const;
    double getDiscount(double value) const;

private:
    std::unordered_set<rt::String> classNameDict_;
};

}  // namespace game::utils
