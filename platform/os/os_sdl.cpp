// SDL2 back end: the real window, its events turned into window messages, the frame presented
// through a streaming texture, message boxes.
#include "platform/os/os_sdl_laden.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/os/os.h"
#include "platform/os/os_box.h"
#include "platform/os/os_display.h"
#include "platform/os/os_intern.h"
#include "platform/os/os_text.h"

namespace {
// True between a successful sdl_start and Os_Sdl_Shutdown; every entry point that needs SDL checks
// it first.
bool sdl_up = false;
SDL_Window* win = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
// The frame's size and format, kept even while no window exists, so a window opened later gets its
// texture from make_texture.
int tex_w = 0, tex_h = 0;
bool tex_555 = false;
int win_w = 0, win_h = 0;  // the size the window was asked for: the box's area before the display opens

// Idempotent: later calls return at once. Without the hint, SDL would install its own handlers for
// the interrupt and terminate signals.
bool sdl_start()
{
    if (sdl_up) return true;
    if (!Os_Sdl_Laden()) return false;
    Os_Sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Os_Sdl.SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "dorvin: SDL: %s\n", Os_Sdl.SDL_GetError());
        return false;
    }
    sdl_up = true;
    return true;
}

void make_texture()
{
    // An old texture is always dropped first, so any texture that remains matches tex_w, tex_h and
    // tex_555.
    if (texture) Os_Sdl.SDL_DestroyTexture(texture);
    texture = nullptr;
    // With no renderer or an empty frame, no texture is made, and Os_Sdl_Present then only clears
    // the window to black.
    if (!renderer || tex_w <= 0 || tex_h <= 0) return;
    texture = Os_Sdl.SDL_CreateTexture(renderer,
                                tex_555 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565,
                                SDL_TEXTUREACCESS_STREAMING, tex_w, tex_h);
    // The logical size scales the frame to fill the window whatever the window's pixel size, and
    // mouse coordinates arrive in frame pixels.
    Os_Sdl.SDL_RenderSetLogicalSize(renderer, tex_w, tex_h);
    // A new texture holds no picture, so the whole frame is marked changed for the next upload.
    Os_Display_Changed(0, 0, tex_w, tex_h);
}

// Virtual-key code of a key as a German layout gives it: the letters, digits and named keys
// by what the key says, the punctuation by the German character or, on other layouts, by the
// key's place on a German keyboard.
int32_t virtual_key(const SDL_Keysym& k)
{
    SDL_Keycode c = k.sym;
    if (c >= 'a' && c <= 'z') return int32_t(c - 'a' + 'A');
    if (c >= '0' && c <= '9') return int32_t(c);
    if (c >= SDLK_F1 && c <= SDLK_F12) return VK_F1 + int32_t(c - SDLK_F1);
    // The keypad digits run in order from 96: keypad 5, for instance, gives 97 + 4 = 101.
    if (c >= SDLK_KP_1 && c <= SDLK_KP_9) return 97 + int32_t(c - SDLK_KP_1);
    switch (c) {
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: case SDLK_KP_COMMA: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_KP_ENTER: case SDLK_RETURN: return VK_RETURN;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    // The characters a German layout produces come first; when SDL reports none of them, the key's
    // scancode below decides by its place on the keyboard.
    case 0xFC: return 186;  // ü
    case '+': return 187;
    case ',': return 188;
    case '-': return 189;
    case '.': return 190;
    case '#': return 191;
    case 0xF6: return 192;  // ö
    case 0xDF: return 219;  // ß
    case '^': return 220;
    case 0xB4: return 221;  // ´
    case 0xE4: return 222;  // ä
    case '<': return 226;
    default: break;
    }
    switch (k.scancode) {
    case SDL_SCANCODE_LEFTBRACKET: return 186;
    case SDL_SCANCODE_RIGHTBRACKET: return 187;
    case SDL_SCANCODE_COMMA: return 188;
    case SDL_SCANCODE_SLASH: return 189;
    case SDL_SCANCODE_PERIOD: return 190;
    case SDL_SCANCODE_BACKSLASH: return 191;
    case SDL_SCANCODE_SEMICOLON: return 192;
    case SDL_SCANCODE_MINUS: return 219;
    case SDL_SCANCODE_GRAVE: return 220;
    case SDL_SCANCODE_EQUALS: return 221;
    case SDL_SCANCODE_APOSTROPHE: return 222;
    case SDL_SCANCODE_NONUSBACKSLASH: return 226;
    // 0 marks a key with no code; Os_Sdl_Poll posts nothing for it.
    default: return 0;
    }
}

// SDL's own message box does not wrap: break lines at blanks after about 70 characters.
std::string wrap(const char* utf8)
{
    std::string out;
    size_t column = 0, last_blank = std::string::npos;
    for (const char* p = utf8; *p; ++p) {
        out += *p;
        if (*p == '\n') {
            column = 0, last_blank = std::string::npos;
            continue;
        }
        // Continuation bytes are copied but do not count as columns, so a multi-byte character
        // counts once.
        if ((*p & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence
        if (*p == ' ') last_blank = out.size() - 1;
        // Only a line that already holds a blank is broken; a word longer than 70 characters stays
        // whole until its next blank.
        if (++column > 70 && last_blank != std::string::npos) {
            out[last_blank] = '\n';
            column = 0;
            // The column is counted again over what follows the new break: a blank at column 60
            // replaced at column 71 leaves a column of 11.
            for (size_t i = last_blank + 1; i < out.size(); ++i)
                if ((out[i] & 0xC0) != 0x80) ++column;
            last_blank = std::string::npos;
        }
    }
    return out;
}

// The button state as of this event, not as of the whole poll: a press and its release that
// arrive in one poll are two transitions, as the script gives them.
void update_buttons(const SDL_MouseButtonEvent& e)
{
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    // The other button keeps its stored state, so only the button in this event changes.
    if (e.button == SDL_BUTTON_LEFT) Os_Input_Set_Buttons(down, Os_Mouse_Right());
    else if (e.button == SDL_BUTTON_RIGHT) Os_Input_Set_Buttons(Os_Mouse_Left(), down);
}
}  // namespace

bool Os_Sdl_Window_Open(const char* title_utf8, int width, int height, bool fullscreen)
{
    if (!sdl_start()) return false;
    // Fullscreen takes the desktop's own resolution and does not change the video mode.
    Uint32 flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    win = Os_Sdl.SDL_CreateWindow(title_utf8, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                           height, flags | SDL_WINDOW_SHOWN);
    if (!win) {
        std::fprintf(stderr, "dorvin: SDL-Fenster: %s\n", Os_Sdl.SDL_GetError());
        return false;
    }
    win_w = width;
    win_h = height;
    renderer = Os_Sdl.SDL_CreateRenderer(win, -1, 0);
    // When no accelerated renderer can be made, the software one is tried; if that fails too, no
    // picture is shown, but the window still counts as open.
    if (!renderer) renderer = Os_Sdl.SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (renderer) {
        Os_Sdl.SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        Os_Sdl.SDL_RenderClear(renderer);
        Os_Sdl.SDL_RenderPresent(renderer);
    }
    // A display opened before the window gets its texture now.
    make_texture();
    return true;
}

// tex_w, tex_h and tex_555 survive, so opening the window again recreates the same texture.
void Os_Sdl_Window_Close()
{
    if (texture) Os_Sdl.SDL_DestroyTexture(texture);
    if (renderer) Os_Sdl.SDL_DestroyRenderer(renderer);
    if (win) Os_Sdl.SDL_DestroyWindow(win);
    texture = nullptr;
    renderer = nullptr;
    win = nullptr;
}

void Os_Sdl_Shutdown()
{
    Os_Sdl_Window_Close();
    // sdl_up goes false, so a later sdl_start initialises SDL again; the library itself stays
    // loaded.
    if (sdl_up) Os_Sdl.SDL_Quit();
    sdl_up = false;
}

bool Os_Sdl_Shift_Held() { return sdl_up && (Os_Sdl.SDL_GetModState() & KMOD_SHIFT) != 0; }

bool Os_Sdl_Clipboard_Get(std::string* out)
{
    if (!sdl_up || !Os_Sdl.SDL_HasClipboardText()) return false;
    char* text = Os_Sdl.SDL_GetClipboardText();
    if (!text) return false;
    // out may be null to ask only whether text is there; the SDL copy is freed in both cases.
    if (out) *out = Os_Text_Cp1252(text);
    Os_Sdl.SDL_free(text);
    return true;
}

bool Os_Sdl_Clipboard_Set(const std::string& text)
{
    return sdl_up && Os_Sdl.SDL_SetClipboardText(Os_Text_Utf8(text).c_str()) == 0;
}

void Os_Sdl_Cursor_Visible(bool visible)
{
    if (sdl_up) Os_Sdl.SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Os_Sdl_Poll()
{
    if (!sdl_up) return;
    SDL_Event e;
    // Every pending event is drained before the single present at the end.
    while (Os_Sdl.SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Os_Post_Message(WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: Os_Post_Message(WM_CLOSE, 0, 0); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Os_Post_Message(WM_ACTIVATEAPP, 1, 0); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Os_Post_Message(WM_ACTIVATEAPP, 0, 0); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The window's contents may be lost, so the whole frame is uploaded again on the
                // next present.
                Os_Display_Changed(0, 0, tex_w, tex_h);
                Os_Post_Message(WM_PAINT, 0, 0);
                break;
            default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int32_t vk = virtual_key(e.key.keysym);
            if (vk)
                Os_Post_Message(e.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, uint64_t(vk),
                                e.type == SDL_KEYDOWN ? 1 : int64_t(0xC0000001u));
            break;
        }
        case SDL_MOUSEMOTION:
            Os_Input_Set_Mouse(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The pointer and button state are stored before the message is posted, so whoever
            // handles it reads the state of this event.
            Os_Input_Set_Mouse(e.button.x, e.button.y);
            update_buttons(e.button);
            // y goes in the upper 16 bits and x in the lower: x 100, y 50 gives 50 × 65536 + 100 =
            // 3276900.
            int64_t pos = (int64_t(e.button.y) << 16) | (e.button.x & 0xFFFF);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT)
                Os_Post_Message(down ? (e.button.clicks == 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN)
                                     : WM_LBUTTONUP,
                                0, pos);
            else if (e.button.button == SDL_BUTTON_RIGHT)
                Os_Post_Message(down ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, pos);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // The direction is flipped where the system reports reversed scrolling, and each event
            // counts as one step whatever its size.
            int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (y != 0) {
                int16_t delta = int16_t(y > 0 ? 120 : -120);
                // The signed step goes into bits 16 to 31 of wParam: -120 becomes 0xFF88 there.
                Os_Post_Message(WM_MOUSEWHEEL, uint64_t(uint16_t(delta)) << 16, 0);
            }
            break;
        }
        default: break;
        }
    }
    Os_Sdl_Present();
}

void Os_Sdl_Wait(uint32_t ms)
{
    // Without SDL, the full time is always slept, as no event can come.
    if (!sdl_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    Os_Sdl.SDL_WaitEventTimeout(nullptr, int(ms));
}

void Os_Sdl_Display_Open(int width, int height, bool rgb555)
{
    tex_w = width;
    tex_h = height;
    tex_555 = rgb555;
    make_texture();
}

void Os_Sdl_Display_Close()
{
    if (texture) Os_Sdl.SDL_DestroyTexture(texture);
    texture = nullptr;
    // Zero sizes keep a later Window_Open or make_texture from making a texture again.
    tex_w = tex_h = 0;
}

void Os_Sdl_Present()
{
    if (!renderer) return;
    int x, y, w, h;
    if (!texture) {
        // Taking the rectangle consumes the change, so the window is cleared only once per change.
        if (!Os_Display_Take_Changed(&x, &y, &w, &h)) return;
        Os_Sdl.SDL_RenderClear(renderer);
        Os_Sdl.SDL_RenderPresent(renderer);
        return;
    }
    // When the lock is refused, the changed rectangle is not taken, so it stays pending and
    // nothing is lost.
    if (!Os_Display_Lock_For_Present()) return;  // busy: the next pump presents it
    int pitch = 0;
    const uint16_t* pixels = Os_Display_Frame(&pitch);
    bool any = Os_Display_Take_Changed(&x, &y, &w, &h);
    if (any && pixels) {
        SDL_Rect r{x, y, w, h};
        // pitch counts 16-bit pixels: a rectangle at (10, 20) in a 640-wide frame starts 20 × 640
        // + 10 = 12810 pixels in, and SDL gets the pitch in bytes.
        Os_Sdl.SDL_UpdateTexture(texture, &r, pixels + size_t(y) * pitch + x, pitch * 2);
    }
    // The lock is let go before rendering, so the holder of the display lock waits only for the
    // upload.
    Os_Display_Unlock_For_Present();
    if (!any) return;
    Os_Sdl.SDL_RenderClear(renderer);
    Os_Sdl.SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    Os_Sdl.SDL_RenderPresent(renderer);
}

void Os_Sdl_Neu_Zeigen()
{
    if (!renderer) return;
    if (!texture) {
        Os_Sdl.SDL_RenderClear(renderer);
        Os_Sdl.SDL_RenderPresent(renderer);
        return;
    }
    Os_Display_Changed(0, 0, tex_w, tex_h);
    Os_Sdl_Present();
}

void Os_Sdl_Hauptfenster_Vorn() { Os_Sdl_Vorn(win); }

namespace {
// The box in the program's own window, for when the system's box cannot open; modal as that
// one is. The answer is the index of the button clicked; Return gives `vorgabe`, Escape
// `abbruch`; closing the window gives `vorgabe` and tells the game. -1 when the window cannot
// show it. Clicks on the box are no clicks of the game: only releases pass, so that a button
// held when the box came is not held for ever.
int eigene_box(const char* titel_utf8, const char* text_utf8, const char* const* knoepfe, int anzahl, int vorgabe,
               int abbruch)
{
    // Without a renderer the box cannot be drawn; -1 lets the caller use its own default.
    if (!renderer) return -1;
    // A dialog window that closed before may have left no window with the keyboard: Return and
    // Escape must reach the box.
    Os_Sdl_Hauptfenster_Vorn();
    // With no texture, the window's requested size stands in for the frame.
    const int w = texture ? tex_w : win_w, h = texture ? tex_h : win_h;
    if (texture) Os_Sdl_Neu_Zeigen();  // what the game drew last lies under the box
    else Os_Sdl.SDL_RenderSetLogicalSize(renderer, w, h);
    const Os_Box box = Os_Box_Zeichnen(Os_Text_Cp1252(titel_utf8).c_str(), Os_Text_Cp1252(text_utf8).c_str(),
                                       knoepfe, anzahl, vorgabe, w, h);
    // The box is drawn once into its own texture; each redraw below only copies it over the frame.
    SDL_Texture* bild = Os_Sdl.SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STATIC,
                                                 box.w, box.h);
    if (!bild) return -1;
    Os_Sdl.SDL_UpdateTexture(bild, nullptr, box.pixel.data(), box.w * 2);
    const SDL_Rect ziel{box.x, box.y, box.w, box.h};
    int antwort = -1, gedrueckt = -1;
    bool zeichnen = true;
    // The loop redraws only after window events, which may have lost the picture; a wait that
    // times out after 100 ms just waits again.
    while (antwort < 0) {
        if (zeichnen) {
            Os_Sdl.SDL_RenderClear(renderer);
            if (texture) Os_Sdl.SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            Os_Sdl.SDL_RenderCopy(renderer, bild, nullptr, &ziel);
            Os_Sdl.SDL_RenderPresent(renderer);
            zeichnen = false;
        }
        SDL_Event e;
        if (!Os_Sdl.SDL_WaitEventTimeout(&e, 100)) continue;
        switch (e.type) {
        case SDL_QUIT:
            Os_Post_Message(WM_CLOSE, 0, 0);
            antwort = vorgabe;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                Os_Post_Message(WM_CLOSE, 0, 0);
                antwort = vorgabe;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Os_Post_Message(WM_ACTIVATEAPP, e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1 : 0, 0);
            // Any window event may have exposed or resized the window, so the next pass repaints.
            zeichnen = true;
            break;
        case SDL_MOUSEMOTION:
            Os_Input_Set_Mouse(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The button under a press is remembered, or -1 when the press is on no button.
            if (e.button.button == SDL_BUTTON_LEFT) gedrueckt = Os_Box_Knopf_An(box, e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            update_buttons(e.button);
            if (e.button.button == SDL_BUTTON_LEFT) {
                // A button answers only when released over the same button it was pressed on; a
                // release elsewhere just drops the press.
                if (gedrueckt >= 0 && Os_Box_Knopf_An(box, e.button.x, e.button.y) == gedrueckt) antwort = gedrueckt;
                gedrueckt = -1;
            }
            break;
        case SDL_KEYDOWN:
            // Keys go to the box only and are never posted to the game.
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) antwort = vorgabe;
            else if (e.key.keysym.sym == SDLK_ESCAPE) antwort = abbruch;
            break;
        default: break;
        }
    }
    Os_Sdl.SDL_DestroyTexture(bild);
    if (!texture) Os_Sdl.SDL_RenderSetLogicalSize(renderer, 0, 0);
    // The frame as it was, without the box.
    Os_Sdl_Neu_Zeigen();
    return antwort;
}
}  // namespace

void Os_Sdl_Message_Box(const char* caption_utf8, const char* text_utf8)
{
    if (!sdl_start()) {
        std::fprintf(stderr, "%s %s\n", caption_utf8, text_utf8);
        return;
    }
    // SDL returns 0 when its box was shown and closed; on any error the program's own box is used.
    if (Os_Sdl.SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption_utf8, wrap(text_utf8).c_str(), win) == 0)
        return;
    // The text stays on standard error too: a log of the run shows why it stopped.
    std::fprintf(stderr, "%s %s\n", caption_utf8, text_utf8);
    // Index 0 answers both Return and Escape, as the box has only the one button.
    const char* ok[] = {"OK"};
    eigene_box(caption_utf8, text_utf8, ok, 1, 0, 0);
}

int Os_Sdl_Role_Dialog(const char* caption_utf8, const char* text_utf8)
{
    // Without SDL, the answer is the default role, 1.
    if (!sdl_start()) return 1;
    // Button ids are the answers: 1 "Server + Client" (default), 0 "Client".
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Server + Client"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Client"},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = win;
    data.title = caption_utf8;
    std::string text = wrap(text_utf8);
    data.message = text.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    int id = 1;
    // SDL reports -1 when the box closed without a button, and that counts as the default too.
    if (Os_Sdl.SDL_ShowMessageBox(&data, &id) == 0) return id < 0 ? 1 : id;
    const char* namen[] = {buttons[0].text, buttons[1].text};
    // Default index 0 and Escape index 1 point at the same buttons as the flags above; the index
    // maps to its id, so clicking "Client", index 1, gives 0, and -1 gives the default 1.
    const int knopf = eigene_box(caption_utf8, text_utf8, namen, 2, 0, 1);
    return knopf < 0 ? 1 : buttons[knopf].buttonid;
}
