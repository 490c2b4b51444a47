#pragma once

#include "engine/Scene.h"

namespace crumb {

/// The calendar between the days: the current restaurant's picture, alive with small loops, the calendar of its
/// ten days, the restaurants reached along the top and the bar of buttons along the bottom (play the day, the
/// shop, the trophies, the album, the main menu).
class InterstitialScene : public Scene {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onEnter() override;
    /// "update": the calendar and the restaurant selection show the restaurant now chosen.
    void onCommand(const std::string& text) override;

    /// Slides the calendar in (to `calendarPos.x`) or out past the right edge; it takes taps only while in.
    void moveCalendar(bool onScreen);
    /// Slides the restaurant selection down from the top and the button bar up from the bottom, or away.
    void moveRestSelectionAndButtons(bool onScreen);
    /// Changes the restaurant picture behind a fade through black, with the controls out of the way.
    void simpleAnimationRestaurant();
    /// The picture of the restaurant now chosen, and its loops.
    void updateBackground();

    void initializeRestaurant1();
    void initializeRestaurant2();
    void initializeRestaurant3();
    void initializeRestaurant4() {}
    void initializeRestaurant5();

    /// The pause before the rooster crows again: its plays of its frames, 100 ms a frame, then the rest.
    static double nextCrowDelay(int plays, int frames, double pause) { return plays * 100.0 * frames + pause; }

    double calendarX = 560;
    static constexpr Millis kSlideTime = 500;

private:
    void wireButtons();
    void updatePlayButton();
    Node& background();
    double random(double lo, double hi);
};

/// The restaurant picture: an "update" command changes it for the restaurant now chosen.
class RestaurantPicture : public Sprite {
public:
    static void bind(Classes& classes);
    void onCommand(const std::string& text) override;
};

} // namespace crumb
