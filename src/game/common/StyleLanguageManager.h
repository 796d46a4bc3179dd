#pragma once
// The few layout values that differ between the English texts and the other languages: the
// letter spacing of window titles and of tab labels, and a vertical gap in the inn's reward
// information panel. Fixed from the language in force at the first getInstance.
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class StyleLanguageManager : public rt::Object, public rt::Singleton<StyleLanguageManager> {
    RT_CLASS(StyleLanguageManager, rt::Object)
public:
    explicit StyleLanguageManager(Token);

    std::int32_t singleWindowPanelTitleLetterSpacing() const { return _singleWindowPanelTitleLetterSpacing; }
    std::int32_t tabButtonLetterSpacing() const { return _tabButtonLetterSpacing; }
    std::int32_t innIntelligenceRewardInfoTextYGap() const { return _innIntelligenceRewardInfoTextYGap; }

private:
    void init();

    std::int32_t _singleWindowPanelTitleLetterSpacing = 0;
    std::int32_t _tabButtonLetterSpacing = 0;
    std::int32_t _innIntelligenceRewardInfoTextYGap = 0;
};

}  // namespace game::common
