// The training-camp screen and the club events page of the economy group. Both share one
// calendar panel (a month of the season, its days marked by appointments and match days) onto
// which a camp or an event is dragged. The camp screen opens its booking requester with the
// stay's length, its cost and the training programme; the events page lists the appointments
// and holds the eight bonus sliders. The rules are trainingslager_schirm's and ligen's.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "database/spieler.h"
#include "database/team.h"
#include "economy/bank.h"
#include "economy/ligen.h"
#include "economy/oekonomie_schirm.h"
#include "economy/trainingslager.h"
#include "economy/trainingslager_schirm.h"
#include "gameflow/globals.h"
#include "gameflow/kalender.h"
#include "graphics/font.h"
#include "graphics/grafik_blit.h"
#include "graphics/grafik_wappen.h"
#include "graphics/grafik_printf.h"
#include "graphics/grafik_screen.h"
#include "graphics/grafik_zeichnen.h"
#include "platform/maus.h"
#include "toolkit/kontextmenue.h"
#include "toolkit/requester.h"
#include "toolkit/slave.h"
#include "toolkit/wippe.h"
#include "toolkit/ziehen.h"

// Builds two pages on one shared icon list: the training-camp screen and the club events page with
// its bonus sliders. Each user action changes file-level state (which page, which month, the
// booking in progress, the chosen opponent), and the whole list is then rebuilt by neu_bauen and
// shown by zeigen. Both pages share the calendar panel and one drag structure, and every drop ends
// in lager_ablegen. A drop decides by the dragged icon's number: a camp opens the booking
// requester, and any other icon is handed to Ligen_Motivation_Ablegen with the chosen opponent.
// Bookings, appointments and bonus values are read and written only through the trainingslager and
// ligen calls.
int32_t Trainingslager_Screen(Menue_Icon* icon, uint32_t flags);
int32_t Ligen_Motivation(Menue_Icon* icon, uint32_t flags);

namespace {

// Icon numbers on the shared list; the handlers read them back from icon->nummer. Ranges such as
// TAG_ERSTER + 0..41 and LAGER_ERSTES + camp must not overlap the other numbers.
enum : int16_t {
    MONAT_ZURUECK = 2360, MONAT_VOR = 2361, TAG_ERSTER = 2362, KALENDER = 2404, GRUND = 2405, LAGER_ERSTES = 2410,
    BUCHUNG = 2420, TAGE = 2421, BUCHEN = 2423, ABBRECHEN = 2424, PROGRAMM = 2425,
    TERMINE = 2430, FREUNDSCHAFTSSPIELE = 2470, PRAEMIE_WIPPE = 2450, VORSCHLAG = 2466, UEBERNEHMEN = 2467, PRAEMIEN = 2468,
    GEGNER = 2469,
};
// Screen position of the calendar panel and the size of one day cell. kalender_zeichnen,
// kalender_bauen and tag_unter_zeiger all derive the grid from these values, so they must change
// together.
constexpr int32_t KAL_X = 404, KAL_Y = 70, ZELLE_B = 26, ZELLE_H = 18;
constexpr const char* MONATE[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// The icon list for whichever page is shown; neu_bauen empties it and fills it again on every
// rebuild.
Oek_Liste liste;
bool lager_schirm = true;  // which screen the list belongs to
// A month offset from the season's first month, kept in 0..11 by every writer through std::clamp.
int32_t monat = 0;         // 0 July of the season .. 11 June
// The one drag description that every draggable icon on both pages points at; seite_anfangen fills
// it in.
Menue_Move_Struktur ziehen{};

// The booking in preparation.
int32_t buchung_camp = -1, buchung_tag = -1, buchung_erlaubt = 0, buchung_tage = 0;
// One attribute id per programme slot; -1 is free time. A new drop resets all slots to -1.
int32_t programm[TRAININGSLAGER_ZEILEN] = {-1, -1, -1, -1, -1};
// The team chosen for a friendly, or -1 while none is chosen. It is passed with every drop and
// greys out the friendly's icon while negative.
int32_t gegner = -1;
// Rocker descriptors. The rockers refer to these by address, so they live at file level and
// outlast each rebuild.
Menue_Wert_Beschreibung tage_wert, praemie_wert[LIGEN_PRAEMIEN];

int32_t team() { return Aktuelles_Team; }



void neu_bauen();
// Rebuilds the current page before showing it, so every state change made by a handler shows up in
// the new icons.
void zeigen()
{
    neu_bauen();
    Oekonomie_Liste_Zeigen(&liste);
}

// ---- Calendar ----

// The first day of the shown month and its length.
int32_t monat_erster(int32_t* laenge)
{
    // Adds the month offset to the season's first month and carries into the year. For example, a
    // season start in month 7 with monat 6 gives (6+6)%12+1 = month 1 of the next year, since
    // (6+6)/12 = 1.
    const Kalender_Datum s = Kalender_Get_Datum(Kalender_Get_Saisonstart(), 0);
    const int32_t m = (s.monat - 1 + monat) % 12 + 1, j = s.jahr + (s.monat - 1 + monat) / 12;
    const int32_t erster = Kalender_Get_Tagnummer(1, m, j);
    // The length is the distance to the first day of the following month, wrapping December into
    // January of the next year. If either day number is unusable the length falls back to 30.
    const int32_t naechster = Kalender_Get_Tagnummer(1, m % 12 + 1, m == 12 ? j + 1 : j);
    if (laenge) *laenge = erster >= 0 && naechster > erster ? naechster - erster : 30;
    return erster;
}

// The calendar opens on today's month of the season.
int32_t monat_von_heute()
{
    const Kalender_Datum s = Kalender_Get_Datum(Kalender_Get_Saisonstart(), 0), h = Kalender_Get_Datum(Kalender_Get_Heute(), 0);
    // Counts whole months from the season start to today and clamps the result to the calendar's
    // range. For example, a start in month 7 and today in month 3 of the next year gives 12+3-7 =
    // 8.
    return std::clamp((h.jahr - s.jahr) * 12 + h.monat - s.monat, 0, 11);
}

// Turns the calendar's weekday number into a column 0..6 under the Mo..So header; for example,
// weekday number 2 lands in column 0.
int32_t spalte(int32_t tag) { return (Kalender_Get_Wochentag(tag) + 5) % 7; }

// The day of a cell, -1 outside the month.
int32_t zelle_tag(int32_t zelle)
{
    int32_t laenge = 0;
    const int32_t erster = monat_erster(&laenge);
    if (erster < 0) return -1;
    // Cells run row by row. The month's first day sits at the column of its weekday, so cells
    // before it and cells past the month's length map to -1. For example, with the first day in
    // column 3, cell 2 gives -1 and cell 3 gives the first day.
    const int32_t d = zelle - spalte(erster);
    return d >= 0 && d < laenge ? erster + d : -1;
}

uint16_t termin_farbe(int32_t art)
{
    // Values 1..4 follow the legend order in kalender_zeichnen. Any other value gives plain paper,
    // the same as a day without an appointment.
    switch (art) {
    case 1: return Oek_Farbe(3, 7, 15);
    case 2: return Oek_Farbe(3, 12, 4);
    case 3: return Oek_Farbe(15, 9, 2);
    case 4: return Oek_Farbe(11, 4, 13);
    default: return Oek_Papier();
    }
}

int32_t kalender_zeichnen(Menue_Icon* icon, uint32_t)
{
    Oek_Kasten(icon->x, icon->y, icon->breite, icon->hoehe, Oek_Papier(), Oek_Farbe(6, 6, 8));
    int32_t laenge = 0;
    const int32_t erster = monat_erster(&laenge);
    if (erster < 0) return 0;
    const Kalender_Datum d = Kalender_Get_Datum(erster, 0);
    // d.monat runs 1..12; adding 11 modulo 12 turns it into the 0-based index of MONATE.
    const std::string kopf = Oek_Fmt("%s %d", MONATE[(d.monat + 11) % 12], d.jahr);
    Oek_Zeile(icon->x + (icon->breite - Font_Text_Breite(Font(11), kopf.c_str())) / 2, icon->y + 13, kopf, Oek_Farbe(9, 2, 0));
    static constexpr const char* TAGE[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int32_t k = 0; k < 7; ++k) Oek_Zeile(icon->x + 4 + k * ZELLE_B + 6, icon->y + 32, TAGE[k]);
    const int32_t heute = Kalender_Get_Heute();
    // Draws 42 cells (six rows of seven) so that any month fits whatever weekday it starts on;
    // cells outside the month are skipped.
    for (int32_t z = 0; z < 42; ++z) {
        const int32_t tag = zelle_tag(z);
        if (tag < 0) continue;
        const int32_t x = icon->x + 4 + (z % 7) * ZELLE_B, y = icon->y + 36 + (z / 7) * ZELLE_H;
        int32_t art = 0;
        const bool termin = Trainingslager_Get_Termin(team(), tag, &art) >= 0;
        const bool spiel = Kalender_Get_Anzahl_Spiele(tag, 0) > 0;
        // The fill shows an appointment in its kind's colour, then past days in grey, then future
        // days in white. For the border a match day takes precedence over today.
        Oek_Kasten(x, y, ZELLE_B - 2, ZELLE_H - 2, termin ? termin_farbe(art) : tag < heute ? Oek_Farbe(11, 11, 11) : Oek_Farbe(15, 15, 15),
                   spiel ? Oek_Farbe(13, 1, 1) : tag == heute ? Oek_Farbe(1, 1, 12) : Oek_Farbe(8, 8, 8));
        Oek_Zeile(x + 4, y + 12, Oek_Fmt("%d", tag - erster + 1), termin ? Oek_Farbe(15, 15, 15) : Oek_Tinte());
    }
    // The legend starts below the sixth row of cells and advances 13 pixels per entry; the last
    // entry, for match days, is drawn as a sample cell instead of a colour swatch.
    int32_t y = icon->y + 36 + 6 * ZELLE_H + 12;
    static constexpr const char* LEGENDE[4] = {"Trainingslager", "Freundschaftsspiel", "Vereinsfeier", "Dr. Hypno"};
    for (int32_t a = 1; a <= 4; ++a, y += 13) {
        Grafik_Rechteck_Fuellen(Grafik_Render_Ziel, icon->x + 6, y - 9, 10, 9, termin_farbe(a));
        Oek_Zeile(icon->x + 20, y, LEGENDE[a - 1]);
    }
    Oek_Kasten(icon->x + 6, y - 9, 10, 9, Oek_Farbe(15, 15, 15), Oek_Farbe(13, 1, 1));
    Oek_Zeile(icon->x + 20, y, "Spieltag");
    return 0;
}

int32_t monat_klick(Menue_Icon* icon, uint32_t)
{
    // Both month buttons share this handler: MONAT_VOR steps forward and the other steps back, and
    // the result stays inside the season.
    monat = std::clamp(monat + (icon->nummer == MONAT_VOR ? 1 : -1), 0, 11);
    Oekonomie_Neu_Zeichnen();
    return 1;
}

// Holds the hover text so the pointer returned by tag_hilfe stays valid after the call, until the
// next hover replaces it.
std::string tag_text;
const char* tag_hilfe(Menue_Icon* icon)
{
    const int32_t tag = zelle_tag(icon->nummer - TAG_ERSTER);
    if (tag < 0) return nullptr;
    // Shows the date on both pages; the camp-specific help for the day is added only on the camp
    // screen.
    tag_text = Oek_Fmt("%s^l%s", Kalender_Get_Datum_String(tag), lager_schirm ? Trainingslager_Tag_Hilfe(tag).c_str() : "");
    return tag_text.c_str();
}

// The calendar day under the pointer, -1 none.
int32_t tag_unter_zeiger()
{
    // Uses the same origin as the cell icons in kalender_bauen. For example, a pointer 60 pixels
    // right of and 20 pixels below that origin gives column 2 and row 1, which is cell 9.
    const int32_t mx = Maus_Get_X() - (KAL_X + 4), my = Maus_Get_Y() - (KAL_Y + 36);
    if (mx < 0 || my < 0 || mx >= 7 * ZELLE_B || my >= 6 * ZELLE_H) return -1;
    return zelle_tag(my / ZELLE_H * 7 + mx / ZELLE_B);
}

void kalender_bauen()
{
    // The panel draws the whole calendar but does not take hits, so clicks and hovers reach the 42
    // transparent cell icons laid over it.
    liste.neu(KALENDER, KAL_X, KAL_Y, 190, 36 + 6 * ZELLE_H + 80, 3, kalender_zeichnen).flags |= ICON_NICHT_TREFFEN;
    for (int32_t z = 0; z < 42; ++z) {
        // The cell icons have no drawing function; they exist only for their hover help and line
        // up exactly with the cells drawn by kalender_zeichnen.
        Menue_Icon& i = liste.neu(int16_t(TAG_ERSTER + z), int16_t(KAL_X + 4 + (z % 7) * ZELLE_B),
                                  int16_t(KAL_Y + 36 + (z / 7) * ZELLE_H), ZELLE_B - 2, ZELLE_H - 2, 4, nullptr);
        i.mausover = tag_hilfe;
    }
    // The two month buttons differ only in icon number and position; the drawing function picks
    // its arrow from the icon number.
    auto knopf = [](int16_t n, int16_t x, const char* t) {
        Menue_Icon& i = liste.neu(n, x, KAL_Y + 2, 20, 16, 5, [](Menue_Icon* icon, uint32_t) {
            Oek_Knopf(icon, icon->nummer == MONAT_VOR ? ">" : "<", false);
            return 0;
        });
        i.klick = monat_klick;
        i.hilfetext = t;
    };
    knopf(MONAT_ZURUECK, KAL_X + 4, "Voriger Monat");
    knopf(MONAT_VOR, KAL_X + 166, "Nächster Monat");
}

// ---- Training camps ----

int32_t lager_zeichnen(Menue_Icon* icon, uint32_t)
{
    // The camp index comes from the icon number. Trainingslager_Lesen may return null, in which
    // case only the frame and the picture are drawn.
    const int32_t c = icon->nummer - LAGER_ERSTES;
    const Trainingslager_Daten* d = Trainingslager_Lesen(c);
    Oek_Kasten(icon->x, icon->y, icon->breite, icon->hoehe, Oek_Papier(), Oek_Farbe(6, 6, 8));
    // The camp's picture, cut to the row.
    Oek_Bild_Ausschnitt(455 + c, icon->x + 2, icon->y + 2, icon->hoehe - 4, false);
    if (!d) return 0;
    const int32_t x = icon->x + 128;
    // A special price is named beside the camp: with the price line it ran past the card.
    const bool sonder = d->preis < d->normalpreis;
    Oek_Zeile(x, icon->y + 12, Oek_Fmt("%s, %s%s", d->name, d->ort, sonder ? "  Sonderpreis!" : ""), Oek_Farbe(9, 2, 0));
    // The team price multiplies the daily price by the team figure, which is floored at 1.
    const int32_t spieler = std::max(1, Team_Wert(162, team(), 0, 0));
    Oek_Zeile(x, icon->y + 25,
              Oek_Fmt("%s pro Spieler und Tag (Team: %s)", Bank_Betrag_String(float(d->preis), team(), -1, 0),
                      Bank_Betrag_String(float(d->preis) * float(spieler), team(), -1, 0)));
    Oek_Zeile(x, icon->y + 38, Oek_Fmt("Kosten für die Anreise: %s", Bank_Betrag_String(float(d->reisekosten), team(), -1, 0)));
    static constexpr const char* QUALITAET[3] = {"Training", "Unterkunft", "Erholung"};
    // The three quality values sit side by side, 90 pixels apart, on the card's last line.
    for (int32_t q = 0; q < 3; ++q) Oek_Zeile(x + q * 90, icon->y + 51, Oek_Fmt("%s: %d", QUALITAET[q], d->qualitaet[q]));
    return 0;
}

// Keeps the returned hover text alive after lager_hilfe returns.
std::string lager_text;
const char* lager_hilfe(Menue_Icon* icon)
{
    const Trainingslager_Daten* d = Trainingslager_Lesen(icon->nummer - LAGER_ERSTES);
    lager_text = Oek_Fmt("%s.^lZiehen Sie das Trainingslager einfach auf den gewünschten Termin.", d ? d->name : "");
    return lager_text.c_str();
}

void lager_ablegen(Menue_Move_Struktur*, Menue_Icon* icon, int32_t, int32_t, uint32_t code)
{
    // Acts only on a drop whose code has bit 0x80 set and that carries the dragged icon.
    if (!(code & 0x80) || !icon) return;
    if (icon->nummer >= LAGER_ERSTES && icon->nummer < LAGER_ERSTES + TRAININGSLAGER_ANZAHL) {
        const int32_t camp = icon->nummer - LAGER_ERSTES, tag = tag_unter_zeiger();
        // The camp rules decide whether this camp may start on that day. A positive result is the
        // longest stay allowed and opens the booking with that stay as its length and an empty
        // programme; anything else leaves the page unchanged.
        const int32_t erlaubt = Trainingslager_Schirm_Ablegen(team(), camp, tag);
        if (erlaubt > 0) {
            buchung_camp = camp;
            buchung_tag = tag;
            buchung_erlaubt = buchung_tage = erlaubt;
            std::fill(std::begin(programm), std::end(programm), -1);
            zeigen();
        }
        return;
    }
    // Any other dragged icon is an event from the club page; the page is rebuilt only when the
    // ligen call accepts the drop.
    const int32_t tag = tag_unter_zeiger();
    if (Ligen_Motivation_Ablegen(team(), icon->nummer, tag, gegner)) zeigen();
}

int32_t buchung_zeichnen(Menue_Icon* icon, uint32_t)
{
    Oek_Kasten(icon->x, icon->y, icon->breite, icon->hoehe, Oek_Farbe(15, 15, 13), Oek_Farbe(9, 2, 0));
    const Trainingslager_Daten* d = Trainingslager_Lesen(buchung_camp);
    if (!d) return 0;
    // Oek_Umbruch returns the y below the wrapped text, so the line with the days and the cost
    // follows the text however many lines it took.
    int32_t y = Oek_Umbruch(icon->x + 10, icon->y + 16, icon->breite - 20,
                            Oek_Fmt("BUCHEN SIE IHR TRAININGSLAGER^lBitte geben Sie an, wieviele Tage Sie im Trainingslager \"%s\" "
                                "bleiben wollen und bestätigen Sie Ihre Wahl:",
                                d->name),
                            Oek_Tinte(), 4);
    Oek_Zeile(icon->x + 10, y + 4, Oek_Fmt("%d %s ab %s", buchung_tage, buchung_tage == 1 ? "Tag" : "Tage",
                                   Kalender_Get_Datum_String(buchung_tag)));
    // The cost is recomputed on every draw from the current length, which is why changing the days
    // rocker only needs a redraw.
    Oek_Zeile(icon->x + 250, y + 4, Oek_Fmt("Kosten: %s", Bank_Betrag_String(Trainingslager_Schirm_Kosten(team(), buchung_camp, buchung_tage),
                                                                      team(), -1, 0)));
    return 0;
}

// The programme grid: a row is 12 pixels high and each slot column is 22 pixels wide.
// programm_zeichnen and programm_klick both use these values, so they must agree.
constexpr int32_t PROG_X = 40, PROG_Y = 196, PROG_ZEILE = 12, PROG_BALL = 22;

int32_t programm_zeichnen(Menue_Icon* icon, uint32_t)
{
    Rastport* z = Grafik_Render_Ziel;
    if (!z) return 0;
    Grafik_Rechteck_Fuellen(z, icon->x, icon->y, icon->breite, icon->hoehe, Oek_Farbe(15, 15, 13));
    Oek_Zeile(icon->x, icon->y - 4, "Stellen Sie Ihr Trainingsprogramm zusammen:", Oek_Farbe(9, 2, 0));
    // Draws one row per training attribute plus a final free-time row with id -1; that is also why
    // slots still at -1 light up in the free-time row.
    for (int32_t a = 0; a <= TRAININGSLAGER_ATTRIBUTE; ++a) {
        const int32_t y = icon->y + 4 + a * PROG_ZEILE;
        const int32_t id = a < TRAININGSLAGER_ATTRIBUTE ? Trainingslager_Attribut_Id[a] : -1;
        bool gewaehlt = false;
        for (int32_t r = 0; r < TRAININGSLAGER_ZEILEN; ++r) {
            // A slot's ball lights in the row whose id that slot holds, so each column lights
            // exactly one row.
            const bool an = programm[r] == id;
            gewaehlt = gewaehlt || an;
            const int32_t x = icon->x + 4 + r * PROG_BALL;
            Grafik_Rechteck_Fuellen(z, x + 5, y + 1, 9, 9, an ? Oek_Farbe(15, 10, 0) : Oek_Farbe(3, 6, 14));
        }
        // Ids from 0 to 28 index the attribute name table; any other id, including -1, is labelled
        // as free time.
        const char* name = id >= 0 && id < 29 ? Spieler_Attribut_Namen[id] : "Freizeit";
        Oek_Zeile(icon->x + 8 + TRAININGSLAGER_ZEILEN * PROG_BALL, y + 10, gewaehlt ? Oek_Fmt("^ub%s^ue", name) : std::string(name));
    }
    return 0;
}

int32_t programm_klick(Menue_Icon* icon, uint32_t)
{
    // Turns the pointer into a row and a slot. For example, an offset of 4+24+5 pixels down and
    // 4+66 pixels right gives row 2 and slot 3. Clicks outside the grid are ignored.
    const int32_t a = (Maus_Get_Y() - icon->y - 4) / PROG_ZEILE, r = (Maus_Get_X() - icon->x - 4) / PROG_BALL;
    if (a < 0 || a > TRAININGSLAGER_ATTRIBUTE || r < 0 || r >= TRAININGSLAGER_ZEILEN) return 0;
    programm[r] = a < TRAININGSLAGER_ATTRIBUTE ? Trainingslager_Attribut_Id[a] : -1;
    Oekonomie_Neu_Zeichnen();
    return 1;
}

int32_t buchung_klick(Menue_Icon* icon, uint32_t)
{
    switch (icon->nummer) {
    case TAGE:
        // The rocker moved the stay's length: the cost line follows.
        Oekonomie_Neu_Zeichnen();
        return 1;
    case BUCHEN:
        // A successful booking closes the requester. When confirmation fails and no slot has a
        // programme, the requester stays open so a programme can still be chosen. A failure with a
        // programme closes it.
        if (Trainingslager_Schirm_Bestaetigen(team(), buchung_camp, buchung_tag, buchung_tage, programm) < 0) {
            // Without a programme he may have gone back to choose one; a refused booking closes.
            bool leer = true;
            for (int32_t p : programm) leer = leer && p < 0;
            if (leer) break;
        }
        buchung_camp = -1;
        break;
    // ABBRECHEN ends here, dropping the booking in preparation.
    default: buchung_camp = -1; break;
    }
    // The rebuild shows or drops the requester according to buchung_camp.
    zeigen();
    return 1;
}

int32_t knopf_zeichnen(Menue_Icon* icon, uint32_t)
{
    switch (icon->nummer) {
    case BUCHEN: Oek_Knopf(icon, "Buchen", false); break;
    case ABBRECHEN: Oek_Knopf(icon, "Abbrechen", false); break;
    case VORSCHLAG: Oek_Knopf(icon, "Prämien-Vorschlag", false); break;
    case UEBERNEHMEN: Oek_Knopf(icon, "Prämien übernehmen", false); break;
    default: break;
    }
    return 0;
}

int32_t grund_zeichnen(Menue_Icon*, uint32_t)
{
    Oek_Hintergrund(-1, nullptr);
    return 0;
}

// Both pages: background, calendar, and the drag that ends on a calendar day.
void seite_anfangen()
{
    // The background covers the whole economy area and is added first so the other icons lie over
    // it; it takes no hits.
    liste.neu(GRUND, 0, OEK_Y, OEK_B, OEK_H, 1, grund_zeichnen).flags |= ICON_NICHT_TREFFEN;
    kalender_bauen();
    ziehen.maske = -1;
    // Both pages route their drops through lager_ablegen, which tells camps from events by icon
    // number.
    ziehen.bedienen = lager_ablegen;
    ziehen.bereich[0] = -1;
    ziehen.slave = -1;
}

void lager_bauen()
{
    seite_anfangen();
    for (int32_t c = 0; c < TRAININGSLAGER_ANZAHL; ++c) {
        // One draggable card per camp, 58 pixels apart, all sharing the page's drag structure.
        Menue_Icon& i = liste.neu(int16_t(LAGER_ERSTES + c), 4, int16_t(70 + 58 * c), 396, 56, 5, lager_zeichnen);
        i.flags |= ICON_ZIEHBAR;
        i.move = &ziehen;
        i.mausover = lager_hilfe;
    }
    // The booking requester and its controls exist only while a camp has been dropped and neither
    // confirmed nor cancelled.
    if (buchung_camp < 0) return;
    liste.neu(BUCHUNG, 20, 84, 560, 384, 8, buchung_zeichnen).flags |= ICON_NICHT_TREFFEN;
    auto knopf = [](int16_t n, int16_t x, int16_t y, uint16_t b) {
        Menue_Icon& i = liste.neu(n, x, y, b, 18, 9, knopf_zeichnen);
        i.klick = buchung_klick;
    };
    // Keeps the length within 1..allowed before the rocker is bound to it; an allowed count of 0
    // still leaves a range of 1..1.
    buchung_tage = std::clamp(buchung_tage, 1, std::max(1, buchung_erlaubt));
    tage_wert = Menue_Wippe_Wert(&buchung_tage, 1, std::max(1, buchung_erlaubt), 1);
    liste.wippe(TAGE, 490, 138, 0, 9, &tage_wert, buchung_klick, nullptr, "Wie viele Tage soll das Trainingslager dauern?");
    Menue_Icon& p = liste.neu(PROGRAMM, PROG_X, PROG_Y, 320, (TRAININGSLAGER_ATTRIBUTE + 1) * PROG_ZEILE + 6, 9, programm_zeichnen);
    p.klick = programm_klick;
    p.hilfetext = "Bestimmen Sie die Programme durch Klick auf die blauen Bälle der entsprechenden Zeile.";
    knopf(BUCHEN, 400, 440, 80);
    knopf(ABBRECHEN, 488, 440, 80);
}

// ---- Club events and bonuses ----

constexpr const char* PRAEMIE_NAME[LIGEN_PRAEMIEN] = {
    "Meisterschaft", "Vize-Meisterschaft", "Int. Pokal erreicht", "Nicht-Abstieg",
    "Nat. Pokalsieg", "Int. Pokalsieg",     "pro Punkt",           "pro Sieg"};
// Hover help for each bonus rocker, in the same order as PRAEMIE_NAME and the bonus indices.
constexpr const char* PRAEMIE_HILFE[LIGEN_PRAEMIEN] = {
    "Prämie für die Meisterschaft^lACHTUNG: dieser Wert kann nicht verringert werden !",
    "Prämie für die Vize-Meisterschaft^lACHTUNG: dieser Wert kann nicht verringert werden !",
    "Prämie für das Erreichen eines internationalen Pokals^lACHTUNG: dieser Wert kann nicht verringert werden !",
    "Prämie für den Nicht-Abstieg^lACHTUNG: dieser Wert kann nicht verringert werden !",
    "Prämie für den Gewinn des nationalen Pokals^lACHTUNG: dieser Wert kann nicht verringert werden !",
    "Prämie für den Gewinn des internationalen Pokals^lACHTUNG: dieser Wert kann nicht verringert werden !",
    "Prämie pro Punktgewinn^lACHTUNG: dieser Wert kann nicht verringert werden !",
    "Prämie pro Sieg^lACHTUNG: dieser Wert kann nicht verringert werden !"};

int32_t ereignis_zeichnen(Menue_Icon* icon, uint32_t)
{
    // The friendly is greyed out while no opponent is chosen; the other events always draw in
    // their normal colours.
    const bool aus = (icon->nummer == LIGEN_ICON_FREUNDSCHAFTSSPIEL) && gegner < 0;
    Oek_Kasten(icon->x, icon->y, icon->breite, icon->hoehe, aus ? Oek_Farbe(9, 9, 9) : Oek_Farbe(3, 4, 9), Oek_Farbe(8, 9, 13));
    const uint16_t w = aus ? Oek_Farbe(13, 13, 13) : Oek_Farbe(15, 15, 15);
    switch (icon->nummer) {
    case LIGEN_ICON_FREUNDSCHAFTSSPIEL:
        // The chosen opponent's crest at the right end.
        if (gegner >= 0 && Grafik_Render_Ziel)
            Grafik_Wappen_Laden(0, Grafik_Render_Ziel, Grafik_Render_Ziel->depth, gegner, icon->x + icon->breite - 30, icon->y + 4, 1,
                                28, 28);
        Oek_Text(icon->x + 4, icon->y + 14, w, "Freundschaftsspiel");
        Oek_Text(icon->x + 4, icon->y + 28, w,
                 gegner >= 0 ? Oek_Fmt("gegen %s", Team_String(194, gegner, nullptr, 0)).c_str() : "(kein Gegner gewählt)");
        break;
    case LIGEN_ICON_VEREINSFEIER:
        Oek_Text(icon->x + 34, icon->y + 14, w, "Vereins-");
        Oek_Text(icon->x + 34, icon->y + 28, w, "feier");
        break;
    case LIGEN_ICON_PSYCHOLOGE:
        Oek_Text(icon->x + 34, icon->y + 14, w, "Psycho-");
        Oek_Text(icon->x + 34, icon->y + 28, w, "studio");
        break;
    default: break;
    }
    return 0;
}

std::vector<int32_t> gegner_liste;
// The menu hands over the chosen entry's wert_a, which gegner_menue filled with the team number.
uint8_t gegner_gewaehlt(int32_t, int32_t, int32_t t, int32_t)
{
    gegner = t;
    Oekonomie_Neu_Zeichnen();
    return 1;
}

Menue_Kontextmenue* gegner_menue(Menue_Icon*)
{
    // Kept static because the context menu holds their c_str pointers after this function returns.
    static std::string momentan;
    static std::vector<std::string> namen;
    gegner_liste = Trainingslager_Freundschaft_Gegner(team());
    namen.clear();
    momentan = gegner >= 0 ? Oek_Fmt("Momentan: %s", Team_String(TEAM_NAME, gegner, nullptr, 0)) : std::string("Momentan: Kein Gegner");
    Menue_Init_Kontextmenue(&Kontext_Menue, "Freundschaftsspiel gegen:", 0, POPUP_WAEHLBAR, gegner_gewaehlt);
    Kontext_Menue.texte[0] = momentan.c_str();
    Kontext_Menue.status[0] = POPUP_KEIN_HOVER | POPUP_TRENNER;
    // All names are pushed before any c_str is taken, because a push_back may move the strings and
    // so invalidate pointers taken earlier.
    for (size_t k = 0; k < gegner_liste.size(); ++k) namen.push_back(Team_String(TEAM_NAME, gegner_liste[k], nullptr, 0));
    // Entry 0 is the non-hoverable header with the current opponent, so opponents start at entry
    // 1.
    for (size_t k = 0; k < gegner_liste.size(); ++k) {
        Kontext_Menue.texte[k + 1] = namen[k].c_str();
        Kontext_Menue.wert_a[k + 1] = gegner_liste[k];
    }
    return &Kontext_Menue;
}

int32_t termine_zeichnen(Menue_Icon* icon, uint32_t)
{
    Oek_Kasten(icon->x, icon->y, icon->breite, icon->hoehe, Oek_Papier(), Oek_Farbe(6, 6, 8));
    Oek_Zeile(icon->x + 6, icon->y + 13, "Ihre Termine:", Oek_Farbe(9, 2, 0));
    const std::vector<Ligen_Termin_Zeile> v = Ligen_Motivation_Terminliste_Bauen(team());
    if (v.empty()) Oek_Zeile(icon->x + 6, icon->y + 28, "Kein Termin eingetragen.");
    // Shows at most eight appointments, one per 13-pixel row, matching the eight click rows built
    // in verein_bauen.
    for (size_t k = 0; k < v.size() && k < 8; ++k) Oek_Zeile(icon->x + 6, icon->y + 28 + int32_t(k) * 13, v[k].text);
    return 0;
}

int32_t termin_klick(Menue_Icon* icon, uint32_t)
{
    // The list is built again on click, and kennung_1 is the row index. A click on a row below the
    // last appointment does nothing.
    const std::vector<Ligen_Termin_Zeile> v = Ligen_Motivation_Terminliste_Bauen(team());
    const size_t k = size_t(icon->kennung_1);
    if (k >= v.size()) return 0;
    // The calendar opens on the appointment's month.
    const Kalender_Datum s = Kalender_Get_Datum(Kalender_Get_Saisonstart(), 0), d = Kalender_Get_Datum(v[k].tag, 0);
    // Opens the calendar on the appointment's month, counted from the season start in the same way
    // as monat_von_heute.
    monat = std::clamp((d.jahr - s.jahr) * 12 + d.monat - s.monat, 0, 11);
    Oekonomie_Neu_Zeichnen();
    return 1;
}

const char* termin_hilfe(Menue_Icon* icon)
{
    // Kept static so the entries the returned pointer may refer to live past the return.
    static std::vector<Ligen_Termin_Zeile> v;
    v = Ligen_Motivation_Terminliste_Bauen(team());
    const size_t k = size_t(icon->kennung_1);
    return k < v.size() ? v[k].hilfe : nullptr;
}

int32_t freundschaftsspiele_zeichnen(Menue_Icon* icon, uint32_t)
{
    Oek_Kasten(icon->x, icon->y, icon->breite, icon->hoehe, Oek_Papier(), Oek_Farbe(6, 6, 8));
    const std::vector<std::string> v = Ligen_Motivation_Freundschaftsspiele(team());
    if (v.empty()) Oek_Zeile(icon->x + 6, icon->y + 13, "Kein Freundschaftsspiel vereinbart.");
    // The number of rows follows the panel height: (96 - 4) / 13 = 7 rows in the panel
    // verein_bauen builds. Rows alternate between two colours.
    const int32_t zeilen = (icon->hoehe - 4) / 13;
    for (int32_t k = 0; k < int32_t(v.size()) && k < zeilen; ++k)
        Oek_Zeile(icon->x + 6, icon->y + 13 + k * 13, v[size_t(k)], k % 2 ? Oek_Tinte() : Oek_Farbe(9, 2, 0));
    return 0;
}

// The bonuses in two columns of four: name, rocker and the rating's bar.
constexpr int32_t PRAEMIEN_X = 4, PRAEMIEN_Y = 240, PRAEMIE_B = 198, PRAEMIE_H = 54;
// Bonuses 0..3 fill the left column and 4..7 the right. For example, p = 5 gives x = 4 + 198 = 202
// and y = 240 + 18 + 54 = 312.
int32_t praemie_x(int32_t p) { return PRAEMIEN_X + (p / 4) * PRAEMIE_B; }
int32_t praemie_y(int32_t p) { return PRAEMIEN_Y + 18 + (p % 4) * PRAEMIE_H; }

int32_t praemien_zeichnen(Menue_Icon* icon, uint32_t)
{
    Oek_Kasten(icon->x, icon->y, icon->breite, icon->hoehe, Oek_Papier(), Oek_Farbe(6, 6, 8));
    Oek_Zeile(icon->x + 6, icon->y + 13, "Prämien der Saison:", Oek_Farbe(9, 2, 0));
    Rastport* z = Grafik_Render_Ziel;
    for (int32_t p = 0; p < LIGEN_PRAEMIEN; ++p) {
        const int32_t x = praemie_x(p), y = praemie_y(p);
        // A name is drawn in red while its working value differs from the agreed one, or while
        // nothing has been agreed yet.
        const bool anders = Ligen_Praemien_Arbeit.wert[p] != Ligen_Praemien_Arbeit.vereinbart[p] ||
                            Ligen_Praemien_Arbeit.vereinbart[p] == 0;
        Oek_Zeile(x + 6, y + 10, PRAEMIE_NAME[p], anders ? Oek_Farbe(12, 2, 0) : Oek_Tinte());
        int32_t erwartet = 0;
        const int32_t note = Ligen_Motivation_Bewerte_Praemie(team(), p, Ligen_Praemien_Arbeit.wert[p], 0, &erwartet);
        Grafik_Rechteck_Fuellen(z, x + 124, y + 24, 66, 9, Oek_Farbe(10, 10, 10));
        // The rating is scaled to a 66-pixel bar and capped at its width; for example, a rating of
        // 50 fills 33 pixels.
        Grafik_Rechteck_Fuellen(z, x + 124, y + 24, std::min(66, note * 66 / 100), 9, Oek_Farbe(2, 10, 3));
    }
    return 0;
}

// A bonus rocker: its floor is the agreed amount, which a take-over may have raised.
int32_t praemie_wippe_zeichnen(Menue_Icon* icon, uint32_t)
{
    const int32_t p = icon->nummer - PRAEMIE_WIPPE;
    if (p < 0 || p >= LIGEN_PRAEMIEN) return 0;
    // The floor is refreshed on every draw, so after a take-over the rocker cannot go below the
    // newly agreed amount.
    praemie_wert[p].minimum = Ligen_Praemien_Arbeit.vereinbart[p];
    // Passes the current working value to ligen before drawing, so the rating bars follow the
    // rockers.
    Ligen_Motivation_Praemie_Setzen(p, Ligen_Praemien_Arbeit.wert[p]);
    Menue_Wippe_Zeichnen(icon, Bank_Betrag_String(float(Ligen_Praemien_Arbeit.wert[p]), team(), -1, 0));
    return 0;
}

int32_t praemie_klick(Menue_Icon* icon, uint32_t)
{
    const int32_t p = icon->nummer - PRAEMIE_WIPPE;
    if (p < 0 || p >= LIGEN_PRAEMIEN) return 0;
    Ligen_Motivation_Praemie_Setzen(p, Ligen_Praemien_Arbeit.wert[p]);
    Oekonomie_Neu_Zeichnen();
    return 1;
}

int32_t praemien_knopf(Menue_Icon* icon, uint32_t)
{
    if (icon->nummer == VORSCHLAG) Ligen_Motivation_Praemien_Vorschlag(team());
    else {
        // A nonzero answer from the requester counts as yes. The answer is passed on either way.
        const bool ja = Menue_Requester(2, team(),
                                        "Möchten Sie die eingestellten Prämien wirklich übernehmen ? Denken Sie daran, daß "
                                        "einmal eingestellte Beträge in der laufenden Saison nicht mehr verringert werden "
                                        "können.",
                                        "Ja, ich will !", "Um Himmels Willen, Nein!", 0) != 0;
        Ligen_Motivation_Praemien_Uebernehmen(team(), ja);
    }
    Oekonomie_Neu_Zeichnen();
    return 1;
}

void verein_bauen()
{
    seite_anfangen();
    const struct {
        int16_t n, x, b;
        const char* hilfe;
    } ereignisse[] = {
        {LIGEN_ICON_FREUNDSCHAFTSSPIEL, 4, 160, "Ziehen Sie das Freundschaftsspiel auf einen Tag im Kalender; den Gegner wählen Sie rechts unter dem Kalender."},
        {LIGEN_ICON_VEREINSFEIER, 168, 114, "Ziehen Sie die Vereinsfeier auf einen Tag im Kalender."},
        {LIGEN_ICON_PSYCHOLOGE, 286, 114, "Ziehen Sie den Termin bei Dr. Hypno auf einen Tag im Kalender."},
    };
    for (const auto& e : ereignisse) {
        Menue_Icon& i = liste.neu(e.n, e.x, 70, e.b, 36, 5, ereignis_zeichnen);
        i.flags |= ICON_ZIEHBAR;
        i.move = &ziehen;
        i.hilfetext = e.hilfe;
        if (e.n == LIGEN_ICON_FREUNDSCHAFTSSPIEL) i.kontext = gegner_menue;
    }
    // The opponent button opens the same menu on a click as the friendly icon's context menu does.
    Menue_Icon& g = liste.neu(GEGNER, 404, 308, 190, 20, 5, [](Menue_Icon* icon, uint32_t) {
        Oek_Knopf(icon, "Gegner wählen", false);
        return 0;
    });
    g.klick = [](Menue_Icon* icon, uint32_t) {
        Popup_Liste_Ausfuehren(gegner_menue(icon));
        return int32_t(1);
    };
    g.kontext = gegner_menue;
    g.hilfetext = "Wählen Sie den Gegner für ein Freundschaftsspiel";
    liste.neu(TERMINE, 4, 110, 396, 126, 3, termine_zeichnen).flags |= ICON_NICHT_TREFFEN;
    // Eight transparent rows over the appointment list, 13 pixels apart and starting 18 pixels
    // below its top, the same spacing termine_zeichnen draws with.
    for (int32_t k = 0; k < 8; ++k) {
        Menue_Icon& i = liste.neu(int16_t(TERMINE + 1 + k), 4, int16_t(110 + 18 + k * 13), 396, 13, 4, nullptr);
        i.kennung_1 = int16_t(k);
        i.klick = termin_klick;
        i.mausover = termin_hilfe;
    }
    liste.neu(FREUNDSCHAFTSSPIELE, 404, 380, 190, 96, 3, freundschaftsspiele_zeichnen).flags |= ICON_NICHT_TREFFEN;
    liste.neu(PRAEMIEN, 4, 240, 396, 236, 3, praemien_zeichnen).flags |= ICON_NICHT_TREFFEN;
    // Season bonuses in steps of 1,000 DM, those per point and per win of 100 DM.
    for (int32_t p = 0; p < LIGEN_PRAEMIEN; ++p) {
        // Each rocker writes straight into the working bonus values, with the agreed amount as its
        // floor and a ceiling of 50,000,000.
        praemie_wert[p] = Menue_Wippe_Wert(&Ligen_Praemien_Arbeit.wert[p], Ligen_Praemien_Arbeit.vereinbart[p], 50000000,
                                           p >= 6 ? 100 : 1000);
        liste.wippe(int16_t(PRAEMIE_WIPPE + p), int16_t(praemie_x(p) + 6), int16_t(praemie_y(p) + 14), 112, 5, &praemie_wert[p],
                    praemie_klick, praemie_wippe_zeichnen, PRAEMIE_HILFE[p]);
    }
    liste.knopf(VORSCHLAG, 404, 332, 190, 20, 5, knopf_zeichnen, praemien_knopf, "Die Prämien, die Ihre Spieler erwarten");
    liste.knopf(UEBERNEHMEN, 404, 356, 190, 20, 5, knopf_zeichnen, praemien_knopf,
                "Die eingestellten Prämien gelten ab jetzt für die ganze Saison");
}

void neu_bauen()
{
    // Empties the list and builds only the page selected by lager_schirm.
    liste.leeren();
    if (lager_schirm) lager_bauen();
    else verein_bauen();
}

}  // namespace

int32_t Trainingslager_Screen(Menue_Icon*, uint32_t)
{
    // Does nothing without a current team.
    if (team() < 0) return 0;
    // The server's table of the day: other managers' bookings and this week's prices.
    if (Netz_Rolle == 1) Trainingslager_Client_Holen();
    // Entering the camp screen drops any unfinished booking and opens the calendar on today's
    // month.
    lager_schirm = true;
    buchung_camp = -1;
    monat = monat_von_heute();
    zeigen();
    return 1;
}

int32_t Ligen_Motivation(Menue_Icon*, uint32_t)
{
    // Does nothing without a current team.
    if (team() < 0) return 0;
    // A page left without taking over starts again from the agreed amounts.
    Ligen_Motivation_Praemien_Check(team());
    // The chosen opponent and the working bonuses are kept; only the page and the month are set.
    lager_schirm = false;
    monat = monat_von_heute();
    zeigen();
    return 1;
}
