#pragma once

#include <string>

namespace crumb {

class CustomerGroup;

/// How the shift's service went: groups served and lost, and the runs that earn a bonus.
class ServiceRecord {
public:
    /// Groups served back to back earn a chain bonus; the same type of guest twice running another.
    struct Bonuses {
        double chain = 0;
        double sameType = 0;
    };

    /// A group paid; answers the bonus it earned by coming after the last one.
    double paid(const std::string& customerType, const Bonuses& values);
    /// A group went without paying: the chain is broken.
    void leftAngry();

    /// A checkout of two (or four and more) groups, or of three: the combo counters.
    void countCombo(int groups) { ++(groups == 3 ? combos3_ : combos2_); }
    int combos2() const { return combos2_; }
    int combos3() const { return combos3_; }

    int served() const { return served_; }
    int angry() const { return angry_; }
    int chain() const { return chain_; }

private:
    int served_ = 0;
    int angry_ = 0;
    int chain_ = 0;
    int combos2_ = 0;
    int combos3_ = 0;
    std::string lastType_;
};

} // namespace crumb
