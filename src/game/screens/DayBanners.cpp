/*
 * Runs the three dialogs laid over a day: its opening banner, its closing banner and its result.
 * The opening one holds the level paused from onShow to onClose, and both banners close by
 * themselves after showTime. The result reads the outcome from the campaign's flow, fills its
 * labels and passes the player's button to CampaignScreens, which decides on the next screen.
 * Labels and buttons are found by name, and one that the dialog's description lacks is passed
 * over.
 */
#include "game/screens/DayBanners.h"

#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "game/campaign/CampaignFlow.h"
#include "game/level/CruLevel.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/GameScene.h"

namespace crumb {

namespace {

GameScene* gameSceneOf(Node& node) {
    return dynamic_cast<GameScene*>(Scene::of(node));
}

/// The day's number: the campaign's, else the one that the level's name gives.
int dayNumber(Engine& engine, CruLevel& level) {
    if (CampaignScreens* screens = CampaignScreens::of(engine))
        if (const CampaignFlow& flow = screens->flow();
            flow.stage() == CampaignFlow::Stage::Level && flow.level().day > 0)
            return flow.level().day;
    return level.roomAndShift().second;
}

void show(Node& dialog, std::string_view name, bool shown) {
    if (Node* node = dialog.getChild(name))
        node->visible = shown;
}

} // namespace

// A text that cannot be formatted empties the label, so no words from the description are left
// standing in it.
void setLabelText(Node& dialog, std::string_view labelName, std::string_view textId,
                  std::initializer_list<double> numbers) {
    if (auto* label = dynamic_cast<Label*>(dialog.getChild(labelName)))
        label->setText(dialog.engine().texts().format(textId, numbers).value_or(""));
}

void DialogShiftStart::bind(Classes& classes) {
    // Registering showTime as a field lets the dialog's description set how long the banner stays.
    classes.derive<DialogShiftStart>("DialogShiftStart", "CruDialog").field("showTime", &DialogShiftStart::showTime);
}

void DialogShiftStart::onShow() {
    GameScene* scene = gameSceneOf(*this);
    // Kept for onClose, which must release the same level that is paused here. Without a level the
    // banner keeps its texts and pauses nothing.
    level_ = scene ? scene->level() : nullptr;
    if (!level_)
        return;
    level_->incPaused();
    setLabelText(*this, "DAY_TEXT", "GAME_SHIFT_FORMAT", {static_cast<double>(dayNumber(engine(), *level_))});
    setLabelText(*this, "TARGET_TEXT", "TEXT_SHIFT_TARGET", {level_->targetScore("target").asNumber()});
    setLabelText(*this, "EXPERT_TEXT", "TEXT_SHIFT_EXPERT", {level_->targetScore("expert").asNumber()});
    engine().sound().playSample("SOUND_SHIFT_START", {"sound"});
}

// A click ends the banner early and is reported as handled.
bool DialogShiftStart::onMouseLeftDown(Point) {
    close();
    return true;
}

void DialogShiftStart::onClose() {
    // Answers the incPaused() of onShow, once: with level_ cleared, a second close cannot lower
    // the count again.
    if (level_)
        level_->decPaused();
    level_ = nullptr;
}

void DialogShiftStart::update(Millis dt) {
    Dialog::update(dt);
    shownFor_ += dt;
    // Once the time is up the condition holds at each update, and isOpen() keeps close() from
    // being called again. With a showTime of 1000 and steps of 400, the banner closes at the
    // third, at 1200.
    if (shownFor_ >= showTime && isOpen())
        close();
}

void DialogShiftClose::bind(Classes& classes) {
    classes.derive<DialogShiftClose>("DialogShiftClose", "CruDialog").field("showTime", &DialogShiftClose::showTime);
}

// The same clock as the opening banner's, but this one leaves the level's pause alone.
void DialogShiftClose::update(Millis dt) {
    Dialog::update(dt);
    shownFor_ += dt;
    if (shownFor_ >= showTime && isOpen())
        close();
}

void DialogShiftResult::bind(Classes& classes) {
    classes.derive<DialogShiftResult>("DialogShiftResult", "CruDialog");
}

void DialogShiftResult::onShow() {
    CampaignScreens* screens = CampaignScreens::of(engine());
    CampaignFlow* flow = screens ? &screens->flow() : nullptr;
    // The outcome is read at this stage and no other; elsewhere the dialog stays as described,
    // without a sound.
    if (!flow || flow->stage() != CampaignFlow::Stage::DayResult)
        return;
    const DayOutcome& day = flow->outcome();
    const double target = static_cast<double>(day.target.value_or(0));
    setLabelText(*this, "SCORE_VALUE", "TEXT_RESULT_SCORE", {static_cast<double>(day.score)});
    setLabelText(*this, "TARGET_VALUE", "TEXT_SHIFT_TARGET", {target});
    setLabelText(*this, "EXPERT_VALUE", "TEXT_SHIFT_EXPERT", {static_cast<double>(day.expert.value_or(0))});
    const PlayerProfile* player = flow->player();
    setLabelText(*this, "CREDITS_VALUE", "TEXT_RESULT_CREDITS",
                 {static_cast<double>(day.creditsEarned), static_cast<double>(player ? player->credits : 0)});
    if (auto* header = dynamic_cast<Label*>(getChild("RESULT_HEADER")))
        header->setTextId(day.expertReached ? "TEXT_RESULT_EXPERT" : day.won ? "TEXT_RESULT_WON" : "TEXT_RESULT_LOST");
    if (auto* medal = dynamic_cast<Sprite*>(getChild("MEDAL")))
        medal->frame = day.expertReached ? 2 : day.won ? 1 : 0;
    // A missing expert score was written as 0 above, so its label is hidden. A won day offers to
    // continue, a lost one to retry or go to the calendar.
    show(*this, "EXPERT_VALUE", day.expert.has_value());
    show(*this, "BUTTON_CONTINUE", day.won);
    show(*this, "BUTTON_RETRY", !day.won);
    show(*this, "BUTTON_CALENDAR", !day.won);
    engine().sound().playSample(day.won ? "SOUND_DAY_WON" : "SOUND_DAY_LOST", {"sound"});
}

void DialogShiftResult::handleCommand(const std::string& command, Node&) {
    CampaignScreens* screens = CampaignScreens::of(engine());
    if (!screens)
        return;
    using Choice = CampaignScreens::Choice;
    std::optional<Choice> choice;
    if (command == "BUTTON_RETRY")
        choice = Choice::TryAgain;
    else if (command == "BUTTON_CALENDAR")
        choice = Choice::Calendar;
    else if (command == "BUTTON_CONTINUE")
        choice = Choice::Next;
    // Other commands leave the dialog open.
    if (!choice)
        return;
    // Closed before the choice is passed on, because resultChosen may bring up another scene at
    // once.
    close();
    screens->resultChosen(*choice);
}

} // namespace crumb
