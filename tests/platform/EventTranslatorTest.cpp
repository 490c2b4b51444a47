/*
 * Feeds hand-made SDL events to an EventTranslator and checks the window, pointer and key events
 * that come out. Mouse and finger positions are turned into layout coordinates with the window's
 * geometry, and an event of no interest gives an empty result. The translator remembers which
 * finger is driving the pointer, so the order of events matters within a test, and tests of single
 * events start with a new translator.
 */
#include <SDL.h>
#include <cstdio>
#include <gtest/gtest.h>

#include "platform/EventTranslator.h"

namespace crumb {
namespace {

using Kind = WindowEvent::Kind;
using Phase = PointerEvent::Phase;

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // SDL_Event is a union, so it is zeroed first and then just the member that belongs to the
    // type is filled in. The helpers below do the same.
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in window coordinates as
// for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Each geometry has the window's size first and then the drawable's size in pixels. They differ on
// a high density display, where 960x640 window units cover 1920x1280 pixels.
constexpr WindowGeometry kWide{960, 640, 960, 640};
constexpr WindowGeometry kWideHighDensity{960, 640, 1920, 1280};
constexpr WindowGeometry kTall{800, 1000, 800, 1000};

TEST(EventTranslatorTest, AClickLandsOnTheLayoutPointUnderItOrOnABar) {
    struct Case {
        const char* what;
        WindowGeometry geometry;
        int x, y;
        Point expected;
        bool inLayout;
    };
    // In the wide window, x 480 gives (480 - 53) / (5/6) = 512.4 and y 320 gives 384. On the left
    // bar (20 - 53) * 1.2 is -39.6, and on the right one 1076.4 lies beyond the layout's 1024. The
    // tall window shows the layout at 0.78125 from pixel 200, so y 100 gives -100 / 0.78125 =
    // -128. Points on a bar are still reported, with inLayout false.
    const Case cases[] = {
        // 960x640 shows the layout at 5/6 from pixel 53.
        {"centre of a wide window", kWide, 480, 320, {512.4, 384}, true},
        {"left bar", kWide, 20, 320, {-39.6, 384}, false},
        {"right bar", kWide, 950, 320, {1076.4, 384}, false},
        {"top left of the layout", kWide, 53, 0, {0, 0}, true},
        // Window coordinates are half the pixels here; the layout starts at pixel 106.
        {"high density", kWideHighDensity, 480, 320, {512.4, 384}, true},
        {"top bar of a tall window", kTall, 400, 100, {512, -128}, false},
        {"tall window", kTall, 400, 500, {512, 384}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventTranslator translator;
        // A press on a bar still gives an event, so the caller has to look at inLayout to know
        // whether the layout was hit.
        const auto e = translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), c.geometry);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->kind, Kind::Pointer);
        EXPECT_EQ(e->pointer.phase, Phase::Down);
        EXPECT_NEAR(e->pointer.at.x, c.expected.x, 0.1);
        EXPECT_NEAR(e->pointer.at.y, c.expected.y, 0.1);
        EXPECT_EQ(e->pointer.inLayout, c.inLayout);
    }
}

TEST(EventTranslatorTest, MouseGivesDownMoveUpWithTheLeftButtonOnly) {
    EventTranslator t;
    EXPECT_EQ(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 300), kWide)->pointer.phase, Phase::Down);
    const auto move = t.translate(mouseMotion(410, 300), kWide);
    EXPECT_EQ(move->pointer.phase, Phase::Move);
    EXPECT_FALSE(move->pointer.touch) << "a mouse hovers";
    EXPECT_EQ(t.translate(mouseButton(SDL_MOUSEBUTTONUP, 410, 300), kWide)->pointer.phase, Phase::Up);
    EXPECT_FALSE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_BUTTON_RIGHT), kWide));
}

TEST(EventTranslatorTest, TheFirstFingerDrivesThePointerAndMadeUpMouseEventsAreIgnored) {
    EventTranslator t;
    // Half of 960x640 is the window point (480, 320), so the finger lands on the same layout point
    // as a click there.
    const auto down = t.translate(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), kWide);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->pointer.phase, Phase::Down);
    EXPECT_NEAR(down->pointer.at.x, 512.4, 0.1);
    EXPECT_NEAR(down->pointer.at.y, 384, 0.1);
    EXPECT_TRUE(down->pointer.touch) << "a finger has no hover";

    // SDL repeats a touch as a mouse click; the pointer must not go down twice.
    EXPECT_FALSE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), kWide));
    EXPECT_FALSE(t.translate(mouseMotion(480, 320, SDL_TOUCH_MOUSEID), kWide));
    // A second finger changes nothing, not even when it lifts.
    EXPECT_FALSE(t.translate(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), kWide));
    // Finger 7 still holds the pointer. An Up passed on for finger 8 would end the press while the
    // first finger is still down.
    EXPECT_FALSE(t.translate(finger(SDL_FINGERUP, 8, 0.1f, 0.1f), kWide));

    const auto slide = t.translate(finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f), kWide);
    EXPECT_EQ(slide->pointer.phase, Phase::Move);
    EXPECT_TRUE(slide->pointer.touch);
    EXPECT_EQ(t.translate(finger(SDL_FINGERUP, 7, 0.6f, 0.5f), kWide)->pointer.phase, Phase::Up);
    // Once lifted, the next finger takes over.
    EXPECT_EQ(t.translate(finger(SDL_FINGERDOWN, 8, 0.2f, 0.2f), kWide)->pointer.phase, Phase::Down);
}

TEST(EventTranslatorTest, WindowAndKeyEvents) {
    struct Case {
        const char* what;
        SDL_Event event;
        std::optional<Kind> expected;
    };
    // SDL_QUIT needs nothing but its type, so no helper is used for it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Repeats are told apart by use. Holding backspace should go on deleting, but a repeating
    // enter would confirm again and again, and a repeating F11 would flip full screen to and fro.
    // Either alt key turns enter, also that of the keypad, into the full screen switch.
    const Case cases[] = {
        {"quit", quit, Kind::Quit},
        {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), Kind::Minimised},
        {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED), Kind::Restored},
        {"resized", windowEvent(SDL_WINDOWEVENT_RESIZED), std::nullopt},
        {"F11", key(SDLK_F11), Kind::ToggleFullScreen},
        {"alt+enter", key(SDLK_RETURN, KMOD_LALT), Kind::ToggleFullScreen},
        {"alt+keypad enter", key(SDLK_KP_ENTER, KMOD_RALT), Kind::ToggleFullScreen},
        {"enter alone", key(SDLK_RETURN), Kind::Key},
        {"held enter repeating", key(SDLK_RETURN, KMOD_NONE, 1), std::nullopt},
        {"held backspace repeating", key(SDLK_BACKSPACE, KMOD_NONE, 1), Kind::Key},
        {"escape", key(SDLK_ESCAPE), Kind::Key},
        {"a letter comes as text, not as a key", key(SDLK_p), std::nullopt},
        {"held F11 repeating", key(SDLK_F11, KMOD_NONE, 1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventTranslator t;
        const auto e = t.translate(c.event, kWide);
        // Whether there is an event is compared first, which makes it right to read the expected
        // kind whenever the event exists.
        ASSERT_EQ(e.has_value(), c.expected.has_value());
        if (e) {
            EXPECT_EQ(e->kind, *c.expected);
        }
    }
}

TEST(EventTranslatorTest, TypedTextAndEditingKeys) {
    EventTranslator t;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The text member is a fixed array inside the event, so the bytes are copied in with a bound.
    // The two bytes are one accented letter in UTF-8 and must come out together, unchanged.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "\xc3\xa9");
    const auto text = t.translate(typed, kWide);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->kind, Kind::Key);
    EXPECT_EQ(text->key.kind, KeyEvent::Kind::Text);
    EXPECT_EQ(text->key.text, "\xc3\xa9");
    // Backspace, enter and escape come as key events with a kind of their own and not as text. The
    // keypad's enter counts as the ordinary one.
    EXPECT_EQ(t.translate(key(SDLK_BACKSPACE), kWide)->key.kind, KeyEvent::Kind::Backspace);
    EXPECT_EQ(t.translate(key(SDLK_KP_ENTER), kWide)->key.kind, KeyEvent::Kind::Enter);
    EXPECT_EQ(t.translate(key(SDLK_ESCAPE), kWide)->key.kind, KeyEvent::Kind::Escape);
}

} // namespace
} // namespace crumb
