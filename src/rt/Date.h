#pragma once
// A point in time as epoch milliseconds; local fields through the C library's local time.
#include "rt/Object.h"

namespace rt {

class Date : public Object {
public:
    Date();                                       // now, from the loop's wall clock
    explicit Date(double epochMs) : time_(epochMs) {}
    // Local time fields, as new Date(y, m, d, h, mi, s, ms) (month 0..11; overflow normalises).
    Date(double year, double month, double day = 1, double hours = 0, double minutes = 0,
         double seconds = 0, double ms = 0);

    const ClassInfo& classInfo() const override;
    using Self = Date;
    using Super = Object;
    static void describeClass(ClassBuilder<Date>& c);
    static const ClassInfo& staticClassInfo();
    String toString() const override;

    static double now();  // wall clock ms (settable for tests through setNowSource)
    static void setNowSource(double (*source)());

    double getTime() const { return time_; }
    void setTime(double ms) { time_ = ms; }
    double valueOf() const { return time_; }

    // Local fields.
    int getFullYear() const;
    int getMonth() const;     // 0..11
    int getDate() const;      // 1..31
    int getDay() const;       // 0 = Sunday
    int getHours() const;
    int getMinutes() const;
    int getSeconds() const;
    int getMilliseconds() const;
    double getTimezoneOffset() const;  // minutes, UTC - local
    // UTC fields.
    int getUTCFullYear() const;
    int getUTCMonth() const;
    int getUTCDate() const;
    int getUTCDay() const;
    int getUTCHours() const;
    int getUTCMinutes() const;
    int getUTCSeconds() const;

    void setFullYear(double y, double m, double d);
    void setHours(double h, double mi, double s, double ms);
    void setDate(double d);

private:
    double time_ = 0;  // NaN for an invalid date
};

}  // namespace rt
