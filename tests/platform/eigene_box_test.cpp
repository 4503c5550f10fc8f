// Where the desktop's message box cannot open, the window shows the message and the role
// question in a box of its own and takes the answer as the desktop's box would.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/os/os.h"
#include "platform/os/os_box.h"
#include "platform/os/os_display.h"
#include "platform/os/os_intern.h"
#include "platform/os/os_sdl_laden.h"
#include "platform/os/os_text.h"

namespace {

constexpr uint16_t SCHWARZ = 0, WEISS = 0xFFFF;

// A font of solid 3 x 8 blocks (the blank empty): every character drawn leaves 24 ink pixels.
struct Block_Schrift {
    std::vector<uint8_t> pixel = std::vector<uint8_t>(224 * 3 * 8, 1);
    uint32_t x[224], breite[224];
    Os_Box_Schrift schrift{};
    Block_Schrift()
    {
        for (int i = 0; i < 224; ++i) x[i] = uint32_t(3 * i), breite[i] = 3;
        for (int y = 0; y < 8; ++y)
            for (int c = 0; c < 3; ++c) pixel[size_t(y) * 224 * 3 + c] = 0;  // the blank
        schrift = {8, 224 * 3, 1, pixel.data(), x, breite};
    }
};

size_t tinte(const Os_Box& box, int x1, int y1, int x2, int y2, uint16_t farbe)
{
    size_t n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) n += box.pixel[size_t(y) * size_t(box.w) + size_t(x)] == farbe;
    return n;
}

size_t zeichen_ohne_blank(const std::string& t)
{
    size_t n = 0;
    for (char c : t) n += c != ' ' && c != '\n';
    return n;
}

uint16_t punkt(const Os_Box& b, int x, int y) { return b.pixel[size_t(y) * size_t(b.w) + size_t(x)]; }

}  // namespace

TEST(EigeneBox, DrawsFrameCaptionEveryCharacterWrappedAndTheDefaultButtonFramedTwice)
{
    Block_Schrift f;
    Os_Set_Box_Schrift(&f.schrift);
    // A path longer than a line and paragraphs: every character must stand inside the text area.
    std::string text = "Der Spielstand \"/home/spieler/programm/spielstand/ein_sehr_langer_name_ohne_"
                       "eine_einzige_luecke_damit_er_umbrochen_werden_muss.sgv\" ist besch\xE4" "digt.\n\n"
                       "Zweiter Absatz mit einigen Worten, die auf mehrere Zeilen gehen, weil sie lang sind.\n";
    // Words of one letter fill a line to within a few pixels of its end.
    for (int i = 0; i < 70; ++i) text += "x ";
    const char* knoepfe[] = {"Server + Client", "Client"};
    const Os_Box box = Os_Box_Zeichnen("Meldung:", text.c_str(), knoepfe, 2, 0, 640, 480);
    Os_Set_Box_Schrift(nullptr);

    ASSERT_GT(box.w, 0);
    ASSERT_EQ(box.pixel.size(), size_t(box.w) * size_t(box.h));
    EXPECT_LE(box.x + box.w, 640);
    EXPECT_LE(box.y + box.h, 480);
    EXPECT_EQ(box.x, (640 - box.w) / 2) << "centred";
    // The frame: black outside at the right and the foot, white highlight inside at the top.
    for (int x = 0; x < box.w; ++x) EXPECT_EQ(punkt(box, x, box.h - 1), SCHWARZ) << x;
    for (int y = 0; y < box.h; ++y) EXPECT_EQ(punkt(box, box.w - 1, y), SCHWARZ) << y;
    EXPECT_EQ(punkt(box, 5, 1), WEISS);
    // The caption: white ink in the title bar, 8 characters of it.
    const int titel_unten = 8 + 8;
    EXPECT_EQ(tinte(box, 3, 3, box.w - 3, titel_unten, WEISS), 24u * 8u);
    // The text: every character once, nothing in the margins.
    const int knopf_oben = box.knopf[0].y;
    EXPECT_EQ(tinte(box, 12, titel_unten, box.w - 12, knopf_oben, SCHWARZ), 24u * zeichen_ohne_blank(text));
    EXPECT_EQ(tinte(box, 3, titel_unten, 12, knopf_oben, SCHWARZ), 0u);
    EXPECT_EQ(tinte(box, box.w - 12, titel_unten, box.w - 3, knopf_oben, SCHWARZ), 0u);

    ASSERT_EQ(box.knoepfe, 2);
    const Os_Box_Knopf& a = box.knopf[0];
    const Os_Box_Knopf& b = box.knopf[1];
    EXPECT_LE(a.x + a.w, b.x) << "side by side";
    EXPECT_EQ(a.y, b.y);
    EXPECT_LE(b.y + b.h, box.h - 2);
    EXPECT_EQ(punkt(box, a.x + 1, a.y + 1), SCHWARZ) << "the default button has a second frame";
    EXPECT_EQ(punkt(box, b.x + 1, b.y + 1), WEISS);
    // Each label inside its button: 13 and 6 characters without blanks, inside the frames.
    EXPECT_EQ(tinte(box, a.x + 2, a.y + 2, a.x + a.w - 2, a.y + a.h - 2, SCHWARZ), 24u * 13u);
    EXPECT_EQ(tinte(box, b.x + 2, b.y + 2, b.x + b.w - 2, b.y + b.h - 2, SCHWARZ), 24u * 6u);

    EXPECT_EQ(Os_Box_Knopf_An(box, box.x + a.x + a.w / 2, box.y + a.y + a.h / 2), 0);
    EXPECT_EQ(Os_Box_Knopf_An(box, box.x + b.x + b.w - 1, box.y + b.y + b.h - 1), 1);
    EXPECT_EQ(Os_Box_Knopf_An(box, box.x + b.x + b.w, box.y + b.y), -1);
    EXPECT_EQ(Os_Box_Knopf_An(box, box.x + a.x + a.w + 1, box.y + a.y + 2), -1) << "between the buttons";
    EXPECT_EQ(Os_Box_Knopf_An(box, a.x + a.w / 2, a.y + a.h / 2), -1) << "box coordinates are not the area's";
}

TEST(EigeneBox, WithoutAFontTheOwnCapitalsWriteAndAnUmlautKeepsItsVowel)
{
    Os_Set_Box_Schrift(nullptr);
    const char* ok[] = {"OK"};
    const Os_Box a = Os_Box_Zeichnen("Meldung:", "Beschadigt", ok, 1, 0, 640, 480);
    const Os_Box b = Os_Box_Zeichnen("Meldung:", "besch\xE4" "digt", ok, 1, 0, 640, 480);
    ASSERT_EQ(a.pixel.size(), b.pixel.size());
    EXPECT_GT(tinte(a, 10, 24, a.w - 10, a.knopf[0].y, SCHWARZ), 100u) << "the text is written";
    EXPECT_TRUE(a.pixel == b.pixel) << "lower case as capitals, the umlaut as its vowel";
    EXPECT_GT(tinte(a, a.knopf[0].x + 2, a.knopf[0].y + 2, a.knopf[0].x + a.knopf[0].w - 2,
                    a.knopf[0].y + a.knopf[0].h - 2, SCHWARZ), 20u) << "the OK button's label";
}

// The SDL back end against a stand-in of SDL whose own message boxes fail, as on an X server
// without core fonts: the events the box takes come from a list; the library is never opened.
namespace {

struct Sdl_Bild {
    std::deque<SDL_Event> ereignisse;
    int ereignisse_fehlten = 0;
    char objekte[16] = {};
    int naechstes = 2;
    SDL_Texture* box_textur = nullptr;
    std::vector<uint16_t> box_pixel;
    int box_w = 0, box_h = 0;
    SDL_Rect box_ziel{};
    int texturen = 0;
    std::vector<SDL_Texture*> bild;  // what the copies since the last clear hold
    std::vector<SDL_Texture*> gezeigt;  // the last frame presented
    int system_boxen = 0;
    int box_ueber_bild = 0;  // frames presented with the box over the game's frame
};
Sdl_Bild sdl;

SDL_Event maus(Uint32 typ, int x, int y)
{
    SDL_Event e{};
    e.type = typ;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event taste(SDL_Keycode k)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}

void klick(int x, int y)
{
    sdl.ereignisse.push_back(maus(SDL_MOUSEBUTTONDOWN, x, y));
    sdl.ereignisse.push_back(maus(SDL_MOUSEBUTTONUP, x, y));
}

class EigeneBoxImFenster : public testing::Test {
protected:
    void SetUp() override
    {
        Os_Sdl_Tabelle t{};
        maus_x_ = Os_Mouse_X();
        maus_y_ = Os_Mouse_Y();
        sdl = Sdl_Bild();
        t.SDL_SetHint = [](const char*, const char*) { return SDL_TRUE; };
        t.SDL_Init = [](Uint32) { return 0; };
        t.SDL_Quit = [] {};
        t.SDL_GetError = [] { return "keine Schriften"; };
        t.SDL_CreateWindow = [](const char*, int, int, int, int, Uint32) {
            return reinterpret_cast<SDL_Window*>(&sdl.objekte[0]);
        };
        t.SDL_DestroyWindow = [](SDL_Window*) {};
        t.SDL_CreateRenderer = [](SDL_Window*, int, Uint32) {
            return reinterpret_cast<SDL_Renderer*>(&sdl.objekte[1]);
        };
        t.SDL_DestroyRenderer = [](SDL_Renderer*) {};
        t.SDL_SetRenderDrawColor = [](SDL_Renderer*, Uint8, Uint8, Uint8, Uint8) { return 0; };
        t.SDL_RenderSetLogicalSize = [](SDL_Renderer*, int, int) { return 0; };
        t.SDL_RenderClear = [](SDL_Renderer*) {
            sdl.bild.clear();
            return 0;
        };
        t.SDL_RenderPresent = [](SDL_Renderer*) {
            sdl.gezeigt = sdl.bild;
            if (sdl.bild.size() == 2 && sdl.bild[0] != sdl.box_textur && sdl.bild[1] == sdl.box_textur) ++sdl.box_ueber_bild;
        };
        t.SDL_RenderCopy = [](SDL_Renderer*, SDL_Texture* t, const SDL_Rect*, const SDL_Rect* ziel) {
            sdl.bild.push_back(t);
            if (t == sdl.box_textur && ziel) sdl.box_ziel = *ziel;
            return 0;
        };
        t.SDL_CreateTexture = [](SDL_Renderer*, Uint32 format, int zugriff, int w, int h) {
            auto* t = reinterpret_cast<SDL_Texture*>(&sdl.objekte[sdl.naechstes++ % 16]);
            ++sdl.texturen;
            if (zugriff == SDL_TEXTUREACCESS_STATIC && format == SDL_PIXELFORMAT_RGB565) {
                sdl.box_textur = t;
                sdl.box_w = w;
                sdl.box_h = h;
            }
            return t;
        };
        t.SDL_DestroyTexture = [](SDL_Texture*) { --sdl.texturen; };
        t.SDL_UpdateTexture = [](SDL_Texture* t, const SDL_Rect* r, const void* pixel, int pitch) {
            if (t == sdl.box_textur && !r && pitch == sdl.box_w * 2) {
                const auto* p = static_cast<const uint16_t*>(pixel);
                sdl.box_pixel.assign(p, p + size_t(sdl.box_w) * size_t(sdl.box_h));
            }
            return 0;
        };
        t.SDL_ShowSimpleMessageBox = [](Uint32, const char*, const char*, SDL_Window*) {
            ++sdl.system_boxen;
            return -1;
        };
        t.SDL_ShowMessageBox = [](const SDL_MessageBoxData*, int*) {
            ++sdl.system_boxen;
            return -1;
        };
        t.SDL_WaitEventTimeout = [](SDL_Event* e, int) {
            if (sdl.ereignisse.empty()) {
                // A box that waits past its script would wait for ever: it is closed.
                ++sdl.ereignisse_fehlten;
                e->type = SDL_QUIT;
                return 1;
            }
            *e = sdl.ereignisse.front();
            sdl.ereignisse.pop_front();
            return 1;
        };
        t.SDL_PollEvent = [](SDL_Event*) { return 0; };
        t.SDL_ShowCursor = [](int) { return 0; };
        Os_Sdl_Ersatz(&t);
        ASSERT_TRUE(Os_Sdl_Window_Open("Fenster", 640, 480, false));
    }

    void TearDown() override
    {
        Os_Sdl_Display_Close();
        Os_Display_Close();
        Os_Sdl_Shutdown();
        Os_Sdl_Ersatz(nullptr);
        Os_Clear_Messages();
        Os_Input_Set_Buttons(false, false);
        Os_Input_Set_Mouse(maus_x_, maus_y_);
    }

    // Where the box stands as the window draws it (the font the window has: none lent).
    Os_Box box_wie(const char* text, int knoepfe)
    {
        const char* namen[] = {knoepfe == 2 ? "Server + Client" : "OK", "Client"};
        return Os_Box_Zeichnen(knoepfe == 2 ? "Server+Client oder Client?" : "Meldung:", text, namen, knoepfe, 0, 640, 480);
    }

    static void mitte(const Os_Box& box, int knopf, int* x, int* y)
    {
        *x = box.x + box.knopf[knopf].x + box.knopf[knopf].w / 2;
        *y = box.y + box.knopf[knopf].y + box.knopf[knopf].h / 2;
    }

    int rolle()
    {
        sdl.system_boxen = 0;
        int antwort = Os_Sdl_Role_Dialog("Server+Client oder Client?", "Wollen Sie?");
        EXPECT_EQ(sdl.system_boxen, 1) << "the system's box is asked first";
        return antwort;
    }

    int maus_x_ = 0, maus_y_ = 0;
};

}  // namespace

TEST_F(EigeneBoxImFenster, TheRoleQuestionTakesEachButtonReturnAndEscape)
{
    const Os_Box box = box_wie("Wollen Sie?", 2);
    int sx, sy, cx, cy;
    mitte(box, 0, &sx, &sy);
    mitte(box, 1, &cx, &cy);

    klick(cx, cy);
    EXPECT_EQ(rolle(), 0) << "a click on \"Client\"";
    klick(sx, sy);
    EXPECT_EQ(rolle(), 1) << "a click on \"Server + Client\"";
    sdl.ereignisse.push_back(taste(SDLK_ESCAPE));
    EXPECT_EQ(rolle(), 0) << "Escape";
    sdl.ereignisse.push_back(taste(SDLK_RETURN));
    EXPECT_EQ(rolle(), 1) << "Return";
    // Beside the buttons, and a press on one released on the other, answer nothing.
    klick(box.x + 4, box.y + box.h / 2);
    klick(10, 10);
    sdl.ereignisse.push_back(maus(SDL_MOUSEBUTTONDOWN, sx, sy));
    sdl.ereignisse.push_back(maus(SDL_MOUSEBUTTONUP, cx, cy));
    sdl.ereignisse.push_back(taste(SDLK_a));
    sdl.ereignisse.push_back(taste(SDLK_ESCAPE));
    EXPECT_EQ(rolle(), 0);
    EXPECT_TRUE(sdl.ereignisse.empty());
    EXPECT_EQ(sdl.ereignisse_fehlten, 0);
    EXPECT_EQ(sdl.texturen, 0) << "the box's picture is freed";
}

TEST_F(EigeneBoxImFenster, TheMessageStandsOverTheFrameUntilItsButtonAndThenTheFrameIsShownAlone)
{
    ASSERT_TRUE(Os_Display_Open(640, 480, false, false));
    Os_Sdl_Display_Open(640, 480, false);
    const int frame_texturen = sdl.texturen;
    const char* text = "Der Spielstand \"x.sgv\" ist besch\xC3\xA4" "digt oder hat eine unbekannte Version und kann "
                       "nicht geladen werden.";
    const Os_Box box = box_wie(Os_Text_Cp1252(text).c_str(), 1);
    int x, y;
    mitte(box, 0, &x, &y);

    for (int weg = 0; weg < 3; ++weg) {
        SCOPED_TRACE(weg);
        sdl.box_pixel.clear();
        sdl.gezeigt.clear();
        if (weg == 0) klick(x, y);
        // The one button closes with Return and with Escape.
        if (weg == 1) sdl.ereignisse.push_back(taste(SDLK_RETURN));
        if (weg == 2) sdl.ereignisse.push_back(taste(SDLK_ESCAPE));
        SDL_Event zug{};
        zug.type = SDL_MOUSEMOTION;
        zug.motion.x = 33;
        zug.motion.y = 44;
        sdl.ereignisse.push_front(zug);
        testing::internal::CaptureStderr();
        Os_Sdl_Message_Box("Meldung:", text);
        const std::string fehler = testing::internal::GetCapturedStderr();
        EXPECT_NE(fehler.find("Meldung: Der Spielstand"), std::string::npos) << "the log keeps the text";
        EXPECT_TRUE(sdl.ereignisse.empty());
        EXPECT_EQ(sdl.ereignisse_fehlten, 0);
        EXPECT_TRUE(sdl.box_pixel == box.pixel) << "the box drawn is the box laid out";
        EXPECT_EQ(sdl.box_ziel.x, box.x);
        EXPECT_EQ(sdl.box_ziel.y, box.y);
        EXPECT_EQ(sdl.box_ziel.w, box.w);
        EXPECT_EQ(sdl.texturen, frame_texturen);
        ASSERT_EQ(sdl.gezeigt.size(), 1u) << "after the box: the frame alone";
        EXPECT_NE(sdl.gezeigt[0], sdl.box_textur);
        EXPECT_EQ(Os_Mouse_X(), 33) << "the pointer stands where the mouse went meanwhile";
        EXPECT_GE(sdl.box_ueber_bild, 1) << "the box over the game's frame";
        sdl.box_ueber_bild = 0;
    }
    // Uncovered by another window, the box is drawn again.
    sdl.ereignisse.push_back(SDL_Event{});
    sdl.ereignisse.back().type = SDL_WINDOWEVENT;
    sdl.ereignisse.back().window.event = SDL_WINDOWEVENT_EXPOSED;
    sdl.ereignisse.push_back(taste(SDLK_RETURN));
    sdl.box_ueber_bild = 0;
    testing::internal::CaptureStderr();
    Os_Sdl_Message_Box("Meldung:", "kurz");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sdl.box_ueber_bild, 2);
    EXPECT_EQ(sdl.ereignisse_fehlten, 0);
}

TEST_F(EigeneBoxImFenster, ClicksOnTheBoxAreNoClicksOfTheGameButAHeldButtonIsLetGo)
{
    const Os_Box box = box_wie("Wollen Sie?", 2);
    int x, y;
    mitte(box, 1, &x, &y);
    Os_Input_Set_Buttons(true, false);  // held when the box came
    const uint32_t druecke = Os_Mouse_Presses(1);
    sdl.ereignisse.push_back(maus(SDL_MOUSEBUTTONUP, 5, 5));
    klick(x, y);
    EXPECT_EQ(rolle(), 0);
    EXPECT_FALSE(Os_Mouse_Left()) << "the release reached the game";
    EXPECT_EQ(Os_Mouse_Presses(1), druecke) << "the press on the box did not";
    Os_Message m{};
    EXPECT_FALSE(Os_Take_Message(&m)) << "nor a message of it";

    // Closing the window answers as the default button and tells the game.
    sdl.ereignisse.push_back(SDL_Event{});
    sdl.ereignisse.back().type = SDL_QUIT;
    EXPECT_EQ(rolle(), 1);
    ASSERT_TRUE(Os_Take_Message(&m));
    EXPECT_EQ(m.message, uint32_t(WM_CLOSE));
}
