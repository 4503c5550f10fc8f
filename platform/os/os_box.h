// The message box and the role question inside the program's own window, for a desktop whose
// own message box cannot open (an X server without core fonts): a frame with a title bar, the
// text wrapped, one or two buttons. Drawn into 16-bit pixels (RGB565) that the SDL back end lays
// over the frame; the layout and the pixels need no window.
#pragma once
#include <cstdint>
#include <vector>

// A font the box writes with: `hoehe` rows of `streifen_breite` 8-bit pixels (non-zero is ink)
// and, for each character 32-255, its column in the strip and its width; `abstand` pixels
// between characters.
struct Os_Box_Schrift {
    int32_t hoehe;
    int32_t streifen_breite;
    int32_t abstand;
    const uint8_t* pixel;
    const uint32_t* x;       // 224 entries
    const uint32_t* breite;  // 224 entries
};

// The engine lends the box a font while a box may come (it reads it from the program folder);
// null: the layer's own small capitals, which need no file.
void Os_Set_Box_Schrift(const Os_Box_Schrift* schrift);
// Where no font is lent, the first box drawn asks this once for one (null: the own capitals).
using Os_Box_Schrift_Laden = const Os_Box_Schrift* (*)();
void Os_Set_Box_Schrift_Laden(Os_Box_Schrift_Laden laden);

struct Os_Box_Knopf {
    int32_t x, y, w, h;  // on the box
};

struct Os_Box {
    int32_t x = 0, y = 0, w = 0, h = 0;  // where the box stands on the area
    std::vector<uint16_t> pixel;         // w x h
    Os_Box_Knopf knopf[2]{};
    int32_t knoepfe = 0;
};

// Lays out and draws the box centred on an area of flaeche_w x flaeche_h: the caption in the
// title bar, the text (Windows-1252, '\n' breaks a line) wrapped at blanks, 1 or 2 buttons in a
// row at the foot, the default one (`vorgabe`) framed twice. Texts that do not fit are cut.
Os_Box Os_Box_Zeichnen(const char* titel, const char* text, const char* const* knoepfe, int32_t anzahl,
                       int32_t vorgabe, int32_t flaeche_w, int32_t flaeche_h);
// The button under (x, y) of the area; -1 for none.
int32_t Os_Box_Knopf_An(const Os_Box& box, int32_t x, int32_t y);

// The layer's 3 x 5 capitals, digits and a few marks: 15 bits, rows from the top, '1' for ink;
// null for a character it has no glyph for (lower case: the caller asks for the capital).
const char* Os_Glyphe_3x5(char c);
