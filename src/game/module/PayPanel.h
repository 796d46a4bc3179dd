#pragma once
// The gold payment prompt: one information text above a gold price, whose confirm calls the
// caller's function. The prompt's panel is not built yet: showPayPanel keeps what it would
// show on the one prompt, where the player's answer can be given by hand (confirmFun).
#include <cstdint>
#include <functional>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module {

class PayPanel : public rt::Object, public rt::Singleton<PayPanel> {
    RT_CLASS(PayPanel, rt::Object)
public:
    explicit PayPanel(Token);
    ~PayPanel() override;

    // Opens the one prompt with the HTML text info and the gold amount; confirming it calls
    // confirmFun. key and type name the auto-buy setting of the prompt's check box; payType is
    // the currency (1 gold).
    static void showPayPanel(const rt::String& info, std::int64_t gold, std::function<void()> confirmFun,
                             const rt::String& key = u"", const rt::String& type = u"", std::uint32_t payType = 1);

    // What the prompt shows since the last showPayPanel.
    rt::String info;
    std::int64_t gold = 0;
    std::function<void()> confirmFun;
    rt::String key;
    rt::String type;
    std::uint32_t payType = 1;
};

}  // namespace game::module
