#include "game/common/StyleLanguageManager.h"

#include "game/common/CommonNew.h"
#include "rt/Error.h"
#include "rt/Singletons.h"

namespace game::common {

struct StyleLanguageManager::Private {};

RT_DEFINE_CLASS(StyleLanguageManager, "game.common.StyleLanguageManager") {
    c.getter(u"singleWindowPanelTitleLetterSpacing", &StyleLanguageManager::singleWindowPanelTitleLetterSpacing)
        .getter(u"tabButtonLetterSpacing", &StyleLanguageManager::tabButtonLetterSpacing)
        .getter(u"innIntelligenceRewardInfoTextYGap", &StyleLanguageManager::innIntelligenceRewardInfoTextYGap);
}

rt::Ref<StyleLanguageManager> StyleLanguageManager::getInstance() {
    return rt::Singletons::instance<StyleLanguageManager>([] {
        Private token;
        return rt::make<StyleLanguageManager>(&token);
    });
}

StyleLanguageManager::StyleLanguageManager(const Private* token) {
    if (!token) throw rt::Error(u"Singleton Class");
    init();
}

void StyleLanguageManager::init() {
    _singleWindowPanelTitleLetterSpacing = 4;
    _tabButtonLetterSpacing = 2;
    _innIntelligenceRewardInfoTextYGap = 0;
    if (CommonNew::language() == rt::String(CommonNew::EN)) {
        _singleWindowPanelTitleLetterSpacing = 1;
        _tabButtonLetterSpacing = 0;
        _innIntelligenceRewardInfoTextYGap = -8;
    }
}

}  // namespace game::common
