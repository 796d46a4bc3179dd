#include "game/app/AppLanguageIndex.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"

namespace game::app {

using game::common::CommonNew;

RT_DEFINE_CLASS(AppLanguageIndex, "game.app.AppLanguageIndex") {}

AppLanguageIndex::AppLanguageIndex(Token) { init(); }

namespace {

rt::Ref<rt::MovieClip> make(const char16_t* className) {
    return rt::as<rt::MovieClip>(game::common::AppConfig::getAppInstance(className));
}

}  // namespace

rt::String AppLanguageIndex::getLanguageMcByKey(const rt::String& key) {
    if (!_languageMc && !_sheetTried) {
        _sheetTried = true;
        const rt::String& language = CommonNew::language();
        if (language == u"zh_cn") _languageMc = make(u"com.wyb.language.TextAll_zh_cn");
        else if (language == u"zh_tw") _languageMc = make(u"com.wyb.language.TextAll_zh_tw");
        else if (language == u"en") _languageMc = make(u"com.wyb.language.TextAll_en");
        else if (language == u"jp") _languageMc = make(u"com.wyb.language.TextAll_jp");
    }
    if (!_languageMc) return u"error:" + key;
    auto field = rt::as<rt::TextField>(_languageMc->getChildByName(key));
    if (!field) return u"error:" + key;
    return com::norrik::utils::MyStringUtils::getInstance()->trim(field->text());
}

rt::Ref<rt::MovieClip> AppLanguageIndex::getAppAlertCopyInfoPanel() {
    const rt::String& language = CommonNew::language();
    if (language == u"zh_cn") return make(u"com.wyb.language.AlertPanel_cn");
    if (language == u"zh_tw") return make(u"com.wyb.language.AlertPanel_tw");
    if (language == u"en") return make(u"com.wyb.language.AlertPanel_en");
    if (language == u"jp") return make(u"com.wyb.language.AlertPanel_jp");
    return nullptr;
}

}  // namespace game::app
