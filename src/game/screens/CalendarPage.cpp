/*
 * Fills the two sprites of the calendar screen, the grid of days and the row of restaurant tabs,
 * from what CampaignScreens and the player's profile hold. Each show() drops the children of the
 * time before and builds new ones, so the sprites keep no state of their own and must be shown
 * again after a change. A tap runs the other way: its handler changes the pick in CampaignScreens
 * first, then tells the scene, which is what brings the new pick to the screen. Level numbers link
 * the two sides, while a grid square is known by restaurant and day and is turned into a level
 * through levelOf.
 */
#include "game/screens/CalendarPage.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "framework/Function.h"
#include "game/campaign/CampaignFlow.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/InterstitialScene.h"
#include "game/screens/TapAction.h"

namespace crumb {

namespace {

// Ten days in five columns make two rows. addInfo counts on those two rows when it places its
// texts, so its factor has to change along with these.
constexpr int kDays = 10;
constexpr int kColumns = 5;
// With the gap a cell takes 80 by 100, so the grid is 5 * 80 - 4 = 396 wide and 2 * 100 - 4 = 196
// high.
constexpr double kCellWidth = 76, kCellHeight = 96, kCellGap = 4;
constexpr double kGridLeft = 26, kGridTop = 96;
constexpr int kRestaurants = 5;

Record label(std::string name, std::string font, double x, double y) {
    return Record{{"class", "Label"}, {"name", std::move(name)}, {"font", std::move(font)}, {"x", x},
                  {"y", y},           {"anchor", "center"},      {"align", "center"}};
}

/// A tap on a control of the calendar acts on the campaign and the screen it is on.
void onTap(Node& node, std::function<void(CampaignScreens&, Scene&)> action) {
    // This lambda takes no arguments, so the call goes to the other onTap and not back to this
    // one. The screens and the scene are looked up at the time of the tap, and without either the
    // tap does nothing.
    onTap(node, [&node, action] {
        CampaignScreens* screens = CampaignScreens::of(node.engine());
        Scene* scene = Scene::of(node);
        if (screens && scene)
            action(*screens, *scene);
    });
}

/// The player's result of a level of the campaign, or nullptr when it was never finished.
const DayResult* resultOf(CampaignScreens& screens, int level) {
    // Results are kept by the level's file, not by its number, so the number has to go through the
    // level's info first.
    const PlayerProfile* player = screens.flow().player();
    const LevelInfo* info = screens.levelInfo(level);
    return player && info ? player->result(info->file) : nullptr;
}

} // namespace

std::pair<double, double> dayTargets(const Environment& env, int restaurant, int day) {
    // levelDesc is asked when levelDescDefaults is no record at all; one that is there but lacks
    // the scores gives 0 and 0. From there the path is targetScores, restaurant, day, and a gap at
    // any step ends in the same pair of zeros.
    const Record* desc = env.global("levelDescDefaults").record();
    if (!desc)
        desc = env.global("levelDesc").record();
    const Record* scores = desc ? desc->get(Key("targetScores")).record() : nullptr;
    const Record* room = scores ? scores->get(Key(restaurant)).record() : nullptr;
    const Record* cell = room ? room->get(Key(day)).record() : nullptr;
    if (!cell)
        return {0, 0};
    return {cell->get(Key("target")).asNumber(), cell->get(Key("expert")).asNumber()};
}

void CalendarPage::bind(Classes& classes) {
    // One call registers both sprites, the tabs as well as the calendar.
    classes.derive<CalendarPage>("CalendarPage", "Sprite");
    classes.derive<RestaurantSelection>("RestaurantSelection", "Sprite");
}

void CalendarPage::show(CampaignScreens& screens) {
    removeAllChildren();
    const int restaurant = screens.shownRestaurant();
    auto title = newChild(label("CALENDAR_TITLE", "FONT_CALENDAR_TITLE:interstitial", width / 2, 52));
    // The text follows the restaurant's number: restaurant 3 takes TEXT_RESTAURANT3.
    dynamic_cast<Label&>(*title).setTextId("TEXT_RESTAURANT" + std::to_string(restaurant));
    for (int day = 1; day <= kDays; ++day)
        addDay(screens, restaurant, day);
    addInfo(screens);
}

void CalendarPage::addDay(CampaignScreens& screens, int restaurant, int day) {
    const std::optional<int> level = screens.levelOf(restaurant, day);
    // Days run from 1, hence the day - 1. Day 7 gives column 6 % 5 = 1 and row 6 / 5 = 1, so x =
    // 26 + 80 = 106 and y = 96 + 100 = 196.
    const double cx = kGridLeft + ((day - 1) % kColumns) * (kCellWidth + kCellGap);
    const double cy = kGridTop + ((day - 1) / kColumns) * (kCellHeight + kCellGap);
    const PlayerProfile* player = screens.flow().player();
    const bool reached = level && player && *level <= player->furthestLevel;
    const DayResult* mark = level ? resultOf(screens, *level) : nullptr;
    // A result, where there is one, replaces the open or locked look. Expert is tested before won,
    // so that a day with both shows the higher mark, and a day played but not won is Tried.
    int look = reached ? Open : Locked;
    if (mark)
        look = mark->expert ? Expert : mark->won ? Won : Tried;
    auto cell = newChild(Record{{"class", "Button"},
                                {"name", "DAY_" + std::to_string(day)},
                                {"image", "CALENDAR_DAY:interstitial"},
                                {"frame", look},
                                {"x", cx},
                                {"y", cy}});
    auto* button = dynamic_cast<Button*>(cell.get());
    button->enabled = reached;
    button->clickSound = "SOUND_BUTTON";
    button->soundSection = "default";
    auto number = cell->newChild(label("DAY_NUMBER", "FONT_CALENDAR_DAY:interstitial", kCellWidth / 2, 22));
    dynamic_cast<Label&>(*number).setText(std::to_string(day));
    if (mark) {
        auto best = cell->newChild(label("DAY_BEST", "FONT_CALENDAR_SMALL:interstitial", kCellWidth / 2, 80));
        dynamic_cast<Label&>(*best).setText(dynamic_cast<Label&>(*best).numberText(static_cast<double>(mark->best)));
    }
    // The ring appears when the picked level lies in the restaurant shown, as another restaurant's
    // squares have other level numbers.
    if (level && *level == screens.chosenLevel())
        cell->newChild(Record{{"class", "Sprite"},
                              {"name", "CHOSEN"},
                              {"image", "CALENDAR_RING:interstitial"},
                              {"x", kCellWidth / 2},
                              {"y", kCellHeight / 2},
                              {"anchor", "center"}});
    // The level is captured by value, because the optional it comes from ends with this call.
    // choose() refuses a day not reached, and then no update is sent.
    if (level)
        onTap(*cell, [picked = *level](CampaignScreens& s, Scene& scene) {
            if (s.choose(picked))
                scene.onCommand("update");
        });
}

// Adds the texts on the picked day beneath the grid. A pick in another restaurant, a story or an
// unknown level leaves the space empty, so the texts cannot describe a day that the grid above
// doesn't show.
void CalendarPage::addInfo(CampaignScreens& screens) {
    const LevelInfo* place = screens.levelInfo(screens.chosenLevel());
    if (!place || place->restaurant != screens.shownRestaurant() || place->story)
        return;
    const auto [target, expert] = dayTargets(engine().env(), place->restaurant, place->day);
    const Texts& texts = engine().texts();
    // This comes to 96 + 2 * 100 + 34 = 330, which puts the four lines at 330, 378, 410 and 442. A
    // text that cannot be formatted leaves its label blank.
    const double top = kGridTop + 2 * (kCellHeight + kCellGap) + 34;
    auto add = [&](const char* labelName, const char* font, double at, std::string text) {
        auto node = newChild(label(labelName, font, width / 2, at));
        dynamic_cast<Label&>(*node).setText(std::move(text));
    };
    add("DAY_INFO", "FONT_CALENDAR_TITLE:interstitial", top,
        texts.format("GAME_SHIFT_FORMAT", {static_cast<double>(place->day)}).value_or(""));
    add("TARGET_INFO", "FONT_CALENDAR_TEXT:interstitial", top + 48,
        texts.format("TEXT_SHIFT_TARGET", {target}).value_or(""));
    add("EXPERT_INFO", "FONT_CALENDAR_TEXT:interstitial", top + 80,
        texts.format("TEXT_SHIFT_EXPERT", {expert}).value_or(""));
    if (const DayResult* mark = resultOf(screens, screens.chosenLevel()))
        add("BEST_INFO", "FONT_CALENDAR_TEXT:interstitial", top + 112,
            texts.format("TEXT_CALENDAR_BEST", {static_cast<double>(mark->best)}).value_or(""));
}

void RestaurantSelection::show(CampaignScreens& screens) {
    removeAllChildren();
    const int reached = screens.restaurantsReached();
    for (int r = 1; r <= kRestaurants; ++r) {
        // Tab 3 sits in the middle and the others 132 apart, so tab 1 is 264 to the left of it.
        // The 3 is the middle of five and depends on kRestaurants.
        const double tabX = width / 2 + (r - 3) * 132;
        if (r == screens.shownRestaurant())
            newChild(Record{{"class", "Sprite"},
                            {"name", "TAB_GLOW"},
                            {"image", "REST_TAB_GLOW:interstitial"},
                            {"x", tabX},
                            {"y", 44},
                            {"anchor", "center"}});
        // Frames 0 to 4 are the restaurants' own, and frame 5, one past them, stands for a locked
        // one.
        auto tab = newChild(Record{{"class", "Button"},
                                   {"name", "RESTAURANT_" + std::to_string(r)},
                                   {"image", "REST_TAB:interstitial"},
                                   {"frame", r <= reached ? r - 1 : kRestaurants},
                                   {"x", tabX},
                                   {"y", 44},
                                   {"anchor", "center"}});
        // The tab of the restaurant already shown is disabled too, so that tapping it doesn't
        // reset the picked day.
        dynamic_cast<Button&>(*tab).enabled = r <= reached && r != screens.shownRestaurant();
        dynamic_cast<Button&>(*tab).clickSound = "SOUND_BUTTON";
        dynamic_cast<Button&>(*tab).soundSection = "default";
        // The restaurant changes before the animation starts, so whatever the scene rebuilds from
        // then on reads the new one.
        onTap(*tab, [r](CampaignScreens& s, Scene& scene) {
            s.showRestaurant(r);
            if (auto* calendar = dynamic_cast<InterstitialScene*>(&scene))
                calendar->simpleAnimationRestaurant();
        });
    }
}

} // namespace crumb
