#include "game/screens/InterstitialScene.h"

#include "engine/Animate.h"
#include "engine/Button.h"
#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "framework/Classes.h"
#include "framework/Function.h"
#include "game/campaign/CampaignFlow.h"
#include "game/memories/DialogMemories.h"
#include "game/screens/CalendarPage.h"
#include "game/screens/CampaignScreens.h"

namespace crumb {

namespace {

constexpr double kScreenWidth = 1024;
constexpr double kScreenHeight = 768;
constexpr Millis kFadeTime = 1000;

/// A control takes taps only while it is on the screen: it and every button on it.
void setEnabled(Node& node, bool on) {
    node.set("enabled", on);
    for (Node* n = node.getNext(&node); n; n = n->getNext(&node))
        if (auto* button = dynamic_cast<Button*>(n))
            button->enabled = on;
}

Ref<Node> refTo(Node& node) {
    return Ref<Node>(std::static_pointer_cast<Node>(node.shared_from_this()));
}

} // namespace

void InterstitialScene::bind(Classes& classes) {
    classes.derive<InterstitialScene>("InterstitialScene", "Scene")
        .method("moveCalendar", &InterstitialScene::moveCalendar)
        .method("moveRestSelectionAndButtons", &InterstitialScene::moveRestSelectionAndButtons)
        .method("simpleAnimationRestaurant", &InterstitialScene::simpleAnimationRestaurant)
        .method("initializeRestaurant1", &InterstitialScene::initializeRestaurant1)
        .method("initializeRestaurant2", &InterstitialScene::initializeRestaurant2)
        .method("initializeRestaurant3", &InterstitialScene::initializeRestaurant3)
        .method("initializeRestaurant4", &InterstitialScene::initializeRestaurant4)
        .method("initializeRestaurant5", &InterstitialScene::initializeRestaurant5);
    classes.derive<RestaurantPicture>("RestaurantPicture", "Sprite");
}

void InterstitialScene::init(const Record& desc) {
    Scene::init(desc);
    if (const Record* pos = desc.get(Key("calendarPos")).record())
        calendarX = pos->get(Key("x")).asNumber(calendarX);
    wireButtons();
}

Node& InterstitialScene::background() {
    if (Node* b = child("BACKGROUND"))
        return *b;
    return *this;
}

double InterstitialScene::random(double lo, double hi) {
    return engine().effectsRandom().draw(lo, hi);
}

void InterstitialScene::wireButtons() {
    auto wire = [this](std::string_view buttonName, std::function<void(CampaignScreens&)> action) {
        Node* button = getChild(buttonName);
        if (!button)
            return;
        button->set("onClick", Function::make(std::string(buttonName), [this, action](Object*, Args) {
                        if (CampaignScreens* screens = CampaignScreens::of(engine()))
                            action(*screens);
                        return Value(true);
                    }));
    };
    wire("BUTTON_PLAY", [](CampaignScreens& screens) { screens.playChosen(); });
    wire("BUTTON_SHOP", [](CampaignScreens& screens) { screens.showShop(); });
    wire("BUTTON_TROPHIES", [](CampaignScreens& screens) { screens.showTrophies(); });
    wire("BUTTON_MENU", [](CampaignScreens& screens) { screens.showMenu(); });
    // The album shows the player's memories, open on the page of the restaurant looked at.
    wire("BUTTON_ALBUM", [this](CampaignScreens& screens) {
        auto dialog = createDialog("memories");
        if (auto* album = dynamic_cast<DialogMemories*>(dialog.get())) {
            album->useProfile(screens.flow().memories());
            album->openOnPage(screens.shownRestaurant());
        }
        if (dialog)
            openDialog(std::move(dialog));
    });
    // A button whose screen the game lacks stays away.
    const Record* dialogs = engine().env().global("dialogs").record();
    if (Node* album = getChild("BUTTON_ALBUM"))
        album->visible = dialogs && dialogs->get(Key("memories")).isRecord();
    if (Node* menu = getChild("BUTTON_MENU")) {
        const CampaignScreens* screens = CampaignScreens::of(engine());
        menu->visible = screens && screens->hasMenu();
    }
}

void InterstitialScene::onEnter() {
    engine().sound().setMusicAndMood("CALENDAR", "", false, {"music"});
    onCommand("update");
    updateBackground();
    // The controls come in once the scene shows.
    if (Node* calendar = child("CALENDAR"))
        calendar->x = kScreenWidth + 30;
    if (Node* selection = child("RESTAURANT_SELECTION"))
        selection->y = -selection->height;
    if (Node* bar = child("GUIBAR"))
        bar->y = kScreenHeight + 20;
    moveCalendar(true);
    moveRestSelectionAndButtons(true);
    // At the end of the game the credits roll over the calendar, which stays open for the days to play again.
    if (CampaignScreens* screens = CampaignScreens::of(engine()); screens && screens->takeCreditsDue())
        if (auto credits = createDialog("credits"))
            openDialog(std::move(credits));
}

void InterstitialScene::onCommand(const std::string& text) {
    if (text != "update")
        return;
    CampaignScreens* screens = CampaignScreens::of(engine());
    if (!screens)
        return;
    if (auto* calendar = dynamic_cast<CalendarPage*>(child("CALENDAR")))
        calendar->show(*screens);
    if (auto* selection = dynamic_cast<RestaurantSelection*>(child("RESTAURANT_SELECTION")))
        selection->show(*screens);
    updatePlayButton();
}

void InterstitialScene::updatePlayButton() {
    // A day that the game lacks cannot be played.
    auto* play = dynamic_cast<Button*>(getChild("BUTTON_PLAY"));
    const CampaignScreens* screens = CampaignScreens::of(engine());
    if (!play || !screens)
        return;
    const bool playable = screens->canPlayChosen();
    const Node* bar = child("GUIBAR");
    play->alpha = playable ? 1.0 : 0.5;
    play->enabled = playable && (!bar || bar->get("enabled").truthy());
}

void InterstitialScene::moveCalendar(bool onScreen) {
    Node* calendar = child("CALENDAR");
    if (!calendar)
        return;
    setEnabled(*calendar, onScreen);
    calendar->cancelAnimations();
    animate(*calendar, {Step::moveTo({onScreen ? calendarX : kScreenWidth + 30, calendar->y}, kSlideTime,
                                     onScreen ? Ease::Out : Ease::In)});
}

void InterstitialScene::moveRestSelectionAndButtons(bool onScreen) {
    if (Node* selection = child("RESTAURANT_SELECTION")) {
        setEnabled(*selection, onScreen);
        selection->cancelAnimations();
        animate(*selection, {Step::moveTo({selection->x, onScreen ? 0 : -selection->height}, kSlideTime,
                                          onScreen ? Ease::Out : Ease::In)});
    }
    if (Node* bar = child("GUIBAR")) {
        setEnabled(*bar, onScreen);
        updatePlayButton();
        bar->cancelAnimations();
        animate(*bar, {Step::moveTo({bar->x, onScreen ? kScreenHeight - bar->height : kScreenHeight + 20}, kSlideTime,
                                    onScreen ? Ease::Out : Ease::In)});
    }
}

void InterstitialScene::simpleAnimationRestaurant() {
    auto sheet = newChild(Record{{"class", "Sprite"},
                                 {"name", "BLACK_SHEET"},
                                 {"image", "rest1_background:interstitial"},
                                 {"color", "black"},
                                 {"alpha", 0},
                                 {"x", 0},
                                 {"y", 0}});
    moveCalendar(false);
    moveRestSelectionAndButtons(false);
    Step update;
    update.command = Command{"update", refTo(*this)};
    Step updateBackground;
    updateBackground.command = Command{"update", refTo(background())};
    animate(*sheet, {Step::fade(1, kFadeTime), std::move(update), std::move(updateBackground), Step::fade(0, kFadeTime),
                     Step::call([this](Node&) {
                         moveCalendar(true);
                         moveRestSelectionAndButtons(true);
                     }),
                     Step::remove()});
}

void RestaurantPicture::onCommand(const std::string& text) {
    if (text != "update")
        return;
    if (auto* scene = dynamic_cast<InterstitialScene*>(parent()))
        scene->updateBackground();
}

void InterstitialScene::updateBackground() {
    auto* picture = dynamic_cast<Sprite*>(child("BACKGROUND"));
    const CampaignScreens* screens = CampaignScreens::of(engine());
    if (!picture)
        return;
    const int restaurant = screens ? screens->shownRestaurant() : 1;
    picture->removeAllChildren();
    picture->setImage("rest" + std::to_string(restaurant) + "_background:interstitial");
    switch (restaurant) {
    case 1:
        initializeRestaurant1();
        break;
    case 2:
        initializeRestaurant2();
        break;
    case 3:
        initializeRestaurant3();
        break;
    case 5:
        initializeRestaurant5();
        break;
    default:
        initializeRestaurant4();
    }
}

} // namespace crumb
