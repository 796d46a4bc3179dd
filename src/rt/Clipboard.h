#pragma once
// flash.desktop.Clipboard: the general clipboard, a recorder (nothing reaches the desktop's
// clipboard). Every setData is kept in record(), in order, for tests and the client's driver.
#include <utility>
#include <vector>

#include "rt/Object.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace rt {

struct ClipboardFormats {
    static constexpr const char16_t* TEXT_FORMAT = u"air:text";
    static constexpr const char16_t* HTML_FORMAT = u"air:html";
    static constexpr const char16_t* URL_FORMAT = u"air:url";
    static constexpr const char16_t* RICH_TEXT_FORMAT = u"air:rtf";
};

class Clipboard : public Object, public Singleton<Clipboard> {
    RT_CLASS(Clipboard, Object)
public:
    // The general clipboard is getInstance() (fresh after every singleton reset).
    explicit Clipboard(Token) {}

    // Stores data under format; true.
    bool setData(const String& format, const Value& data, bool serializable = true);
    // The data under format; undefined when there is none.
    Value getData(const String& format) const;
    bool hasFormat(const String& format) const;
    void clearData(const String& format);
    void clear();

    // Every setData so far: (format, data).
    const std::vector<std::pair<String, Value>>& record() const { return record_; }

private:
    std::vector<std::pair<String, Value>> items_;
    std::vector<std::pair<String, Value>> record_;
};

}  // namespace rt
