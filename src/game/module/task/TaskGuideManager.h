#pragma once
// The links of game texts. getTransferString marks the first dictionary word a text holds
// (every occurrence) as a link whose event text is "showLinkGuide" + key + "_" + label; a view
// that shows the text hands a clicked link, without that prefix, to checkLinkGuide, which takes
// the player where the link names: a scene, a window on a tab (the fleet spirit tab with a
// number opens the divination board a second after the tab), a harbour on the world map, a story
// or one fort of a story (the story's forts are asked for first; gotoStoryByData goes on with
// them). Link ids are read only as plain whole numbers: anything else stops that step.
//
// It also holds the small link guide state the skills tab and the strengthen tab read after a
// link opened them: the linked skill or equipment and the targets of the selected main task
// (targetTitle: each target's title up to its first blank, joined without separator).
#include <cstdint>
#include <optional>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::task {

class TaskGuideManager : public rt::Object, public rt::Singleton<TaskGuideManager> {
    RT_CLASS(TaskGuideManager, rt::Object)
public:
    explicit TaskGuideManager(Token);
    ~TaskGuideManager() override;

    // The text with the first dictionary entry's word linked (all its occurrences) in color; a
    // text without "|" or without a dictionary word comes back unchanged.
    rt::String getTransferString(const rt::String& value, const rt::String& color = u"2f70b4");
    // Follows a clicked link (its event text without "showLinkGuide"); ignored in a boss harbour.
    void checkLinkGuide(const rt::String& str);
    // The link last followed (null before the first).
    rt::Ref<vo::task::DictKeySimpleVO> currentDictKeySimpleVO() const { return _dictKeySimpleVO; }

    // The story request's answer to a story or fort link: the story's forts (FortsVO each; null
    // when the answer had none).
    void gotoStoryByData(const rt::Ref<rt::Array>& array);
    // Entering a story at a fort from the world activity's story icon; the caller then asks for
    // the story (GetStoryEvent with the story id and true).
    void storyActivityHandler(std::uint32_t fortId, std::uint32_t storyId);

    // The skills tab's link guide: the linked skill and the selected main task's targets.
    void skillTabLinkGuideHandler(const rt::Ref<vo::skills::SkillVO>& value);
    void clearSkillTabLinkGuideHandler();
    // The strengthen tab's link guide: the linked equipment and, on the strengthen tab, the
    // selected main task's targets; another tab clears it.
    void strengthenTabLinkGuideHandler(std::uint32_t item_id, const rt::String& tabName);
    void clearStrengthenTabLinkGuideHandler();

    // The stored target text up to its first blank.
    rt::String targetTitle() const;
    void setTargetTitle(const rt::String& value) { _targetTitle = value; }
    rt::Ref<vo::skills::SkillVO> skillVO;
    std::uint32_t targetEquipmentId = 0;

    // The story being entered through a link (0 when none); the story window's tab clears it.
    std::uint32_t storyId = 0;
    // The divination link's end: opens the spirit card divination board.
    void showDiHandler();
    // Whether a divination timer is pending.
    bool divinationPending() const { return _ditimeOutId != 0; }

private:
    void gotoScene();
    void gotoTab();
    void clickWindowNameByTabName(const rt::String& tabName, std::uint32_t storyId = 0);
    void showDivinationPanel();
    void gotoHarbor();
    void getStoryByData();
    // Step 1 of the story step: the story id of a story or fort link into storyId (0 when it
    // cannot be read).
    void takeStoryId();
    void goToStoryByDataHandler(const rt::Ref<rt::Array>& array);
    void enterStoryByStoryId(const rt::String& storyId);
    void cancelDivinationTimer();

    std::uint32_t _ditimeOutId = 0;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::task::DictKeySimpleVO> _dictKeySimpleVO;
    rt::String _targetTitle = rt::String::empty();
};

// A link's id part as a plain whole number (digits only, within 32 bits); nothing otherwise.
std::optional<std::uint32_t> linkNumber(const rt::String& text);

}  // namespace game::module::task
