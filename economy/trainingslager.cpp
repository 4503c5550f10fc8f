/*
 * Keeps the table of training camps and each managed club's appointment entries (camp stays,
 * friendlies and two single-day kinds, art 3 and 4), and stores both as fixed-layout byte images.
 * Trainingslager_Init hooks the table into saving and shutdown and seeds it from START; outside
 * client role 1 it also randomises open days and specials and clears the managers' appointment
 * blocks. A booking is checked by Trainingslager_Termin_Pruefen, placed in the first unused entry
 * by Trainingslager_Buchen and handed to the arbiter. The answer comes back through
 * Trainingslager_Buchung_Melden, which closes camp days, inserts the friendly or frees the entry.
 * The server functions check requests and merge a client's entries; a client fetches the server's
 * table through the fernaufruf hook.
 */
#include "economy/trainingslager.h"

#include <algorithm>
#include <cstring>

#include "competitions/spiele.h"
#include "competitions/wettbewerb.h"
#include "database/richter.h"
#include "database/team.h"
#include "economy/bild_felder.h"
#include "economy/trainingslager_intern.h"
#include "gameflow/globals.h"
#include "gameflow/kalender.h"
#include "gameflow/news.h"
#include "gameflow/team_requester.h"
#include "platform/string_util.h"
#include "platform/disk.h"
#include "platform/exit.h"
#include "platform/print.h"
#include "platform/zufall.h"
#include "toolkit/popup.h"

// Attribute ids a camp may offer as a special and a programme row may train;
// Trainingslager_Attribut_Bekannt scans this list.
const int32_t Trainingslager_Attribut_Id[TRAININGSLAGER_ATTRIBUTE] = {0, 1, 2, 3, 4, 5, 6, 7, 8,
                                                                       9, 10, 11, 12, 13, 21, 22, 23};
Trainingslager_Daten Trainingslager_Tabelle[TRAININGSLAGER_ANZAHL];
bool Trainingslager_Initialisiert = false;

namespace {

// Fixed seed for one camp; q holds the three quality values, which lager_entpacken accepts only up
// to 5.
struct Start {
    const char* name;
    const char* ort;
    int32_t preis, reise;
    uint8_t q[3];
};
// preis seeds both the current and the normal price of the camp.
const Start START[TRAININGSLAGER_ANZAHL] = {
    {"Schlammhof", "Oggerstadt", 1350, 97500, {2, 0, 1}},
    {"Balli-Land", "Bolzhausen", 2250, 130000, {1, 2, 2}},
    {"Sportschule Alm-Kick", "Dunkelwald", 3150, 162500, {0, 2, 5}},
    {"Trainingscenter Gernegut", "Sandstett", 3600, 195000, {3, 2, 3}},
    {"Ballparadies Hartlein", "Tupflingen", 4050, 227500, {4, 3, 2}},
    {"Luxushotel Le Prox", "St. Opienne", 4275, 260000, {4, 3, 5}},
    {"Club Costa del Sol", "Tangun", 4050, 390000, {5, 5, 5}},
};

// Each hook, once set, takes over the whole local handling of its call, so none of the checks
// below run.
Trainingslager_Melde_Beobachter melde_beobachter = nullptr;
Trainingslager_Freigabe_Beobachter freigabe_beobachter = nullptr;
Trainingslager_Termin_Abfrage termin_abfrage = nullptr;
Trainingslager_Fernaufruf fernaufruf = nullptr;
// Buffer returned by Trainingslager_Lesen; every call overwrites it and changes to it never reach
// the table.
Trainingslager_Daten kopie;

void start_werte()
{
    for (int32_t c = 0; c < TRAININGSLAGER_ANZAHL; ++c) {
        Trainingslager_Daten& d = Trainingslager_Tabelle[c];
        // Zeroes every field first, so frei starts with all days unset and any field START does
        // not fill stays 0.
        d = Trainingslager_Daten{};
        std::snprintf(d.name, sizeof d.name, "%s", START[c].name);
        std::snprintf(d.ort, sizeof d.ort, "%s", START[c].ort);
        d.saison_wert = 20;
        d.preis = d.normalpreis = START[c].preis;
        d.reisekosten = START[c].reise;
        std::memcpy(d.qualitaet, START[c].q, 3);
        // -1 marks an unused special.
        for (int8_t& s : d.spezial) s = -1;
    }
}

// Layout of one camp record: open-day words at 0..47, name at 48 and place at 88 (40 bytes each),
// four 32-bit values from 128 to 143, quality at 144..146, specials at 147..150, and wert_152 at
// 152; byte 151 stays zero from the memset.
void lager_packen(const Trainingslager_Daten& d, uint8_t* b)
{
    std::memset(b, 0, TRAININGSLAGER_BYTES);
    for (int32_t w = 0; w < 12; ++w) Bytes_Setze32(b + 4 * w, d.frei[w]);
    std::memcpy(b + 48, d.name, 40);
    std::memcpy(b + 88, d.ort, 40);
    // Forces a terminator into both strings even when the source fills all 40 bytes.
    b[48 + 39] = b[88 + 39] = 0;
    Bild_Setze_I32(b + 128, d.saison_wert);
    Bild_Setze_I32(b + 132, d.preis);
    Bild_Setze_I32(b + 136, d.normalpreis);
    Bild_Setze_I32(b + 140, d.reisekosten);
    std::memcpy(b + 144, d.qualitaet, 3);
    for (int32_t i = 0; i < 4; ++i) b[147 + i] = uint8_t(d.spezial[i]);
    Bild_Setze_I32(b + 152, d.wert_152);
}

// Both names are checked before anything is read, and the record is built in a local, so on any
// false return *d is left as it was.
bool lager_entpacken(const uint8_t* b, Trainingslager_Daten* d)
{
    if (!Bild_Name_Gueltig(b + 48, 40) || !Bild_Name_Gueltig(b + 88, 40)) return false;
    Trainingslager_Daten n{};
    for (int32_t w = 0; w < 12; ++w) n.frei[w] = Bytes_Hole32(b + 4 * w);
    std::memcpy(n.name, b + 48, 40);
    std::memcpy(n.ort, b + 88, 40);
    String_Klartext(n.name, sizeof n.name);
    String_Klartext(n.ort, sizeof n.ort);
    n.saison_wert = Bild_Hole_I32(b + 128);
    n.preis = Bild_Hole_I32(b + 132);
    n.normalpreis = Bild_Hole_I32(b + 136);
    n.reisekosten = Bild_Hole_I32(b + 140);
    std::memcpy(n.qualitaet, b + 144, 3);
    for (int32_t i = 0; i < 4; ++i) n.spezial[i] = int8_t(b[147 + i]);
    n.wert_152 = Bild_Hole_I32(b + 152);
    // Rejects negative money values, a quality above 5 and any special that is neither -1 nor a
    // known attribute.
    if (n.preis < 0 || n.normalpreis < 0 || n.reisekosten < 0) return false;
    for (uint8_t q : n.qualitaet)
        if (q > 5) return false;
    for (int8_t s : n.spezial)
        if (s != -1 && !Trainingslager_Attribut_Bekannt(s)) return false;
    *d = n;
    return true;
}

// Gives the raw appointment block of a managed club, or null for a team index out of range or a
// club without a manager; every booking read and write goes through it.
uint8_t* termin_block(int32_t team)
{
    if (team < 0 || team >= Team_Anzahl || !Team_Hat_Manager(team)) return nullptr;
    return static_cast<uint8_t*>(Team_Zeiger(307, team, nullptr, 0));
}

bool camp_gueltig(int32_t camp) { return camp >= 0 && camp < TRAININGSLAGER_ANZAHL; }

// Whether the club plays on the day: in a competition of the day, or among its friendlies.
bool spielt_am(int32_t team, int32_t tag, bool nur_freundschaft)
{
    // At most 256 competition ids are looked at, even when the calendar reports more.
    int32_t ids[256];
    const int32_t n = Kalender_Get_Anzahl_Spiele(tag, 0, ids);
    const Wettbewerb_Id dummy = Wettbewerb_Get_Dummy_Id();
    for (int32_t i = 0; i < n && i < 256; ++i) {
        // For a real competition, merely still being in it counts as playing that day;
        // friendly-only checks skip these ids.
        if (ids[i] != dummy) {
            if (!nur_freundschaft && Wettbewerb_Team_Noch_Dabei(ids[i], team)) return true;
            continue;
        }
        // The dummy competition holds the friendlies, so its fixtures for this matchday are walked
        // slot by slot.
        const int32_t block = Wettbewerb_Get_Spiele_Block(dummy);
        const int32_t spieltag = Kalender_Get_Spieltag_Nummer(tag, dummy);
        if (block < 0 || spieltag < 0) continue;
        for (int32_t slot = 0; slot < 128; ++slot) {
            const int32_t h = Spiele_Lock(block, spieltag, 0, slot);
            // A zero handle ends the walk, so the first slot without a game ends the search.
            if (!h) break;
            const Spiele_Spiel* s = Spiele_Get_Spiel(h, 1);
            const bool dabei = s && (s->heim == team || s->gast == team);
            // Each slot is unlocked before a possible return, so no lock is left held.
            Spiele_Unlock(h);
            if (dabei) return true;
        }
    }
    return false;
}

// Returns 0 so a caller can reject and report in one statement; the message is shown only when
// meldungen is nonzero.
int32_t termin_melden(int32_t meldungen, int32_t team, const char* text)
{
    if (meldungen) Team_Requester(0, team, "%s", text);
    return 0;
}

}  // namespace

// Linear search; -1 is not in the list, so callers that allow -1 test it separately.
bool Trainingslager_Attribut_Bekannt(int32_t attribut)
{
    for (int32_t id : Trainingslager_Attribut_Id)
        if (id == attribut) return true;
    return false;
}

// ---- Module ----

bool Trainingslager_Ist_Initialisiert()
{
    // Logs on every failed check, so each public call made before Init leaves an error line.
    if (!Trainingslager_Initialisiert) Print_Fehler("Trainingslager Objekt nicht initialisiert.\n");
    return Trainingslager_Initialisiert;
}

void Trainingslager_Init()
{
    // Registration comes first, so the disk and exit hooks exist even when this function returns
    // early for role 1.
    Disk_Block_Registrieren(DISK_POS_TRAININGSLAGER, Trainingslager_Write_Bin_Block, Trainingslager_Read_Bin_Block);
    Exit_Freigabe_Registrieren(EXIT_FREIGABE_TRAININGSLAGER, Trainingslager_DeInit);
    start_werte();
    // Role 1 is the client role that Trainingslager_Client_Holen requires; a client keeps the seed
    // values until it loads the server's table.
    if (Netz_Rolle == 1) {
        Trainingslager_Initialisiert = true;
        return;
    }
    for (Trainingslager_Daten& d : Trainingslager_Tabelle) {
        // Splits the season into runs of Zufall(4, 14) days; each run is open unless Zufall(0, 2)
        // gives 0. For a run of 6 starting at day 30, bits 30 and 31 of word 0 and bits 0 to 3 of
        // word 1 are set.
        for (int32_t tag = 0; tag < TRAININGSLAGER_SAISONTAGE;) {
            const int32_t lauf = Zufall(4, 14);
            const int32_t offen = Zufall(0, 2);
            // The run is clipped at the season's end, while tag may step past it and end the loop.
            for (int32_t i = tag; i < tag + lauf && i < TRAININGSLAGER_SAISONTAGE; ++i)
                if (offen != 0) d.frei[i / 32] |= 1u << (i % 32);
            tag += lauf;
        }
        d.saison_wert = Zufall(5, 35);
        // Up to four specials; each further one appears only if Zufall(0, 3) is not 0, so the list
        // stops at the first 0.
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t weiter = Zufall(0, 3);
            if (weiter == 0) break;
            bool neu = false;
            int32_t index = 0;
            // Draws again until the attribute differs from all specials already chosen for this
            // camp, so no camp lists one twice.
            while (!neu) {
                index = Zufall_Gross(0, TRAININGSLAGER_ATTRIBUTE - 1);
                neu = true;
                for (int32_t j = 0; j < k; ++j)
                    if (d.spezial[j] == Trainingslager_Attribut_Id[index]) neu = false;
            }
            d.spezial[k] = int8_t(Trainingslager_Attribut_Id[index]);
        }
    }
    int32_t teams[TEAM_MAX_ANZAHL];
    // The clubs' blocks are cleared only when T_Fix is set.
    const int32_t n = T_Fix ? Team_Get_Managerteams(teams) : 0;
    for (int32_t i = 0; i < n && i < TEAM_MAX_ANZAHL; ++i)
        if (uint8_t* b = termin_block(teams[i])) std::memset(b, 0, TRAININGSLAGER_TERMINE_BYTES);
    Trainingslager_Initialisiert = true;
}

void Trainingslager_DeInit() { Trainingslager_Initialisiert = false; }

// ---- Byte images ----

std::vector<uint8_t> Trainingslager_Bild_Schreiben()
{
    // The table image is built by the shared helper, one lager_packen record per camp.
    return Bild_Tabelle_Schreiben(Trainingslager_Tabelle, TRAININGSLAGER_BYTES, lager_packen);
}

bool Trainingslager_Bild_Lesen(const uint8_t* p, uint32_t laenge)
{
    // Each record passes through lager_entpacken, which rejects bad names, negative prices,
    // qualities above 5 and unknown specials.
    return Bild_Tabelle_Lesen(Trainingslager_Tabelle, p, laenge, TRAININGSLAGER_BYTES, lager_entpacken);
}

// Appointment record layout: art, belegt and slot at bytes 0 to 2, programme rows from byte 3, and
// nine 32-bit values from byte 8 to 43.
void Trainingslager_Termin_Lesen(const uint8_t* p, Trainingslager_Termin* t)
{
    t->art = p[0];
    t->belegt = p[1];
    t->slot = int8_t(p[2]);
    for (int32_t i = 0; i < TRAININGSLAGER_ZEILEN; ++i) t->programm[i] = int8_t(p[3 + i]);
    t->anfrager = Bild_Hole_I32(p + 8);
    t->ziel = Bild_Hole_I32(p + 12);
    t->erster_tag = Bild_Hole_I32(p + 16);
    t->letzter_tag = Bild_Hole_I32(p + 20);
    t->preis = Bild_Hole_I32(p + 24);
    t->punkte = Bild_Hole_I32(p + 28);
    t->erschoepfung = Bild_Hole_I32(p + 32);
    t->form = Bild_Hole_I32(p + 36);
    t->staerke = Bild_Hole_I32(p + 40);
}

void Trainingslager_Termin_Schreiben(const Trainingslager_Termin& t, uint8_t* p)
{
    p[0] = t.art;
    p[1] = t.belegt;
    p[2] = uint8_t(t.slot);
    for (int32_t i = 0; i < TRAININGSLAGER_ZEILEN; ++i) p[3 + i] = uint8_t(t.programm[i]);
    Bild_Setze_I32(p + 8, t.anfrager);
    Bild_Setze_I32(p + 12, t.ziel);
    Bild_Setze_I32(p + 16, t.erster_tag);
    Bild_Setze_I32(p + 20, t.letzter_tag);
    Bild_Setze_I32(p + 24, t.preis);
    Bild_Setze_I32(p + 28, t.punkte);
    Bild_Setze_I32(p + 32, t.erschoepfung);
    Bild_Setze_I32(p + 36, t.form);
    Bild_Setze_I32(p + 40, t.staerke);
}

// Encodes the entry first so the programme rows and the values from byte 24 on (price, points,
// exhaustion, form, strength) are copied in their stored byte form; anfrager becomes team.
Trainingslager_Buchung Trainingslager_Als_Buchung(const Trainingslager_Termin& t)
{
    uint8_t b[TRAININGSLAGER_TERMIN_BYTES];
    Trainingslager_Termin_Schreiben(t, b);
    Trainingslager_Buchung r{};
    r.art = t.art;
    r.belegt = t.belegt;
    r.slot = t.slot;
    std::memcpy(r.rest_3, b + 3, sizeof r.rest_3);
    r.team = uint32_t(t.anfrager);
    r.ziel = uint32_t(t.ziel);
    r.erster_tag = uint32_t(t.erster_tag);
    r.letzter_tag = uint32_t(t.letzter_tag);
    std::memcpy(r.rest_24, b + 24, sizeof r.rest_24);
    return r;
}

bool Trainingslager_Write_Bin_Block(Disk_Datei* datei)
{
    const std::vector<uint8_t> v = Trainingslager_Bild_Schreiben();
    return Disk_Schreibe_Block(datei, v.data(), uint32_t(v.size()));
}

bool Trainingslager_Read_Bin_Block(Disk_Datei* datei, const char*)
{
    // Reads exactly one full table image; a short or malformed block fails the load.
    std::vector<uint8_t> v(TRAININGSLAGER_TABELLE_BYTES);
    if (!Disk_Lese_Block(datei, v.data(), uint32_t(v.size()))) return false;
    if (!Trainingslager_Bild_Lesen(v.data(), uint32_t(v.size()))) {
        Print_Fehler("Trainingslager_Read_Bin_Block: Trainingslager fehlerhaft");
        return false;
    }
    return true;
}

// ---- Camps and appointments ----

const Trainingslager_Daten* Trainingslager_Lesen(int32_t camp)
{
    // Gives a pointer to the shared copy, not the table, so a second call replaces what the first
    // returned.
    if (!Trainingslager_Ist_Initialisiert()) return nullptr;
    if (!camp_gueltig(camp)) {
        Print_Fehler("Trainingslager_Lesen: falsche Nummer!");
        return nullptr;
    }
    kopie = Trainingslager_Tabelle[camp];
    return &kopie;
}

static bool tag_index(int32_t camp, int32_t tag, int32_t* d)
{
    *d = tag - Kalender_Get_Saisonstart();
    // Turns an absolute day into a season offset. With a season start of 100, day 140 gives 40,
    // which is bit 8 of word 1; day 99 or a day past the season fails.
    if (!camp_gueltig(camp) || *d < 0 || *d >= TRAININGSLAGER_SAISONTAGE) {
        Print_Fehler("Tr_lag_L: Parameter außerhalb Grenzen");
        return false;
    }
    return true;
}

int32_t Trainingslager_Tag_Belegt(int32_t camp, int32_t tag)
{
    int32_t d = 0;
    if (!Trainingslager_Ist_Initialisiert() || !tag_index(camp, tag, &d)) return 0;
    // A set bit is a day the camp is open; Trainingslager_Termin_Pruefen treats a clear bit as
    // closed.
    return (Trainingslager_Tabelle[camp].frei[d / 32] >> (d % 32)) & 1u;
}

void Trainingslager_Tag_Setzen(int32_t camp, int32_t tag, int32_t setzen)
{
    int32_t d = 0;
    if (!Trainingslager_Ist_Initialisiert() || !tag_index(camp, tag, &d)) return;
    uint32_t& w = Trainingslager_Tabelle[camp].frei[d / 32];
    // Nonzero setzen opens the day; zero closes it, as a confirmed booking does.
    if (setzen) w |= 1u << (d % 32);
    else w &= ~(1u << (d % 32));
}

// Copies all entries out of the club's block; changes are kept only by passing the array to
// Trainingslager_Buchungen_Ablegen.
bool Trainingslager_Buchungen(int32_t team, Trainingslager_Termin* termine)
{
    const uint8_t* b = termin_block(team);
    if (!b || !termine) return false;
    for (int32_t i = 0; i < TRAININGSLAGER_BUCHUNGEN; ++i)
        Trainingslager_Termin_Lesen(b + size_t(i) * TRAININGSLAGER_TERMIN_BYTES, &termine[i]);
    return true;
}

bool Trainingslager_Buchungen_Ablegen(int32_t team, const Trainingslager_Termin* termine)
{
    uint8_t* b = termin_block(team);
    if (!b || !termine) return false;
    for (int32_t i = 0; i < TRAININGSLAGER_BUCHUNGEN; ++i)
        Trainingslager_Termin_Schreiben(termine[i], b + size_t(i) * TRAININGSLAGER_TERMIN_BYTES);
    return true;
}

bool Trainingslager_Termin_Brauchbar(const Trainingslager_Termin& t)
{
    const int32_t start = Kalender_Get_Saisonstart();
    // Accepts art 1 to 4 with a camp index for art 1, a team index for art 2, and a day range that
    // stays inside the season.
    if (t.art < 1 || t.art > 4) return false;
    if (t.art == 1 && !camp_gueltig(t.ziel)) return false;
    if (t.art == 2 && (t.ziel < 0 || t.ziel >= Team_Anzahl)) return false;
    return t.erster_tag >= start && t.letzter_tag >= t.erster_tag && t.letzter_tag < start + TRAININGSLAGER_SAISONTAGE;
}

Trainingslager_Termin Trainingslager_Neuer_Termin(int32_t art, int32_t ziel, int32_t erster_tag, int32_t letzter_tag)
{
    Trainingslager_Termin e{};
    e.art = uint8_t(art);
    // A new entry counts as used at once; slot -1 means no slot number yet and -1 in each
    // programme row means nothing trained.
    e.belegt = 1;
    e.slot = -1;
    for (int8_t& p : e.programm) p = -1;
    e.ziel = ziel;
    e.erster_tag = erster_tag;
    e.letzter_tag = letzter_tag;
    return e;
}

int32_t Trainingslager_Freie_Buchungen(int32_t team)
{
    if (!Trainingslager_Ist_Initialisiert()) return 0;
    Trainingslager_Termin t[TRAININGSLAGER_BUCHUNGEN];
    if (!Trainingslager_Buchungen(team, t)) return 0;
    int32_t belegt = 0;
    while (belegt < TRAININGSLAGER_BUCHUNGEN && t[belegt].belegt) ++belegt;
    // Counts only the leading run of used entries: with entries 0 and 1 used, 2 unused and 3 used,
    // the result is the total minus 2, and the next booking takes index 2.
    return TRAININGSLAGER_BUCHUNGEN - belegt;
}

int32_t Trainingslager_Get_Termin(int32_t team, int32_t tag, int32_t* art)
{
    // *art is reset first, so it reads -1 whenever no entry is found.
    if (art) *art = -1;
    if (!Trainingslager_Ist_Initialisiert()) return -1;
    Trainingslager_Termin t[TRAININGSLAGER_BUCHUNGEN];
    if (!Trainingslager_Buchungen(team, t)) return -1;
    for (const Trainingslager_Termin& e : t)
        if (e.belegt && e.erster_tag <= tag && tag <= e.letzter_tag) {
            // The first used entry covering the day wins; its ziel is returned, which may be 0
            // rather than -1 for art 3 and 4.
            if (art) *art = e.art;
            return e.ziel;
        }
    return -1;
}

void Trainingslager_Set_Programm(int32_t team, int32_t slot, int32_t zeile, int32_t attribut)
{
    if (!Trainingslager_Ist_Initialisiert()) return;
    Trainingslager_Termin t[TRAININGSLAGER_BUCHUNGEN];
    // An attribute of -1 clears the row; any other value must be known, and the slot must be in
    // use.
    if (slot < 0 || slot >= TRAININGSLAGER_BUCHUNGEN || zeile < 0 || zeile >= TRAININGSLAGER_ZEILEN ||
        (attribut != -1 && !Trainingslager_Programm_Check(attribut)) || !Trainingslager_Buchungen(team, t) ||
        !t[slot].belegt)
        return;
    t[slot].programm[zeile] = int8_t(attribut);
    // Rewrites every entry, not only the changed one.
    Trainingslager_Buchungen_Ablegen(team, t);
}

int32_t Trainingslager_Get_Programm(int32_t team, int32_t slot, int32_t zeile)
{
    if (!Trainingslager_Ist_Initialisiert()) return -1;
    Trainingslager_Termin t[TRAININGSLAGER_BUCHUNGEN];
    if (slot < 0 || slot >= TRAININGSLAGER_BUCHUNGEN || zeile < 0 || zeile >= TRAININGSLAGER_ZEILEN ||
        !Trainingslager_Buchungen(team, t) || !t[slot].belegt)
        return -1;
    return t[slot].programm[zeile];
}

bool Trainingslager_Programm_Check(int32_t attribut)
{
    if (Trainingslager_Attribut_Bekannt(attribut)) return true;
    Print_Fehler("Trainingslager_Programm_Check: attr nicht gefunden!");
    return false;
}

// With this hook set, Trainingslager_Termin_Pruefen returns only the hook's answer, and art,
// meldungen and kurzfristig are ignored.
void Trainingslager_Set_Termin_Abfrage(Trainingslager_Termin_Abfrage a) { termin_abfrage = a; }

// Returns 0 when refused; for a camp, the number of bookable days in a row from tag; otherwise 1
// when tag itself is bookable.
int32_t Trainingslager_Termin_Pruefen(int32_t team, int32_t ziel, int32_t tag, int32_t art, int32_t meldungen,
                                      int32_t kurzfristig)
{
    if (termin_abfrage) return termin_abfrage(team, ziel, tag);
    if (!Trainingslager_Ist_Initialisiert()) return 0;
    const int32_t heute = Kalender_Get_Heute();
    // Today and past days are refused.
    if (tag <= heute)
        return termin_melden(meldungen, team, "Leider sind Zeitreisen noch nicht möglich. Dieser Tag ist schon vorbei.");
    // A short-notice check wants at least five days of lead: with today 50, day 53 is refused and
    // the message names day 55.
    if (kurzfristig && tag < heute + 5) {
        if (meldungen)
            Team_Requester(0, team, "Dieser Termin ist zu kurzfristig. Suchen Sie sich bitte ein Datum nach dem %s.",
                           Kalender_Get_Datum_String(heute + 5));
        return 0;
    }
    // A bad camp or opponent index, or a club asking itself, is refused without a message.
    if (art == 1 && !camp_gueltig(ziel)) return 0;
    if (art == 2 && (ziel < 0 || ziel >= Team_Anzahl || ziel == team)) return 0;
    if (Trainingslager_Freie_Buchungen(team) == 0)
        return termin_melden(meldungen, team, "Der Vereinsvorstand genehmigt leider keine weiteren Termine in dieser Saison.");
    // Counting for a camp stops at the season's end.
    const int32_t ende = Kalender_Get_Saisonstart() + TRAININGSLAGER_SAISONTAGE;
    int32_t tage = 0;
    for (int32_t d = tag; d < ende; ++d) {
        const char* grund = nullptr;
        char text[200];
        int32_t art_dort = -1;
        if (art == 1 && !Trainingslager_Tag_Belegt(ziel, d)) {
            std::snprintf(text, sizeof text,
                          "Sicherlich haben Sie übersehen, daß das Trainingslager '%s' an diesem Tag geschlossen hat.",
                          Trainingslager_Tabelle[ziel].name);
            grund = text;
        } else if (Trainingslager_Get_Termin(team, d, &art_dort) != -1 || art_dort != -1) {
            grund = "An diesem Tag haben Sie bereits Termine.";
        } else if (spielt_am(team, d, false)) {
            grund = "An diesem Tag finden leider Spiele statt.";
        } else if (art == 2 && spielt_am(ziel, d, true)) {
            std::snprintf(text, sizeof text, "%s hat an diesem Tag bereits ein Freundschaftsspiel.",
                          Team_String(TEAM_NAME_ROH, ziel, nullptr, 0));
            grund = text;
        } else if (art == 2 && Netz_Rolle != 0 && Kalender_Get_Anzahl_Spiele(d, 0) > 0) {
            grund = "Im Netzwerkspiel bitte nur Freundschaftsspiele an den vorgegebenen Terminen abschliessen.";
        }
        if (grund) {
            // An obstacle on the asked day is reported and refused; one on a later day only ends
            // the count.
            if (d == tag) return termin_melden(meldungen, team, grund);
            break;
        }
        ++tage;
        // Only a camp counts further days. If tag and the next three days are open and the fifth
        // is closed, the result is 4.
        if (art != 1) break;
    }
    if (art != 1) return tage > 0 ? 1 : 0;
    return tage;
}

// Returns the slot index used, or -1 when checks fail, no entry is free or the manager declines;
// the day range is not checked against Trainingslager_Termin_Pruefen here.
int32_t Trainingslager_Buchen(int32_t team, int32_t ziel, int32_t erster_tag, int32_t tage, int32_t art)
{
    if (!Trainingslager_Ist_Initialisiert()) return -1;
    Trainingslager_Termin t[TRAININGSLAGER_BUCHUNGEN];
    if (art < 1 || art > 4 || tage < 1 || (art == 1 && !camp_gueltig(ziel)) ||
        (art == 2 && (ziel < 0 || ziel >= Team_Anzahl || ziel == team)) || !Trainingslager_Buchungen(team, t))
        return -1;
    const int32_t frei = Trainingslager_Freie_Buchungen(team);
    if (frei == 0) return -1;
    // Same index as the first unused entry that Trainingslager_Freie_Buchungen counted up to.
    const int32_t slot = TRAININGSLAGER_BUCHUNGEN - frei;
    // tage counts the first day, so 3 days from day 40 end on day 42.
    const int32_t letzter = erster_tag + tage - 1;
    if (art == 1) {
        const char* name = Trainingslager_Tabelle[ziel].name;
        // A one-day stay and a longer one are asked with different texts; art 3 and 4 get no
        // question.
        const uint8_t ja = tage == 1
                               ? Team_Requester(2, team, "Möchten Sie wirklich am %s^lins Trainingslager '%s' ?",
                                                Kalender_Get_Datum_String(erster_tag), name)
                               : Team_Requester(2, team, "Möchten Sie wirklich vom^l%s bis zum %s^lins Trainingslager '%s' ?",
                                                Kalender_Get_Datum_String(erster_tag), Kalender_Get_Datum_String(letzter), name);
        if (!ja) return -1;
    } else if (art == 2) {
        if (!Team_Requester(2, team, "Möchten Sie am %s ein Freundschaftsspiel gegen %s spielen?",
                            Kalender_Get_Datum_String(erster_tag), Team_String(TEAM_NAME_ROH, ziel, nullptr, 0)))
            return -1;
    }
    Trainingslager_Termin& e = t[slot];
    e = Trainingslager_Neuer_Termin(art, ziel, erster_tag, letzter);
    // Only a camp stores a price, taken from the table at booking time.
    if (art == 1) e.preis = Trainingslager_Tabelle[ziel].preis;
    // Written before the arbiter is called, so the entry exists when an answer arrives.
    Trainingslager_Buchungen_Ablegen(team, t);
    if (art == 1 || art == 2) {
        // Only the booked slot is filled; the arbiter receives the whole array with that index.
        Trainingslager_Buchung zeilen[TRAININGSLAGER_BUCHUNGEN] = {};
        zeilen[slot] = Trainingslager_Als_Buchung(e);
        if (art == 1) Richter_Trainingslager_Anfrage_Hinzufuegen(team, slot, zeilen);
        else Richter_Trainingslager_Buchung_Hinzufuegen(team, slot, zeilen);
        // the arbiter's copy names the slot and the asking club; the club's table keeps them too
        e.slot = zeilen[slot].slot;
        e.anfrager = 0;
        // Written a second time to keep the slot the arbiter set and the cleared anfrager.
        Trainingslager_Buchungen_Ablegen(team, t);
    }
    return slot;
}

void Trainingslager_Set_Freigabe_Beobachter(Trainingslager_Freigabe_Beobachter b) { freigabe_beobachter = b; }
void Trainingslager_Set_Melde_Beobachter(Trainingslager_Melde_Beobachter b) { melde_beobachter = b; }

// Clears the entry an arbiter answer refers to; with the hook set, the hook decides instead.
void Trainingslager_Buchung_Freigeben(int32_t team, const Trainingslager_Buchung* buchung)
{
    if (freigabe_beobachter) {
        freigabe_beobachter(team, buchung);
        return;
    }
    if (!buchung || buchung->slot < 0 || buchung->slot >= TRAININGSLAGER_BUCHUNGEN ||
        !Trainingslager_Ist_Initialisiert())
        return;
    Trainingslager_Termin t[TRAININGSLAGER_BUCHUNGEN];
    if (!Trainingslager_Buchungen(team, t)) return;
    Trainingslager_Termin& e = t[buchung->slot];
    // a late answer must not free an appointment that has taken the slot since
    if (!e.belegt || e.art != buchung->art || uint32_t(e.erster_tag) != buchung->erster_tag) return;
    // The whole entry is zeroed, so it reads as unused and can be booked again.
    e = Trainingslager_Termin{};
    Trainingslager_Buchungen_Ablegen(team, t);
}

// Acts on the arbiter's answer; client role 1 does nothing here, and with the hook set only the
// hook runs.
void Trainingslager_Buchung_Melden(int32_t team, const Trainingslager_Buchung* b, bool bestaetigt)
{
    if (melde_beobachter) {
        melde_beobachter(team, b, bestaetigt);
        return;
    }
    if (!b || !Trainingslager_Ist_Initialisiert() || Netz_Rolle == 1 || team < 0 || team >= Team_Anzahl) return;
    const int32_t tag = int32_t(b->erster_tag), ziel = int32_t(b->ziel);
    // From the first booked day on, any answer counts as a refusal.
    const bool zu_spaet = Kalender_Get_Heute() >= tag;
    if (zu_spaet) bestaetigt = false;
    if (b->art == 1) {
        if (!camp_gueltig(ziel)) return;
        const char* name = Trainingslager_Tabelle[ziel].name;
        if (!bestaetigt) {
            News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr,
                        "Ihre Buchung des Trainingslagers \"%s\" wurde leider wegen Überbelegung storniert.", name);
            Trainingslager_Buchung_Freigeben(team, b);
            return;
        }
        News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr, "Ihre Buchung des Trainingslagers '%s' wurde bestätigt.", name);
        // Closes each booked day that lies inside the season; days outside are skipped. The entry
        // stays used, since a confirmed stay keeps its slot.
        const int32_t start = Kalender_Get_Saisonstart();
        for (int32_t d = tag; d <= int32_t(b->letzter_tag) && d < start + TRAININGSLAGER_SAISONTAGE; ++d)
            if (d >= start) Trainingslager_Tag_Setzen(ziel, d, 0);
        return;
    }
    if (b->art != 2 || ziel < 0 || ziel >= Team_Anzahl) return;
    const char* gegner = Team_String(TEAM_NAME_ROH, ziel, nullptr, 0);
    if (!bestaetigt) {
        News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr,
                    zu_spaet ? "Ihre Anfrage nach einem Freundschaftsspiel am %s gegen %s wurde leider nicht rechtzeitig "
                               "beantwortet."
                             : "Ihre Anfrage nach einem Freundschaftsspiel am %s gegen %s wurde leider abgelehnt.",
                    Kalender_Get_Datum_String(tag), gegner);
        // The refusal text tells a late answer apart from a plain rejection.
        Trainingslager_Buchung_Freigeben(team, b);
        return;
    }
    // If the fixture cannot be inserted, the club gets a refusal and the entry is freed.
    if (!Wettbewerb_Freundschaftsspiel_Einfuegen(tag, team, ziel)) {
        // the fixtures refused the day after all: the club hears it as a refusal
        News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr,
                    "Ihre Anfrage nach einem Freundschaftsspiel am %s gegen %s wurde leider abgelehnt.",
                    Kalender_Get_Datum_String(tag), gegner);
        Trainingslager_Buchung_Freigeben(team, b);
        return;
    }
    // A confirmed friendly also frees the entry; the day is then taken by the inserted fixture.
    Trainingslager_Buchung_Freigeben(team, b);
    News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr,
                "Das Freundschaftsspiel gegen %s wurde bestätigt. Es findet wie geplant am %s statt.", gegner,
                Kalender_Get_Datum_String(tag));
    // Both clubs are told, the asking one and the opponent.
    News_Senden(-1, ziel, -1, NEWS_ART_TEXT, nullptr, "Das Freundschaftsspiel bei %s findet wie geplant am %s statt.",
                Team_String(TEAM_NAME_ROH, team, nullptr, 0), Kalender_Get_Datum_String(tag));
}

// ---- A client's requests on the server ----

namespace {

// Each row must be -1 or a known attribute.
bool programm_gueltig(const int8_t* programm)
{
    for (int32_t z = 0; z < TRAININGSLAGER_ZEILEN; ++z)
        if (programm[z] != -1 && !Trainingslager_Attribut_Bekannt(programm[z])) return false;
    return true;
}

// The first free entry as the booking takes it (the first one after the leading entries in use),
// -1 when the season's thirty are used.
int32_t erster_freier(const Trainingslager_Termin* t)
{
    // Same first-free rule as Trainingslager_Freie_Buchungen.
    int32_t i = 0;
    while (i < TRAININGSLAGER_BUCHUNGEN && t[i].belegt) ++i;
    return i < TRAININGSLAGER_BUCHUNGEN ? i : -1;
}

// Only art, target and days are compared; slot, programme and price may differ.
bool gleiche_buchung(const Trainingslager_Termin& a, const Trainingslager_Termin& b)
{
    return a.art == b.art && a.ziel == b.ziel && a.erster_tag == b.erster_tag && a.letzter_tag == b.letzter_tag;
}

}  // namespace

// Lists every other club whose Team_Wert(167, ...) matches the asking club's, in team order,
// capped to fit the menu.
std::vector<int32_t> Trainingslager_Freundschaft_Gegner(int32_t team)
{
    std::vector<int32_t> v;
    const int32_t land = Team_Wert(167, team, 0, 0);
    // the menu's first line names the chosen opponent
    for (int32_t t = 0; t < Team_Anzahl && int32_t(v.size()) < MENUE_KONTEXT_EINTRAEGE - 1; ++t)
        if (t != team && Team_Wert(167, t, 0, 0) == land) v.push_back(t);
    return v;
}

// Records a client's camp or friendly request in the club's entries, then rewrites *buchung from
// the stored entry; returns false and leaves both untouched on any refusal.
bool Trainingslager_Server_Anfrage_Eintragen(int32_t team, int32_t typ, Trainingslager_Buchung* buchung)
{
    Trainingslager_Termin t[TRAININGSLAGER_BUCHUNGEN];
    if (!buchung || !Trainingslager_Ist_Initialisiert() || !Trainingslager_Buchungen(team, t)) return false;
    const int32_t art = buchung->art, ziel = int32_t(buchung->ziel);
    const int32_t erster = int32_t(buchung->erster_tag), letzter = int32_t(buchung->letzter_tag);
    // A camp request needs the camp type, art 1 and a valid camp index.
    const bool camp = typ == RICHTER_TRAININGSLAGER && art == 1 && camp_gueltig(ziel);
    const std::vector<int32_t> gegner =
        typ == RICHTER_FREUNDSCHAFTSSPIEL_VORSCHLAG ? Trainingslager_Freundschaft_Gegner(team) : std::vector<int32_t>();
    // A friendly needs the proposal type, art 2, a single day and an opponent from the offered
    // list.
    const bool freundschaft = typ == RICHTER_FREUNDSCHAFTSSPIEL_VORSCHLAG && art == 2 && erster == letzter &&
                              std::find(gegner.begin(), gegner.end(), ziel) != gegner.end();
    const int32_t slot = erster_freier(t);
    // The day span must fit Pruefen's count, checked silently with the short-notice rule. A camp
    // asked for days 120 to 123 is refused when only 3 days in a row are bookable; a friendly can
    // pass only with one day. The 64-bit width keeps the span from overflowing.
    if ((!camp && !freundschaft) || slot < 0 || letzter < erster ||
        int64_t(letzter) - erster + 1 > Trainingslager_Termin_Pruefen(team, ziel, erster, art, 0, 1))
        return false;
    Trainingslager_Termin& e = t[slot];
    e = Trainingslager_Neuer_Termin(art, ziel, erster, letzter);
    // On the server the slot number is the entry's own index.
    e.slot = int8_t(slot);
    if (camp) e.preis = Trainingslager_Tabelle[ziel].preis;
    Trainingslager_Buchungen_Ablegen(team, t);
    *buchung = Trainingslager_Als_Buchung(e);
    buchung->team = uint32_t(team);
    return true;
}

// Merges a client's appointment image into the server image bild for the club; bild is written
// only at the end, so a false return leaves it unchanged.
bool Trainingslager_Server_Termine_Uebernehmen(int32_t team, const uint8_t* client, uint8_t* bild)
{
    if (!client || !bild) return false;
    Trainingslager_Termin s[TRAININGSLAGER_BUCHUNGEN], c[TRAININGSLAGER_BUCHUNGEN];
    for (int32_t i = 0; i < TRAININGSLAGER_BUCHUNGEN; ++i) {
        Trainingslager_Termin_Lesen(bild + size_t(i) * TRAININGSLAGER_TERMIN_BYTES, &s[i]);
        Trainingslager_Termin_Lesen(client + size_t(i) * TRAININGSLAGER_TERMIN_BYTES, &c[i]);
    }
    for (const Trainingslager_Termin& k : c) {
        if (!k.belegt) continue;
        Trainingslager_Termin* eigen = nullptr;
        // Pairs the client entry with the first matching used server entry only.
        for (Trainingslager_Termin& e : s)
            if (e.belegt && gleiche_buchung(e, k) && !eigen) eigen = &e;
        if (eigen) {
            // the programme of a camp is set on the camp screen after the booking
            if (k.art != 1) continue;
            // One bad programme row fails the whole merge.
            if (!programm_gueltig(k.programm)) return false;
            std::memcpy(eigen->programm, k.programm, sizeof eigen->programm);
            continue;
        }
        // a party or the psychologist goes into the calendar directly; a camp or friendly the
        // server does not hold never came through the arbiter and is left out
        if ((k.art != 3 && k.art != 4) || k.letzter_tag != k.erster_tag) continue;
        // Besides Pruefen, the loop over s also sees entries placed earlier in this same merge.
        bool frei = Trainingslager_Ist_Initialisiert() && Trainingslager_Termin_Pruefen(team, 0, k.erster_tag, k.art, 0, 1);
        for (const Trainingslager_Termin& e : s)
            frei = frei && !(e.belegt && e.erster_tag <= k.erster_tag && k.erster_tag <= e.letzter_tag);
        const int32_t slot = erster_freier(s);
        if (!frei || slot < 0) continue;
        // Accepted entries get ziel 0. A client entry that cannot be placed is dropped without
        // failing the merge.
        s[slot] = Trainingslager_Neuer_Termin(k.art, 0, k.erster_tag, k.erster_tag);
    }
    for (int32_t i = 0; i < TRAININGSLAGER_BUCHUNGEN; ++i)
        Trainingslager_Termin_Schreiben(s[i], bild + size_t(i) * TRAININGSLAGER_TERMIN_BYTES);
    return true;
}

// ---- Request 1030 ----

void Trainingslager_Set_Fernaufruf(Trainingslager_Fernaufruf a) { fernaufruf = a; }

// Answers only the camp-table request with an empty payload, with the table image and 1; otherwise
// the answer is empty and 0. The flag is read directly, so no error is logged.
int32_t Trainingslager_Server_Anfrage(int32_t anfrage, const uint8_t*, uint32_t laenge, std::vector<uint8_t>* antwort)
{
    if (!antwort) return 0;
    antwort->clear();
    if (!Trainingslager_Initialisiert || anfrage != TRAININGSLAGER_TRAININGSLAGER || laenge != 0) return 0;
    *antwort = Trainingslager_Bild_Schreiben();
    return 1;
}

bool Trainingslager_Client_Holen()
{
    // Only a client in role 1 with an initialised module fetches.
    if (!Trainingslager_Ist_Initialisiert() || Netz_Rolle != 1) return false;
    std::vector<uint8_t> block;
    // Fails when no hook is set, the call fails, or the image is rejected by
    // Trainingslager_Bild_Lesen.
    if (!fernaufruf || !fernaufruf(TRAININGSLAGER_TRAININGSLAGER, &block) ||
        !Trainingslager_Bild_Lesen(block.data(), uint32_t(block.size()))) {
        Print_Fehler("Trainingslager_Client_Holen: Antwort fehlerhaft");
        return false;
    }
    return true;
}

bool Trainingslager_Client_Neu_Holen()
{
    // A client starts with no camp open: without the server's table it could book nothing.
    return Trainingslager_Client_Holen();
}
