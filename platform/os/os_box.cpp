/*
 * Lays out and paints a message box into an RGB565 pixel buffer that needs no window, and finds
 * the button under a point. The font comes from schrift(): one lent through Os_Set_Box_Schrift,
 * else one fetched once through the loader, else a strip built once from the 3 x 5 glyph table.
 * Os_Box_Zeichnen wraps the text with umbrechen, sizes and centres the box on the area, then draws
 * the frame, title bar, lines and buttons through Leinwand, which clips every pixel to the box.
 * The button rectangles it stores are relative to the box, so Os_Box_Knopf_An adds the box
 * position before comparing.
 */
#include "platform/os/os_box.h"

#include <algorithm>
#include <string>

namespace {

// One table entry: a character and its 15 bits, three per row from the top.
struct Glyphe {
    char c;
    const char* bits;
};
// Os_Glyphe_3x5 scans this table in order; a character not listed gets null.
constexpr Glyphe glyphen[] = {
    {'0', "111101101101111"}, {'1', "010110010010111"}, {'2', "111001111100111"}, {'3', "111001111001111"},
    {'4', "101101111001001"}, {'5', "111100111001111"}, {'6', "111100111101111"}, {'7', "111001001001001"},
    {'8', "111101111101111"}, {'9', "111101111001111"}, {'A', "010101111101101"}, {'B', "110101110101110"},
    {'C', "011100100100011"}, {'D', "110101101101110"}, {'E', "111100110100111"}, {'F', "111100110100100"},
    {'G', "011100101101011"}, {'H', "101101111101101"}, {'I', "111010010010111"}, {'J', "001001001101010"},
    {'K', "101101110101101"}, {'L', "100100100100111"}, {'M', "101111111101101"}, {'N', "110101101101101"},
    {'O', "010101101101010"}, {'P', "110101110100100"}, {'Q', "010101101110011"}, {'R', "110101110101101"},
    {'S', "011100010001110"}, {'T', "111010010010010"}, {'U', "101101101101111"}, {'V', "101101101101010"},
    {'W', "101101111111101"}, {'X', "101101010101101"}, {'Y', "101101010010010"}, {'Z', "111001010100111"},
    {'.', "000000000000010"}, {':', "000010000010000"}, {'/', "001001010100100"}, {'-', "000000111000000"},
    {'(', "001010010010001"}, {')', "100010010010100"}, {'?', "111001010000010"}, {',', "000000000010100"},
    {'!', "010010010000010"}, {'_', "000000000000111"}, {'\'', "010010000000000"}, {'"', "101101000000000"},
    {'+', "000010111010000"}, {'%', "101001010100101"},
};

// The small capitals at twice their size: cells of 8 x 12 pixels, the glyph 6 x 10 inside.
constexpr int32_t KLEIN_SKALA = 2, KLEIN_ZELLE = 4 * KLEIN_SKALA, KLEIN_HOEHE = 12;

// Builds one strip for characters 32-255, each in its own 8-column cell of 12 rows, with the glyph
// doubled and set one pixel in from the cell's corner; abstand is 0 because a cell's empty columns
// already space the characters. The lambda runs on the first call only, and the arrays are static
// so the returned pointers stay valid. Example: for 'B' (i = 34, x = 272), bit 4 (row 1, column 1)
// inks rows 3-4 and columns 275-276.
const Os_Box_Schrift& eigene_schrift()
{
    static uint8_t pixel[224 * KLEIN_ZELLE * KLEIN_HOEHE];
    static uint32_t x[224], breite[224];
    static const Os_Box_Schrift schrift = [] {
        const int32_t sb = 224 * KLEIN_ZELLE;
        for (int32_t i = 0; i < 224; ++i) {
            x[i] = uint32_t(i * KLEIN_ZELLE);
            breite[i] = KLEIN_ZELLE;
            unsigned char c = static_cast<unsigned char>(i + 32);
            if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
            // The umlauts keep their vowel: a word stays readable without its dots.
            if (c == 0xC4 || c == 0xE4) c = 'A';
            if (c == 0xD6 || c == 0xF6) c = 'O';
            if (c == 0xDC || c == 0xFC) c = 'U';
            if (c == 0xDF) c = 'S';
            // A character with no glyph gets null, leaves its cell blank and still takes 8 pixels
            // of width.
            const char* bits = Os_Glyphe_3x5(char(c));
            for (int32_t b = 0; bits && b < 15; ++b)
                if (bits[b] == '1')
                    for (int32_t dy = 0; dy < KLEIN_SKALA; ++dy)
                        for (int32_t dx = 0; dx < KLEIN_SKALA; ++dx)
                            pixel[size_t(1 + (b / 3) * KLEIN_SKALA + dy) * sb + size_t(x[i]) + size_t(1 + (b % 3) * KLEIN_SKALA + dx)] = 1;
        }
        return Os_Box_Schrift{KLEIN_HOEHE, sb, 0, pixel, x, breite};
    }();
    return schrift;
}

// Not owned: whoever lends the font keeps it alive while boxes may be drawn.
const Os_Box_Schrift* geliehen = nullptr;

// Asked once, when a box is drawn with no font lent: a desktop whose own box opens reads none.
Os_Box_Schrift_Laden laden = nullptr;

// The loader is cleared before it is called, so it runs at most once even when it returns null; a
// null result falls back to the own capitals on this and every later call.
const Os_Box_Schrift& schrift()
{
    if (!geliehen && laden) {
        const Os_Box_Schrift_Laden einmal = laden;
        laden = nullptr;
        geliehen = einmal();
    }
    return geliehen ? *geliehen : eigene_schrift();
}

// Keeps the top 5, 6 and 5 bits of the channels: rgb(0, 0, 128) gives 128 >> 3 = 16, that is
// 0x0010.
constexpr uint16_t rgb(int r, int g, int b) { return uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); }
constexpr uint16_t FLAECHE = rgb(212, 208, 200), SCHWARZ = 0, WEISS = 0xFFFF, SCHATTEN = rgb(128, 128, 128),
                   TITEL = rgb(0, 0, 128);
constexpr int32_t BREITE_MAX = 440, RAND = 12, KNOPF_B_MIN = 88, KNOPF_ABSTAND = 16;

// Characters below 32 take no width; the others index the 224 entries with c - 32 and add the
// spacing.
int32_t zeichen_breite(const Os_Box_Schrift& s, unsigned char c)
{
    return c < 32 ? 0 : int32_t(s.breite[c - 32]) + s.abstand;
}

// The spacing after the last character is taken off again; an empty text, or one of control
// characters only, measures 0.
int32_t text_breite(const Os_Box_Schrift& s, const std::string& t)
{
    int32_t b = 0;
    for (unsigned char c : t) b += zeichen_breite(s, c);
    return b > 0 ? b - s.abstand : 0;
}

// Lines of at most `breite` pixels, broken at blanks; a word longer than a line (a path) is cut
// where the line ends.
std::vector<std::string> umbrechen(const Os_Box_Schrift& s, const char* text, int32_t breite)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    // Appends the word if the joined line still fits; otherwise it ends the line and cuts off the
    // longest prefix that fits (one character at least) until the rest fits. Example with 8-pixel
    // cells and breite 20: "ABCDE" gives the lines "AB" and "CD", and "E" starts the next line.
    auto wort_anfuegen = [&](std::string wort) {
        std::string mit = zeile.empty() ? wort : zeile + " " + wort;
        if (text_breite(s, mit) <= breite) {
            zeile = mit;
            return;
        }
        if (!zeile.empty()) zeilen.push_back(zeile);
        while (wort.size() > 1 && text_breite(s, wort) > breite) {
            size_t n = 1;
            while (n < wort.size() && text_breite(s, wort.substr(0, n + 1)) <= breite) ++n;
            zeilen.push_back(wort.substr(0, n));
            wort.erase(0, n);
        }
        zeile = wort;
    };
    std::string wort;
    bool im_wort = false;
    for (const char* p = text;; ++p) {
        // Runs of blanks produce no empty words, so they collapse to one blank.
        if (*p && *p != ' ' && *p != '\n') {
            wort += *p;
            im_wort = true;
            continue;
        }
        if (im_wort) wort_anfuegen(wort);
        wort.clear();
        im_wort = false;
        // Each '\n' and the end push the current line even when it is empty, so blank lines
        // survive and an empty text yields one empty line.
        if (*p == '\n' || !*p) {
            zeilen.push_back(zeile);
            zeile.clear();
        }
        if (!*p) break;
    }
    return zeilen;
}

// Draws on the box's own pixels; punkt drops anything outside w x h, so shapes partly off the box
// or with negative sizes are simply cut.
struct Leinwand {
    Os_Box& box;
    void punkt(int32_t x, int32_t y, uint16_t farbe)
    {
        if (x >= 0 && y >= 0 && x < box.w && y < box.h) box.pixel[size_t(y) * size_t(box.w) + size_t(x)] = farbe;
    }
    void fuellen(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t farbe)
    {
        for (int32_t yy = y; yy < y + h; ++yy)
            for (int32_t xx = x; xx < x + w; ++xx) punkt(xx, yy, farbe);
    }
    // Top and left in one colour, bottom and right in the other, giving the raised or sunken edge;
    // the last two fills win at the corners.
    void rahmen(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t oben_links, uint16_t unten_rechts)
    {
        fuellen(x, y, w, 1, oben_links);
        fuellen(x, y, 1, h, oben_links);
        fuellen(x, y + h - 1, w, 1, unten_rechts);
        fuellen(x + w - 1, y, 1, h, unten_rechts);
    }
    // Copies the ink pixels of each glyph from the strip; control characters are skipped and do
    // not advance x.
    void text(int32_t x, int32_t y, const std::string& t, uint16_t farbe)
    {
        const Os_Box_Schrift& s = schrift();
        for (unsigned char c : t) {
            if (c < 32) continue;
            const int32_t sx = int32_t(s.x[c - 32]), sw = int32_t(s.breite[c - 32]);
            if (sx + sw > s.streifen_breite) continue;  // a glyph outside its strip draws nothing
            for (int32_t yy = 0; yy < s.hoehe; ++yy)
                for (int32_t xx = 0; xx < sw; ++xx)
                    if (s.pixel[size_t(yy) * size_t(s.streifen_breite) + size_t(sx + xx)]) punkt(x + xx, y + yy, farbe);
            x += sw + s.abstand;
        }
    }
};

}  // namespace

void Os_Set_Box_Schrift(const Os_Box_Schrift* s) { geliehen = s; }

void Os_Set_Box_Schrift_Laden(Os_Box_Schrift_Laden l) { laden = l; }

const char* Os_Glyphe_3x5(char c)
{
    for (const Glyphe& g : glyphen)
        if (g.c == c) return g.bits;
    return nullptr;
}

// The width is the area minus 16, at most 440 and at least 48; lines that do not fit in the height
// are dropped. Example with a 12-row font: titel_h 20, zeile_h 14, knopf_h 24, so fest = 82; on a
// 200-pixel area platz = 118 / 14 = 8 lines, and 3 lines give a box 124 high.
Os_Box Os_Box_Zeichnen(const char* titel, const char* text, const char* const* knoepfe, int32_t anzahl,
                       int32_t vorgabe, int32_t flaeche_w, int32_t flaeche_h)
{
    const Os_Box_Schrift& s = schrift();
    Os_Box box;
    // A null button list means no buttons; more than two are cut to two.
    anzahl = knoepfe ? std::clamp(anzahl, 0, 2) : 0;
    const int32_t titel_h = s.hoehe + 8, zeile_h = s.hoehe + 2, knopf_h = s.hoehe + 12;
    box.w = std::max(std::min(BREITE_MAX, flaeche_w - 16), 4 * RAND);
    std::vector<std::string> zeilen = umbrechen(s, text ? text : "", box.w - 2 * RAND);
    const int32_t fest = titel_h + 3 * RAND + knopf_h + 2;
    const size_t platz = size_t(std::max(flaeche_h - fest, 0) / zeile_h);
    if (zeilen.size() > platz) zeilen.resize(platz);
    box.h = fest + int32_t(zeilen.size()) * zeile_h;
    // Clamped at 0, so a box larger than the area stands at its top-left corner.
    box.x = std::max((flaeche_w - box.w) / 2, 0);
    box.y = std::max((flaeche_h - box.h) / 2, 0);
    box.pixel.assign(size_t(box.w) * size_t(box.h), FLAECHE);

    Leinwand l{box};
    // Outer frame, then an inner bevel one pixel in, then the title bar starting three pixels in.
    l.rahmen(0, 0, box.w, box.h, FLAECHE, SCHWARZ);
    l.rahmen(1, 1, box.w - 2, box.h - 2, WEISS, SCHATTEN);
    l.fuellen(3, 3, box.w - 6, titel_h - 3, TITEL);
    l.text(8, 3 + (titel_h - 3 - s.hoehe) / 2, titel ? titel : "", WEISS);
    for (size_t i = 0; i < zeilen.size(); ++i) l.text(RAND, titel_h + RAND + int32_t(i) * zeile_h, zeilen[i], SCHWARZ);

    int32_t breiten[2] = {0, 0}, summe = 0;
    for (int32_t i = 0; i < anzahl; ++i) {
        // The label plus 24 pixels of padding, at least 88.
        breiten[i] = std::max(KNOPF_B_MIN, text_breite(s, knoepfe[i] ? knoepfe[i] : "") + 24);
        summe += breiten[i] + (i ? KNOPF_ABSTAND : 0);
    }
    // The row is centred; when it is wider than the box kx goes negative and the clipping cuts the
    // buttons.
    int32_t kx = (box.w - summe) / 2;
    const int32_t ky = box.h - RAND - knopf_h;
    for (int32_t i = 0; i < anzahl; ++i) {
        const char* name = knoepfe[i] ? knoepfe[i] : "";
        box.knopf[i] = {kx, ky, breiten[i], knopf_h};
        l.rahmen(kx, ky, breiten[i], knopf_h, SCHWARZ, SCHWARZ);
        // The default button gets a black inner frame, so it reads framed twice; a vorgabe outside
        // 0 to anzahl - 1 marks none.
        l.rahmen(kx + 1, ky + 1, breiten[i] - 2, knopf_h - 2, i == vorgabe ? SCHWARZ : WEISS,
                 i == vorgabe ? SCHWARZ : SCHATTEN);
        l.text(kx + (breiten[i] - text_breite(s, name)) / 2, ky + (knopf_h - s.hoehe) / 2, name, SCHWARZ);
        kx += breiten[i] + KNOPF_ABSTAND;
    }
    box.knoepfe = anzahl;
    return box;
}

// Takes coordinates of the area; edges are half-open, and the first button that contains the point
// wins.
int32_t Os_Box_Knopf_An(const Os_Box& box, int32_t x, int32_t y)
{
    for (int32_t i = 0; i < box.knoepfe; ++i) {
        const Os_Box_Knopf& k = box.knopf[i];
        if (x >= box.x + k.x && x < box.x + k.x + k.w && y >= box.y + k.y && y < box.y + k.y + k.h) return i;
    }
    return -1;
}
