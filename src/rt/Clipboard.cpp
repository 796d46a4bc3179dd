/*
 * Holds the current clipboard entries in a small list searched linearly by format, beside an
 * append-only log of what was set.
 */
#include "rt/Clipboard.h"

namespace rt {

RT_DEFINE_CLASS(Clipboard, "flash.desktop.Clipboard") {}

bool Clipboard::setData(const String& format, const Value& data, bool) {
    // Dropping the old entry first keeps at most one per format, so getData can return the first
    // match.
    clearData(format);
    items_.emplace_back(format, data);
    record_.emplace_back(format, data);
    return true;
}

Value Clipboard::getData(const String& format) const {
    for (const auto& [f, v] : items_)
        if (f == format) return v;
    return Value();
}

bool Clipboard::hasFormat(const String& format) const {
    for (const auto& item : items_)
        if (item.first == format) return true;
    return false;
}

void Clipboard::clearData(const String& format) {
    std::erase_if(items_, [&](const auto& item) { return item.first == format; });
}

// Empties only the current entries; record_ keeps its history.
void Clipboard::clear() { items_.clear(); }

}  // namespace rt
