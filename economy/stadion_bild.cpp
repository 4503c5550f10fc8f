// Byte images of the stadium: one record (456 bytes, then the 12-byte top-surcharge part and the
// 1688-byte statistics part when present), the list in its saved form, the savegame block and
// the request images 1015-1019. Little-endian throughout.
//
// Savegame block: u8 fetched flag, i32 -1 (marker of this layout), u32 quarter counter, per firm
// i32 offer model and i32 price reduction, then the list (per element 0xFFFFFFFF, prev, next,
// data, key, size, spare, payload; end 0xF0F0F0F0). An older block has the quarter counter
// where the marker stands and no firm values.
#include <bit>
#include <cmath>
#include <cstring>

#include "database/team.h"
#include "economy/bank.h"
#include "economy/stadion_intern.h"
#include "economy/stadion_schirm.h"
#include "gameflow/globals.h"
#include "platform/string_util.h"
#include "platform/bytes.h"
#include "platform/disk.h"
#include "platform/liste.h"
#include "platform/print.h"

namespace {

// Walks a record's fields in image order; the same walk writes and reads. A writing walk only
// reads the fields it is handed.
template <bool SCHREIBEN>
struct Bild_Gang {
    // The image buffer; pos advances by each field's size, so the order of calls fixes the layout.
    uint8_t* p;
    uint32_t pos = 0;
    void i32(int32_t& v)
    {
        // Integers go through Bytes_Setze32 and Bytes_Hole32 in the block's byte order, while
        // floats are copied raw (see the static_assert below).
        if (SCHREIBEN) Bytes_Setze32(p + pos, uint32_t(v));
        else v = int32_t(Bytes_Hole32(p + pos));
        pos += 4;
    }
    void u32(uint32_t& v)
    {
        if (SCHREIBEN) Bytes_Setze32(p + pos, v);
        else v = Bytes_Hole32(p + pos);
        pos += 4;
    }
    void f32(float& v)
    {
        if (SCHREIBEN) std::memcpy(p + pos, &v, 4);
        else std::memcpy(&v, p + pos, 4);
        pos += 4;
    }
    template <typename T> void bytes(T* v, uint32_t n)
    {
        // Only byte-sized elements may be copied as raw bytes, so n counts elements and bytes
        // alike.
        static_assert(sizeof(T) == 1);
        if (SCHREIBEN) std::memcpy(p + pos, v, n);
        else std::memcpy(v, p + pos, n);
        pos += n;
    }
    template <typename T> void byte(T& v) { bytes(&v, 1); }
};
// f32 copies the float's host bytes, so the image is little-endian only on a little-endian host;
// the build stops on any other.
static_assert(std::endian::native == std::endian::little, "floats are copied in host order");

template <class Bild>
void basis(Bild& b, Stadion_Daten& d)
{
    // The two flags are the last fields of the base part; bild_packen relies on that when it
    // writes them at pos - 8 and pos - 4.
    b.i32(d.team);
    b.bytes(d.name, 30);
    b.byte(d.stimmung);
    b.byte(d.frei);
    for (Stadion_Slot& s : d.slot) {
        b.i32(s.bauende);
        b.i32(s.fertig);
        b.f32(s.zustand);
        b.i32(s.plaetze);
        b.byte(s.firma);
        b.byte(s.modell);
        b.byte(s.qualitaet);
        b.byte(s.frei);
    }
    for (float& f : d.preis) b.f32(f);
    b.i32(d.dauerkarten);
    b.f32(d.dauerkarten_preis);
    b.u32(d.hat_top);
    b.u32(d.hat_statistik);
}

template <class Bild>
void top(Bild& b, Stadion_Top& t)
{
    b.f32(t.zuschlag);
    b.i32(t.platz_grenze);
    b.byte(t.immer);
    b.byte(t.top_teams);
    b.byte(t.krawall);
    b.byte(t.frei);
}

template <class Bild>
void statistik(Bild& b, Stadion_Statistik& s)
{
    b.byte(s.cup_spalte);
    b.bytes(s.wettbewerb, STADION_SPALTEN);
    b.byte(s.frei);
    for (float& f : s.rekord_einnahme) b.f32(f);
    for (int32_t& v : s.rekord_zuschauer) b.i32(v);
    for (auto& t : s.rekord_tag) {
        b.i32(t[0]);
        b.i32(t[1]);
    }
    for (auto& g : s.rekord_gegner) {
        b.bytes(g[0], 30);
        b.bytes(g[1], 30);
    }
    for (auto& t : s.rekord_tore) b.bytes(t, 4);
    for (int32_t& v : s.spiele) b.i32(v);
    for (int32_t& v : s.summe_zuschauer) b.i32(v);
    for (int32_t& v : s.summe_einnahme) b.i32(v);
    for (auto& r : s.reihe)
        for (int32_t& v : r) b.i32(v);
    b.i32(s.eintraege);
    b.bytes(s.auslastung, STADION_TRIBUENEN);
    b.bytes(s.monat_abgerechnet, 12);
    b.bytes(s.frei2, 2);
}

uint32_t bild_groesse(const Stadion_Daten& d)
{
    // Each part flag adds its part only when nonzero, so the flags must be checked before this
    // size is trusted.
    return STADION_BASIS_BYTES + (d.hat_top ? STADION_TOP_BYTES : 0) + (d.hat_statistik ? STADION_STATISTIK_BYTES : 0);
}

// True only if a terminating zero lies within the field's bytes.
bool name_endet(const char* n, uint32_t laenge) { return std::memchr(n, 0, laenge) != nullptr; }

}  // namespace

namespace {

// The record's image (bild_groesse bytes) into ziel, its two part flags as 0 or 1.
void bild_packen(const Stadion_Daten& d, uint8_t* ziel)
{
    // The writing walk only reads the fields, so casting away const does not change the record.
    auto& q = const_cast<Stadion_Daten&>(d);  // the writing walk leaves its fields alone
    Bild_Gang<true> b{ziel};
    basis(b, q);
    // Writes the flags again as exactly 0 or 1, so any nonzero value in the record is saved as 1.
    Bytes_Setze32(ziel + b.pos - 8, d.hat_top ? 1 : 0);  // the flags close the base part
    Bytes_Setze32(ziel + b.pos - 4, d.hat_statistik ? 1 : 0);
    if (d.hat_top) top(b, q.top);
    if (d.hat_statistik) statistik(b, q.statistik);
}

// Bytes of the list in its saved form.
size_t liste_groesse()
{
    // The 4 is the end marker; each element adds its own marker, its list head and its image.
    size_t n = 4;
    for (const auto& d : Stadion.liste) n += 4 + LISTE_KOPF_BYTES + bild_groesse(*d);
    return n;
}

// The list in its saved form (liste_groesse bytes) into ziel.
void liste_packen(uint8_t* ziel)
{
    for (const auto& d : Stadion.liste) {
        const uint32_t groesse = bild_groesse(*d);
        // Head words: element marker, prev and next as 0, data as 1, the team as key, and a size
        // that counts the image plus the head.
        const uint32_t kopf[7] = {LISTE_MARKE_ELEMENT, 0, 0, 1, uint32_t(d->team), groesse + LISTE_KOPF_BYTES, 0};
        for (uint32_t w : kopf) {
            Bytes_Setze32(ziel, w);
            ziel += 4;
        }
        bild_packen(*d, ziel);
        ziel += groesse;
    }
    Bytes_Setze32(ziel, LISTE_MARKE_ENDE);
}

// The savegame block: its head of 49 bytes, then the list.
constexpr size_t BLOCK_KOPF = 49;
size_t block_groesse() { return BLOCK_KOPF + liste_groesse(); }

void block_packen(uint8_t* v)
{
    // Head layout: byte 0 is the fetched flag, bytes 1..4 the marker -1, bytes 5..8 the quarter
    // counter, then two words per firm.
    v[0] = Stadion.geholt;
    Bytes_Setze32(v + 1, 0xFFFFFFFFu);
    Bytes_Setze32(v + 5, Stadion.viertel);
    for (int f = 0; f < STADION_FIRMEN; ++f) {
        Bytes_Setze32(v + 9 + 8 * f, uint32_t(Stadion_Baufirma[f].angebot));
        Bytes_Setze32(v + 13 + 8 * f, uint32_t(Stadion_Baufirma[f].rabatt));
    }
    liste_packen(v + BLOCK_KOPF);
}
// The head size is checked against the firm count, so with 49 bytes STADION_FIRMEN must be 5.
static_assert(9 + 8 * STADION_FIRMEN == BLOCK_KOPF, "head: flag, marker, quarter, the firms' values");

}  // namespace

std::vector<uint8_t> Stadion_Bild_Schreiben(const Stadion_Daten& quelle)
{
    std::vector<uint8_t> v(bild_groesse(quelle));
    bild_packen(quelle, v.data());
    return v;
}

bool Stadion_Bild_Lesen(const uint8_t* p, uint32_t laenge, Stadion_Daten* ziel)
{
    // Anything shorter than the base part is rejected before reading, because the walk reads the
    // base part without bounds checks.
    if (!p || !ziel || laenge < STADION_BASIS_BYTES) return false;
    // Decodes into a local record so that ziel is left untouched when the image is rejected.
    Stadion_Daten d{};
    Bild_Gang<false> b{const_cast<uint8_t*>(p)};
    basis(b, d);
    // The flags are read from the base part and must be 0 or 1 before they decide how long the
    // image must be; laenge must then match exactly.
    if (d.hat_top > 1 || d.hat_statistik > 1 || bild_groesse(d) != laenge) return false;
    // Rejects a team outside the team table and a name with no terminator.
    if (d.team < 0 || d.team >= TEAM_MAX_ANZAHL || !name_endet(d.name, 30)) return false;
    for (const Stadion_Slot& s : d.slot)
        if (s.modell >= STADION_MODELLE || s.firma >= STADION_FIRMEN) return false;
    if (d.hat_top) top(b, d.top);
    if (d.hat_statistik) {
        statistik(b, d.statistik);
        for (auto& g : d.statistik.rekord_gegner)
            if (!name_endet(g[0], 30) || !name_endet(g[1], 30)) return false;
        // The number of entries may not exceed the length of the series.
        if (d.statistik.eintraege < 0 || d.statistik.eintraege > STADION_REIHE) return false;
    }
    // Names from a savegame or the server are plain text.
    String_Klartext(d.name, sizeof d.name);
    // Also runs when there is no statistics part, in which case the names are the zeroed defaults.
    for (auto& g : d.statistik.rekord_gegner)
        for (auto& n : g) String_Klartext(n, sizeof n);
    *ziel = d;
    return true;
}

std::vector<uint8_t> Stadion_Liste_Bauen()
{
    std::vector<uint8_t> v(liste_groesse());
    liste_packen(v.data());
    return v;
}

// Reads a saved list into `neu`; the number of bytes used, 0 for a bad form.
static uint32_t liste_lesen(const uint8_t* p, uint32_t laenge, std::vector<std::unique_ptr<Stadion_Daten>>* neu)
{
    uint32_t pos = 0;
    std::vector<bool> gesehen(TEAM_MAX_ANZAHL, false);
    for (;;) {
        // pos never passes laenge, so laenge - pos never wraps around and bounds each read.
        if (laenge - pos < 4) return 0;
        const uint32_t marke = Bytes_Hole32(p + pos);
        if (marke == LISTE_MARKE_ENDE) return pos + 4;
        // Any word other than the two markers, or a head cut short, rejects the whole list.
        if (marke != LISTE_MARKE_ELEMENT || laenge - pos < 4 + LISTE_KOPF_BYTES) return 0;
        const uint32_t key = Bytes_Hole32(p + pos + 16);
        const uint32_t size = Bytes_Hole32(p + pos + 20);
        pos += 4 + LISTE_KOPF_BYTES;
        // The size must cover at least the head, and the image it announces must fit in what is
        // left.
        if (size < LISTE_KOPF_BYTES || size - LISTE_KOPF_BYTES > laenge - pos) return 0;
        auto d = std::make_unique<Stadion_Daten>();
        if (!Stadion_Bild_Lesen(p + pos, size - LISTE_KOPF_BYTES, d.get())) return 0;
        // Rejects a key that differs from the image's team and a team seen twice; the team was
        // range-checked in Stadion_Bild_Lesen before it is used as an index.
        if (key != uint32_t(d->team) || gesehen[size_t(d->team)]) return 0;
        gesehen[size_t(d->team)] = true;
        pos += size - LISTE_KOPF_BYTES;
        neu->push_back(std::move(d));
    }
}

bool Stadion_Liste_Lesen(const uint8_t* p, uint32_t laenge)
{
    std::vector<std::unique_ptr<Stadion_Daten>> neu;
    // The end marker must be the last bytes, so trailing data rejects the list as well as a bad
    // element.
    if (!p || liste_lesen(p, laenge, &neu) != laenge) {
        Print_Fehler("Stadion: Die Stadionliste ist beschädigt und wird nicht übernommen.");
        return false;
    }
    // The old list is replaced only after the whole new one has been read, and the index is then
    // rebuilt for it.
    Stadion.liste = std::move(neu);
    Stadion_Index_Neu();
    return true;
}

std::vector<uint8_t> Stadion_Block_Bauen()
{
    std::vector<uint8_t> v(block_groesse());
    block_packen(v.data());
    return v;
}

bool Stadion_Block_Lesen(const uint8_t* p, uint32_t laenge)
{
    if (!p || laenge < 5) return false;
    // A block whose bytes 1..4 read 0xFFFFFFFF has the newer layout with a 49-byte head; any other
    // block has the older 5-byte head, with the quarter counter in those bytes.
    const bool neu = Bytes_Hole32(p + 1) == 0xFFFFFFFFu;
    const uint32_t kopf = neu ? 49 : 5;
    if (laenge < kopf) return false;
    const uint32_t viertel = neu ? Bytes_Hole32(p + 5) : Bytes_Hole32(p + 1);
    // The quarter counter must lie in 0..3.
    if (viertel > 3) return false;
    // The list is read before any state changes, so a rejected block leaves the fetched flag, the
    // quarter and the firm values as they were.
    if (!Stadion_Liste_Lesen(p + kopf, laenge - kopf)) return false;
    Stadion.geholt = p[0];
    Stadion.viertel = viertel;
    for (int f = 0; f < STADION_FIRMEN; ++f) {
        // An older block has no firm values, so the firms are reset to 0.
        Stadion_Baufirma[f].angebot = neu ? int32_t(Bytes_Hole32(p + 9 + 8 * f)) : 0;
        Stadion_Baufirma[f].rabatt = neu ? int32_t(Bytes_Hole32(p + 13 + 8 * f)) : 0;
        // out-of-range firm values from a file become none
        if (Stadion_Baufirma[f].angebot < 0 || Stadion_Baufirma[f].angebot >= STADION_MODELLE)
            Stadion_Baufirma[f].angebot = 0;
        // A discount outside 0..100 becomes 0.
        if (Stadion_Baufirma[f].rabatt < 0 || Stadion_Baufirma[f].rabatt > 100) Stadion_Baufirma[f].rabatt = 0;
    }
    return true;
}

bool Stadion_Savegame_Schreiben(Disk_Datei* datei)
{
    // a module not (or no longer) initialised saves its empty list: the save itself goes on
    // (put together straight in its place in the savegame)
    return Disk_Schreibe_Block_Gefuellt(datei, uint32_t(block_groesse()), [](uint8_t* ziel) { block_packen(ziel); });
}

bool Stadion_Savegame_Lesen(Disk_Datei* datei, const char*)
{
    uint32_t laenge = 0;
    // Initialises the module first, so loading works even when the module was not set up before.
    if (!Stadion.initialisiert) Stadion_Init();
    if (!Disk_Naechste_Blocklaenge(datei, &laenge)) return false;
    std::vector<uint8_t> v(laenge);
    if (!Disk_Lese_Block(datei, v.data(), laenge)) return false;
    if (!Stadion_Block_Lesen(v.data(), laenge)) {
        // A rejected block is handed back to the file layer through Disk_Block_Ablehnen.
        Disk_Block_Ablehnen(datei);
        return false;
    }
    return true;
}

// ---- Requests ----

namespace {

// Bounds-checked reader for request data. Once a read fails, ok stays false and pos stops moving,
// so every later read also returns 0.
struct Leser {
    const uint8_t* p;
    uint32_t n, pos = 0;
    bool ok = true;
    int32_t i32()
    {
        if (n - pos < 4 || pos > n) {
            ok = false;
            return 0;
        }
        pos += 4;
        return int32_t(Bytes_Hole32(p + pos - 4));
    }
    float f32()
    {
        // A float arrives as the little-endian bit pattern of an integer word and is copied back
        // into a float.
        const uint32_t b = uint32_t(i32());
        float f;
        std::memcpy(&f, &b, 4);
        return f;
    }
};

// The counterpart of Leser::f32: appends the float's bits as a little-endian word.
void f32_anhaengen(std::vector<uint8_t>* v, float f)
{
    uint32_t b;
    std::memcpy(&b, &f, 4);
    const size_t n = v->size();
    v->resize(n + 4);
    Bytes_Setze32(v->data() + n, b);
}

bool preise_gueltig(const float* p)
{
    // Each stand's price must be finite and within 0..50, which rejects NaN and infinities.
    for (int i = 0; i < STADION_TRIBUENEN; ++i)
        if (!std::isfinite(p[i]) || p[i] < 0.0f || p[i] > 50.0f) return false;
    return true;
}

Stadion_Daten* aufrufer_stadion(int32_t team)
{
    // Only the team that is acting may change its own stadium; any other team number gives null.
    if (team < 0 || uint32_t(team) != Handelndes_Team) return nullptr;
    return Stadion_Finden(team);
}

int32_t abweisen(int32_t anfrage, const char* grund)
{
    // Logs the rejection together with the acting team and always returns 0, so callers can return
    // its result directly.
    Print_Fehler("Stadion: Anfrage %d von Team %d abgewiesen (%s)", anfrage, int32_t(Handelndes_Team), grund);
    return 0;
}

const char* renovierung_grund(Stadion_Renovierung r)
{
    switch (r) {
    case Stadion_Renovierung::NICHTS_GEBAUT: return "nichts gebaut";
    case Stadion_Renovierung::BAUARBEITEN: return "Bauarbeiten";
    case Stadion_Renovierung::BESTER_ZUSTAND: return "Zustand 100";
    case Stadion_Renovierung::MOEGLICH: break;
    }
    // Null means renovation is possible; any other result is the reason for a refusal.
    return nullptr;
}

}  // namespace

int32_t Stadion_Server_Anfrage(int32_t anfrage, const uint8_t* daten, uint32_t laenge, std::vector<uint8_t>* antwort)
{
    if (!antwort) return 0;
    // The answer starts empty, so every rejection leaves it empty except where a price has already
    // been appended.
    antwort->clear();
    // Null data is allowed only with length 0.
    if (!Stadion.initialisiert || (!daten && laenge)) return 0;
    Leser l{daten, laenge};
    switch (anfrage) {
    case STADION_GET_LISTE: {
        // The request is one word, the team, which is read only to check the length; the list sent
        // back is the whole list.
        l.i32();
        if (!l.ok || l.pos != laenge) return 0;
        *antwort = Stadion_Liste_Bauen();
        return 1;
    }
    case STADION_TOP_SETZEN:
    case STADION_PREISE_SETZEN: {
        // Layout: team; for STADION_TOP_SETZEN four more words (top teams, always, surcharge,
        // limit); then one float per stand. Everything is read before any check, so a single
        // length check covers the whole request.
        const int32_t team = l.i32();
        int32_t top_teams = 0, immer = 0, zuschlag = 0, grenze = 0;
        if (anfrage == STADION_TOP_SETZEN) {
            top_teams = l.i32();
            immer = l.i32();
            zuschlag = l.i32();
            grenze = l.i32();
        }
        float preise[STADION_TRIBUENEN];
        for (float& p : preise) p = l.f32();
        Stadion_Daten* d = aufrufer_stadion(team);
        if (!l.ok || l.pos != laenge) return abweisen(anfrage, "Format");
        if (!d) return abweisen(anfrage, "fremder Verein");
        // the rockers run from 0 to 50 DM
        if (!preise_gueltig(preise)) return abweisen(anfrage, "Preis");
        // the screen sends its surcharge settings only for a record that has them
        if (anfrage == STADION_TOP_SETZEN && !d->hat_top) return abweisen(anfrage, "kein Topzuschlag");
        if (anfrage == STADION_TOP_SETZEN) {
            if (const char* grund = Stadion_Top_Abweisung(team, d->top, top_teams, immer, zuschlag, grenze))
                return abweisen(anfrage, grund);
            d->top.top_teams = uint8_t(top_teams);
            d->top.immer = uint8_t(immer);
            // The surcharge travels as a whole number and is stored as a float.
            d->top.zuschlag = float(zuschlag);
            d->top.platz_grenze = grenze;
        }
        // The prices are stored only after every check has passed.
        std::memcpy(d->preis, preise, sizeof preise);
        return 1;
    }
    case STADION_BAUEN: {
        // Skips the client's price word; the request must still contain it to pass the exact
        // length check.
        l.f32();
        const int32_t team = l.i32(), slot = l.i32(), modell = l.i32(), firma = l.i32(), plaetze = l.i32();
        Stadion_Daten* d = aufrufer_stadion(team);
        if (!l.ok || l.pos != laenge) return abweisen(anfrage, "Format");
        if (!d) return abweisen(anfrage, "fremder Verein");
        if (const char* grund = Stadion_Auftrag_Abweisung(*d, slot, modell, firma, plaetze)) return abweisen(anfrage, grund);
        // the price the club pays is the one the screen shows, computed here and never taken
        // from the request
        const float preis = Stadion_Auftrag_Preis(*d, slot, modell, firma, plaetze);
        const bool ok = Stadion_Bauen(team, slot, modell, firma, plaetze, preis);
        // The computed price is appended even when building fails, so the client sees the price
        // that was used.
        f32_anhaengen(antwort, preis);
        return ok ? 1 : 0;
    }
    case STADION_RENOVIEREN: {
        l.f32();
        const int32_t team = l.i32(), slot = l.i32();
        Stadion_Daten* d = aufrufer_stadion(team);
        if (!l.ok || l.pos != laenge) return abweisen(anfrage, "Format");
        if (!d) return abweisen(anfrage, "fremder Verein");
        if (slot < 0 || slot >= STADION_SLOTS) return abweisen(anfrage, "Block");
        if (const char* grund = renovierung_grund(Stadion_Renovierung_Pruefen(d->slot[slot], Stadion_Heute())))
            return abweisen(anfrage, grund);
        // The renovation price is truncated to whole units before it is charged and sent back.
        const float preis = std::trunc(Stadion_Renovierungskosten_Von(*d, slot));
        const bool ok = Stadion_Renovieren(team, slot, preis);
        f32_anhaengen(antwort, preis);
        return ok ? 1 : 0;
    }
    default:
        return 0;
    }
}

// ---- Client side ----

static Stadion_Fernaufruf fernaufruf = nullptr;
// Sets the function through which the client sends requests; while it is null, every client
// request fails.
void Stadion_Set_Fernaufruf(Stadion_Fernaufruf aufruf) { fernaufruf = aufruf; }

static void i32_anhaengen(std::vector<uint8_t>* v, int32_t w)
{
    const size_t n = v->size();
    v->resize(n + 4);
    Bytes_Setze32(v->data() + n, uint32_t(w));
}

bool Stadion_Client_Holen(int32_t team)
{
    // The cached list is reused only when it has been fetched and the team asked for is the
    // current team; any other team is fetched again.
    if (Stadion.geholt && team == Aktuelles_Team) return true;
    if (!fernaufruf) return false;
    std::vector<uint8_t> block;
    i32_anhaengen(&block, team);
    // The same vector carries the request out and the answer back: after the call it holds the
    // list in its saved form.
    if (!fernaufruf(STADION_GET_LISTE, &block) || block.empty()) return false;
    if (!Stadion_Liste_Lesen(block.data(), uint32_t(block.size()))) return false;
    Stadion.geholt = 1;
    return true;
}

void Stadion_Client_Neu_Holen(int32_t team)
{
    Stadion.geholt = 0;
    Stadion_Client_Holen(team);
}

void Stadion_Client_Init()
{
    Stadion_Init();
    Stadion.geholt = 0;
}

static bool client_auftrag(int32_t anfrage, std::vector<uint8_t>* block, int32_t team)
{
    // Each order clears the fetched flag, successful or not, so the next Stadion_Client_Holen
    // fetches the list again; on success the bank's figures for the team are fetched as well.
    const bool ok = fernaufruf && fernaufruf(anfrage, block) != 0;
    if (ok) Bank_Client_Kurse_Holen(team);
    Stadion.geholt = 0;
    return ok;
}

bool Stadion_Client_Bauen(int32_t team, int32_t slot, int32_t modell, int32_t firma, int32_t plaetze, float preis)
{
    std::vector<uint8_t> block;
    // Matches the layout the server reads for STADION_BAUEN: the price first, then team, slot,
    // model, firm and seats.
    f32_anhaengen(&block, preis);
    for (int32_t w : {team, slot, modell, firma, plaetze}) i32_anhaengen(&block, w);
    return client_auftrag(STADION_BAUEN, &block, team);
}

bool Stadion_Client_Renovieren(int32_t team, int32_t slot, float preis)
{
    std::vector<uint8_t> block;
    f32_anhaengen(&block, preis);
    i32_anhaengen(&block, team);
    i32_anhaengen(&block, slot);
    return client_auftrag(STADION_RENOVIEREN, &block, team);
}

int32_t Stadion_Top_Setzen(int32_t team, const Stadion_Daten* kopie)
{
    if (!kopie || !Stadion_Ist_Client() || !fernaufruf) return 0;
    std::vector<uint8_t> block;
    i32_anhaengen(&block, team);
    // Sends the four surcharge words only for a record with a top part, and picks the request type
    // to match, as the server expects.
    if (kopie->hat_top) {
        i32_anhaengen(&block, kopie->top.top_teams);
        i32_anhaengen(&block, kopie->top.immer);
        // The surcharge is sent as an integer, so any fractional part is dropped.
        i32_anhaengen(&block, int32_t(kopie->top.zuschlag));
        i32_anhaengen(&block, kopie->top.platz_grenze);
    }
    for (float p : kopie->preis) f32_anhaengen(&block, p);
    const int32_t r = fernaufruf(kopie->hat_top ? STADION_TOP_SETZEN : STADION_PREISE_SETZEN, &block);
    Stadion.geholt = 0;
    return r;
}
