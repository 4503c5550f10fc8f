// Where the desktop's message box cannot open, the window shows the message and the role
// question in a box of its own and takes the answer as the desktop's box would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "common/capture.h"
#include "common/temp_ordner.h"
#include "platform/os/os.h"
#include "platform/os/os_box.h"
#include "platform/os/os_dialog.h"
#include "platform/os/os_display.h"
#include "platform/os/os_intern.h"
#include "platform/os/os_sdl_laden.h"
#include "platform/win95.h"
#include "tools/datagen/font_datei.h"

namespace {

// Pixel values the tests count; the box texture is taken as RGB565 in the SDL table below, where 0
// is black and 0xFFFF is white.
constexpr uint16_t SCHWARZ = 0, WEISS = 0xFFFF;

// Counts the pixels equal to `farbe` in the half-open rectangle [x1, x2) x [y1, y2), stepping
// through the row-major buffer with a stride of b.w. Callers keep the rectangle inside the box,
// because nothing here checks bounds. For example, (0, h-1, w, h) is the bottom row, and a solid
// black foot gives exactly w.
size_t tinte(const Os_Box& b, int x1, int y1, int x2, int y2, uint16_t farbe)
{
    size_t n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) n += b.pixel[size_t(y) * size_t(b.w) + size_t(x)] == farbe;
    return n;
}

}  // namespace

// The font is 224 glyphs of 3 x 8 in one strip, and every glyph but the first (the blank) is
// solid. Every drawn character therefore adds exactly 24 ink pixels, and each count below is 24
// times a number of characters.
TEST(EigeneBox, DrawsFrameCaptionEveryCharacterWrappedAndTheDefaultButtonFramedTwice)
{
    // A font of solid 3 x 8 blocks, the blank empty: every other character leaves 24 ink pixels.
    std::vector<uint8_t> streifen(224 * 3 * 8, 1);
    // Each glyph starts 3 columns further along the strip and is 3 wide.
    uint32_t x[224], breite[224];
    for (int i = 0; i < 224; ++i) x[i] = uint32_t(3 * i), breite[i] = 3;
    // Only the first glyph's three columns are cleared in every row; this empties the blank while
    // every other glyph keeps its ink value of 1.
    for (int y = 0; y < 8; ++y)
        for (int c = 0; c < 3; ++c) streifen[size_t(y) * 224 * 3 + size_t(c)] = 0;
    // The strip is 224 * 3 pixels wide, the same row stride used when the blank was cleared above.
    const Os_Box_Schrift block{8, 224 * 3, 1, streifen.data(), x, breite};
    // A path longer than a line, paragraphs, and words of one letter that fill a line to within
    // a few pixels of its end.
    std::string text = "Der Spielstand \"/home/spieler/programm/spielstand/ein_sehr_langer_name_ohne_eine_einzige_"
                       "luecke_damit_er_umbrochen_werden_muss.sgv\" ist besch\xE4" "digt.\n\nZweiter Absatz.\n";
    // Seventy one-letter words make 140 bytes of short words, so the wrap must decide close to the
    // right edge.
    for (int i = 0; i < 70; ++i) text += "x ";
    size_t zeichen = 0;
    // Every byte that is neither blank nor newline draws one solid block, the umlaut byte
    // included, so this is the expected character count.
    for (char c : text) zeichen += c != ' ' && c != '\n';
    const char* knoepfe[] = {"Server + Client", "Client"};
    // The font is installed globally for Os_Box_Zeichnen and removed again right after, so later
    // tests draw with the own capitals.
    Os_Set_Box_Schrift(&block);
    const Os_Box box = Os_Box_Zeichnen("Meldung:", text.c_str(), knoepfe, 2, 0, 640, 480);
    Os_Set_Box_Schrift(nullptr);

    // The buffer must be row-major w * h for `tinte` to index it.
    ASSERT_EQ(box.pixel.size(), size_t(box.w) * size_t(box.h));
    EXPECT_EQ(box.x, (640 - box.w) / 2);
    EXPECT_LE(box.y + box.h, 480);
    EXPECT_EQ(tinte(box, 0, box.h - 1, box.w, box.h, SCHWARZ), size_t(box.w)) << "the frame's foot";
    EXPECT_EQ(tinte(box, box.w - 1, 0, box.w, box.h, SCHWARZ), size_t(box.h)) << "the frame's right side";
    // The title bar lies inside the 3-pixel frame; "Meldung:" has 8 non-blank characters, so 8 *
    // 24 white pixels.
    EXPECT_EQ(tinte(box, 3, 3, box.w - 3, 16, WEISS), 24u * 8u) << "the caption in the title bar";
    const Os_Box_Knopf& a = box.knopf[0];
    const Os_Box_Knopf& b = box.knopf[1];
    // The text area runs from below the title bar to the first button's top, inside 12-pixel
    // margins. The long path is broken mid-word, so this shows that no character is lost or drawn
    // twice by the wrap.
    EXPECT_EQ(tinte(box, 12, 16, box.w - 12, a.y, SCHWARZ), 24u * zeichen) << "every character, once";
    // Empty margins on both sides show that no wrapped line runs past its width.
    EXPECT_EQ(tinte(box, 3, 16, 12, a.y, SCHWARZ) + tinte(box, box.w - 12, 16, box.w - 3, a.y, SCHWARZ), 0u)
        << "nothing in the margins";
    ASSERT_EQ(box.knoepfe, 2);
    EXPECT_LE(a.x + a.w, b.x);
    // Just inside its outer frame, the default button (the first) has a second black frame, while
    // the other button shows white there.
    EXPECT_EQ(tinte(box, a.x + 1, a.y + 1, a.x + 2, a.y + 2, SCHWARZ), 1u) << "the default button's second frame";
    EXPECT_EQ(tinte(box, b.x + 1, b.y + 1, b.x + 2, b.y + 2, WEISS), 1u);
    // Inside a 2-pixel frame, "Server + Client" has 13 non-blank characters and "Client" has 6.
    EXPECT_EQ(tinte(box, a.x + 2, a.y + 2, a.x + a.w - 2, a.y + a.h - 2, SCHWARZ), 24u * 13u);
    EXPECT_EQ(tinte(box, b.x + 2, b.y + 2, b.x + b.w - 2, b.y + b.h - 2, SCHWARZ), 24u * 6u);

    // Os_Box_Knopf_An takes area coordinates, so box.x and box.y are added. It gives the button's
    // index, or -1.
    EXPECT_EQ(Os_Box_Knopf_An(box, box.x + a.x + a.w / 2, box.y + a.y + a.h / 2), 0);
    EXPECT_EQ(Os_Box_Knopf_An(box, box.x + b.x + b.w - 1, box.y + b.y + b.h - 1), 1);
    // One past the last column of b is outside, so a button's right edge is exclusive.
    EXPECT_EQ(Os_Box_Knopf_An(box, box.x + b.x + b.w, box.y + b.y), -1);
    EXPECT_EQ(Os_Box_Knopf_An(box, box.x + a.x + a.w + 1, box.y + a.y + 2), -1) << "between the buttons";
    // The box is centred in the area, so box-local coordinates land elsewhere and hit no button.
    EXPECT_EQ(Os_Box_Knopf_An(box, a.x + a.w / 2, a.y + a.h / 2), -1) << "box coordinates are not the area's";
}

TEST(EigeneBox, WithoutAFontTheOwnCapitalsWriteAndAnUmlautKeepsItsVowel)
{
    const char* ok[] = {"OK"};
    // Without a font set, the box draws its own capitals.
    const Os_Box a = Os_Box_Zeichnen("Meldung:", "Beschadigt", ok, 1, 0, 640, 480);
    const Os_Box b = Os_Box_Zeichnen("Meldung:", "besch\xE4" "digt", ok, 1, 0, 640, 480);
    // More than 100 black pixels between title bar and button show that the text was drawn at all.
    EXPECT_GT(tinte(a, 10, 24, a.w - 10, a.knopf[0].y, SCHWARZ), 100u);
    // Identical pixels mean that "besch\xE4digt" was drawn exactly as "Beschadigt".
    EXPECT_TRUE(a.pixel == b.pixel) << "lower case as capitals, the umlaut as its vowel";

    // Each character as the capital it is drawn with, at twice the glyph's size; the ends of the
    // alphabet and every umlaut.
    const struct {
        // Each byte, including the Windows-1252 umlauts and sharp s, paired with the capital it
        // must be drawn as.
        const char* zeichen;
        char capital;
    } faelle[] = {{"a", 'A'}, {"z", 'Z'}, {"Z", 'Z'}, {"\xC4", 'A'}, {"\xE4", 'A'}, {"\xD6", 'O'}, {"\xF6", 'O'},
                  {"\xDC", 'U'}, {"\xFC", 'U'}, {"\xDF", 'S'}, {"9", '9'}, {"%", '%'}};
    for (const auto& f : faelle) {
        // The byte is printed as a number because several of them are not valid UTF-8 on their
        // own.
        SCOPED_TRACE(testing::Message() << "character " << int(static_cast<unsigned char>(f.zeichen[0])));
        const char capital[2] = {f.capital, 0};
        const Os_Box z = Os_Box_Zeichnen("Meldung:", f.zeichen, ok, 1, 0, 640, 480);
        const Os_Box c = Os_Box_Zeichnen("Meldung:", capital, ok, 1, 0, 640, 480);
        // Os_Glyphe_3x5 gives the glyph as 15 '0'/'1' characters. Each '1' becomes a 2 x 2 block,
        // hence 4 pixels per bit. For example, Z's "111001010100111" has 9 ones, so 36 pixels.
        const std::string bits = Os_Glyphe_3x5(f.capital);
        EXPECT_EQ(tinte(z, 3, 24, z.w - 3, z.knopf[0].y, SCHWARZ), 4u * size_t(std::count(bits.begin(), bits.end(), '1')));
        EXPECT_TRUE(z.pixel == c.pixel);
    }
}

// The SDL back end against a stand-in of SDL whose own message boxes fail, as on an X server
// without core fonts; the events come from a list, and the library is never opened.
namespace {

// This records everything the SDL table's lambdas see. It is one global because the lambdas have
// no captures (they must convert to function pointers), and a global is how they reach shared
// state.
struct Sdl_Bild {
    std::deque<SDL_Event> ereignisse;
    // `ereignisse_fehlten` counts waits on an empty queue. `texturen` is the number of live
    // textures (up on create, down on destroy). `box_ueber_bild` counts presents of the game's
    // frame with the box copied on top, and `box_gezeigt` counts presents whose last copy was the
    // box.
    int ereignisse_fehlten = 0, texturen = 0, box_ueber_bild = 0, box_gezeigt = 0;
    // The last draw colour set, used to keep only the black fills.
    Uint8 farbe[3] = {};
    std::vector<SDL_Rect> schwarz;  // the rectangles filled in black
    // The addresses of these bytes serve as distinct opaque handles: index 0 is the game window, 1
    // the renderer, from 2 on the textures, and 15 the dialog window. They are only compared,
    // never dereferenced.
    char objekte[16] = {};
    SDL_Texture* box_textur = nullptr;
    std::vector<uint16_t> box_pixel;
    int box_w = 0, box_h = 0;
    SDL_Rect box_ziel{};
    std::vector<SDL_Texture*> bild, gezeigt;  // the copies since the last clear; the last frame shown
    int fenster_w = 0, fenster_h = 0;           // the size of the window created last
    int gehoben = 0, fokussiert = 0;            // raises of the game's window, keyboard focus given it
    int fenster = 0;                            // windows created
    std::vector<SDL_Window*> fokus;             // the windows given the keyboard, in order
} sdl;

// The game's window is the first one created, every later one (dialog, status) the other.
SDL_Window* const SPIEL = reinterpret_cast<SDL_Window*>(&sdl.objekte[0]);
SDL_Window* const DIALOG = reinterpret_cast<SDL_Window*>(&sdl.objekte[15]);

// Fills only the fields its type reads; mouse button events are always the left button.
SDL_Event ereignis(Uint32 typ, int x = 0, int y = 0, SDL_Keycode taste = 0)
{
    SDL_Event e{};
    e.type = typ;
    if (typ == SDL_KEYDOWN) e.key.keysym.sym = taste;
    if (typ == SDL_MOUSEMOTION) e.motion.x = x, e.motion.y = y;
    if (typ == SDL_MOUSEBUTTONDOWN || typ == SDL_MOUSEBUTTONUP) e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    return e;
}

// A click is a press and a release at the same point, queued in that order.
void klick(int x, int y)
{
    sdl.ereignisse.push_back(ereignis(SDL_MOUSEBUTTONDOWN, x, y));
    sdl.ereignisse.push_back(ereignis(SDL_MOUSEBUTTONUP, x, y));
}

class EigeneBoxImFenster : public testing::Test {
protected:
    void SetUp() override
    {
        // The pointer position is saved so TearDown can restore it; the boxes move the pointer
        // when a motion event comes.
        maus_x_ = Os_Mouse_X(), maus_y_ = Os_Mouse_Y();
        // A fresh recorder for every test, so counts and queues never carry over.
        sdl = Sdl_Bild();
        // Entries left unset stay null, just as a later test sets SDL_RaiseWindow to null to act
        // like a library without it.
        Os_Sdl_Tabelle t{};
        t.SDL_SetHint = [](const char*, const char*) { return SDL_TRUE; };
        t.SDL_Init = [](Uint32) { return 0; };
        t.SDL_Quit = [] {};
        t.SDL_CreateWindow = [](const char*, int, int, int w, int h, Uint32) {
            sdl.fenster_w = w, sdl.fenster_h = h;
            return sdl.fenster++ ? DIALOG : SPIEL;
        };
        // Only raises and focus given to the game's window are counted; the focus list keeps every
        // window in order.
        t.SDL_RaiseWindow = [](SDL_Window* w) { sdl.gehoben += w == SPIEL; };
        t.SDL_SetWindowInputFocus = [](SDL_Window* w) {
            sdl.fokussiert += w == SPIEL;
            sdl.fokus.push_back(w);
            return 0;
        };
        // the cursor's count shows it in a window another test left open
        t.SDL_ShowCursor = [](int) { return 0; };
        t.SDL_StartTextInput = [] {};
        t.SDL_StopTextInput = [] {};
        t.SDL_DestroyWindow = [](SDL_Window*) {};
        t.SDL_CreateRenderer = [](SDL_Window*, int, Uint32) { return reinterpret_cast<SDL_Renderer*>(&sdl.objekte[1]); };
        t.SDL_DestroyRenderer = [](SDL_Renderer*) {};
        t.SDL_SetRenderDrawColor = [](SDL_Renderer*, Uint8 r, Uint8 g, Uint8 b, Uint8) {
            sdl.farbe[0] = r, sdl.farbe[1] = g, sdl.farbe[2] = b;
            return 0;
        };
        t.SDL_RenderFillRect = [](SDL_Renderer*, const SDL_Rect* r) {
            // Records a filled rectangle only while the last colour set is black (0, 0, 0).
            if (r && !sdl.farbe[0] && !sdl.farbe[1] && !sdl.farbe[2]) sdl.schwarz.push_back(*r);
            return 0;
        };
        t.SDL_RenderDrawRect = [](SDL_Renderer*, const SDL_Rect*) { return 0; };
        t.SDL_InitSubSystem = [](Uint32) { return 0; };
        t.SDL_QuitSubSystem = [](Uint32) {};
        t.SDL_PumpEvents = [] {};
        t.SDL_RenderSetLogicalSize = [](SDL_Renderer*, int, int) { return 0; };
        // A clear starts a new frame, so `bild` holds only the copies since then.
        t.SDL_RenderClear = [](SDL_Renderer*) { return sdl.bild.clear(), 0; };
        t.SDL_RenderPresent = [](SDL_Renderer*) {
            sdl.gezeigt = sdl.bild;
            // Exactly two copies, the first something else and the second the box, means the box
            // was presented over the game's frame.
            sdl.box_ueber_bild += sdl.bild.size() == 2 && sdl.bild[0] != sdl.box_textur && sdl.bild[1] == sdl.box_textur;
            sdl.box_gezeigt += !sdl.bild.empty() && sdl.bild.back() == sdl.box_textur;
        };
        t.SDL_RenderCopy = [](SDL_Renderer*, SDL_Texture* tx, const SDL_Rect*, const SDL_Rect* ziel) {
            sdl.bild.push_back(tx);
            // The box's destination rectangle is kept so its position can be compared with the
            // laid-out box.
            if (tx == sdl.box_textur && ziel) sdl.box_ziel = *ziel;
            return 0;
        };
        t.SDL_CreateTexture = [](SDL_Renderer*, Uint32 format, int zugriff, int w, int h) {
            // Texture handles are taken from objekte[2 + live count], so freed handles come back.
            auto* tx = reinterpret_cast<SDL_Texture*>(&sdl.objekte[2 + sdl.texturen++]);
            // Only a static RGB565 texture is taken as the box; any other texture counts as the
            // game's frame.
            if (zugriff == SDL_TEXTUREACCESS_STATIC && format == SDL_PIXELFORMAT_RGB565)
                sdl.box_textur = tx, sdl.box_w = w, sdl.box_h = h;
            return tx;
        };
        t.SDL_DestroyTexture = [](SDL_Texture*) { --sdl.texturen; };
        t.SDL_UpdateTexture = [](SDL_Texture* tx, const SDL_Rect* r, const void* pixel, int pitch) {
            const auto* p = static_cast<const uint16_t*>(pixel);
            // Pixels are captured only for a whole-texture update with a pitch of 2 bytes a pixel,
            // so the copy is exactly box_w * box_h values.
            if (tx == sdl.box_textur && !r && pitch == sdl.box_w * 2) sdl.box_pixel.assign(p, p + sdl.box_w * sdl.box_h);
            return 0;
        };
        // Both desktop message boxes fail, which forces the window to draw its own box.
        t.SDL_ShowSimpleMessageBox = [](Uint32, const char*, const char*, SDL_Window*) { return -1; };
        t.SDL_ShowMessageBox = [](const SDL_MessageBoxData*, int*) { return -1; };
        t.SDL_WaitEventTimeout = [](SDL_Event* e, int) {
            // A box that waits past its list would wait for ever: the window is closed.
            sdl.ereignisse_fehlten += sdl.ereignisse.empty();
            *e = sdl.ereignisse.empty() ? ereignis(SDL_QUIT) : sdl.ereignisse.front();
            // Each wait consumes one queued event; the function always reports an event.
            if (!sdl.ereignisse.empty()) sdl.ereignisse.pop_front();
            return 1;
        };
        Os_Sdl_Ersatz(&t);
        // This opens the game's window, so it is the first window created and receives SPIEL.
        ASSERT_TRUE(Os_Sdl_Window_Open("Fenster", 640, 480, false));
    }

    void TearDown() override
    {
        // Closes the displays and SDL before the table is removed, then clears the message queue,
        // so that a WM_CLOSE left by one test never reaches the next one.
        Os_Sdl_Display_Close();
        Os_Display_Close();
        Os_Sdl_Shutdown();
        Os_Sdl_Ersatz(nullptr);
        Os_Clear_Messages();
        Os_Input_Set_Buttons(false, false);
        Os_Input_Set_Mouse(maus_x_, maus_y_);
    }

    // The middle of a button of the box as the window lays it out.
    static void mitte(int knoepfe, int knopf, int* x, int* y)
    {
        const char* namen[] = {knoepfe == 2 ? "Server + Client" : "OK", "Client"};
        const Os_Box b = Os_Box_Zeichnen(knoepfe == 2 ? "Server+Client oder Client?" : "Meldung:", "Wollen Sie?", namen,
                                         knoepfe, 0, 640, 480);
        *x = b.x + b.knopf[knopf].x + b.knopf[knopf].w / 2;
        *y = b.y + b.knopf[knopf].y + b.knopf[knopf].h / 2;
    }

    int maus_x_ = 0, maus_y_ = 0;
};

}  // namespace

TEST_F(EigeneBoxImFenster, TheRoleQuestionTakesEachButtonReturnAndEscapeButNoClickReachesTheGame)
{
    int sx, sy, cx, cy;
    mitte(2, 0, &sx, &sy);
    mitte(2, 1, &cx, &cy);
    auto rolle = [] { return Os_Sdl_Role_Dialog("Server+Client oder Client?", "Wollen Sie?"); };
    // The left button is held when the box opens. A release queued first must reach the game, but
    // the presses on the box must not count.
    Os_Input_Set_Buttons(true, false);  // held when the box came
    // Left-button press count before the box, compared afterwards.
    const uint32_t druecke = Os_Mouse_Presses(1);
    sdl.ereignisse.push_back(ereignis(SDL_MOUSEBUTTONUP, 5, 5));
    klick(cx, cy);
    // "Client" answers 0 and "Server + Client" answers 1; Escape gives 0 and Return gives the
    // default, 1.
    EXPECT_EQ(rolle(), 0) << "a click on \"Client\"";
    EXPECT_FALSE(Os_Mouse_Left()) << "the release reached the game";
    EXPECT_EQ(Os_Mouse_Presses(1), druecke) << "the presses on the box did not";
    klick(sx, sy);
    EXPECT_EQ(rolle(), 1) << "a click on \"Server + Client\"";
    sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_ESCAPE));
    EXPECT_EQ(rolle(), 0);
    sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_RETURN));
    EXPECT_EQ(rolle(), 1);
    // Beside the buttons, a press on one released on the other, another key: no answer.
    klick(sx, sy - 40);
    sdl.ereignisse.push_back(ereignis(SDL_MOUSEBUTTONDOWN, sx, sy));
    sdl.ereignisse.push_back(ereignis(SDL_MOUSEBUTTONUP, cx, cy));
    sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_a));
    sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_ESCAPE));
    EXPECT_EQ(rolle(), 0);
    EXPECT_EQ(sdl.ereignisse_fehlten, 0);
    // Only the queue is looked at, not a script of the program's.
    const bool gehalten = Os_Script_Halten(true);
    Os_Message m{};
    EXPECT_FALSE(Os_Take_Message(&m)) << "nothing of the box is a message of the game";
    // A live count of 0 means the box's texture was destroyed when it closed.
    EXPECT_EQ(sdl.texturen, 0) << "the box's picture is freed";
    // Closing the window answers as the default button and tells the game.
    sdl.ereignisse.push_back(ereignis(SDL_QUIT));
    EXPECT_EQ(rolle(), 1);
    EXPECT_TRUE(Os_Take_Message(&m) && m.message == WM_CLOSE);
    Os_Script_Halten(gehalten);
}

TEST_F(EigeneBoxImFenster, TheMessageStandsOverTheFrameUntilItsButtonThenTheFrameIsShownAlone)
{
    // An open display gives a game frame for the box to be drawn over.
    ASSERT_TRUE(Os_Display_Open(640, 480, false, false));
    Os_Sdl_Display_Open(640, 480, false);
    int x, y;
    mitte(1, 0, &x, &y);
    const char* ok[] = {"OK"};
    // The box Os_Sdl_Message_Box is expected to upload, laid out with the same caption, text and
    // button.
    const Os_Box box = Os_Box_Zeichnen("Meldung:", "Wollen Sie?", ok, 1, 0, 640, 480);
    for (int weg = 0; weg < 3; ++weg) {
        SCOPED_TRACE(weg);
        sdl.box_pixel.clear();
        sdl.box_ueber_bild = 0;
        // A motion queued before the answer must still move the game's pointer, which is checked
        // at the end.
        sdl.ereignisse.push_back(ereignis(SDL_MOUSEMOTION, 33, 44));
        // The one button closes with a click, with Return and with Escape.
        if (weg == 0) klick(x, y);
        else sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, weg == 1 ? SDLK_RETURN : SDLK_ESCAPE));
        testing::internal::CaptureStderr();
        Os_Sdl_Message_Box("Meldung:", "Wollen Sie?");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Meldung: Wollen Sie?\n") << "the log keeps the text";
        EXPECT_EQ(sdl.ereignisse_fehlten, 0);
        EXPECT_TRUE(sdl.box_pixel == box.pixel) << "the box drawn is the box laid out";
        EXPECT_EQ(sdl.box_ziel.x, box.x);
        EXPECT_EQ(sdl.box_ziel.y, box.y);
        EXPECT_GE(sdl.box_ueber_bild, 1) << "the box over the game's frame";
        // The last present after the box holds only the frame's texture, and the box's texture has
        // been freed.
        ASSERT_EQ(sdl.gezeigt.size(), 1u) << "after the box: the frame alone";
        EXPECT_NE(sdl.gezeigt[0], sdl.box_textur);
        EXPECT_EQ(sdl.texturen, 1) << "the frame's texture only";
        EXPECT_EQ(Os_Mouse_X(), 33) << "the pointer stands where the mouse went meanwhile";
    }
}

namespace {

// While it lives the stand-in is the window's back end, as in a run with a desktop: the layer
// routes the boxes and dialogs to it instead of answering them headless.
struct Mit_Fenster {
    // Member initializers run before the constructor body, so the previous value is saved before
    // it is set to 0.
    const int alt = Os_Kopflos_Stand.load();
    Mit_Fenster() { Os_Kopflos_Stand = 0; }
    ~Mit_Fenster() { Os_Kopflos_Stand = alt; }
};

// Only the queue is looked at, not a script of the program's, however the test ends.
struct Skript_Gehalten {
    // Saves the previous hold setting while holding the script; the destructor restores it however
    // the test ends.
    const bool alt = Os_Script_Halten(true);
    ~Skript_Gehalten() { Os_Script_Halten(alt); }
};

// A program folder whose debug font has solid glyphs `breite` x 9, the blank empty.
struct Programm_Ordner {
    Test_Temp_Ordner ordner{"box_schrift"};
    // A copy of the program path, written back by the destructor.
    char alt[sizeof Pfad_Programm];
    explicit Programm_Ordner(int breite, bool kaputt = false)
    {
        std::memcpy(alt, Pfad_Programm, sizeof alt);
        std::snprintf(Pfad_Programm, sizeof Pfad_Programm, "%s", ordner.pfad.c_str());
        Font_Bild f;
        f.name = "term6";
        f.width = uint32_t(224 * breite);
        f.height = 9;
        // The strip is filled with 0xFF and only the first glyph's columns are cleared to 0, so
        // every glyph but the blank is a solid breite x 9 block.
        f.pixels.assign(size_t(f.width) * f.height, 0xFF);
        for (int i = 0; i < 224; ++i) f.strip_x[i] = uint32_t(i * breite), f.glyph_width[i] = uint32_t(breite);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < breite; ++x) f.pixels[size_t(y) * f.width + size_t(x)] = 0;
        std::vector<uint8_t> bytes = Font_Datei_Toxf(f);
        // Cutting the file to 100 bytes makes reading it fail.
        if (kaputt) bytes.resize(100);
        Font_Datei_Schreiben(bytes, ordner / "term6.fnt");
    }
    ~Programm_Ordner() { std::memcpy(Pfad_Programm, alt, sizeof alt); }
};

}  // namespace

TEST(EigeneBox, TheProgramsFontIsReadForTheFirstBoxOnlyAndGivenBackWithItsLender)
{
    const char* ok[] = {"OK"};
    auto zeichnen = [&] { return Os_Box_Zeichnen("Meldung:", "Wollen Sie?", ok, 1, 0, 640, 480); };
    // The box drawn with the own capitals, the reference for every case without a usable font.
    const Os_Box eigen = zeichnen();
    auto text_tinte = [](const Os_Box& b) { return tinte(b, 3, 17, b.w - 3, b.knopf[0].y, SCHWARZ); };
    {
        Programm_Ordner vier(4);
        {
            Win95_Box_Schrift schrift;
            const Os_Box a = zeichnen();
            // "Wollen Sie?" has 10 non-blank characters, each a solid 4 x 9 block: 360 pixels.
            EXPECT_EQ(text_tinte(a), 10u * 4u * 9u) << "\"Wollen Sie?\" in the folder's font";
            EXPECT_TRUE(zeichnen().pixel == a.pixel) << "the second box of one lender";
        }
        EXPECT_TRUE(zeichnen().pixel == eigen.pixel) << "after its lender the own capitals again";
        { Win95_Box_Schrift ohne_box; }  // lends and ends without a box: nothing read, nothing freed
        EXPECT_TRUE(zeichnen().pixel == eigen.pixel) << "a box after a lender that saw none";
    }
    {
        Programm_Ordner fuenf(5);
        Win95_Box_Schrift schrift;
        // Five-wide glyphs give 450 pixels, which shows the font was read again for this lender
        // and not kept from the last one.
        EXPECT_EQ(text_tinte(zeichnen()), 10u * 5u * 9u) << "the next lender's font, not the last one's";
    }
    {
        Fehler_Capture fehler;
        Programm_Ordner kaputt(4, true);
        {
            Win95_Box_Schrift schrift;
        }
        // Without a box the broken file is never opened, so no error is reported.
        EXPECT_TRUE(fehler.texts.empty()) << "no box, no font read";
        Win95_Box_Schrift schrift;
        EXPECT_TRUE(zeichnen().pixel == eigen.pixel) << "a damaged font: the own capitals";
        // With a box the read fails, the error names term6.fnt, and the own capitals are drawn
        // instead.
        EXPECT_TRUE(fehler.contains("term6.fnt"));
    }
    EXPECT_TRUE(zeichnen().pixel == eigen.pixel);
}

TEST_F(EigeneBoxImFenster, TheMessageAndTheRoleQuestionWriteWithTheProgramsFont)
{
    Programm_Ordner vier(4);
    Mit_Fenster fenster;
    // The value is saved so the check at the end shows that both calls leave Win95_Dialog_Offen as
    // they found it.
    const uint32_t offen = Win95_Dialog_Offen;
    const struct {
        const char* titel;
        int (*zeigen)();
        int antwort;
    } faelle[] = {
        {"Server+Client oder Client?", [] { return Win95_Rollen_Dialog(); }, 0},
        {"Meldung:", [] { return Win95_Meldung("Wollen Sie?"); }, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        sdl.box_pixel.clear();
        // Escape answers either box: 0 for the role question, 1 for the message.
        sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_ESCAPE));
        testing::internal::CaptureStderr();
        EXPECT_EQ(f.zeigen(), f.antwort);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(sdl.ereignisse_fehlten, 0);
        ASSERT_EQ(sdl.box_pixel.size(), size_t(sdl.box_w) * size_t(sdl.box_h));
        // The caption in white in the title bar, every character a solid 4 x 9 block.
        size_t weiss = 0, zeichen = 0;
        // Counts the white pixels in the title-bar rows inside the frame. For example, "Meldung:"
        // has 8 non-blank characters, so 8 * 4 * 9 = 288.
        for (int y = 3; y < 20; ++y)
            for (int x = 3; x < sdl.box_w - 3; ++x) weiss += sdl.box_pixel[size_t(y) * size_t(sdl.box_w) + size_t(x)] == WEISS;
        for (const char* p = f.titel; *p; ++p) zeichen += *p != ' ';
        EXPECT_EQ(weiss, zeichen * 4u * 9u);
    }
    EXPECT_EQ(Win95_Dialog_Offen, offen);
}

TEST_F(EigeneBoxImFenster, WindowEventsRedrawTheBoxAndReachTheGameAndClosingAnswersAndEndsTheGame)
{
    const struct {
        Uint32 typ;
        Uint8 fenster;
        int antwort;  // 0: Escape answered after the event
        std::vector<Os_Message> nachrichten;
        // The number of presents that end with the box: the first drawing plus one redraw for each
        // window event, but 1 where the event answers at once or does not redraw.
        int gezeigt;
    } faelle[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, 0, {}, 2},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, 0, {}, 2},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, 0, {{WM_ACTIVATEAPP, 1, 0}}, 2},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, 0, {{WM_ACTIVATEAPP, 0, 0}}, 2},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, 1, {{WM_CLOSE, 0, 0}}, 1},
        {SDL_QUIT, 0, 1, {{WM_CLOSE, 0, 0}}, 1},
        {SDL_MOUSEMOTION, 0, 0, {}, 1},
    };
    Skript_Gehalten gehalten;
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << "/" << int(f.fenster));
        Os_Clear_Messages();
        sdl.box_gezeigt = 0;
        SDL_Event e = ereignis(f.typ);
        e.window.event = f.fenster;
        sdl.ereignisse.push_back(e);
        // Where the event itself gives no answer, Escape is queued to end the box with 0.
        if (!f.antwort) sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_ESCAPE));
        EXPECT_EQ(Os_Sdl_Role_Dialog("Server+Client oder Client?", "Wollen Sie?"), f.antwort);
        EXPECT_EQ(sdl.ereignisse_fehlten, 0);
        EXPECT_EQ(sdl.box_gezeigt, f.gezeigt) << "a window event draws the box again, for an uncovered window";
        Os_Message m{};
        for (const Os_Message& soll : f.nachrichten) {
            ASSERT_TRUE(Os_Take_Message(&m));
            EXPECT_EQ(m.message, soll.message);
            EXPECT_EQ(m.wparam, soll.wparam);
        }
        // No message beyond the expected ones reaches the game.
        EXPECT_FALSE(Os_Take_Message(&m));
    }
}

TEST_F(EigeneBoxImFenster, TheDialogsCapitalsDrawEveryRowOfTheirGlyphs)
{
    Mit_Fenster fenster;
    const std::string text = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.:/-(),?!_'\"+%az";
    sdl.schwarz.clear();
    // Opens the status window with the text, then closes it with null texts and -1; only the black
    // fills recorded in between are read.
    Os_Status_Fenster("Verbindung", text.c_str(), "", 0);
    Os_Status_Fenster(nullptr, nullptr, nullptr, -1);
    // The text stands at (20, 20), 3 x 3 pixels a bit, 12 pixels a character.
    std::vector<std::string> bilder(text.size(), std::string(15, '0'));
    for (const SDL_Rect& r : sdl.schwarz) {
        if (r.y < 20 || r.y >= 35 || r.x < 20) continue;
        // Maps a fill to its character, column and row. For example, x 44 and y 26 give character
        // (44 - 20) / 12 = 2, column 0, row 2.
        const size_t i = size_t(r.x - 20) / 12, spalte = size_t(r.x - 20) % 12 / 3, zeile = size_t(r.y - 20) / 3;
        ASSERT_TRUE(i < text.size() && spalte < 3 && r.w == 3 && r.h == 3);
        bilder[i][zeile * 3 + spalte] = '1';
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // Lower-case 'a' and 'z' must draw as their capitals.
        const char c = char(std::toupper(static_cast<unsigned char>(text[i])));
        EXPECT_EQ(bilder[i], Os_Glyphe_3x5(c)) << text[i];
    }
    EXPECT_EQ(bilder[text.find('Z')], "111001010100111");
    EXPECT_EQ(bilder[text.find('U')], "101101101101111");
}

TEST_F(EigeneBoxImFenster, TheBoxRaisesTheGameWindowSoItsKeysReachItAndDoesWithoutWhereSdlCannot)
{
    for (const bool heben : {true, false}) {
        SCOPED_TRACE(heben ? "with SDL_RaiseWindow" : "a library without it and its focus call");
        if (!heben) Os_Sdl.SDL_RaiseWindow = nullptr, Os_Sdl.SDL_SetWindowInputFocus = nullptr;
        sdl.gehoben = sdl.fokussiert = 0;
        sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_ESCAPE));
        EXPECT_EQ(Os_Sdl_Role_Dialog("Server+Client oder Client?", "Wollen Sie?"), 0);
        sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_RETURN));
        testing::internal::CaptureStderr();
        Os_Sdl_Message_Box("Meldung:", "Wollen Sie?");
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(sdl.ereignisse_fehlten, 0) << "each box took its key";
        // Each of the two boxes raises the game's window and gives it the keyboard once; without
        // the calls, neither is attempted.
        EXPECT_EQ(sdl.gehoben, heben ? 2 : 0);
        EXPECT_EQ(sdl.fokussiert, heben ? 2 : 0) << "without a window manager raising gives no keyboard";
    }
}

namespace {

// The server's start dialog: the address in four fields, the port, three buttons.
struct Start_Dialog {
    // Four unnamed parts of the address follow the "IP" label, then the port field; its text ends
    // in 'b' so a Backspace can be seen.
    Os_Dialog_Feld felder[5] = {{"IP", {"192"}}, {nullptr, {"168"}}, {nullptr, {"100"}}, {nullptr, {"255"}}, {"Port", {"7a7b"}}};
    int erkannt = 0;
    // The captureless callback reaches the instance through the ctx pointer `this`, so a copy of
    // Start_Dialog would still count into the original.
    Os_Dialog dialog{"Dorvin Server: IP/Port Adresse", felder, 5, "Server starten", "Abbruch", "IP automatisch erkennen",
                     nullptr, [](Os_Dialog_Feld*, void* ctx) { ++static_cast<Start_Dialog*>(ctx)->erkannt; }, this};
};

// True where the rectangle lies fully inside a w x h area.
bool innen(const Os_Dialog_Rechteck& r, int w, int h) { return r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h; }

// Strict overlap test; a part of width 0 (one that is absent) never overlaps anything.
bool ueberlappen(const Os_Dialog_Rechteck& a, const Os_Dialog_Rechteck& b)
{
    return a.w && b.w && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(EingabeDialog, EveryPartLiesInsideTheSmallestScreenApartAndWideEnoughForItsName)
{
    Start_Dialog server;
    Start_Dialog client;
    // The client's dialog has no third button.
    client.dialog.titel = "Dorvin Client Anmeldung ";
    client.dialog.ok = "Verbinden";
    client.dialog.extra = nullptr;
    Start_Dialog lang;  // names longer than a row of buttons, a label longer than a third
    lang.dialog.ok = "Einen sehr langen Knopf dr\xFC" "cken und noch viel l\xE4nger als eine Zeile";
    lang.dialog.abbruch = "Abbrechen ohne zu speichern";
    lang.felder[4].name = "Ein Name, der l\xE4nger ist als ein Drittel";
    for (const Start_Dialog* f : {&server, &client, &lang}) {
        const Os_Dialog& d = f->dialog;
        SCOPED_TRACE(d.ok);
        const Os_Dialog_Anordnung a = Os_Dialog_Anordnen(d);
        EXPECT_LE(a.breite, 640);
        EXPECT_LE(a.hoehe, 480);
        std::vector<Os_Dialog_Rechteck> teile{a.titel};
        ASSERT_EQ(a.felder, 5);
        for (int i = 0; i < a.felder; ++i) {
            EXPECT_GT(a.feld[i].w, 0);
            // Only the first field and the port have a label, so only their name rectangles have
            // width.
            EXPECT_EQ(a.name[i].w > 0, d.felder[i].name != nullptr) << i;
            teile.push_back(a.feld[i]);
            teile.push_back(a.name[i]);
        }
        const char* namen[3] = {d.ok, d.abbruch, d.extra};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(a.knopf[i].w > 0, namen[i] != nullptr) << i;
            // The whole name where it fits a row, 12 pixels a character.
            if (namen[i] && std::strlen(namen[i]) < 50) {
                EXPECT_GE(a.knopf[i].w, int(std::strlen(namen[i])) * 12) << namen[i];
            }
            teile.push_back(a.knopf[i]);
        }
        for (size_t i = 0; i < teile.size(); ++i) {
            EXPECT_TRUE(innen(teile[i], a.breite, a.hoehe)) << "part " << i;
            for (size_t j = i + 1; j < teile.size(); ++j) EXPECT_FALSE(ueberlappen(teile[i], teile[j])) << i << " " << j;
        }
    }
    // The fields in rows, the address in one, the buttons below them.
    const Os_Dialog_Anordnung a = Os_Dialog_Anordnen(server.dialog);
    EXPECT_EQ(a.feld[3].y, a.feld[0].y);
    EXPECT_GT(a.feld[4].y, a.feld[0].y);
    EXPECT_GE(a.knopf[2].y, a.feld[4].y + a.feld[4].h);
}

TEST_F(EigeneBoxImFenster, TheStartDialogOpensAtItsLayoutDrawsInsideItAndTakesItsButtonsAndKeys)
{
    Mit_Fenster fenster;
    Start_Dialog s;
    // The first OK finds the entry wrong and says so in a box of the game's window.
    static int geprueft;
    geprueft = 0;
    s.dialog.pruefen = [](Os_Dialog_Feld*, void*) {
        if (geprueft++) return true;
        Os_Sdl_Message_Box("Meldung:", "Port falsch");
        return false;
    };
    const Os_Dialog_Anordnung a = Os_Dialog_Anordnen(s.dialog);
    const Os_Dialog_Rechteck& erkennen = a.knopf[2];
    const Os_Dialog_Rechteck& port = a.feld[4];
    // A click on the third button's last pixel shows that its bottom-right corner still belongs to
    // it.
    klick(erkennen.x + erkennen.w - 1, erkennen.y + erkennen.h - 1);
    klick(port.x + 1, port.y + 1);  // the port field takes the keys
    // Backspace in the port field turns "7a7b" into "7a7".
    sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_BACKSPACE));
    // The first Return fails the check and opens the box, the second answers the box, and the
    // third passes the check and confirms with 1. This is why `geprueft` ends at 2.
    for (int i = 0; i < 3; ++i) sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_RETURN));
    sdl.schwarz.clear();
    sdl.fokus.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Os_Eingabe_Dialog(s.dialog), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sdl.ereignisse_fehlten, 0);
    EXPECT_EQ(geprueft, 2);
    EXPECT_EQ(s.erkannt, 1) << "the third button's corner";
    EXPECT_STREQ(s.felder[4].text, "7a7");
    // The keyboard: the dialog again after the third button, the box, the dialog again, the
    // game's window when the dialog has gone; no window keeps it once closed.
    EXPECT_EQ(sdl.fokus, (std::vector<SDL_Window*>{DIALOG, SPIEL, DIALOG, SPIEL}));
    EXPECT_EQ(sdl.fenster_w, a.breite);
    EXPECT_EQ(sdl.fenster_h, a.hoehe);
    ASSERT_FALSE(sdl.schwarz.empty());
    size_t draussen = 0;
    // Every black fill of the dialog must lie inside the window's width and height.
    for (const SDL_Rect& r : sdl.schwarz) draussen += !innen({r.x, r.y, r.w, r.h}, a.breite, a.hoehe);
    EXPECT_EQ(draussen, 0u) << "text drawn outside the window";
    // Escape and closing cancel.
    sdl.ereignisse.push_back(ereignis(SDL_KEYDOWN, 0, 0, SDLK_ESCAPE));
    EXPECT_EQ(Os_Eingabe_Dialog(s.dialog), 0);
    // The queue is now empty, so the wait yields SDL_QUIT, which cancels too.
    EXPECT_EQ(Os_Eingabe_Dialog(s.dialog), 0) << "the window closed";
    sdl.fokus.clear();
    // Opening the status window gives the keyboard to no window; only closing it hands the
    // keyboard back to the game's window.
    Os_Status_Fenster("Moment bitte...", "Verbindung", "Socket_Create", 440);
    EXPECT_TRUE(sdl.fokus.empty());
    Os_Status_Fenster(nullptr, nullptr, nullptr, -1);
    EXPECT_EQ(sdl.fokus, std::vector<SDL_Window*>{SPIEL}) << "the status window closed";
}
