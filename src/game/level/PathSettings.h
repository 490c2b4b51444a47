#pragma once

#include <numbers>

#include "framework/Record.h"

namespace crumb {

/// How walks are shaped so that they look walked rather than drawn with a ruler; see PathShaper.
struct PathSettings {
    bool doSlanting = true;
    double maxAxisDelta = 10;
    double maxPointDelta = 12;
    double maxSlope = 1.0 / 12;
    bool doRounding = true;
    double roundingRadius = 30;
    double anglePerArcPoint = std::numbers::pi / 8;

    /// The settings of a record such as the constant `pathSettings`; an entry that is missing or of the wrong
    /// kind keeps its default.
    static PathSettings from(const Record& r);
};

} // namespace crumb
