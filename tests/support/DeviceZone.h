#pragma once
// Runs a test in a chosen device time zone (the TZ variable, POSIX form) and puts the
// process's own zone back when it goes away:
//
//   testsupport::DeviceZone zone{"UTC"};
//   zone.set("<+01>-1");   // UTC+1 without daylight-saving time (POSIX counts west as positive)
//
// rt::Date's local fields and timezone offset follow the zone at once.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testsupport {

class DeviceZone {
public:
    static constexpr const char* UTC = "UTC";
    static constexpr const char* UTC_PLUS_1 = "<+01>-1";

    explicit DeviceZone(const char* tz = UTC) {
        if (const char* own = std::getenv("TZ")) saved_ = own;
        set(tz);
    }
    ~DeviceZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    DeviceZone(const DeviceZone&) = delete;
    DeviceZone& operator=(const DeviceZone&) = delete;

    void set(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

}  // namespace testsupport
