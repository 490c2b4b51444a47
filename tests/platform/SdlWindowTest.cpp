/*
 * Takes away the variables that lead SDL to a display and checks that opening a window fails with
 * a one-line reason, while an offscreen canvas can still be made.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/SdlWindow.h"

namespace crumb {
namespace {

TEST(SdlWindowTest, WithoutADisplayOpeningFailsWithAOneLineReason) {
    // The variables stay unset for the rest of the process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::string why;
    EXPECT_FALSE(SdlWindow::open(why));
    EXPECT_NE(why.find("cannot open a window"), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    // Drawing without a window still works.
    EXPECT_TRUE(SdlCanvas::offscreen(1024, 768));
}

} // namespace
} // namespace crumb
