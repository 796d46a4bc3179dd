#pragma once
// The new-player guide's exchange steps. So far it counts the calls made to it (calls(), one
// name per call); the steps come with the guide's exchange part.
#include <string>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideExchangeManager : public rt::Object, public rt::Singleton<GuideExchangeManager> {
    RT_CLASS(GuideExchangeManager, rt::Object)
public:
    explicit GuideExchangeManager(Token) {}

    // Hides the guide's sailing arrow.
    void hideNavigateGuide() { _calls.push_back("hideNavigateGuide"); }
    // The step that leads the player to sail to the harbour of the exchange information.
    void sailExchangeScene() { _calls.push_back("sailExchangeScene"); }

    const std::vector<std::string>& calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

}  // namespace game::module::guide
