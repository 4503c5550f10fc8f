/*
 * Shows an entry dialog and a progress window in their own SDL windows, writing with the 3 x 5
 * glyphs scaled three times. Os_Dialog_Anordnen works out every rectangle from the dialog
 * description alone; Os_Eingabe_Dialog redraws from that layout on each pass of its event loop and
 * edits the focused field's text buffer in place. It returns 1 for an accepted OK and 0 for
 * cancel, closing or no fields; when Os_Headless() reports true, or SDL or the window cannot be
 * had, it opens nothing and answers from the checker alone. Os_Status_Fenster keeps its one window
 * in static state between calls, and a negative position closes it.
 */
#include "platform/os/os_dialog.h"

#include "platform/os/os_sdl_laden.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/os/os.h"
#include "platform/os/os_box.h"
#include "platform/os/os_intern.h"
#include "platform/os/os_text.h"

namespace {

// Each character takes 4 columns of 3 pixels: the 9-pixel glyph plus a 3-pixel gap, 15 pixels
// high.
constexpr int SKALA = 3, ZEICHEN_BREITE = 4 * SKALA, SCHRIFT_H = 5 * SKALA;
constexpr int FENSTER_B = 640, RAND = 20, INNEN = FENSTER_B - 2 * RAND;
constexpr int FELD_B = 70, FELD_H = 30, FELD_ABSTAND = 16, ZEILE = 50, SPALTE = 140;
constexpr int KNOPF_H = 34, KNOPF_RAND = 10, KNOPF_ABSTAND = 10;

bool drin(const Os_Dialog_Rechteck& k, int px, int py) { return px >= k.x && px < k.x + k.w && py >= k.y && py < k.y + k.h; }

// The gap after the last character is not counted: "OK" is 2 * 12 - 3 = 21 pixels.
int text_breite(const char* t) { return t && *t ? int(std::strlen(t)) * ZEICHEN_BREITE - SKALA : 0; }

// The width of as many whole characters of the text as fit in `max`.
int passend(const char* t, int max)
{
    // Example with max 30: a longer text keeps (30 + 3) / 12 = 2 characters, 21 pixels.
    const int b = text_breite(t);
    if (b <= max) return b;
    const int n = (max + SKALA) / ZEICHEN_BREITE;
    return n > 0 ? n * ZEICHEN_BREITE - SKALA : 0;
}

// Draws the characters that fit in `max` pixels.
void text_zeichnen(SDL_Renderer* r, int x, int y, const char* text, int max = 1 << 20)
{
    // Stops at the first character whose right edge passes max; the default limit is large enough
    // to mean none. A character without a glyph still advances.
    for (const char* p = text; *p && (p - text + 1) * ZEICHEN_BREITE - SKALA <= max; ++p, x += ZEICHEN_BREITE) {
        char c = *p;
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        const char* bits = Os_Glyphe_3x5(c);
        for (int i = 0; bits && i < 15; ++i)
            if (bits[i] == '1') {
                SDL_Rect px{x + (i % 3) * SKALA, y + (i / 3) * SKALA, SKALA, SKALA};
                Os_Sdl.SDL_RenderFillRect(r, &px);
            }
    }
}

// Fills in the given grey and draws a one-pixel border, blue for the focused field and dark grey
// otherwise.
void kasten(SDL_Renderer* r, const Os_Dialog_Rechteck& k, uint8_t grau, bool rahmen_hell)
{
    SDL_Rect f{k.x, k.y, k.w, k.h};
    Os_Sdl.SDL_SetRenderDrawColor(r, grau, grau, grau, 255);
    Os_Sdl.SDL_RenderFillRect(r, &f);
    uint8_t rand = rahmen_hell ? 255 : 60;
    Os_Sdl.SDL_SetRenderDrawColor(r, rahmen_hell ? 40 : rand, rahmen_hell ? 120 : rand, rahmen_hell ? 220 : rand, 255);
    Os_Sdl.SDL_RenderDrawRect(r, &f);
}

// Set by Os_Dialog_Set_Eingabe; when Os_Headless() reports true it fills the fields instead of the
// user.
void (*test_eingabe)(Os_Dialog_Feld*, int) = nullptr;

}  // namespace

// At most 16 fields are laid out. Example: INNEN is 600, so a label gets at most 200 pixels; the
// label "PORT" (45 pixels) needs a column at 85, so the fields keep the minimum column of 140.
Os_Dialog_Anordnung Os_Dialog_Anordnen(const Os_Dialog& d)
{
    Os_Dialog_Anordnung a{};
    a.breite = FENSTER_B;
    a.titel = {RAND, 18, passend(d.titel, INNEN), SCHRIFT_H};
    a.felder = !d.felder || d.anzahl < 0 ? 0 : d.anzahl > 16 ? 16 : d.anzahl;
    // The fields start in one column after the widest label; a label takes a third at most.
    int spalte = SPALTE;
    for (int i = 0; i < a.felder; ++i)
        if (d.felder[i].name) spalte = std::max(spalte, RAND + passend(d.felder[i].name, INNEN / 3) + RAND);
    // A named field starts a row, an unnamed one follows on the same row while it fits.
    int y = 70 - ZEILE, x = FENSTER_B;
    for (int i = 0; i < a.felder; ++i) {
        const char* name = d.felder[i].name;
        // Unnamed fields go on while x + 70 stays within 620: from column 140 they stand at 140,
        // 226, 312, 398 and 484, and the next wraps.
        if (name || x + FELD_B > FENSTER_B - RAND) {
            y += ZEILE;
            x = spalte;
        }
        if (name) a.name[i] = {RAND, y + 8, passend(name, INNEN / 3), SCHRIFT_H};
        a.feld[i] = {x, y, FELD_B, FELD_H};
        x += FELD_B + FELD_ABSTAND;
    }
    // The buttons in a row below; one that would stand out of the window starts a new row.
    int ky = (a.felder ? y + FELD_H : a.titel.y + SCHRIFT_H) + 30, kx = RAND;
    const char* namen[3] = {d.ok, d.abbruch, d.extra};
    for (int i = 0; i < 3; ++i) {
        if (!namen[i]) continue;
        const int b = passend(namen[i], INNEN - 2 * KNOPF_RAND) + 2 * KNOPF_RAND;
        // The kx > RAND test keeps a button that is wider than the row from opening an empty row
        // before it.
        if (kx > RAND && kx + b > FENSTER_B - RAND) {
            kx = RAND;
            ky += KNOPF_H + KNOPF_ABSTAND;
        }
        a.knopf[i] = {kx, ky, b, KNOPF_H};
        kx += b + KNOPF_ABSTAND;
    }
    a.hoehe = ky + KNOPF_H + 30;
    return a;
}

void Os_Dialog_Set_Eingabe(void (*eingabe)(Os_Dialog_Feld* felder, int anzahl)) { test_eingabe = eingabe; }

int Os_Eingabe_Dialog(const Os_Dialog& d)
{
    // Without fields there is nothing to enter: 0, and no window opens.
    if (!d.felder || d.anzahl <= 0) return 0;
    if (Os_Headless()) {
        if (test_eingabe) test_eingabe(d.felder, d.anzahl);
        return d.pruefen && !d.pruefen(d.felder, d.ctx) ? 0 : 1;
    }
    // Without SDL or video the entries stay as they are and only the checker decides.
    if (!Os_Sdl_Laden() || Os_Sdl.SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return d.pruefen && !d.pruefen(d.felder, d.ctx) ? 0 : 1;
    const Os_Dialog_Anordnung a = Os_Dialog_Anordnen(d);
    SDL_Window* w = Os_Sdl.SDL_CreateWindow(Os_Text_Utf8(d.titel ? d.titel : "").c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, a.breite, a.hoehe, SDL_WINDOW_SHOWN);
    SDL_Renderer* r = w ? Os_Sdl.SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) {
        if (w) Os_Sdl.SDL_DestroyWindow(w);
        Os_Sdl.SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return d.pruefen && !d.pruefen(d.felder, d.ctx) ? 0 : 1;
    }
    const int anzahl = a.felder;
    const char* namen[3] = {d.ok, d.abbruch, d.extra};
    // fokus indexes the fields; ergebnis stays -1 while the dialog runs.
    int fokus = 0, ergebnis = -1;
    // This loop takes the main window's events too: it repaints the main window itself, or the
    // boxes that stood over it (the role question) would stay painted behind this dialog.
    Os_Sdl_Neu_Zeigen();
    Os_Sdl.SDL_StartTextInput();
    while (ergebnis < 0) {
        Os_Sdl.SDL_SetRenderDrawColor(r, 212, 208, 200, 255);
        Os_Sdl.SDL_RenderClear(r);
        Os_Sdl.SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        text_zeichnen(r, a.titel.x, a.titel.y, d.titel ? d.titel : "", a.titel.w);
        for (int i = 0; i < anzahl; ++i) {
            if (d.felder[i].name) {
                Os_Sdl.SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                text_zeichnen(r, a.name[i].x, a.name[i].y, d.felder[i].name, a.name[i].w);
            }
            kasten(r, a.feld[i], 255, i == fokus);
            Os_Sdl.SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            std::string t = d.felder[i].text;
            // The trailing "_" marks the focused field.
            if (i == fokus) t += "_";
            // The end of a long entry, where the typing happens.
            const int platz = a.feld[i].w - 12;
            // Example: platz = 58 gives (58 + 3) / 12 = 5 characters, so a longer entry shows its
            // last five, cursor included.
            const size_t passt = size_t((platz + SKALA) / ZEICHEN_BREITE);
            if (t.size() > passt) t.erase(0, t.size() - passt);
            text_zeichnen(r, a.feld[i].x + 6, a.feld[i].y + 8, t.c_str(), platz);
        }
        for (int i = 0; i < 3; ++i) {
            if (!namen[i]) continue;
            const Os_Dialog_Rechteck& k = a.knopf[i];
            kasten(r, k, 230, false);
            Os_Sdl.SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            text_zeichnen(r, k.x + KNOPF_RAND, k.y + (KNOPF_H - SCHRIFT_H) / 2, namen[i], k.w - 2 * KNOPF_RAND);
        }
        Os_Sdl.SDL_RenderPresent(r);

        SDL_Event e;
        // With no event within 100 ms the loop draws the dialog again and waits once more.
        if (!Os_Sdl.SDL_WaitEventTimeout(&e, 100)) continue;
        int gedrueckt = -1;
        // Closing the window counts as the second button, cancel.
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            gedrueckt = 1;
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            Os_Sdl_Neu_Zeigen();
        } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
            // A click on a field moves the focus; a click on a button presses it, with 0 for OK, 1
            // for cancel and 2 for the extra one.
            for (int i = 0; i < anzahl; ++i)
                if (drin(a.feld[i], e.button.x, e.button.y)) fokus = i;
            for (int i = 0; i < 3; ++i)
                if (namen[i] && drin(a.knopf[i], e.button.x, e.button.y)) gedrueckt = i;
        } else if (e.type == SDL_TEXTINPUT) {
            char* t = d.felder[fokus].text;
            for (const char* p = e.text.text; *p; ++p)
                if (std::strlen(t) + 1 < sizeof d.felder[fokus].text && static_cast<unsigned char>(*p) < 128) {
                    size_t n = std::strlen(t);
                    t[n] = *p;
                    t[n + 1] = 0;
                }
        } else if (e.type == SDL_KEYDOWN) {
            char* t = d.felder[fokus].text;
            switch (e.key.keysym.sym) {
            case SDLK_BACKSPACE:
                if (*t) t[std::strlen(t) - 1] = 0;
                break;
            // Shift+Tab adds anzahl - 1, which modulo anzahl steps back one field.
            case SDLK_TAB: fokus = (fokus + ((e.key.keysym.mod & KMOD_SHIFT) ? anzahl - 1 : 1)) % anzahl; break;
            case SDLK_RETURN:
            // Enter presses OK and Escape cancels, whether or not those buttons are shown.
            case SDLK_KP_ENTER: gedrueckt = 0; break;
            case SDLK_ESCAPE: gedrueckt = 1; break;
            default: break;
            }
        }
        // A rejected OK and the extra button leave the dialog open; only an accepted OK or cancel
        // ends the loop.
        if (gedrueckt == 0 && (!d.pruefen || d.pruefen(d.felder, d.ctx))) ergebnis = 1;
        else if (gedrueckt == 1) ergebnis = 0;
        else if (gedrueckt == 2 && d.extra_aktion) d.extra_aktion(d.felder, d.ctx);
        // A message of the checker or the third button came in the game's window, in front.
        if (ergebnis < 0 && (gedrueckt == 0 || gedrueckt == 2)) Os_Sdl_Vorn(w);
    }
    // Tears down renderer, window and video in that order, then brings the main window to the
    // front.
    Os_Sdl.SDL_StopTextInput();
    Os_Sdl.SDL_DestroyRenderer(r);
    Os_Sdl.SDL_DestroyWindow(w);
    Os_Sdl.SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Os_Sdl_Hauptfenster_Vorn();
    return ergebnis;
}

// The first call with a position of 0 or more opens a 640 x 170 window; the title is read only
// then. Each call redraws the text, the step and a bar filled to position thousandths: 500 gives
// (640 - 44) * 500 / 1000 = 298 pixels.
void Os_Status_Fenster(const char* titel, const char* text, const char* schritt, int position)
{
    static SDL_Window* w = nullptr;
    static SDL_Renderer* r = nullptr;
    if (Os_Headless()) return;
    if (position < 0) {
        if (r) Os_Sdl.SDL_DestroyRenderer(r);
        if (w) {
            Os_Sdl.SDL_DestroyWindow(w);
            Os_Sdl.SDL_QuitSubSystem(SDL_INIT_VIDEO);
            Os_Sdl_Hauptfenster_Vorn();
        }
        r = nullptr;
        w = nullptr;
        return;
    }
    if (!w) {
        if (!Os_Sdl_Laden() || Os_Sdl.SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        w = Os_Sdl.SDL_CreateWindow(Os_Text_Utf8(titel ? titel : "").c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             FENSTER_B, 170, SDL_WINDOW_SHOWN);
        r = w ? Os_Sdl.SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!r) {
            // Reuses the closing path to free the window and the video subsystem when no renderer
            // could be made.
            Os_Status_Fenster(nullptr, nullptr, nullptr, -1);
            return;
        }
    }
    // No event loop runs here, so the pending events are pumped on each update.
    Os_Sdl.SDL_PumpEvents();
    Os_Sdl.SDL_SetRenderDrawColor(r, 212, 208, 200, 255);
    Os_Sdl.SDL_RenderClear(r);
    Os_Sdl.SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    text_zeichnen(r, 20, 20, text ? text : "");
    text_zeichnen(r, 20, 120, schritt ? schritt : "");
    kasten(r, {20, 60, FENSTER_B - 40, 36}, 255, false);
    // Negative positions have already closed the window, so voll lies between 0 and 1000.
    const int voll = position > 1000 ? 1000 : position;
    SDL_Rect balken{22, 62, (FENSTER_B - 44) * voll / 1000, 32};
    Os_Sdl.SDL_SetRenderDrawColor(r, 0, 0, 128, 255);
    Os_Sdl.SDL_RenderFillRect(r, &balken);
    Os_Sdl.SDL_RenderPresent(r);
}
