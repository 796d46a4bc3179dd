/*
 * Sets three layout values once, from the constructor: init writes the general values first and
 * then replaces all three when the language equals CommonNew::EN, so a language set later does not
 * change them.
 */
#include "game/common/StyleLanguageManager.h"

#include "game/common/CommonNew.h"

namespace game::common {

RT_DEFINE_CLASS(StyleLanguageManager, "game.common.StyleLanguageManager") {
    c.getter(u"singleWindowPanelTitleLetterSpacing", &StyleLanguageManager::singleWindowPanelTitleLetterSpacing)
        .getter(u"tabButtonLetterSpacing", &StyleLanguageManager::tabButtonLetterSpacing)
        .getter(u"innIntelligenceRewardInfoTextYGap", &StyleLanguageManager::innIntelligenceRewardInfoTextYGap);
}

StyleLanguageManager::StyleLanguageManager(Token) {
    init();
}

void StyleLanguageManager::init() {
    _singleWindowPanelTitleLetterSpacing = 4;
    _tabButtonLetterSpacing = 2;
    _innIntelligenceRewardInfoTextYGap = 0;
    // Must come after the general values, which would otherwise overwrite the English ones.
    if (CommonNew::language() == rt::String(CommonNew::EN)) {
        _singleWindowPanelTitleLetterSpacing = 1;
        _tabButtonLetterSpacing = 0;
        _innIntelligenceRewardInfoTextYGap = -8;
    }
}

}  // namespace game::common
