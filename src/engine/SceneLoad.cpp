/*
 * Plays an intro video in front of a black sheet and then moves on to the selection scene. The end
 * of the video only sets `videoEnded`, which `update` looks at, while taps go straight to `goOn`.
 * Whichever comes first wins, and `left_` turns the others away.
 */
#include "engine/SceneLoad.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "engine/Video.h"
#include "framework/Classes.h"

namespace crumb {

void SceneLoad::bind(Classes& classes) {
    classes.host<SceneLoad>("SceneLoad", "Scene")
        .field("videoEnded", &SceneLoad::videoEnded)
        .method("playVideo", &SceneLoad::playVideo);
}

void SceneLoad::onEnter() {
    if (Node* sign = getChild("LOADING_TEXT")) {
        // The sign is a button: tapping it skips the intro as well.
        sign->set("onClick", Function::make("skipIntro", [this](Object*, Args) {
                      goOn();
                      return Value(true);
                  }));
    }
    callOperation("playVideo");
}

void SceneLoad::playVideo() {
    auto* video = dynamic_cast<Video*>(getChild("video"));
    if (!video) {
        // With no video there is no end to wait for; marking it here lets the next update move on.
        videoEnded = true;
        return;
    }
    video->sendToBack();
    video->customStream = "MUSIC_INTRO_OGV:music";
    video->set("onEndReached", Function::make("introEnded", [this](Object*, Args) {
                   videoEnded = true;
                   return Value();
               }));
    video->play();
    auto cover = newChild(Record{{"class", "Sprite"},
                                 {"name", "BLACK"},
                                 {"color", "black"},
                                 {"draw", "color"},
                                 {"width", 1024},
                                 {"height", 768}});
    // Sent to the back after the video, so it ends up behind it; the other order would hide the
    // picture.
    cover->sendToBack();
}

void SceneLoad::update(Millis) {
    if (videoEnded)
        goOn();
}

void SceneLoad::onUnhandledTap(Point) {
    goOn();
}

void SceneLoad::goOn() {
    // The manager goes on ticking this scene while the transition covers it, so `update` gets here
    // again and again; without the flag each call would build the next scene anew.
    if (left_)
        return;
    left_ = true;
    // Only a skipped intro has a video still playing, and so music to stop.
    if (auto* video = dynamic_cast<Video*>(getChild("video")); video && video->playing())
        engine().sound().stopMusic(250);
    engine().scenes().show("selection", "introTransition");
}

} // namespace crumb
