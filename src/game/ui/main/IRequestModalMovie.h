#pragma once
// The request-wait overlay as the request layer holds it (Common::request(); absent: requests
// are sent without an overlay). show(action) when a request is sent, hide(action) when its
// reply, an I/O error or its close ends it; reset takes the overlay down and forgets every
// pending request.
#include "rt/Reflection.h"

namespace game::ui::main {

class IRequestModalMovie {
    RT_INTERFACE(IRequestModalMovie)
public:
    virtual ~IRequestModalMovie() = default;
    virtual void hide(const rt::String& action) = 0;
    virtual void show(const rt::String& action) = 0;
    virtual void reset() = 0;
};

}  // namespace game::ui::main
