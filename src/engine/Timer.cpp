#include "engine/Timer.h"

#include <exception>
#include <string>

#include "engine/NodeLog.h"
#include "framework/Log.h"
#include "framework/ScriptError.h"
#include "framework/TextForm.h"

namespace crumb {

void Timer::checkPeriod(double period) {
    if (period < 0)
        throw ScriptError("doEvery time can't be negative (" + formatNumber(period) + ")");
}

Timer::Timer(double period, RepeatFunction fn) : period_(period), wait_(period), fn_(std::move(fn)) {
    checkPeriod(period);
}

bool Timer::advance(Node& node, Millis dt) {
    double left = static_cast<double>(dt);
    while (!cancelled) {
        if (left < wait_) {
            wait_ -= left;
            return false;
        }
        left -= wait_;
        Repeat next;
        try {
            next = fn_();
        } catch (const std::exception& e) {
            // The timer ends; the error goes on to whoever runs the frame.
            logOf(node).error(std::string("doEvery:\t") + e.what());
            cancelled = true;
            throw;
        }
        if (next.stops || cancelled)
            return true;
        if (next.period) {
            cancelled = *next.period < 0;
            checkPeriod(*next.period);
            period_ = *next.period;
        }
        wait_ = period_;
        // Called again at once would call it for ever within one frame.
        if (wait_ <= 0)
            return false;
    }
    return true;
}

} // namespace crumb
