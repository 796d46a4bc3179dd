#pragma once
// The description of the selected calendar entry: its week days and time ("2700031" for every
// day, else "2700017" with the days in order joined by "/"; no time of day for a time of eight
// "0"), its rewards and its description under the caption "2700011". A rewards text of reward
// codes joined by "|" (or the lone "GOLD" or "MILITARY") shows as a strip of pictures 60 apart
// instead of the text, with the description moved 50 below the rewards; a free text stays and
// moves the description by its height (at least 20).
//
// Codes: "EQUIPMENT", "STUFF", "DESIGN", "SHIP", "PARTNER" and "BLESSING" followed by the static
// id (a Pic50 opening the matching tip under the pointer), "PARTNER_" + grade (the random
// partner box with the tip "610111"), and the resource words (their big icon over the reward
// back, with the tip of the word). A code whose record is missing, or that is none of these,
// draws nothing. A blessing carries the church back and its rarity glow, frozen in the
// application build and restarted 100 to 600 ms after drawing otherwise; a redraw or the panel
// going cancels the restart. The entry is drawn as sent and never changed.
//
// Layout: "activityTab/activityDetail" of the assistant layout (activityTimeText,
// activityRewardText, activityIntroText, activityTimeTitle; rewardIcon); the amount field of a
// resource takes GameUI.xml "qqGiftItem/numtxt".
#include <memory>
#include <vector>

#include "game/Forward.h"
#include "game/module/church/BlessPicture.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::assistent {

class ActivityDetail : public rt::Sprite {
    RT_CLASS(ActivityDetail, rt::Sprite)
public:
    ActivityDetail();

    void setData(const rt::Ref<vo::assistent::AssistentGameSimpleVO>& value);
    // Empties the days, rewards and description texts.
    void clear();

    // The days text of an entry: "" when its week days are none or not numbers.
    static rt::String dayText(const vo::assistent::AssistentGameSimpleVO& value);
    // The tip of a resource word's picture (title for "SPIRIT").
    static rt::String resourceTip(const rt::String& word, const rt::String& title);

    rt::Ref<display::GameTextField> activityTimeText, activityRewardText, activityIntroText, activityTimeTitle;
    const rt::Ref<rt::Sprite>& rewardIcon() const { return _rewardIcon; }
    // Whether a blessing glow waits for its restart.
    bool restartPending() const;

private:
    void setRewards(const rt::String& type, const rt::String& title);
    void itemMouseOver(rt::MouseEvent& e);
    void itemMouseOut(rt::MouseEvent& e);
    void clearPictures();

    rt::Ref<rt::Sprite> _rewardIcon;
    double _position = 0;
    std::vector<std::unique_ptr<church::BlessPicture>> _glows;
    rt::Connections _pictureListeners;  // on the pictures of the strip
};

}  // namespace game::module::assistent
