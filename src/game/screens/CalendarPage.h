#pragma once

#include "engine/Sprite.h"

namespace crumb {

class CampaignScreens;
class Environment;

/// The calendar of one restaurant: its ten days, each with the player's result (the best score, a star when won, a
/// gold star at the expert score), the days not reached yet locked, and the day that the play button plays ringed,
/// with its target and expert score beneath. A day reached may be tapped to play it again.
class CalendarPage : public Sprite {
public:
    static void bind(Classes& classes);
    void show(CampaignScreens& screens);

    /// The frames of a day's square.
    enum DayFrame { Open = 0, Locked = 1, Won = 2, Expert = 3, Tried = 4 };

private:
    void addDay(CampaignScreens& screens, int restaurant, int day);
    void addInfo(CampaignScreens& screens);
};

/// The restaurants along the top: those reached can be picked, the others are locked.
class RestaurantSelection : public Sprite {
public:
    static void bind(Classes& classes);
    void show(CampaignScreens& screens);
};

/// The target and the expert score of a restaurant's day, from the balance values (0 when it has none).
std::pair<double, double> dayTargets(const Environment& env, int restaurant, int day);

} // namespace crumb
