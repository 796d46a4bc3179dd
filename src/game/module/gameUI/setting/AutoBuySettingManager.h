#pragma once
// The player's do-not-ask-again choices of purchases and functions: one truth value per key and
// type in the current user's local store (module "buy", entry key + "_" + type); false when
// nothing is stored. The settings window comes with the cool-downs and purchases.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::gameUI::setting {

class AutoBuySettingManager : public rt::Object, public rt::Singleton<AutoBuySettingManager> {
    RT_CLASS(AutoBuySettingManager, rt::Object)
public:
    static constexpr const char16_t* FLEET_ENHANCE = u"fleet_enhance";
    static constexpr const char16_t* FUNCTION = u"function";
    // The store's module.
    static constexpr const char16_t* MODULE = u"buy";

    explicit AutoBuySettingManager(Token);

    bool getAutoSetting(const rt::String& key, const rt::String& type);
    void setAutoSetting(const rt::String& key, const rt::String& type, bool value);
};

}  // namespace game::module::gameUI::setting
