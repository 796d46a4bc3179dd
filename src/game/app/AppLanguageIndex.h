#pragma once
// The launcher's texts by key, before the game's language table is loaded: the current
// language's text sheet (com.wyb.language.TextAll_<language>, one text field per key, named by
// the key) of the launcher's asset library, made at the first lookup and kept for the run (a
// later language change keeps it). Also makes the language's copy-information alert panel.
//
// Languages with a sheet: "zh_cn", "zh_tw", "en", "jp". Any other (such as "kr") has none:
// every lookup answers "error:" + key and the alert panel is null.
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::app {

class AppLanguageIndex : public rt::Object, public rt::Singleton<AppLanguageIndex> {
    RT_CLASS(AppLanguageIndex, rt::Object)
public:
    explicit AppLanguageIndex(Token);

    // The sheet's text for the key with surrounding white space removed; "error:" + key when
    // the sheet has no such field or the language has no sheet.
    rt::String getLanguageMcByKey(const rt::String& key);
    // A new AlertPanel_cn/_tw/_en/_jp of the current language; null for any other language or
    // when the symbol is not defined.
    rt::Ref<rt::MovieClip> getAppAlertCopyInfoPanel();

private:
    void init() {}

    rt::Ref<rt::MovieClip> _languageMc;
    bool _sheetTried = false;
};

}  // namespace game::app
