#include "framework/Convert.h"

#include "framework/TextForm.h"

namespace crumb {

std::string Convert<std::string>::from(const Value& v) {
    // A number where a text is expected (a text id written as 12) reads as the number's text.
    if (v.isNumber())
        return formatNumber(v.asNumber());
    return v.asString();
}

} // namespace crumb
