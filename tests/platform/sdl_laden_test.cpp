// SDL2 is opened at the first window or sound device: headless work never loads it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/os/os.h"
#include "platform/os/os_display.h"
#include "platform/os/os_sdl_laden.h"
#include "platform/os/os_sound.h"
#include "platform/sound.h"

namespace {

// Scans this process's memory map line by line and reports true when any mapped path contains
// libSDL2, so a mapping of any SDL2 file counts as loaded.
bool sdl_geladen()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string zeile; std::getline(maps, zeile);)
        if (zeile.find("libSDL2") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(SdlLaden, HeadlessWorkLeavesItUnloadedTheFirstUseLoadsIt)
{
    // A filled SDL_Init pointer means an earlier test in this process already loaded SDL2, so the
    // unloaded state can no longer be seen.
    if (Os_Sdl.SDL_Init) GTEST_SKIP() << "another test of this process opened SDL2 already";
    ASSERT_FALSE(sdl_geladen()) << "SDL2 is linked into the program";
    // The sound, display and message-box calls below run headless and must leave SDL2 unmapped.
    ASSERT_TRUE(Os_Headless());
    Os_Sound_Set_Headless(true);
    EXPECT_EQ(Sound_Init(), 1);
    Sound_DeInit();
    ASSERT_TRUE(Os_Display_Open(640, 480, false, false));
    Os_Display_Changed(0, 0, 640, 480);
    Os_Display_Close();
    Os_Message_Box("Hinweis", "kopflos");
    EXPECT_FALSE(sdl_geladen());

    // This call is what maps the library; only after it may the map show SDL2 and the table hold
    // entry points.
    ASSERT_TRUE(Os_Sdl_Laden());
    EXPECT_TRUE(sdl_geladen());
    ASSERT_NE(Os_Sdl.SDL_GetError, nullptr);
    EXPECT_NE(Os_Sdl.SDL_GetError(), nullptr);
    EXPECT_NE(Os_Sdl.SDL_RaiseWindow, nullptr) << "a function the layer can do without is loaded where the library has it";
    EXPECT_NE(Os_Sdl.SDL_SetWindowInputFocus, nullptr);
    // A second call on the loaded library must still report success.
    EXPECT_TRUE(Os_Sdl_Laden()) << "loaded once, asked again";
}
