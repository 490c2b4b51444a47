#pragma once

#include "engine/Dialog.h"

namespace crumb {

class CruLevel;
class Label;

/// The day-start banner: the day's number, its target and its expert score. Play waits behind it until it has
/// shown for `showTime` or is tapped.
class DialogShiftStart : public Dialog {
public:
    static void bind(Classes& classes);
    void onShow() override;
    bool onMouseLeftDown(Point at) override;
    void onClose() override;
    void update(Millis dt) override;

    Millis showTime = 2600;

private:
    CruLevel* level_ = nullptr;
    Millis shownFor_ = 0;
};

/// The sign that the day is closed: no more guests come. It does not hold play up and goes by itself.
class DialogShiftClose : public Dialog {
public:
    static void bind(Classes& classes);
    void update(Millis dt) override;

    Millis showTime = 2500;

private:
    Millis shownFor_ = 0;
};

/// The day's result against its target and expert score: won, at the expert score, or lost with the offer to
/// try again.
class DialogShiftResult : public Dialog {
public:
    static void bind(Classes& classes);
    void onShow() override;
    void handleCommand(const std::string& command, Node& sender) override;
};

/// Fills a label of a dialog with a text of numbers, when the dialog has that label.
void setLabelText(Node& dialog, std::string_view labelName, std::string_view textId,
                  std::initializer_list<double> numbers);

} // namespace crumb
