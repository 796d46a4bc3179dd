#pragma once
// The standing character of a window: the figure at an address (relative to the content
// server: a ".swf" library whose root symbol is an animated clip, or a ".png" picture), loaded
// once per address for the whole run and shared by every figure. A clip rests on frame 1; after
// a pause of 5 to 10 s it runs through its frames once or twice, 0.5 s a run, and rests again.
//
//   _npcContainer->loadElement(ImgUrlUtil::getWindowNPC(npcName));   // on the window's startup
//   _npcContainer->stop();                                          // on its reset
//
// A ".swf" is data: its catalogue defines the symbols and the figure is an instance of the root
// symbol; nothing downloaded is run. A download is stored under the address it was asked for;
// only the address asked last is shown. A failed download leaves the figure empty (a later
// loadElement retries). stop rewinds a clip and leaves the pause timer running; the figure
// cancels its timer and its run tween when it goes away. It measures 317 x 436 (an invisible
// hit area) before anything has loaded.
#include <map>

#include "game/display/GameSprite.h"
#include "rt/Forward.h"

namespace game::module {

class NpcContainer : public display::GameSprite {
    RT_CLASS(NpcContainer, display::GameSprite)
public:
    NpcContainer();
    ~NpcContainer() override;

    void setVisible(bool value) override { display::GameSprite::setVisible(value); }
    void loadElement(const rt::String& value);
    // Rewinds a clip to frame 1 (the pause timer is not cancelled).
    void stop();

    // The figure shown now (a Bitmap or a MovieClip), or null.
    const rt::Ref<rt::DisplayObject>& target() const { return _target; }
    // Runs still to play in this cycle, and the pending pause timer (0: none).
    std::uint32_t playTimes() const { return _playTimes; }
    unsigned timeOut() const { return _timeOut; }
    const rt::String& url() const { return _url; }
    // Downloads under way.
    std::size_t loading() const { return _loading.size(); }

    // The shared loaders by address (for the run; gone with the registry reset).
    static std::map<rt::String, rt::Ref<rt::Loader>>& npcDict();

private:
    void errorHandler(const rt::String& url);
    void classCompleteHandler(const rt::String& url);
    void play();
    void setTimeoutDo();
    void playMc();
    void playEnd();
    void cancelTimer();

    rt::String _url = u"";
    rt::Ref<rt::DisplayObject> _target;
    std::uint32_t _playTimes = 0;
    unsigned _timeOut = 0;
    // Downloads under way, by the address asked for.
    std::map<rt::String, rt::Ref<rt::Loader>> _loading;
};

}  // namespace game::module
