#include "game/screens/DayBanners.h"

#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "game/career/CampaignFlow.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb {

namespace {

GameScene* gameSceneOf(Node& node) {
    return dynamic_cast<GameScene*>(Scene::of(node));
}

/// The day's number: the campaign's, else the one that the level's name gives.
int dayNumber(Engine& engine, CruLevel& level) {
    if (CampaignFlow* flow = CampaignFlow::of(engine))
        if (const int day = flow->placeOf(flow->playingLevel()).day; day > 0)
            return day;
    return level.roomAndShift().second;
}

void show(Node& dialog, std::string_view name, bool shown) {
    if (Node* node = dialog.getChild(name))
        node->visible = shown;
}

} // namespace

void setLabelText(Node& dialog, std::string_view labelName, std::string_view textId,
                  std::initializer_list<double> numbers) {
    if (auto* label = dynamic_cast<Label*>(dialog.getChild(labelName)))
        label->setText(dialog.engine().texts().format(textId, numbers).value_or(""));
}

void DialogShiftStart::bind(Classes& classes) {
    classes.derive<DialogShiftStart>("DialogShiftStart", "CruDialog").field("showTime", &DialogShiftStart::showTime);
}

void DialogShiftStart::onShow() {
    GameScene* scene = gameSceneOf(*this);
    level_ = scene ? scene->level() : nullptr;
    if (!level_)
        return;
    level_->incPaused();
    setLabelText(*this, "DAY_TEXT", "GAME_SHIFT_FORMAT", {static_cast<double>(dayNumber(engine(), *level_))});
    setLabelText(*this, "TARGET_TEXT", "TEXT_SHIFT_TARGET", {level_->targetScore("target").asNumber()});
    setLabelText(*this, "EXPERT_TEXT", "TEXT_SHIFT_EXPERT", {level_->targetScore("expert").asNumber()});
    engine().sound().playSample("SOUND_SHIFT_START", {"sound"});
}

bool DialogShiftStart::onMouseLeftDown(Point) {
    close();
    return true;
}

void DialogShiftStart::onClose() {
    if (level_)
        level_->decPaused();
    level_ = nullptr;
}

void DialogShiftStart::update(Millis dt) {
    Dialog::update(dt);
    shownFor_ += dt;
    if (shownFor_ >= showTime && isOpen())
        close();
}

void DialogShiftClose::bind(Classes& classes) {
    classes.derive<DialogShiftClose>("DialogShiftClose", "CruDialog").field("showTime", &DialogShiftClose::showTime);
}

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
    GameScene* scene = gameSceneOf(*this);
    CruLevel* level = scene ? scene->level() : nullptr;
    CampaignFlow* flow = CampaignFlow::of(engine());
    if (!level)
        return;
    const double score = static_cast<double>(level->score);
    const double target = level->targetScore("target").asNumber();
    const double expert = level->targetScore("expert").asNumber(target);
    const bool won = score >= target, atExpert = score >= expert;
    setLabelText(*this, "SCORE_VALUE", "TEXT_RESULT_SCORE", {score});
    setLabelText(*this, "TARGET_VALUE", "TEXT_SHIFT_TARGET", {target});
    setLabelText(*this, "EXPERT_VALUE", "TEXT_SHIFT_EXPERT", {expert});
    if (flow)
        setLabelText(*this, "CREDITS_VALUE", "TEXT_RESULT_CREDITS",
                     {score, static_cast<double>(flow->progress().credits())});
    if (auto* header = dynamic_cast<Label*>(getChild("RESULT_HEADER")))
        header->setTextId(atExpert ? "TEXT_RESULT_EXPERT" : won ? "TEXT_RESULT_WON" : "TEXT_RESULT_LOST");
    if (auto* medal = dynamic_cast<Sprite*>(getChild("MEDAL")))
        medal->frame = atExpert ? 2 : won ? 1 : 0;
    show(*this, "BUTTON_CONTINUE", won);
    show(*this, "BUTTON_RETRY", !won);
    show(*this, "BUTTON_CALENDAR", !won);
    engine().sound().playSample(won ? "SOUND_DAY_WON" : "SOUND_DAY_LOST", {"sound"});
}

void DialogShiftResult::handleCommand(const std::string& command, Node&) {
    CampaignFlow* flow = CampaignFlow::of(engine());
    if (!flow)
        return;
    using Choice = CampaignFlow::Choice;
    if (command == "BUTTON_RETRY")
        flow->resultChosen(Choice::TryAgain);
    else if (command == "BUTTON_CALENDAR")
        flow->resultChosen(Choice::Calendar);
    else if (command == "BUTTON_CONTINUE")
        flow->resultChosen(Choice::Next);
    else
        return;
    close();
}

void DialogGameEnd::bind(Classes& classes) {
    classes.derive<DialogGameEnd>("DialogGameEnd", "CruDialog");
}

void DialogGameEnd::handleCommand(const std::string& command, Node&) {
    if (command != "BUTTON_CONTINUE")
        return;
    close();
    if (CampaignFlow* flow = CampaignFlow::of(engine()); flow && !flow->showMenu())
        flow->showCalendar();
}

} // namespace crumb
