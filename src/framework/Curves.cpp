/*
 * Ease names match exactly, case included, and `eased` passes the fraction on unclamped: at 0.5,
 * `In` gives 0.25, `Out` 0.75 and `InOut` 0.5.
 */
#include "framework/Curves.h"

namespace crumb {

Ease easeNamed(std::string_view name) {
    if (name == "easeIn")
        return Ease::In;
    if (name == "easeOut")
        return Ease::Out;
    if (name == "easeInOut")
        return Ease::InOut;
    return Ease::Linear;
}

double eased(Ease ease, double f) {
    switch (ease) {
    case Ease::In:
        return jcurve(f);
    case Ease::Out:
        return rcurve(f);
    case Ease::InOut:
        return scurve(f);
    case Ease::Linear:
        break;
    }
    return linear(f);
}

} // namespace crumb
