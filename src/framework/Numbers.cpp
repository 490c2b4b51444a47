#include "framework/Numbers.h"

#include <cmath>

namespace crumb {

bool isInteger(double v) {
    return std::fmod(v, 1.0) == 0;
}

bool scalarEqual(double a, double b) {
    return std::fabs(a - b) < 0.00001;
}

double mod(double v, double m) {
    double r = std::fmod(v, m);
    if (r != 0 && (r < 0) != (m < 0))
        r += m;
    return r;
}

double arrayMod(double v, double m) {
    check(m != 0, "Cannot wrap a position into an empty list");
    return mod(v - 1, m) + 1;
}

double arrayMod(double v, const Record& list) {
    return arrayMod(v, static_cast<double>(list.length()));
}

} // namespace crumb
