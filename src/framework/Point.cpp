#include "framework/Point.h"

namespace crumb {

namespace {

double coordinate(const Record& r, const char* name, std::size_t position) {
    if (const Value* v = r.find(Key(name)); v && v->isNumber())
        return v->asNumber();
    if (const Value* v = r.find(Key(position)); v && v->isNumber())
        return v->asNumber();
    return 0;
}

} // namespace

Point toPoint(const Record& r) {
    return {coordinate(r, "x", 1), coordinate(r, "y", 2)};
}

} // namespace crumb
