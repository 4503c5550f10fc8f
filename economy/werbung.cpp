/*
 * Manages advertising for clubs that have a manager: a table of twenty sponsor partners, with
 * offer counts, prices and durations for four categories, and each club's byte block of rented
 * spaces, partner moods and agencies. Werbung_Init builds the price table for each difficulty and
 * refills the partner table. A reputation figure, taken from league place, league depth and
 * international play, feeds the club's image, which decides whether a signing is allowed and how
 * satisfied a sponsor is. Callers read contracts with Werbung_Team_Holen, change them, and write
 * them back with Werbung_Team_Ablegen. In the client role, signing is passed to
 * Werbung_Client_Vertrag.
 */
#include "economy/werbung.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "competitions/wettbewerb.h"
#include "database/team.h"
#include "economy/bank.h"
#include "economy/bild_felder.h"
#include "economy/werbung_intern.h"
#include "gameflow/globals.h"
#include "gameflow/highscore.h"
#include "gameflow/kalender.h"
#include "platform/string_util.h"
#include "platform/disk.h"
#include "platform/exit.h"
#include "platform/print.h"
#include "platform/temp.h"
#include "platform/zufall.h"

// The live partner table. Names are reset by tabelle_leeren, the whole table is replaced by a
// loaded image, and each signing lowers the partner's offer count for that category.
Werbepartner Werbepartner_Tabelle[WERBEPARTNER_ANZAHL];
// Base price for each difficulty level 0..4 and category, filled by Werbung_Init from STUFENFAKTOR
// and KATEGORIE_GRUNDPREIS.
int32_t Werbung_Grundpreis[5][WERBUNG_KATEGORIEN];
Werbung_Zustand Werbung_Modul;

// Per partner, used by Werbung_Erwartung: a higher base image lowers the expected value, and the
// price weight scales it with the club factor.
const int32_t Werbung_Basisimage[WERBEPARTNER_ANZAHL] = {50,  70,  75,  80,  80,  85,  90,  95, 100, 100,
                                                         115, 120, 130, 145, 155, 70,  90, 100, 125, 155};
const int32_t Werbung_Preisgewicht[WERBEPARTNER_ANZAHL] = {770, 780, 790, 810, 820, 830, 850, 880, 890, 900,
                                                           930, 950, 970, 980, 1000, 650, 700, 730, 760, 800};
const int32_t Werbung_Laufzeiten[7] = {1, 3, 6, 12, 24, 36, 48};

namespace {

// Names of the program's own data; no brand and no person.
const char* const PARTNER_NAMEN[WERBEPARTNER_ANZAHL] = {
    "Bäckerei Goldkruste",   "Molkerei Wiesengrund",    "Getränke Quellblau",   "Brauerei Tannenkrug",
    "Autohaus Rasenblitz",   "Möbelhaus Polsterbach",   "Versicherung Sicherhafen", "Baumarkt Schraubwerk",
    "Kaffee Bohnenglück",    "Reifenwerk Haftgut",      "Elektro Funkenflug",   "Bausparkasse Ziegelstein",
    "Reederei Nordwelle",    "Stahlwerk Eisenhut",      "Chemiewerk Farbtopf",  "Sender Bildwelle",
    "Kanal Fernglas",        "Fernsehen Weitsicht",     "Sportkanal Kreidestrich", "Sender Flimmerschein",
};

// Fee and quality for each of the three tasks; a club's agentur byte for a task selects the row.
struct Agentur {
    const char* name;
    const char* kuerzel;
    int32_t gebuehr[WERBUNG_AUFGABEN];
    int32_t qualitaet[WERBUNG_AUFGABEN];
};
const Agentur AGENTUREN[WERBUNG_AGENTUREN] = {
    {"Werbestube Kleinkram", "Kleinkram", {200, 5000, 100}, {20, 20, 10}},
    {"Plakatdienst Litfaß & Söhne", "Litfaß", {4000, 10000, 6000}, {40, 20, 50}},
    {"Agentur Lautsprecher", "Lautsprecher", {6000, 30000, 8000}, {50, 30, 60}},
    {"Werbehaus Glanzlicht", "Glanzlicht", {8000, 60000, 12000}, {70, 50, 80}},
    {"Kommunikationshaus Sternschnuppe", "Sternschnuppe", {25000, 100000, 28000}, {100, 100, 100}},
};

// Percent of the category base price for each difficulty level. Category 0 gives 6750 at level 0
// and 1800 at level 4.
const int32_t STUFENFAKTOR[5] = {150, 130, 110, 90, 40};
const int32_t KATEGORIE_GRUNDPREIS[WERBUNG_KATEGORIEN] = {4500, 32500, 15000, 30000};
// Spaces 0..13 are boards, 14 TV, 15 outfitter and 16 shirt. These must agree with
// Werbung_Flaeche_Kategorie.
const int32_t KATEGORIE_ANZAHL[WERBUNG_KATEGORIEN] = {14, 1, 1, 1};
const int32_t KATEGORIE_ERSTE[WERBUNG_KATEGORIEN] = {0, 14, 15, 16};
const char* const KATEGORIE_NAME[WERBUNG_KATEGORIEN] = {"Bandenwerbung", "TV-Rechte", "Ausrüstungspartner",
                                                         "Trikotwerbung"};

// When set, Werbung_Team_Vorbelegen hands the call here and does nothing else.
Werbung_Vorbelegen_Beobachter beobachter = nullptr;

// Which competitions are international is asked many times a day and costly to find out; it
// holds for a season: found once a season (and anew after the module starts).
std::vector<int32_t> internationale;
// -1 means the list is not filled for any season, so the next Werbung_International rebuilds it.
int32_t internationale_saison = -1;

// Zeroes every field of every partner and restores the fixed name, so offers, prices and the
// minimum image are 0 until renewed.
void tabelle_leeren()
{
    for (int32_t s = 0; s < WERBEPARTNER_ANZAHL; ++s) {
        Werbepartner& p = Werbepartner_Tabelle[s];
        p = Werbepartner{};
        std::snprintf(p.name, sizeof p.name, "%s", PARTNER_NAMEN[s]);
    }
}

// Difficulty capped at 4, the last row of the price table.
int32_t stufe() { return Schwierigkeitsstufe > 4 ? 4 : int32_t(Schwierigkeitsstufe); }

// Record layout: name from 0 (30 bytes), offer counts at 30+k, price floats at 36+4k, duration
// floats at 52+4k, minimum image at 68, weeks at 72. Any other bytes stay zero from the memset.
void partner_packen(const Werbepartner& p, uint8_t* b)
{
    std::memset(b, 0, WERBEPARTNER_BYTES);
    std::memcpy(b, p.name, sizeof p.name);
    // Terminates the name inside its 30-byte field even when the stored name fills it.
    b[29] = 0;
    for (int32_t k = 0; k < WERBUNG_KATEGORIEN; ++k) {
        b[30 + k] = p.angebote[k];
        Bild_Setze_F32(b + 36 + 4 * k, p.preis[k]);
        Bild_Setze_F32(b + 52 + 4 * k, p.laufzeit[k]);
    }
    Bild_Setze_F32(b + 68, p.min_image);
    b[72] = p.wochen;
}

// Rejects a name with no terminator in 30 bytes, an offer count above WERBUNG_MAX_ANGEBOTE, or a
// price, duration or minimum image that Bild_Wert_Gueltig refuses.
bool partner_entpacken(const uint8_t* b, Werbepartner* p)
{
    if (!Bild_Name_Gueltig(b, 30)) return false;
    // Built in a local record, so *p changes only after every check has passed.
    Werbepartner neu{};
    std::memcpy(neu.name, b, sizeof neu.name);
    String_Klartext(neu.name, sizeof neu.name);
    for (int32_t k = 0; k < WERBUNG_KATEGORIEN; ++k) {
        neu.angebote[k] = b[30 + k];
        neu.preis[k] = Bild_Hole_F32(b + 36 + 4 * k);
        neu.laufzeit[k] = Bild_Hole_F32(b + 52 + 4 * k);
        if (neu.angebote[k] > WERBUNG_MAX_ANGEBOTE || !Bild_Wert_Gueltig(neu.preis[k]) ||
            !Bild_Wert_Gueltig(neu.laufzeit[k]))
            return false;
    }
    neu.min_image = Bild_Hole_F32(b + 68);
    neu.wochen = b[72];
    if (!Bild_Wert_Gueltig(neu.min_image)) return false;
    *p = neu;
    return true;
}

}  // namespace

// ---- Module ----

bool Werbung_Ist_Initialisiert()
{
    if (!Werbung_Modul.initialisiert) Print_Fehler("Werbung muß initialisiert werden");
    return Werbung_Modul.initialisiert;
}

// Must run before anything else here. Most entry points print an error and return a neutral value
// while the module is off.
void Werbung_Init()
{
    Disk_Block_Registrieren(DISK_POS_WERBUNG, Werbung_Write_Bin_Block, Werbung_Read_Bin_Block);
    Exit_Freigabe_Registrieren(EXIT_FREIGABE_WERBUNG, Werbung_DeInit);
    // Forces the international list to be rebuilt on the next query.
    internationale_saison = -1;
    Werbung_Modul.initialisiert = true;
    Werbung_Modul.geholt = 0;
    // For example, level 2 and category 1 give 110 * 32500 / 100 = 35750.
    for (int32_t s = 0; s < 5; ++s)
        for (int32_t k = 0; k < WERBUNG_KATEGORIEN; ++k)
            Werbung_Grundpreis[s][k] = STUFENFAKTOR[s] * KATEGORIE_GRUNDPREIS[k] / 100;
    // Clears the table before Werbung_Angebote_Erneuern, because clearing afterwards would wipe
    // whatever that call writes.
    tabelle_leeren();
    Werbung_Angebote_Erneuern();
}

void Werbung_DeInit() { Werbung_Modul.initialisiert = false; }

// ---- Byte images ----

void Werbung_Team_Lesen(const uint8_t* b, Werbung_Team_Daten* d)
{
    *d = Werbung_Team_Daten{};
    // Block layout per space i: sponsor byte at i, amount float at 20+4i, end day at 88+4i, place
    // at 258+i, league at 292+i, international mark at 326+i.
    for (int32_t i = 0; i < WERBUNG_FLAECHEN; ++i) {
        d->sponsor[i] = int8_t(b[i]);
        d->betrag[i] = Bild_Hole_F32(b + 20 + 4 * i);
        d->ende[i] = Bild_Hole_I32(b + 88 + 4 * i);
        d->platzierung[i] = b[258 + i];
        d->liga[i] = b[292 + i];
        d->europa[i] = b[326 + i];
        // blocks come from savegames and clients: what the game cannot use is a free space
        if (d->sponsor[i] < 0 || d->sponsor[i] >= WERBEPARTNER_ANZAHL || !Bild_Wert_Gueltig(d->betrag[i]))
            d->betrag[i] = 0.0f;
    }
    // Partner moods at 344+4s for all twenty partners; they feed Werbung_Image_Von as mood+20
    // percent.
    for (int32_t s = 0; s < WERBEPARTNER_ANZAHL; ++s) d->einstellung[s] = Bild_Hole_I32(b + 344 + 4 * s);
    // An agency byte outside 0..4 falls back to agency 0, so AGENTUREN can be indexed without
    // further checks.
    for (int32_t a = 0; a < WERBUNG_AUFGABEN; ++a) d->agentur[a] = b[436 + a] < WERBUNG_AGENTUREN ? b[436 + a] : 0;
    d->fan_einnahme = Bild_Hole_I32(b + 440);
    d->heimspiele = Bild_Hole_I32(b + 448);
    d->erwartet = b[452];
    // Normalised to 0/1 because Werbung_Berechne_Ansehen multiplies by it.
    d->europa_flag = b[453] ? 1 : 0;
}

// Writes only the offsets that Werbung_Team_Lesen reads; the block's other bytes keep their
// contents.
void Werbung_Team_Schreiben(const Werbung_Team_Daten& d, uint8_t* b)
{
    for (int32_t i = 0; i < WERBUNG_FLAECHEN; ++i) {
        // A free space still keeps its sponsor byte; it counts as free only because its amount is
        // not above 0.
        b[i] = uint8_t(d.sponsor[i]);
        Bild_Setze_F32(b + 20 + 4 * i, d.betrag[i]);
        Bild_Setze_I32(b + 88 + 4 * i, d.ende[i]);
        b[258 + i] = d.platzierung[i];
        b[292 + i] = d.liga[i];
        b[326 + i] = d.europa[i];
    }
    for (int32_t s = 0; s < WERBEPARTNER_ANZAHL; ++s) Bild_Setze_I32(b + 344 + 4 * s, d.einstellung[s]);
    for (int32_t a = 0; a < WERBUNG_AUFGABEN; ++a) b[436 + a] = d.agentur[a];
    Bild_Setze_I32(b + 440, d.fan_einnahme);
    Bild_Setze_I32(b + 448, d.heimspiele);
    b[452] = d.erwartet;
    b[453] = d.europa_flag;
}

// Null for a team index out of range or a club without a manager. Only such clubs own block 304.
uint8_t* Werbung_Block(int32_t team)
{
    if (team < 0 || team >= Team_Anzahl || !Team_Hat_Manager(team)) return nullptr;
    return static_cast<uint8_t*>(Team_Zeiger(304, team, nullptr, 0));
}

// False, with *d untouched, for a club without a block or a null d.
bool Werbung_Team_Holen(int32_t team, Werbung_Team_Daten* d)
{
    const uint8_t* b = Werbung_Block(team);
    if (!b || !d) return false;
    Werbung_Team_Lesen(b, d);
    return true;
}

bool Werbung_Team_Ablegen(int32_t team, const Werbung_Team_Daten& d)
{
    uint8_t* b = Werbung_Block(team);
    if (!b) return false;
    Werbung_Team_Schreiben(d, b);
    return true;
}

std::vector<uint8_t> Werbepartner_Bild_Schreiben()
{
    return Bild_Tabelle_Schreiben(Werbepartner_Tabelle, WERBEPARTNER_BYTES, partner_packen);
}

bool Werbepartner_Bild_Lesen(const uint8_t* p, uint32_t laenge)
{
    return Bild_Tabelle_Lesen(Werbepartner_Tabelle, p, laenge, WERBEPARTNER_BYTES, partner_entpacken);
}

// Savegame and network form: one byte holding Werbung_Modul.geholt, then the partner table image.
std::vector<uint8_t> Werbung_Block_Bauen()
{
    std::vector<uint8_t> v{Werbung_Modul.geholt};
    const std::vector<uint8_t> t = Werbepartner_Bild_Schreiben();
    v.insert(v.end(), t.begin(), t.end());
    return v;
}

bool Werbung_Block_Lesen(const uint8_t* p, uint32_t laenge)
{
    // Exactly one flag byte plus a full table, and the flag must be 0 or 1.
    if (!p || laenge != 1 + WERBEPARTNER_TABELLE_BYTES || p[0] > 1) return false;
    if (!Werbepartner_Bild_Lesen(p + 1, laenge - 1)) return false;
    // Taken over only after the table has been accepted.
    Werbung_Modul.geholt = p[0];
    return true;
}

bool Werbung_Write_Bin_Block(Disk_Datei* datei)
{
    // With the module off, nothing is written and the save still counts as successful.
    if (!Werbung_Modul.initialisiert) return true;
    const std::vector<uint8_t> v = Werbung_Block_Bauen();
    return Disk_Schreibe_Block(datei, v.data(), uint32_t(v.size()));
}

bool Werbung_Read_Bin_Block(Disk_Datei* datei, const char*)
{
    if (!Werbung_Modul.initialisiert) return true;
    // The block is read at its fixed size, then checked as a whole.
    std::vector<uint8_t> v(1 + WERBEPARTNER_TABELLE_BYTES);
    if (!Disk_Lese_Block(datei, v.data(), uint32_t(v.size()))) return false;
    if (!Werbung_Block_Lesen(v.data(), uint32_t(v.size()))) {
        Print_Fehler("Werbung_Read_Bin_Block: Werbepartner fehlerhaft");
        return false;
    }
    return true;
}

// ---- Rules ----

int32_t Werbung_Flaeche_Kategorie(int32_t flaeche)
{
    // Any space above 15 counts as shirt advertising; the inverse of KATEGORIE_ERSTE and
    // KATEGORIE_ANZAHL.
    if (flaeche <= 13) return 0;
    if (flaeche == 14) return 1;
    if (flaeche == 15) return 2;
    return 3;
}

// An unknown category gives 0 spaces starting at 0. Either pointer may be null.
void Werbung_Kategorie_Flaechen(int32_t kategorie, int32_t* anzahl, int32_t* erste)
{
    const bool ok = kategorie >= 0 && kategorie < WERBUNG_KATEGORIEN;
    if (anzahl) *anzahl = ok ? KATEGORIE_ANZAHL[kategorie] : 0;
    if (erste) *erste = ok ? KATEGORIE_ERSTE[kategorie] : 0;
}

const char* Werbung_Kategorie_Name(int32_t kategorie)
{
    return kategorie >= 0 && kategorie < WERBUNG_KATEGORIEN ? KATEGORIE_NAME[kategorie] : "";
}

int32_t Werbung_Niveau(int32_t team)
{
    // competitions not set up: counted as the top level, as the stadium does
    const int32_t n = Wettbewerb_Get_Liga_Niveau(team);
    return n > 0 ? n : 100;
}

// Level times a difficulty percent of 120 minus 10 per level. Level 100 gives 120 at level 0 and
// 80 at level 4.
float Werbung_Faktor(int32_t team)
{
    return float(Werbung_Niveau(team)) * float(100 + (2 - stufe()) * 10) * 0.01f;
}

// The club's type-1 competition, or its type-0 competition when it has none; -1 when neither
// exists.
int32_t Werbung_Liga(int32_t team)
{
    const Wettbewerb_Id liga = Wettbewerb_Get_Team_Wettbewerb(team, 1);
    return liga != -1 ? liga : Wettbewerb_Get_Team_Wettbewerb(team, 0);
}

// Team count of the type-1 competition, clamped to 1..255 so it fits a place byte; 1 when there is
// none.
int32_t Werbung_Letzter_Platz(int32_t team)
{
    const Wettbewerb_Id liga = Wettbewerb_Get_Team_Wettbewerb(team, 1);
    return std::clamp(liga >= 0 ? Wettbewerb_Get_Teams(liga, nullptr) : 1, 1, 255);
}

// Two fallbacks: one for a knock-out competition, where the team count means no table length, and
// one for no competition at all.
int32_t Werbung_Liga_Groesse(int32_t liga, int32_t ersatz_ko, int32_t ersatz_fehlt)
{
    const Wettbewerb_Info* info = liga != -1 ? Wettbewerb_Get_Info(liga) : nullptr;
    if (!info) return ersatz_fehlt;
    if (info->modus & int32_t(KO_SYSTEM)) return ersatz_ko;
    return Wettbewerb_Get_Teams(liga, nullptr);
}

// p is the 1-based place, e is 1 for international play. The result grows with a better place, a
// higher level and international play.
int32_t Werbung_Berechne_Ansehen(int32_t p, int32_t liga, int32_t e)
{
    int32_t stufen = 0, eigene = 0;
    if (liga != -1) stufen = Wettbewerb_Visuell_Vertikal_Anz(liga, nullptr, &eigene);
    // At least four levels, so the step is at most 25.
    const int32_t T = stufen < 4 ? 4 : stufen;
    const int32_t schritt = 100 / T;
    const Wettbewerb_Info* info = liga != -1 ? Wettbewerb_Get_Info(liga) : nullptr;
    int32_t n = info ? Wettbewerb_Get_Teams(liga, nullptr) : 0;
    // A knock-out competition counts half its teams.
    if (info && (info->modus & int32_t(KO_SYSTEM))) n /= 2;
    // a league without teams counts as not found
    if (n <= 0) n = 18;
    // Place 0, which means not placed, counts as first place.
    if (p < 1) p = 1;
    // Maps place 1 to +75 and the last place to just above -75. With n = 18: p = 1 gives 75, and p
    // = 18 gives 150/18 - 75, which truncates to -66.
    int32_t a = int32_t(double(n - p + 1) * 150.0 / double(n) - 75.0);
    a = int32_t((schritt * 0.2 + schritt) * a * 0.01);
    // Example with T = 4 and eigene = 1: a becomes (25*0.2 + 25) * 75 * 0.01, truncated to 22. b
    // becomes 75 - 12.5 + 5, truncated to 67, then c = 122 * 67 * 0.01, truncated to 81.
    int32_t b = int32_t((T - eigene) * schritt - schritt * 0.5 + 5);
    // Each difficulty level away from 2 shifts b by 5 percent.
    b = b * (100 + (2 - stufe()) * 5) / 100;
    const int32_t c = int32_t((a + 100) * b * 0.01);
    // The national result is 0.9c and the international result is 1.2c: 72 and 97 for c = 81.
    return int32_t((e * c * 30 + c * 90) * 0.01);
}

// True when the club takes part in any international competition.
bool Werbung_International(int32_t team)
{
    // Rebuilt when the season changes. While the module is off it is rebuilt on every call.
    if (internationale_saison != Kalender_Get_Saison() || !Werbung_Modul.initialisiert) {
        internationale.clear();
        int32_t ids[WETTBEWERB_ANZAHL];
        const int32_t n = Wettbewerb_Get_Land_Wettbewerbe(-1, ids);
        // At most WETTBEWERB_ANZAHL ids are examined, the size of the local array.
        for (int32_t i = 0; i < n && i < WETTBEWERB_ANZAHL; ++i)
            if (Wettbewerb_Ist_International(ids[i])) internationale.push_back(ids[i]);
        // While the module is off the season stays -1, so the list is never reused.
        internationale_saison = Werbung_Modul.initialisiert ? Kalender_Get_Saison() : -1;
    }
    for (int32_t id : internationale)
        if (Wettbewerb_Team_In_Wettbewerb(id, team)) return true;
    return false;
}

int32_t Werbung_Tabellenplatz(int32_t team, int32_t liga, int32_t flag)
{
    // the table counts places from 0; the reputation from 1
    const int32_t p = liga != -1 ? Wettbewerb_Get_Tabellenplatz(liga, team, -1, -1, 31, flag) : -1;
    // A club that is not placed, or has no league, gives 0, which Werbung_Berechne_Ansehen treats
    // as first place.
    return p < 0 ? 0 : p + 1;
}

// Current reputation from today's table place, not from the expected place in the club's block.
int32_t Werbung_Team_Ansehen(int32_t team)
{
    if (!Werbung_Ist_Initialisiert()) return 0;
    const int32_t liga = Werbung_Liga(team);
    return Werbung_Berechne_Ansehen(Werbung_Tabellenplatz(team, liga, 0), liga, Werbung_International(team) ? 1 : 0);
}

// Uses the expected place and the international flag stored in the block. With sponsor -1 the
// result averages over all twenty partners, and einzeln receives each partner's value.
float Werbung_Image_Von(int32_t team, const Werbung_Team_Daten& d, int32_t sponsor, float* einzeln)
{
    const float A = float(Werbung_Berechne_Ansehen(d.erwartet, Werbung_Liga(team), d.europa_flag));
    const int32_t von = sponsor < 0 ? 0 : sponsor, bis = sponsor < 0 ? WERBEPARTNER_ANZAHL - 1 : sponsor;
    float summe = 0.0f;
    for (int32_t s = von; s <= bis; ++s) {
        // Mood plus 20, as a percent of the reputation, clamped to 0..150. Mood 80 with A = 72
        // gives 72; mood 95 gives 82.8.
        float v = float(d.einstellung[s] + 20) * A * 0.01f;
        if (v < 0.0f) v = 0.0f;
        if (v > 150.0f) v = 150.0f;
        if (einzeln) einzeln[s] = v;
        summe += v;
    }
    const float m = summe / float(bis - von + 1);
    const float image = (A * 60.0f + m * 40.0f) * 0.01f;
    // Sixty percent reputation and forty percent average, capped at 1.2A. A = 72 with one partner
    // at 82.8 gives 43.2 + 33.12 = 76.32, below the cap of 86.4.
    return image > A * 1.2f ? A * 1.2f : image;
}

// Accepts sponsor -1 for all partners; any other value outside 0..19 prints an error and gives 0.
float Werbung_Berechne_Image(int32_t team, int32_t sponsor, float* einzeln)
{
    if (!Werbung_Ist_Initialisiert()) return 0.0f;
    Werbung_Team_Daten d;
    if (sponsor < -1 || sponsor >= WERBEPARTNER_ANZAHL || !Werbung_Team_Holen(team, &d)) {
        Print_Fehler("Werbung_Berechne_Image");
        return 0.0f;
    }
    return Werbung_Image_Von(team, d, sponsor, einzeln);
}

// Compares today's reputation with the reputation recomputed from the place, league and mark
// stored at signing. A free space gives 0.
int32_t Werbung_Zufriedenheit_Von(int32_t team, const Werbung_Team_Daten& d, int32_t flaeche)
{
    if (d.betrag[flaeche] <= 0.0f) return 0;
    const float jetzt = float(Werbung_Team_Ansehen(team));
    // Only a stored 1 counts as international. Contracts of 12 months or more store the flag
    // doubled, so they are measured without the bonus.
    int32_t damals = Werbung_Berechne_Ansehen(d.platzierung[flaeche], d.liga[flaeche], d.europa[flaeche] == 1 ? 1 : 0);
    if (damals < 1) damals = 1;
    // Now 60 against 80 at signing gives 75, reduced by a fifth to 60. The result always lies in
    // 20..110.
    float s = jetzt / float(damals) * 100.0f;
    if (s < 100.0f) s *= 0.8f;
    if (s < 20.0f) s = 20.0f;
    if (s > 110.0f) s = 110.0f;
    return int32_t(s);
}

int32_t Werbung_Vertrag_Zufriedenheit(int32_t team, int32_t flaeche)
{
    if (!Werbung_Ist_Initialisiert()) return 0;
    Werbung_Team_Daten d;
    if (flaeche < 0 || flaeche >= WERBUNG_FLAECHEN || !Werbung_Team_Holen(team, &d)) return 0;
    return Werbung_Zufriedenheit_Von(team, d, flaeche);
}

// 80 when the module is off, the task is out of range or the club has no block.
int32_t Werbung_Agentur_Wirkung(int32_t team, int32_t aufgabe)
{
    if (!Werbung_Modul.initialisiert) return 80;
    Werbung_Team_Daten d;
    if (aufgabe < 0 || aufgabe >= WERBUNG_AUFGABEN || !Werbung_Team_Holen(team, &d)) return 80;
    // Agency quality relative to the club's level. Quality 50 gives 50 at level 100 and 125 at
    // level 40, capped to 120.
    int32_t w = AGENTUREN[d.agentur[aufgabe]].qualitaet[aufgabe] * 100 / Werbung_Niveau(team);
    if (w < 0) w = 0;
    if (w > 120) w = 120;
    return w;
}

// Both indices are used without a range check, so callers keep agentur in 0..4 and aufgabe in
// 0..2.
int32_t Werbung_Agentur_Qualitaet(int32_t agentur, int32_t aufgabe) { return AGENTUREN[agentur].qualitaet[aufgabe]; }

// Value a partner is expected to pay: base price plus 15 percent, raised by its price weight times
// the club factor, then adjusted by how far its base image exceeds its minimum image plus 10.
float Werbung_Erwartung(int32_t s, int32_t kategorie, float f)
{
    // Level 2, category 0: 4950 becomes 5692.5. With weight 770 and f = 100 it is multiplied by
    // 8.7, giving about 49525. Base image 50 against minimum 40 then takes off 2.5 percent.
    const float basis = float(Werbung_Grundpreis[stufe()][kategorie]);
    float E = (basis * 15.0f * 0.01f + basis) * (float(Werbung_Preisgewicht[s]) * f * 0.01f + 100.0f) * 0.01f;
    const float bi = float(Werbung_Basisimage[s]);
    E = E * (100.0f - ((bi * 0.05f + bi) - (Werbepartner_Tabelle[s].min_image + 10.0f))) * 0.01f;
    return E;
}

int32_t Werbung_Angebotswert(int32_t s, int32_t kategorie, float f, float preis_mal_faktor, float laufzeit)
{
    // 100 when the offered price times the factor equals the expectation, higher when it pays
    // more.
    int32_t y = 200 - int32_t(Werbung_Erwartung(s, kategorie, f) * 100.0f / preis_mal_faktor);
    // The duration adjustments stack. 6 months takes both increases: 100 becomes 115, then 126.
    if (laufzeit > 23.0f) y = y * 85 / 100;
    if (laufzeit < 13.0f) y = y * 115 / 100;
    if (laufzeit < 7.0f) y = y * 110 / 100;
    return y;
}

// ---- Contracts ----

bool Werbung_Abschliessen_Von(int32_t team, Werbung_Team_Daten& d, int32_t s, int32_t kategorie, int32_t flaeche)
{
    Werbepartner& p = Werbepartner_Tabelle[s];
    // A partner with no offer left in the category cannot sign.
    if (p.angebote[kategorie] == 0) return false;
    const float f = Werbung_Faktor(team);
    // The club's image for this partner must reach the minimum image scaled by the club factor.
    // Minimum 60 at factor 120 needs 72.
    if (Werbung_Image_Von(team, d, s, nullptr) < p.min_image * f * 0.01f) return false;
    const int32_t anzahl = KATEGORIE_ANZAHL[kategorie], erste = KATEGORIE_ERSTE[kategorie];
    // With -1, the first free space of the category is chosen. An explicit space must lie in the
    // category.
    if (flaeche == -1) {
        for (int32_t i = erste; i < erste + anzahl && flaeche == -1; ++i)
            if (d.betrag[i] <= 0.0f) flaeche = i;
        if (flaeche == -1) return false;
    } else if (flaeche < erste || flaeche >= erste + anzahl || d.betrag[flaeche] > 0.0f) {
        // a rented space is never signed over
        return false;
    }
    const int32_t liga = Werbung_Liga(team);
    // A club with no league cannot sign; the league is stored for later satisfaction checks.
    if (liga == -1) return false;
    const int32_t monate = int32_t(p.laufzeit[kategorie]);
    // Rounded down to whole thousands. Price 45500 at factor 120 gives 54600, then 54000.
    const float betrag = float(int32_t(p.preis[kategorie] * f * 0.01f) / 1000 * 1000);
    const Kalender_Datum heute = Kalender_Get_Datum(Kalender_Get_Heute(), 0);
    // Months are added to today's date, carrying into the next year. October plus 3 gives January
    // of the next year.
    int32_t jahr = heute.jahr + monate / 12, monat = heute.monat + monate % 12;
    if (monat > 12) {
        monat -= 12;
        ++jahr;
    }
    // The day is capped at 28 so the end date exists in every month.
    const int32_t tag = heute.tag > 28 ? 28 : heute.tag;
    d.sponsor[flaeche] = int8_t(s);
    d.betrag[flaeche] = betrag;
    d.ende[flaeche] = Kalender_Get_Tagnummer(tag, monat, jahr);
    d.liga[flaeche] = uint8_t(liga);
    // The expected place and flag at signing become the baseline for Werbung_Zufriedenheit_Von.
    d.platzierung[flaeche] = d.erwartet;
    d.europa[flaeche] = uint8_t(d.europa_flag * (monate >= 12 ? 2 : 1));
    // The global offer is used up now, although d reaches the club's block only when the caller
    // stores it.
    --p.angebote[kategorie];
    if (betrag > 0.0f) {
        // q = 190 - 100 * expectation / amount. An amount equal to the expectation gives 90 and no
        // points. Twice the expectation gives 140 and earns points of kind 9.
        const float r = Werbung_Erwartung(s, kategorie, f) * 100.0f / betrag;
        const float q = 100.0f - r + 90.0f;
        if (q < 90.0f || q > 110.0f) Highscore_Punkte_Machen(team, 9, int32_t(q));
    }
    return true;
}

bool Werbung_Vertrag_Abschliessen(int32_t team, int32_t s, int32_t kategorie, int32_t flaeche)
{
    if (!Werbung_Ist_Initialisiert()) return false;
    // In the client role the server decides. A refused offer is zeroed locally so the menu stops
    // showing it.
    if (Netz_Rolle == 1) {
        if (Werbung_Client_Vertrag(team, s, kategorie, flaeche)) return true;
        if (s >= 0 && s < WERBEPARTNER_ANZAHL && kategorie >= 0 && kategorie < WERBUNG_KATEGORIEN)
            Werbepartner_Tabelle[s].angebote[kategorie] = 0;
        return false;
    }
    Werbung_Team_Daten d;
    if (kategorie < 0 || kategorie >= WERBUNG_KATEGORIEN || s < 0 || s >= WERBEPARTNER_ANZAHL ||
        !Werbung_Team_Holen(team, &d)) {
        Print_Fehler("Werbung_Vertrag_Abschliessen");
        return false;
    }
    // d is written back only when the signing succeeded, so a refusal leaves the block as it was.
    if (!Werbung_Abschliessen_Von(team, d, s, kategorie, flaeche)) return false;
    Werbung_Team_Ablegen(team, d);
    return true;
}

void Werbung_Set_Vorbelegen_Beobachter(Werbung_Vorbelegen_Beobachter b) { beobachter = b; }

// Start values for a club. flag 0 sets every mood to 80. Otherwise moods are drawn from 85 upward,
// an expected place is set, and contracts are signed at random.
void Werbung_Team_Vorbelegen(int32_t team, int32_t flag)
{
    if (beobachter) {
        beobachter(team, flag);
        return;
    }
    // Clients never fill blocks themselves.
    if (!Werbung_Ist_Initialisiert() || Netz_Rolle == 1) return;
    Werbung_Team_Daten d;
    if (!Werbung_Team_Holen(team, &d)) return;
    for (int32_t s = 0; s < WERBEPARTNER_ANZAHL; ++s) {
        if (flag) {
            const int32_t z = Zufall(0, 10);
            d.einstellung[s] = 85 + z;
        } else {
            d.einstellung[s] = 80;
        }
    }
    // Moods and the expected place are set first, because the image checks in
    // Werbung_Abschliessen_Von read them.
    if (flag) {
        const int32_t n = Werbung_Liga_Groesse(Werbung_Liga(team), 20, 20);
        // Half the league size: 18 teams give place 9, and a missing or knock-out league counts as
        // 20.
        d.erwartet = uint8_t(int32_t((n > 0 ? n : 1) * 0.5));
        // Twice as many attempts as the category has spaces, each with a random partner: 28 for
        // the boards and 2 for each single space. Failed attempts are simply skipped.
        for (int32_t k = 0; k < WERBUNG_KATEGORIEN; ++k)
            for (int32_t v = 0; v < 2 * KATEGORIE_ANZAHL[k]; ++v) {
                const int32_t s = Zufall(0, WERBEPARTNER_ANZAHL - 1);
                Werbung_Abschliessen_Von(team, d, s, k, -1);
            }
    }
    Werbung_Team_Ablegen(team, d);
}

// Fills up to WERBUNG_BANDEN board numbers, 1-based partner numbers with 0 for free. True when
// they come from the club's block, false when they are drawn.
bool Werbung_Banden_Sponsoren(int32_t team, int32_t* sponsoren, int32_t anzahl)
{
    if (!Werbung_Ist_Initialisiert() || !sponsoren) return false;
    if (anzahl > WERBUNG_BANDEN) anzahl = WERBUNG_BANDEN;
    Werbung_Team_Daten d;
    if (Werbung_Team_Holen(team, &d)) {
        // The stored sponsor is 0-based; adding 1 leaves 0 meaning free.
        for (int32_t i = 0; i < anzahl; ++i) sponsoren[i] = d.betrag[i] > 0.0f ? d.sponsor[i] + 1 : 0;
        return true;
    }
    // a seed of the season and the club's name, so the boards stay all season; the game's own
    // sequence goes on afterwards as if nothing was drawn
    int32_t wert = Kalender_Get_Saison() * 100;
    const char* name = team >= 0 && team < Team_Anzahl ? Team_String(TEAM_NAME_ROH, team, nullptr, 0) : "";
    // Signed characters, times ten, added modulo 9999. Season 5 starts at 500, and a character of
    // value 65 makes it 1150.
    for (const char* c = name ? name : ""; *c; ++c) wert = (int32_t(int8_t(*c)) * 10 + wert) % 9999;
    if (wert < 0) wert += 9999;
    // The game's seed is saved and restored, so the drawing leaves the main random sequence
    // unchanged.
    const int32_t gesichert = Zufall_Get_Seed();
    Zufall_Set_Seed(wert);
    // All boards are drawn even when fewer are asked for, so the numbers do not depend on anzahl.
    for (int32_t i = 0; i < WERBUNG_BANDEN; ++i) {
        const int32_t z = Zufall(0, 15);
        if (i < anzahl) sponsoren[i] = z;
    }
    Zufall_Set_Seed(gesichert);
    return false;
}

// ---- Texts ----

int32_t Werbung_Banden_Bild(int32_t wert, bool fern, int32_t bande)
{
    // Picture number for a board value as Werbung_Banden_Sponsoren gives it. 1..20 selects that
    // partner's picture in the near or far set.
    const int32_t basis = fern ? WERBUNG_BANDE_FERN : WERBUNG_BANDE_NAH;
    if (wert >= 1 && wert <= WERBEPARTNER_ANZAHL) return basis + wert - 1;
    // A free board: the fillers in turn along the side.
    const int32_t fueller = WERBUNG_BANDE_BILDER - WERBEPARTNER_ANZAHL;
    // The modulo is made non-negative, so board -1 gets the last filler.
    return basis + WERBEPARTNER_ANZAHL + (bande % fueller + fueller) % fueller;
}

// Names by picture offset: partners first, then the filler boards.
const char* Werbung_Banden_Name(int32_t k)
{
    static constexpr const char* FUELLER[WERBUNG_BANDE_BILDER - WERBEPARTNER_ANZAHL] = {
        "Mühle Kornfeld",       "Schreinerei Hobelspan", "Optik Scharfblick",   "Gärtnerei Blattgrün",
        "Druckerei Tintenklecks", "Fahrräder Speichenglanz", "Metzgerei Landschmaus", "Reisebüro Fernweh",
        "Spedition Kilometerfix", "Geldhaus Münzturm",    "Bäder Wellenschlag",  "Eiscafé Frostzapfen"};
    // Board names come from the fixed list, not from the partner table, so names loaded from an
    // image do not reach the boards.
    if (k >= 0 && k < WERBEPARTNER_ANZAHL) return PARTNER_NAMEN[k];
    if (k >= WERBEPARTNER_ANZAHL && k < WERBUNG_BANDE_BILDER) return FUELLER[k - WERBEPARTNER_ANZAHL];
    return "";
}

// From the live table, so it reflects a loaded image; "" outside 0..19.
const char* Werbepartner_Name(int32_t nummer)
{
    return nummer >= 0 && nummer < WERBEPARTNER_ANZAHL ? Werbepartner_Tabelle[nummer].name : "";
}

static bool agentur_gueltig(int32_t agentur, int32_t aufgabe)
{
    return agentur >= 0 && agentur < WERBUNG_AGENTUREN && aufgabe >= 0 && aufgabe < WERBUNG_AUFGABEN;
}

// 0 for an unknown agency or task.
int32_t Werbung_Agentur_Gebuehr(int32_t agentur, int32_t aufgabe)
{
    return agentur_gueltig(agentur, aufgabe) ? AGENTUREN[agentur].gebuehr[aufgabe] : 0;
}

// Formatted for the acting club's currency. Temp_Sprintf returns temporary text, so callers use it
// right away.
const char* Werbung_Agentur_Text(int32_t agentur, int32_t aufgabe)
{
    if (!Werbung_Ist_Initialisiert() || !agentur_gueltig(agentur, aufgabe)) return "";
    return Temp_Sprintf("Die %s^lverlangt für diese Aufgabe %s pro Monat.", AGENTUREN[agentur].name,
                        Bank_Betrag_String(float(AGENTUREN[agentur].gebuehr[aufgabe]), Aktuelles_Team, -1, 0));
}

const char* Werbung_Agentur_Kuerzel(int32_t agentur, int32_t aufgabe)
{
    if (!Werbung_Ist_Initialisiert() || !agentur_gueltig(agentur, aufgabe)) return "";
    return AGENTUREN[agentur].kuerzel;
}

// The monthly fee as a short label, for example for a menu. Empty while the module is off or for
// invalid indices.
const char* Werbung_Agentur_Preis_String(int32_t agentur, int32_t aufgabe)
{
    if (!Werbung_Ist_Initialisiert() || !agentur_gueltig(agentur, aufgabe)) return "";
    return Temp_Sprintf("%s/Mon.",
                        Bank_Betrag_String(float(AGENTUREN[agentur].gebuehr[aufgabe]), Aktuelles_Team, -1, 0));
}
