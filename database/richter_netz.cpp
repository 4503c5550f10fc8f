// The arbiter's network images: the offer list of a client (request 50, the list module's memory
// form), a new offer (request 51, 28 bytes) and a new camp or friendly-match item (request 52,
// 44 bytes). The server trusts nothing a client sends beyond what its own club may ask.
#include <cstring>

#include "competitions/wettbewerb.h"
#include "database/richter.h"
#include "database/welt_intern.h"
#include "database/teamspieler.h"
#include "economy/trainingslager.h"
#include "gameflow/kalender.h"
#include "gameflow/news.h"
#include "gameflow/globals.h"
#include "platform/bytes.h"
#include "screens/spieler_angebot.h"

using namespace welt;

namespace {

bool eigenes_angebot(const Spieler_Angebot& a)
{
    const uint32_t t = Handelndes_Team;
    return a.bieter == t || a.verein == t;
}

// The stored offer of the player by the bidder to the club, null when there is none.
const Spieler_Angebot* gespeichertes_angebot(uint32_t spnr, uint32_t bieter, uint32_t verein)
{
    for (Liste_Element* e = Richter_Liste.next; e; e = e->next) {
        if (e->key != RICHTER_ANGEBOT || !Richter_Element_Gueltig(e)) continue;
        const auto* a = static_cast<const Spieler_Angebot*>(e->data);
        if (a->spnr == spnr && a->bieter == bieter && a->verein == verein) return a;
    }
    return nullptr;
}

// Whether a player of the club can be bid for at all: the player menu leads to the contract page
// only for a normal club (the market too) or one that plays a competition of its own; the youth
// pool and the country teams are neither, and no list offers their players.
bool verein_im_angebot(int32_t verein)
{
    if (verein == Jugend_Team || !T_Fix) return false;
    return Team_Ist_Normal(verein, 1) || T_Fix[verein].liga != -1;
}

// Why the offer form could not have made these terms, null when it could: it greys both fee
// rockers for a player of the transfer market, for the club's own player and for one on loan
// at the club, the loan rocker below 18 months of contract; a loan offer leaves with its
// purchase fee cleared. The length is a whole number of years within the form's range, an
// extension beyond the running contract; a trial player is bid for at the club he came from;
// a free move is not offered to a club of no real league.
const char* nicht_vom_formular(const Spieler_Angebot& a)
{
    const bool mit_gebuehr = a.abloese > 0 || a.leihgebuehr > 0;
    if (mit_gebuehr && a.verein == Transfermarkt_Team) return "Ablöse für einen Spieler vom Transfermarkt!";
    if (mit_gebuehr && a.verein == a.bieter) return "Ablöse für einen eigenen Spieler!";
    if (a.abloese > 0 && a.leihgebuehr > 0) return "Kauf und Leihe zugleich!";
    if (!verein_im_angebot(a.verein)) return "Spieler eines Vereins ohne Vertragsverhandlung!";
    const TS* ts = Teamspieler_Get_Record(a.verein, a.spnr);
    if (ts->flags & TS_PROBE) return "Angebot an den Verein eines Probespielers!";
    if (mit_gebuehr && ts->herkunft != -1 && ts->herkunft != int32_t(a.verein))
        return "Ablöse für einen ausgeliehenen Spieler!";
    const Spieler_Dauer_Grenzen g =
        Spieler_Angebot_Dauer_Grenzen(a.verein == a.bieter, ts->vertrag_monate, a.leihgebuehr > 0);
    if (g.gesperrt || a.monate < g.min || a.monate > g.max) return "Vertragsdauer außerhalb des Formulars!";
    if (!mit_gebuehr && a.verein != a.bieter && a.verein != Transfermarkt_Team && T_Fix[a.verein].liga >= 0 &&
        Wettbewerb_Ist_International(T_Fix[a.verein].liga))
        return "Übernahme von einem Verein ohne echte Liga!";
    // the form is deaf while the player moves at the end of his contract
    if (Richter_Spieler_Wechsel_Nach_Vertragsende_Suchen(a.spnr, nullptr, nullptr, nullptr))
        return "Spieler wechselt schon nach Vertragsende!";
    return nullptr;
}

// Why the player's club cannot turn down or accept the offer, null when it can: its offer list
// has the menus only on purchase and loan offers (a free move is the player's to answer), and
// while one offer is accepted it shows that one alone.
const char* nicht_zu_beantworten(const Spieler_Angebot& a)
{
    if (a.abloese == 0 && a.leihgebuehr == 0) return "Angebot ohne Ablöse!";
    int32_t angenommen = -1;
    Richter_Get_Spieler_Angebote(a.spnr, nullptr, 0, &angenommen);
    if (angenommen != -1 && angenommen != a.bieter) return "Ein anderes Angebot ist schon angenommen!";
    return nullptr;
}

}  // namespace

uint32_t Richter_Internet_Server_Send_Liste(uint8_t** aus)
{
    if (!aus) {
        Print_Fehler("Richter_Internet_Server_Send_Liste: NULL-Pointer!");
        return 0;
    }
    Liste kopie{};
    Liste_Init(&kopie);
    for (Liste_Element* e = Richter_Liste.next; e; e = e->next) {
        if (e->key != RICHTER_ANGEBOT) {
            if (e->key != RICHTER_TRAININGSLAGER && e->key != RICHTER_FREUNDSCHAFTSSPIEL &&
                e->key != RICHTER_FREUNDSCHAFTSSPIEL_VORSCHLAG && e->key != RICHTER_WECHSEL_VERTRAGSENDE)
                Print_Fehler("Richter_Internet_Server_Send_Liste: Listentyp unbekannt!");
            continue;
        }
        if (!Richter_Element_Gueltig(e) || !eigenes_angebot(*static_cast<const Spieler_Angebot*>(e->data))) continue;
        Liste_Insert_Element(&kopie, Liste_Get_Last(&kopie), e->data, sizeof(Spieler_Angebot), e->key);
    }
    const uint32_t laenge = Liste_Save_Buffer(aus, &kopie, -1);
    Liste_Delete_All(&kopie);
    return laenge;
}

bool Richter_Internet_Client_Liste_Einlesen(const uint8_t* block, uint32_t laenge)
{
    Liste neu{};
    Liste_Init(&neu);
    bool ok = block && Liste_Load_Buffer(block, laenge, &neu);
    for (Liste_Element* e = neu.next; ok && e; e = e->next) ok = e->key == RICHTER_ANGEBOT && Richter_Element_Gueltig(e);
    if (ok) Liste_Tauschen(&Richter_Liste, &neu);
    else Print_Fehler("Richter_Internet_Client_Get_Liste: Listenfehler!");
    Liste_Delete_All(&neu);
    return ok;
}

bool Richter_Internet_Server_Neues_Angebot(const uint8_t* block, uint32_t laenge)
{
    Spieler_Angebot a{};
    if (!block || laenge != sizeof a) {
        Print_Fehler("Richter_Internet_Server_Neues_Angebot: Paket fehlerhaft!");
        return false;
    }
    std::memcpy(&a, block, sizeof a);
    // A client bids in its own club's name only, for a player of the club it names.
    if (a.bieter != Handelndes_Team || !team_gueltig(a.verein) || !spieler_gueltig(a.spnr) ||
        !Teamspieler_Get_Record(a.verein, a.spnr)) {
        Print_Fehler("Richter_Internet_Server_Neues_Angebot: Wrong Client-Team!");
        return false;
    }
    // The terms are those the offer form's rockers can show: a salary of 10 to 9,999, fees up to
    // 9,999 thousand DM, whole years from one to five.
    if (a.gehalt < 10 || a.gehalt > 9999 || a.abloese > 9999 || a.leihgebuehr > 9999 || a.monate < 12 ||
        a.monate > 60 || a.monate % 12) {
        Print_Fehler("Richter_Internet_Server_Neues_Angebot: Angebot außerhalb der Grenzen!");
        return false;
    }
    if (const char* grund = nicht_vom_formular(a)) {
        Print_Fehler("Richter_Internet_Server_Neues_Angebot: %s", grund);
        return false;
    }
    // An offer the player's club has accepted stands as it was accepted.
    const Spieler_Angebot* alt = gespeichertes_angebot(a.spnr, a.bieter, a.verein);
    if (alt && alt->angenommen) {
        Print_Fehler("Richter_Internet_Server_Neues_Angebot: Angebot schon angenommen!");
        return false;
    }
    // The day, the rating, the patience and the answer are the server's, never the bidder's.
    a.tag = uint32_t(Kalender_Get_Heute());
    a.bewertung = 0;
    a.behalten = alt ? alt->behalten : 0;
    a.geduld = -1;
    a.angenommen = 0;
    std::memset(a.reserve, 0, sizeof a.reserve);
    Richter_Spieler_Angebot_Hinzufuegen(&a);
    return true;
}

bool Richter_Internet_Server_Set_Spieler_Angebot(const Spieler_Angebot& neu, bool loeschen)
{
    const uint32_t t = Handelndes_Team;
    if (neu.bieter != t && neu.verein != t) {
        Print_Fehler("Richter_Internet_Server_Set_Spieler_Angebot: Wrong Client-Team!");
        return false;
    }
    const Spieler_Angebot* alt = gespeichertes_angebot(neu.spnr, neu.bieter, neu.verein);
    if (!alt) return true;
    // The stored offer is what changes, never the caller's copy of it: the bidder may withdraw
    // it, the player's club turn it down or accept it, and nobody else touches its terms.
    Spieler_Angebot a = *alt;
    const bool antwort = a.bieter != t;
    // Only the player's club answers an offer, and only one another club made: a club's offer of
    // an extension to its own player is the player's to answer on the day of decision.
    if (!loeschen && (a.verein != t || !antwort)) {
        Print_Fehler("Richter_Internet_Server_Set_Spieler_Angebot: Wrong Client-Team!");
        return false;
    }
    if (antwort && (loeschen || (neu.angenommen && !a.angenommen)))
        if (const char* grund = nicht_zu_beantworten(a)) {
            Print_Fehler("Richter_Internet_Server_Set_Spieler_Angebot: %s", grund);
            return false;
        }
    if (loeschen) return Richter_Set_Spieler_Angebot(&a, true, antwort);
    a.angenommen = uint8_t(a.angenommen || neu.angenommen);
    return Richter_Set_Spieler_Angebot(&a, false, false);
}

bool Richter_Internet_Server_Neues_Element(const uint8_t* nutzlast, uint32_t groesse, int32_t typ)
{
    if (!nutzlast || groesse != sizeof(Trainingslager_Buchung) ||
        (typ != RICHTER_TRAININGSLAGER && typ != RICHTER_FREUNDSCHAFTSSPIEL_VORSCHLAG)) {
        Print_Fehler("Richter_Internet_Server_Neues_Element: Element fehlerhaft!");
        return false;
    }
    if (Bytes_Hole32(nutzlast + 8) != Handelndes_Team) {
        Print_Fehler("Richter_Internet_Server_Neues_Element: Wrong Client-Team!");
        return false;
    }
    // One open proposal per pair of clubs: waiting in the list or asked and not yet answered.
    if (typ == RICHTER_FREUNDSCHAFTSSPIEL_VORSCHLAG) {
        const uint32_t a = Bytes_Hole32(nutzlast + 8), z = Bytes_Hole32(nutzlast + 12);
        bool offen = News_Frage_Offen(3, int32_t(a), int32_t(z));
        for (Liste_Element* v = Richter_Liste.next; v && !offen; v = v->next) {
            const auto* b = static_cast<const Trainingslager_Buchung*>(v->data);
            offen = v->key == RICHTER_FREUNDSCHAFTSSPIEL_VORSCHLAG && Richter_Element_Gueltig(v) &&
                    ((b->team == a && b->ziel == z) || (b->team == z && b->ziel == a));
        }
        if (offen) {
            Print_Fehler("Richter_Internet_Server_Neues_Element: Vorschlag zwischen %u und %u schon offen!", a, z);
            return false;
        }
    }
    // the request is what the booking screen could have asked, entered in the server's own table;
    // the item the arbiter decides on is the server's, not the client's bytes
    Trainingslager_Buchung b{};
    std::memcpy(&b, nutzlast, sizeof b);
    if (!Trainingslager_Server_Anfrage_Eintragen(static_cast<int32_t>(Handelndes_Team), typ, &b)) {
        Print_Fehler("Richter_Internet_Server_Neues_Element: Termin nicht möglich!");
        return false;
    }
    Liste_Element* e = Liste_Insert_Element(&Richter_Liste, nullptr, &b, sizeof b, static_cast<uint32_t>(typ));
    if (e && !Richter_Element_Gueltig(e)) {
        Liste_Delete_Element(&Richter_Liste, e);
        Print_Fehler("Richter_Internet_Server_Neues_Element: Element fehlerhaft!");
        return false;
    }
    return e != nullptr;
}
