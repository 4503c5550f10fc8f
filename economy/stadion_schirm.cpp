/*
 * Works out and checks stadium building orders, renovations, the ticket price average, the
 * top-surcharge switches and the texts of the slot menu and the needed-average line.
 * Stadion_Auftrag_Berechnen turns a requested model and count into units built and demolished and
 * their costs. Stadion_Auftrag_Abweisung puts the dialog's rules on top of it, and
 * Stadion_Schirm_Bestellen asks both before the manager's yes/no and the call to Stadion_Bauen.
 * Renovations go through Stadion_Renovierung_Pruefen for each slot. Each entry point that takes a
 * team fetches its record through Stadion_Zeiger(team, 1) and gives up quietly when there is none.
 */
#include "economy/stadion_schirm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "competitions/wettbewerb.h"
#include "database/team.h"
#include "economy/bank.h"
#include "economy/stadion.h"
#include "economy/stadion_intern.h"
#include "gameflow/team_requester.h"
#include "platform/wert.h"
#include "toolkit/popup.h"

namespace {
// Slots whose count grows or shrinks without rebuilding the model.
bool mit_anzahl(int32_t slot) { return slot < STADION_TRIBUENEN || slot == 10 || slot == 16 || slot == 17; }

// Formats into a 600-byte buffer with snprintf, so longer output is cut rather than overrun.
// Callers pass C strings through c_str().
std::string formatiert(const char* format, auto... werte)
{
    char text[600];
    std::snprintf(text, sizeof text, format, werte...);
    return text;
}

// The suffix of the slot menu's information entry. An empty slot gets the absence sentence;
// otherwise the model name, with seats for stands and slot 10, and a count for slots 16 and 17.
// Other slots show only the name.
std::string zustand_zusatz(const Stadion_Daten& d, int32_t slot)
{
    const Stadion_Slot& s = d.slot[slot];
    if (s.modell == 0) return " - Leider in Ihrem Stadion nicht vorhanden.";
    std::string t = formatiert(", %s", Stadion_Modell[s.modell].name);
    if (slot < STADION_TRIBUENEN || slot == 10) t += formatiert(", %d Plätze", s.plaetze);
    else if (slot == 16 || slot == 17) t += formatiert(", %d vorhanden", s.plaetze);
    return t;
}
}  // namespace

// Each entry is x, y, width, height and slot, relative to the plan picture. bauen adds PLAN_X and
// PLAN_Y and gives each area's slot to its icon as kennung_1.
const Stadion_Plan_Flaeche Stadion_Plan_Flaechen[STADION_PLAN_FLAECHEN] = {
    {40, 40, 70, 50, 0},    {120, 25, 150, 50, 1},  {280, 40, 70, 50, 2},   {280, 210, 70, 50, 3},
    {120, 225, 150, 50, 4}, {40, 210, 70, 50, 5},   {160, 2, 70, 18, 6},    {12, 10, 16, 16, 7},
    {362, 10, 16, 16, 7},   {362, 274, 16, 16, 7},  {12, 274, 16, 16, 7},   {392, 4, 84, 22, 8},
    {392, 30, 84, 22, 9},   {392, 56, 84, 22, 10},  {392, 82, 84, 22, 11},  {392, 108, 84, 22, 12},
    {392, 134, 84, 22, 13}, {392, 160, 84, 22, 14}, {392, 186, 84, 22, 15}, {392, 212, 84, 22, 16},
    {392, 238, 84, 22, 17}, {392, 264, 84, 22, 18},
};

// Out-of-range slot, model or firm, or a firm whose firmen entry for the model is zero, returns
// the default order with moeglich false and all counts and costs zero. A negative count becomes 0.
Stadion_Auftrag Stadion_Auftrag_Berechnen(const Stadion_Daten& d, int32_t slot, int32_t modell, int32_t firma,
                                          int32_t plaetze)
{
    Stadion_Auftrag a;
    if (slot < 0 || slot >= STADION_SLOTS || modell <= 0 || modell >= STADION_MODELLE) return a;
    if (firma < 0 || firma >= STADION_FIRMEN || Stadion_Modell[modell].firmen[firma] == 0) return a;
    a.moeglich = true;
    const Stadion_Slot& s = d.slot[slot];
    if (plaetze < 0) plaetze = 0;
    a.plaetze = plaetze;
    // Example for a stand holding model 3 with 8000 seats: asking for model 3 with 10000 builds
    // 2000; asking for 6000 demolishes 2000; the same 8000 gives zero for both, which Abweisung
    // reports as nothing to do.
    if (mit_anzahl(slot) && s.modell == modell) {
        if (plaetze > s.plaetze) a.bauen = plaetze - s.plaetze;
        else a.abreissen = s.plaetze - plaetze;
    } else {
        // A different model, or a slot without counts, is rebuilt completely. With 8000 old seats
        // and a new model of 10000, bauen is 10000 and abreissen is 8000.
        a.bauen = plaetze;
        // An empty slot (model 0) has nothing to demolish, whatever its plaetze field holds.
        a.abreissen = s.modell != 0 ? s.plaetze : 0;
    }
    if (a.bauen > 0) a.baukosten = Stadion_Baukosten(slot, modell, firma, a.bauen);
    // Demolition is priced for the current model, with the firm chosen for the new one.
    if (a.abreissen > 0) a.abrisskosten = Stadion_Abrisskosten(slot, s.modell, firma, a.abreissen);
    return a;
}

// Work is running while bauende lies ahead, or while a built slot's fertig date is still in the
// future.
bool Stadion_Slot_In_Arbeit(const Stadion_Slot& s, int32_t heute) { return s.bauende > heute || (s.modell && s.fertig > heute); }

// The checks run in a fixed order and the first failure gives the short reason: overall validity,
// the firm's range, a one-unit model's count, running work, then an order that changes nothing.
const char* Stadion_Auftrag_Abweisung(const Stadion_Daten& d, int32_t slot, int32_t modell, int32_t firma,
                                      int32_t plaetze)
{
    if (!Stadion_Bau_Gueltig(slot, modell, firma, plaetze)) return "Block, Modell oder Anzahl";
    const Stadion_Auftrag a = Stadion_Auftrag_Berechnen(d, slot, modell, firma, plaetze);
    if (!a.moeglich) return "Firma";
    // a model of one unit has no rocker: the dialog's count is 1
    if (Stadion_Modell_Max_Plaetze(modell) <= 1 && plaetze != 1) return "Anzahl";
    if (Stadion_Slot_In_Arbeit(d.slot[slot], Stadion_Heute())) return "Bauarbeiten";
    if (a.bauen == 0 && a.abreissen == 0) return "nichts zu tun";
    return nullptr;
}

// The order decides the answer: a slot under work at 100 percent reports BAUARBEITEN, not
// BESTER_ZUSTAND.
Stadion_Renovierung Stadion_Renovierung_Pruefen(const Stadion_Slot& s, int32_t heute)
{
    if (s.modell == 0) return Stadion_Renovierung::NICHTS_GEBAUT;
    if (Stadion_Slot_In_Arbeit(s, heute)) return Stadion_Renovierung::BAUARBEITEN;
    if (s.zustand >= 100.0f) return Stadion_Renovierung::BESTER_ZUSTAND;
    return Stadion_Renovierung::MOEGLICH;
}

// A missing record or any refusal returns false without a message. The order is computed again for
// its figures, and the demolition sentence is added only when something is demolished. Pure
// demolition gets its own question.
bool Stadion_Schirm_Bestellen(int32_t team, int32_t slot, int32_t modell, int32_t firma, int32_t plaetze)
{
    const Stadion_Daten* d = Stadion_Zeiger(team, 1);
    if (!d || Stadion_Auftrag_Abweisung(*d, slot, modell, firma, plaetze)) return false;
    const Stadion_Auftrag a = Stadion_Auftrag_Berechnen(*d, slot, modell, firma, plaetze);
    const std::string abriss =
        a.abreissen > 0 ? formatiert("\r^lDie Kosten für den Abriß der alten Anlagen betragen %s.",
                                     Bank_Betrag_String(a.abrisskosten, team, -1, 0))
                        : std::string();
    uint8_t ja;
    if (a.bauen > 0)
        ja = Team_Requester(2, team, "%s '%s':%s%s", Stadion_Slot_Name[slot], Stadion_Modell[modell].name,
                            formatiert("\rWollen Sie den Neubau in Auftrag geben?\rDie Kosten hierfür betragen %s",
                                       Bank_Betrag_String(a.baukosten, team, -1, 0))
                                .c_str(),
                            abriss.c_str());
    else
        ja = Team_Requester(2, team, "Sie haben keinen Neubau in Auftrag gegeben.%s^l^lBitte bestätigen Sie den Abriss der Anlagen!",
                            abriss.c_str());
    // Declining the question orders nothing.
    if (!ja) return false;
    // Stadion_Bauen receives the final count and the sum of both costs, and its result is what the
    // caller sees.
    return Stadion_Bauen(team, slot, modell, firma, a.plaetze, a.baukosten + a.abrisskosten);
}

bool Stadion_Schirm_Renovieren(int32_t team, int32_t slot)
{
    const Stadion_Daten* d = Stadion_Zeiger(team, 1);
    if (!d) return false;
    // Any negative slot renovates every stand. The quoted total covers every built stand below 100
    // percent, including stands where work is running.
    if (slot < 0) {
        float summe = 0;
        bool alle_gut = true;
        for (int32_t i = 0; i < STADION_TRIBUENEN; ++i)
            if (d->slot[i].modell != 0 && d->slot[i].zustand < 100.0f) {
                alle_gut = false;
                summe += Stadion_Renovierungskosten(team, i);
            }
        if (alle_gut) {
            Team_Requester(0, team, "Die Tribünen befinden sich bereits in optimalem Zustand. Eine Renovierung ist nicht erforderlich.");
            return false;
        }
        if (!Team_Requester(2, team, "Wollen Sie alle Tribünen wieder vollständig instandsetzen?\rDie Kosten hierfür betragen %s",
                            Bank_Betrag_String(summe, team, -1, 0)))
            return false;
        // The second pass checks each stand again and renovates only those still MOEGLICH. The
        // call stands before `|| etwas` so it runs for every stand even after one has succeeded.
        bool etwas = false, gesperrt = false;
        for (int32_t i = 0; i < STADION_TRIBUENEN; ++i) {
            const Stadion_Renovierung r = Stadion_Renovierung_Pruefen(d->slot[i], Stadion_Heute());
            // a stand in work counts as blocked only when it needs the renovation
            if (r == Stadion_Renovierung::BAUARBEITEN && d->slot[i].zustand < 100.0f) gesperrt = true;
            if (r != Stadion_Renovierung::MOEGLICH) continue;
            etwas = Stadion_Renovieren(team, i, Stadion_Renovierungskosten(team, i)) || etwas;
        }
        // The notice appears only when a worn stand was skipped because of work.
        if (gesperrt)
            Team_Requester(0, team, "Es konnten nicht alle Tribünen renoviert werden, da teilweise Bauarbeiten stattfinden.");
        return etwas;
    }
    // A slot past the last one returns false without a message.
    if (slot >= STADION_SLOTS) return false;
    switch (Stadion_Renovierung_Pruefen(d->slot[slot], Stadion_Heute())) {
    case Stadion_Renovierung::NICHTS_GEBAUT:
        // Whatever the manager answers, nothing is ordered here.
        Team_Requester(2, team, "Bevor Sie renovieren, sollten Sie erst etwas bauen.\r Möchten Sie bauen?");
        return false;
    case Stadion_Renovierung::BAUARBEITEN:
        Team_Requester(0, team, "Diese Renovierung kann nicht durchgeführt werden, da dort Bauarbeiten stattfinden.");
        return false;
    case Stadion_Renovierung::BESTER_ZUSTAND:
        Team_Requester(0, team, "Der Zustand liegt bei 100%%. Eine Renovierung ist nicht erforderlich.");
        return false;
    case Stadion_Renovierung::MOEGLICH: break;
    }
    // The cost is computed once, shown in the question and then passed on unchanged.
    const float kosten = Stadion_Renovierungskosten(team, slot);
    if (!Team_Requester(2, team, "Wollen Sie %s wieder vollständig instandsetzen?\rDie Kosten hierfür betragen %s",
                        Stadion_Slot_Name[slot], Bank_Betrag_String(kosten, team, -1, 0)))
        return false;
    return Stadion_Renovieren(team, slot, kosten);
}

// The target is clamped to 0..50 and rounded. The average is taken over the rounded prices and
// rounded again. All stands move by the same sixth, so the gaps between their prices stay the same
// until one of them reaches 0 or 50.
void Stadion_Preise_Auf_Schnitt(float* preis, float ziel)
{
    if (ziel < 0) ziel = 0;
    if (ziel > 50) ziel = 50;
    const int32_t soll = Float_Runden(ziel);
    auto schnitt = [&] {
        int32_t summe = 0;
        for (int32_t i = 0; i < STADION_TRIBUENEN; ++i) summe += Float_Runden(preis[i]);
        return Float_Runden(float(summe) / STADION_TRIBUENEN);
    };
    // bounded: 50 DM in sixths each way is far below this
    for (int32_t n = 0; n < 2000 && schnitt() != soll; ++n) {
        const float schritt = schnitt() < soll ? 1.0f / 6 : -1.0f / 6;
        bool bewegt = false;
        for (int32_t i = 0; i < STADION_TRIBUENEN; ++i) {
            const float neu = std::fmin(50.0f, std::fmax(0.0f, preis[i] + schritt));
            bewegt = bewegt || neu != preis[i];
            preis[i] = neu;
        }
        if (!bewegt) break;
    }
    // Finally every price becomes a whole amount.
    for (int32_t i = 0; i < STADION_TRIBUENEN; ++i) preis[i] = float(Float_Runden(preis[i]));
}

void Stadion_Schirm_Immer_Schalten(Stadion_Top* top)
{
    // Turning this switch on clears the other; turning it off leaves the other as it is.
    top->immer = top->immer ? 0 : 1;
    if (top->immer) top->top_teams = 0;
}

void Stadion_Schirm_Top_Teams_Schalten(Stadion_Top* top)
{
    // The same exclusion from the other side.
    top->top_teams = top->top_teams ? 0 : 1;
    if (top->top_teams) top->immer = 0;
}

// The league comes from Wettbewerb_Get_Team_Wettbewerb(team, 1). With no league, or none of its
// teams counted, 18 is used. The result is capped at 33 and at the context menu's entry count; a
// league of 20 gives 20 when the menu holds that many.
int32_t Stadion_Platz_Eintraege(int32_t team)
{
    const Wettbewerb_Id liga = Wettbewerb_Get_Team_Wettbewerb(team, 1);
    const int32_t anzahl = liga >= 0 ? Wettbewerb_Get_Teams(liga, nullptr) : 0;
    return std::min({anzahl > 0 ? anzahl : 18, 33, int32_t(MENUE_KONTEXT_EINTRAEGE)});
}

const char* Stadion_Top_Abweisung(int32_t team, const Stadion_Top& alt, int32_t top_teams, int32_t immer,
                                  int32_t zuschlag, int32_t grenze)
{
    // Each switch may only be 0 or 1.
    if (top_teams < 0 || top_teams > 1 || immer < 0 || immer > 1) return "Schalter";
    // each switch turns the other off
    if (top_teams && immer && !(alt.top_teams && alt.immer)) return "beide Schalter";
    // within the menus' widest range always; a step of the menu unless left as it was
    if (zuschlag < 5 || zuschlag > 35 || (zuschlag != int32_t(alt.zuschlag) && zuschlag % 5)) return "Zuschlag";
    // A place above the menu's length is accepted only when it is unchanged; 1..33 is the hard
    // range.
    if (grenze < 1 || grenze > 33 || (grenze != alt.platz_grenze && grenze > Stadion_Platz_Eintraege(team))) return "Platz";
    return nullptr;
}

std::vector<std::string> Stadion_Zuschlag_Eintraege()
{
    std::vector<std::string> v;
    // Seven entries from 5 to 35 percent; `%%` leaves a literal percent sign for the second
    // formatting pass.
    for (int32_t k = 0; k < 7; ++k) v.push_back(formatiert("^tr0038%d^tl0042%%", (k + 1) * 5));
    return v;
}

// Returns an empty list without a record or for a slot out of range; otherwise exactly three
// entries, which slot_menue relies on. The condition is shown rounded to whole percent.
std::vector<std::string> Stadion_Slot_Menue(int32_t team, int32_t slot)
{
    const Stadion_Daten* d = Stadion_Zeiger(team, 1);
    if (!d || slot < 0 || slot >= STADION_SLOTS) return {};
    const std::string zusatz = zustand_zusatz(*d, slot);
    return {formatiert("Informationen %s%s", Stadion_Slot_Name[slot], zusatz.c_str()),
            formatiert("Instandsetzen %s%s", Stadion_Slot_Name[slot],
                       formatiert(" (%2.0f%%)", double(d->slot[slot].zustand)).c_str()),
            formatiert("Neubau %s", Stadion_Slot_Name[slot])};
}

// A needed average of -1 shows "noch nicht verfügbar". Without a record the season tickets read 0.
std::string Stadion_Schnitt_Zeile(int32_t team)
{
    const Stadion_Daten* d = Stadion_Zeiger(team, 1);
    const int32_t schnitt = Stadion_Benoetigter_Schnitt(team);
    const std::string wert = schnitt == -1 ? std::string("noch nicht verfügbar") : std::to_string(schnitt);
    return formatiert("%s: %d nutzbare Plätze, %d verkaufte Dauerkarten.   Benötigter Schnitt: %s",
                      Team_String(194, team, nullptr, 0), Stadion_Get_Plaetze(team, 15), d ? d->dauerkarten : 0,
                      wert.c_str());
}
