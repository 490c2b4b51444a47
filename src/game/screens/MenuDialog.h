#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Dialog.h"

namespace crumb {

class Button;
class Label;
class Scene;

/// Gives a node (a button) an action of its own for a tap.
void onTap(Node* node, std::function<void()> action);
/// Opens a dialog of the global `dialogs` on the scene; nullptr when none is described.
Dialog* openMenuDialog(Scene& scene, std::string_view name);

/// A dialog of the menus: "BUTTON_BACK" and "BUTTON_OK" close it, and so does the escape key. It can ask a
/// question or give a notice over itself.
class MenuDialog : public Dialog {
public:
    static void bind(Classes& classes);
    void handleCommand(const std::string& command, Node& sender) override;
    bool onKey(const KeyEvent& event) override;
    void onClose() override;

    /// Called once when the dialog has closed.
    std::function<void()> whenClosed;

protected:
    Scene* scene();
    Dialog* openOver(std::string_view dialog);
    /// A yes-or-no question; `yes` runs when it is answered yes.
    void ask(std::string_view header, std::string_view text, std::function<void()> yes);
    /// A notice with one button; `after` runs when it is closed.
    void tell(std::string_view header, std::string_view text, std::function<void()> after = {});
    Label* label(std::string_view childName) const;
    Button* button(std::string_view childName) const;
};

/// The question over another screen: "HEADER" and "TEXT", answered with "BUTTON_YES" or "BUTTON_NO".
class DialogQuestion : public MenuDialog {
public:
    static void bind(Classes& classes);
    void put(std::string_view header, std::string_view text, std::function<void()> yes);
    void handleCommand(const std::string& command, Node& sender) override;

private:
    std::function<void()> yes_;
};

/// A notice: "HEADER" and "TEXT", closed with "BUTTON_OK".
class DialogNotice : public MenuDialog {
public:
    static void bind(Classes& classes);
    void put(std::string_view header, std::string_view text);
};

} // namespace crumb
