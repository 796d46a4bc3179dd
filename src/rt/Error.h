#pragma once
// Errors are exceptions carrying a name, a message and an optional error id, as the
// platform's errors did. what() gives "Name: message" in UTF-8.
#include <stdexcept>
#include <string>

#include "rt/String.h"

namespace rt {

class Error : public std::exception {
public:
    explicit Error(const String& message = String::empty(), int errorID = 0)
        : Error(u"Error", message, errorID) {}
    const String& name() const { return name_; }
    const String& message() const { return message_; }
    int errorID() const { return errorID_; }
    // "Name: message" (just "Name" when the message is empty)
    String toString() const;
    const char* what() const noexcept override { return what_.c_str(); }

protected:
    Error(const String& name, const String& message, int errorID);

private:
    String name_;
    String message_;
    int errorID_ = 0;
    std::string what_;
};

#define RT_U_(s) u##s
#define RT_U(s) RT_U_(s)
#define RT_DECLARE_ERROR(Name)                                                   \
    class Name : public Error {                                                  \
    public:                                                                      \
        explicit Name(const String& message = String::empty(), int errorID = 0) \
            : Error(RT_U(#Name), message, errorID) {}                            \
                                                                                 \
    protected:                                                                   \
        Name(const String& name, const String& message, int errorID)            \
            : Error(name, message, errorID) {}                                   \
    };

RT_DECLARE_ERROR(ArgumentError)
RT_DECLARE_ERROR(TypeError)
RT_DECLARE_ERROR(ReferenceError)
RT_DECLARE_ERROR(RangeError)
RT_DECLARE_ERROR(URIError)
RT_DECLARE_ERROR(EOFError)
RT_DECLARE_ERROR(IllegalOperationError)
RT_DECLARE_ERROR(IOError)
RT_DECLARE_ERROR(SecurityError)

#undef RT_DECLARE_ERROR
#undef RT_U
#undef RT_U_

// The platform's fixed messages.
namespace messages {
inline constexpr const char16_t* nullReference =
    u"Cannot access a property or method of a null object reference.";
inline constexpr const char16_t* endOfFile = u"End of file was encountered.";
}  // namespace messages

}  // namespace rt
