#pragma once
// The names of windows, tabs and panels. So far the one the first entry opens.
namespace game::common {

class WindowName {
public:
    WindowName() = delete;

    static constexpr const char16_t* ASSISTENT_ASSISTENT_TAB = u"assistentTab";
};

}  // namespace game::common
