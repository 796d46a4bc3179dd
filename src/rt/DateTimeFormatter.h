#pragma once
// flash.globalization.DateTimeFormatter: a date's local time written in a date style and a
// time style. The texts are the English (United States) forms whatever the locale asked for:
//
//   style     date                    time
//   "long"    "July 7, 2014"          "4:00:00 PM"
//   "medium"  "Jul 7, 2014"           "4:00:00 PM"
//   "short"   "7/7/14"                "4:00 PM"
//   "none"    (left out)              (left out)
//
// Both present are joined by a blank. Any other style name reads as "long".
#include "rt/Reflection.h"

namespace rt {

class Date;

struct DateTimeStyle {
    static constexpr const char16_t* LONG = u"long";
    static constexpr const char16_t* MEDIUM = u"medium";
    static constexpr const char16_t* SHORT = u"short";
    static constexpr const char16_t* NONE = u"none";
};

class DateTimeFormatter : public Object {
    RT_CLASS(DateTimeFormatter, Object)
public:
    explicit DateTimeFormatter(const String& requestedLocaleIDName = u"en-US",
                               const String& dateStyle = DateTimeStyle::LONG,
                               const String& timeStyle = DateTimeStyle::LONG);

    const String& requestedLocaleIDName() const { return locale_; }
    // The locale the texts are written in.
    String actualLocaleIDName() const { return u"en-US"; }

    // A null date fails with the null-reference error; an invalid one gives "Invalid Date".
    String format(const Ref<Date>& dateTime) const;

private:
    String locale_;
    String dateStyle_;
    String timeStyle_;
};

}  // namespace rt
