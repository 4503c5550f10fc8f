// The three stock exchanges and the bank's daily, monthly and yearly jobs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "competitions/wettbewerb.h"
#include "database/manager.h"
#include "database/team.h"
#include "database/team_staerke.h"
#include "economy/bank.h"
#include "economy/bank_welt.h"
#include "economy/bank_intern.h"
#include "economy/stadion.h"
#include "gameflow/globals.h"
#include "gameflow/kalender.h"
#include "gameflow/news.h"
#include "gameflow/team_requester.h"
#include "platform/print.h"
#include "platform/zufall.h"

// Keeps the state of the three exchanges (per firm: price, target, drift, drift counter and a
// 30-day price history) and runs the bank's timed jobs on it. Bank_Neues_Spiel fills the third
// exchange's slots from a league and runs 30 warm-up days. After that, Bank_Boerse_Tag moves every
// firm each day, derives the currency factors from each exchange's firm 0, recomputes the indices,
// and then may change the base rates and settles due dates and interest. Bank_Steuern and
// Bank_Dauerkarten_Ausgleich settle per account. Every entry point that changes state returns
// early on a client or before the bank is initialised.
Boerse Bank_Boerse[BANK_BOERSEN];

static const char* const BOERSE_NAME[BANK_BOERSEN] = {"Frankfurt", "New York", "Liga"};
static const char* const FIRMEN[2][BANK_FIRMEN - 1] = {
    {"Lippetal Hütten", "Nordlicht Energie", "Hanse Logistik", "Albtal Chemie", "Mainwerk Maschinen",
     "Isar Versicherung", "Spree Medien", "Weserbrau", "Elbufer Bau", "Taunus Pharma", "Moselglas",
     "Schwarzwald Uhren"},
    {"Lakeshore Steel", "Tumbleweed Oil", "Gullwing Freight Lines", "Bluewater Foods", "Quillmark Software",
     "Redwood Timber", "Sagebrush Airways", "Old Mill Mutual Trust", "Cobblestone Telecom", "Fernbrook Motors",
     "Silverline Mining", "Orchard Pharmaceuticals"}};

void Bank_Boersen_Vorbelegen()
{
    // Firm 0 of each exchange is priced as its currency: Bank_Boerse_Tag sets factor = price × 100
    // / exchange 0's firm-0 price, so these starts give factors of 100, 182 and 0.2.
    static const float FIRMA0[BANK_BOERSEN] = {100000.0f, 182000.0f, 200.0f};
    std::memset(Bank_Boerse, 0, sizeof Bank_Boerse);
    for (int32_t e = 0; e < BANK_BOERSEN; ++e) {
        Boerse& b = Bank_Boerse[e];
        std::snprintf(b.name, sizeof b.name, "%s", BOERSE_NAME[e]);
        b.nummer = uint8_t(e);
        b.kurs[0] = FIRMA0[e];
        // On the first two exchanges firm i starts at 40 + 10i (firm 1 at 50); on the third it
        // starts at 400 + 100i (firm 1 at 500).
        for (int32_t i = 1; i < BANK_FIRMEN; ++i) b.kurs[i] = float((e < 2 ? 40 : 400) + i * (e < 2 ? 10 : 100));
        for (int32_t i = 0; i < BANK_FIRMEN; ++i) {
            // Slot i takes name (i + BANK_FIRMEN - 2) mod (BANK_FIRMEN - 1), so slot 0 gets the
            // list's last name and slot 1 its first. On the third exchange, Bank_Neues_Spiel later
            // replaces the placeholder names and the -1 teams of slots 1 and up.
            if (e < 2) std::snprintf(b.firma[i], 29, "%s", FIRMEN[e][(i + BANK_FIRMEN - 2) % (BANK_FIRMEN - 1)]);
            else std::snprintf(b.firma[i], 29, "Verein %d", i);
            b.team[i] = e < 2 ? 0 : -1;
        }
    }
}

// ---- Daily prices ----

static void nachricht_kurs(int32_t e, int32_t i, float alt, float neu, float aenderung)
{
    const Boerse& b = Bank_Boerse[e];
    const char* richtung = aenderung > 0 ? "stieg" : "fiel";
    const char* plus = aenderung > 0 ? "einem PLUS" : "einem MINUS";
    const char* a = Bank_Betrag_String(alt, -1, e, 1);
    const char* n = Bank_Betrag_String(neu, -1, e, 1);
    // "PLUS" or "MINUS" carries the sign; the figure reads German, with a decimal comma.
    char prozent[32];
    // For example, a change of -12.345 becomes "12.35" here and "12,35" after the next line.
    std::snprintf(prozent, sizeof prozent, "%.2f", std::fabs(double(aenderung)));
    if (char* punkt = std::strchr(prozent, '.')) *punkt = ',';
    static const char* const LIGA =
        "Die Aktie von ^y%04d%s^y%04d (notiert in %s) %s im heutigen Parketthandel von %s auf %s .^lDas "
        "entspricht %s von %s Prozent.";
    if (e == 2)
        News_Senden(-1, -1, -1, NEWS_ART_TEXT, nullptr, LIGA, 0, b.firma[i], 0, b.name, richtung, a, n, plus, prozent);
    else
        News_Senden(-1, -1, -1, NEWS_ART_TEXT, nullptr,
                    "Die Aktie von %s (notiert in %s) %s im heutigen Parketthandel von %s auf %s .^lDas entspricht %s "
                    "von %s Prozent.",
                    b.firma[i], b.name, richtung, a, n, plus, prozent);
}

// An event's jump of up to `weite` percent, and perhaps a new target.
static void ereignis(Boerse& b, int32_t i, float* aenderung, int32_t weite, bool grosser_sprung)
{
    // Draws of 10 or less make the jump negative, higher draws make it positive.
    const int32_t richtung = Bank_Zufall_Zwischen(1, 20);
    const int32_t sprung = Bank_Zufall_Zwischen(0, weite);
    *aenderung += richtung <= 10 ? -float(sprung) : float(sprung);
    bool ziel_neu;
    // A large event renews the target on a Zufall_Gross draw of 1; a small one renews it when a
    // bank draw from 0..2 gives 0.
    if (grosser_sprung) {
        const int32_t z = Zufall_Gross(0, 1);
        ziel_neu = z == 1;
    } else {
        ziel_neu = Bank_Zufall_Zwischen(0, 2) == 0;
    }
    if (!ziel_neu) return;
    const int32_t runter = Bank_Zufall_Zwischen(1, 20);
    int32_t prozent;
    if (grosser_sprung) {
        prozent = Bank_Zufall_Zwischen(0, 5);
    } else {
        prozent = Zufall(0, 5);
    }
    // The new target lies up to `prozent` percent off the current price. For example, price 200, a
    // downward draw and prozent 3 give 200 × 97 × 0.01 = 194.
    b.ziel[i] = b.kurs[i] * float(runter <= 10 ? 100 - prozent : 100 + prozent) * 0.01f;
}

static void firma_tag(int32_t e, int32_t i)
{
    Boerse& b = Bank_Boerse[e];
    // Prices change by multiplication, so a zero price would never move again; it restarts at 100.
    if (b.kurs[i] == 0.0f) b.kurs[i] = 100.0f;
    // When the counter runs out, a new drift of -1.0 to +1.0 percent per day is drawn for 2 to 10
    // days. The counter is decremented straight after, so it counts down from the drawn length.
    if (b.zaehler[i] == 0) {
        b.zaehler[i] = uint32_t(Bank_Zufall_Zwischen(2, 10));
        const int32_t d = Bank_Zufall_Zwischen(0, 20);
        b.drift[i] = float(d - 10) * 0.1f;
    }
    --b.zaehler[i];
    float aenderung = b.drift[i];
    // On half the draws, noise of -0.1, 0 or +0.1 percent is added.
    if (Bank_Zufall_Zwischen(0, 1) == 1) {
        const int32_t z = Bank_Zufall_Zwischen(0, 2);
        aenderung += float(z - 1) * 0.1f;
    }
    // The pull toward the target: at or below the target, up to +0.3 is added and sometimes up to
    // 0.3 taken away; above it, the reverse. Either way the price leans toward the target.
    if (b.ziel[i] >= b.kurs[i]) {
        const int32_t hoch = Bank_Zufall_Zwischen(0, 3);
        aenderung += float(hoch) * 0.1f;
        if (Bank_Zufall_Zwischen(0, 2) == 0) {
            const int32_t runter = Bank_Zufall_Zwischen(0, 3);
            aenderung -= float(runter) * 0.1f;
        }
    } else {
        if (Bank_Zufall_Zwischen(0, 2) == 0) {
            const int32_t hoch = Bank_Zufall_Zwischen(0, 3);
            aenderung += float(hoch) * 0.1f;
        }
        const int32_t runter = Bank_Zufall_Zwischen(0, 3);
        aenderung -= float(runter) * 0.1f;
    }
    // Events hit only firms 1 and up on the first two exchanges, and firms with a higher index are
    // hit more often and harder. For example, firm 4 has a large event on a 0 from 0..700 (jump up
    // to 8 percent) and a small one on a 0 from 0..40 (jump up to 4).
    if (e < 2 && i > 0) {
        if (Bank_Zufall_Zwischen(0, 800 - 25 * i) == 0) ereignis(b, i, &aenderung, 2 * i, true);
        if (Bank_Zufall_Zwischen(0, 44 - i) == 0) ereignis(b, i, &aenderung, i, false);
    }
    const float alt = b.kurs[i];
    // For example, price 200 with a change of 1.5 becomes 200 × 101.5 × 0.01 = 203.
    b.kurs[i] = b.kurs[i] * (100.0f + aenderung) * 0.01f;
    // Firm 0, the currency, has no ceiling; any other firm above 99999 drops to somewhere between
    // 97999 and 99999.
    if (i > 0 && b.kurs[i] > 99999.0f) {
        const int32_t z = Zufall(0, 2000);
        b.kurs[i] = float(99999 - z);
    }
    // A price floored at 15 sends no news. Otherwise a move of more than 10 percent either way is
    // reported, except during the warm-up days.
    if (b.kurs[i] < 15.0f) b.kurs[i] = 15.0f;
    else if (std::fabs(aenderung) > 10.0f && !Bank.ohne_faelligkeit)
        nachricht_kurs(e, i, alt, b.kurs[i], aenderung);
    // The target grows daily by (trend × 0.0001 + 0.03) / 365 of itself. That is about 3 percent a
    // year at trend 0 and 5 percent at trend 200.
    b.ziel[i] += b.ziel[i] * (b.trend * 0.0001f + 0.03f) / 365.0f;
    if (i > 0 && b.ziel[i] > 99999.0f) {
        const int32_t z = Zufall(0, 2000);
        b.ziel[i] = float(99999 - z);
    }
    // A target that falls below 15 is reset to between 15 and 18.
    if (b.ziel[i] < 15.0f) {
        const int32_t z = Zufall(0, 3);
        b.ziel[i] = float(15 + z);
    }
    // The history is shifted one place toward index 0, dropping its oldest day, and today's price
    // goes in at index 29.
    std::memmove(&b.verlauf[i][0], &b.verlauf[i][1], 29 * sizeof(float));
    b.verlauf[i][29] = b.kurs[i];
}

int32_t Bank_Boerse_Index(int32_t e)
{
    // Scale per exchange. For example, a sum of 1000 on exchange 0 gives 1000 × 450 / 100 = 4500.
    static const int32_t K[BANK_BOERSEN] = {350, 900, 25};
    // An exchange number out of range yields an index of 0.
    if (e < 0 || e >= BANK_BOERSEN) return 0;
    const Boerse& b = Bank_Boerse[e];
    // each firm's price is added to a whole number, as the day's prices come in
    double index = 0;
    // Firm 0, the currency, is left out of the sum.
    for (int32_t i = 1; i < BANK_FIRMEN; ++i) {
        const double kurs = b.verlauf[i][29];
        index = std::trunc(index + (std::isfinite(kurs) ? kurs : 0.0));
    }
    // a client's copy may hold what no day's job gives: the figure stays a number
    index = std::clamp(index * (K[e] + 100) / 100, -2e9, 2e9);
    return int32_t(std::trunc(index));
}

static void leitzins()
{
    // The rates change only on a draw of 0 from 0..200.
    if (Zufall(0, 200) != 0) return;
    const float r = Bank_Kredit_Zins[0];
    const int32_t z = Zufall(0, 20);
    // The new rate lies between one point below and one point above the old one. A draw of 10
    // leaves it unchanged, sends no news and keeps the trend, but the rates below are still
    // recomputed.
    float neu = r + float(z) * 0.1f - 1.0f;
    if (neu < r) {
        if (!Bank.ohne_faelligkeit)
            News_Senden(-1, -1, -1, NEWS_ART_TEXT, nullptr, "%s",
                        "Die Bundesbank nahm eine Senkung der Leitzinsen vor. Das wirkt sich auch auf Ihre "
                        "Finanzierungs- und Anlagemöglichkeiten aus.");
        const int32_t t = Zufall(0, 20);
        // A cut gives exchange 0 a trend of 0..200, a rise a trend of -200..0, which speeds up or
        // slows down the growth of its targets in firma_tag.
        Bank_Boerse[0].trend = float(t * 10);
    } else if (neu > r) {
        if (!Bank.ohne_faelligkeit)
            News_Senden(-1, -1, -1, NEWS_ART_TEXT, nullptr, "%s",
                        "Die Bundesbank nahm eine Anhebung der Leitzinsen vor. Das wirkt sich auch auf Ihre "
                        "Finanzierungs- und Anlagemöglichkeiten aus.");
        const int32_t t = Zufall(0, 20);
        Bank_Boerse[0].trend = -float(t * 10);
    }
    neu = neu < 5.0f ? 5.0f : (neu > 9.0f ? 9.0f : neu);
    // At t = 0 the credit rate equals neu, and longer terms move toward neu/7 + t. With neu = 7
    // every term comes out at 7; with neu = 5, term 6 gives about 6.71.
    for (int32_t t = 0; t < BANK_LAUFZEITEN; ++t) Bank_Kredit_Zins[t] = float(7 - t) * neu / 7.0f + float(t);
    const int32_t d1 = Zufall(0, 10);
    // The overdraft-within-limit rate lies 3 to 4 points above the shortest credit rate, and the
    // over-limit rate 8 to 9.5 points above it.
    Bank_Dispo_Zins = Bank_Kredit_Zins[0] + 3.0f + float(d1) * 0.1f;
    const int32_t d2 = Zufall(0, 15);
    Bank_Ueberzieh_Zins = Bank_Kredit_Zins[0] + 8.0f + float(d2) * 0.1f;
    const int32_t d3 = Zufall(0, 20);
    // The deposit base is neu - 4 plus 0..2, kept between 2 and 6. The giro rate below sits 1 to 2
    // points under the shortest deposit rate.
    float d = neu - 3.0f + float(d3) * 0.1f - 1.0f;
    d = d < 2.0f ? 2.0f : (d > 6.0f ? 6.0f : d);
    for (int32_t t = 0; t < BANK_LAUFZEITEN; ++t) Bank_Anlage_Zins[t] = float(7 - t) * d / 7.0f + float(4 * t) / 7.0f;
    const int32_t g = Zufall_Gross(0, 10);
    Bank_Giro_Zins = Bank_Anlage_Zins[0] - float(g) * 0.1f - 1.0f;
}

void Bank_Boerse_Tag()
{
    // Only the server moves prices; clients receive them through the request functions.
    if (Bank_Ist_Client() || !Bank_Init_Check()) return;
    for (int32_t e = 0; e < BANK_BOERSEN; ++e)
        for (int32_t i = 0; i < BANK_FIRMEN; ++i) firma_tag(e, i);
    for (int32_t e = 0; e < BANK_BOERSEN; ++e) {
        // Factors are relative to exchange 0's firm 0 and are left as they are while that price is
        // not positive.
        if (Bank_Boerse[0].kurs[0] > 0)
            Bank_Waehrungsfaktor[e] = e == 0 ? 100.0f : float(double(Bank_Boerse[e].kurs[0]) * 100.0 / Bank_Boerse[0].kurs[0]);
        // The index is taken after all prices have moved, from the history's newest entries.
        Bank_Boerse[e].index = Bank_Boerse_Index(e);
    }
    // During warm-up the job stops here, so base rates, due dates and interest stay untouched.
    if (Bank.ohne_faelligkeit) return;
    leitzins();
    Bank_Faelligkeiten_Tag();
}

// ---- Due dates, interest and events ----

static void anlagen_faellig()
{
    const uint32_t heute = uint32_t(Kalender_Get_Heute());
    const int8_t w = int8_t(Bank_Standard_Waehrung);
    for (Liste_Element* e = Bank.anlagen.next; e;) {
        // A copy is taken because the element may be deleted below.
        const Bank_Anlage a = *static_cast<Bank_Anlage*>(e->data);
        const int32_t team = int32_t(e->key);
        if (a.faellig > heute) {
            e = e->next;
            continue;
        }
        // A positive amount is a deposit, paid out with its final amount to the club; a negative
        // one is a credit, whose final amount is charged to the club.
        if (a.betrag > 0) {
            Schreibe_Überweisung(-1, team, float(a.endbetrag), 2, 1, w);
            News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr,
                        "Ihr Festgeld über ursprünglich %s wurde fällig. Samt Zinsen werden %s auf Ihr Konto überwiesen.",
                        Bank_Betrag_String(float(a.betrag), team, -1, 0), Bank_Betrag_String(float(a.endbetrag), team, -1, 0));
        } else {
            Schreibe_Überweisung(team, -1, float(-a.endbetrag), 45, 1, w);
            News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr,
                        "Ihr Kredit über %s wurde fällig. Samt Zinsen werden %s von Ihrem Konto abgebucht.",
                        Bank_Betrag_String(float(-a.betrag), team, -1, 0), Bank_Betrag_String(float(-a.endbetrag), team, -1, 0));
        }
        // Deletion returns the predecessor, and the walk goes on from its successor. A null
        // predecessor means the head element was deleted, so the walk restarts at the list's head.
        Liste_Element* vor = Liste_Delete_Element(&Bank.anlagen, e);
        e = vor ? vor->next : Bank.anlagen.next;
    }
}

static void zinsen_team(int32_t team)
{
    // The balance is read once; the checks below on sponsor, overdraft and debt use this opening
    // value even after the transfers above.
    const double b = Bank.kontostand[team];
    Bank_Konto* k = Bank.konto[team];
    if (b > 0) {
        double basis = b;
        // Above 600,000,000, everything over 80,000,000 is transferred away, and interest is then
        // reckoned on the balance read afresh.
        if (b > 600000000.0) {
            News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr,
                        "Entsprechend dem neuen Gesetz zur Relativierung von Reichtum wird Ihr Guthaben über %s einem "
                        "gemeinnützigen Zweck zugeführt.",
                        Bank_Betrag_String(80000000.0f, team, -1, 0));
            Schreibe_Überweisung(team, -1, float(b - 80000000.0), 18, 1, -1);
            basis = Bank.kontostand[team];
        }
        // interest on what stays, not on the part given away
        const double zins = (double(Bank_Giro_Zins) / 365.0 + 100.0) * basis * 0.01 - basis;
        if (zins >= 1.0) Schreibe_Überweisung(-1, team, float(zins), 20, 1, -1);
    }
    if (k) {
        // At difficulty 0, an account whose opening balance is under 10,000,000 receives
        // 10,000,000 on each daily run.
        if (Schwierigkeitsstufe == 0 && b < 10000000.0) {
            News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr, "Ein unbekannter Sponsor meint es gut mit Ihnen. Er überweist Ihnen %s.",
                        Bank_Betrag_String(10000000.0f, team, -1, 0));
            Schreibe_Überweisung(-1, team, 10000000.0f, 40, 1, -1);
        }
        if (b < 0) {
            double satz = Bank_Dispo_Zins;
            // The rate is blended by the share of debt beyond the line. For example, debt 300,000
            // on a line of 100,000 gives s = 2/3, so rate = dispo/3 + 2 × overdraft/3.
            if (-b > k->kreditlinie) {
                const double s = (-b - k->kreditlinie) / -b;
                satz = Bank_Dispo_Zins * (1.0 - s) + Bank_Ueberzieh_Zins * s;
            }
            Schreibe_Überweisung(team, -1, float(-b * satz / 36500.0), 21, 1, -1);
        }
        // An evasion flag may lapse (0 from 0..200) before the check for discovery (0 from
        // 0..600). The penalty is last year's tax plus 1,000,000.
        if (k->hinterziehung && Zufall(0, 200) == 0) k->hinterziehung = 0;
        if (k->hinterziehung && Zufall(0, 600) == 0) {
            News_Senden(-1, team, -1, NEWS_ART_TEXT, nullptr,
                        "Ihre Steuerhinterziehung aus dem letzten Jahr fiel bei einer Prüfung auf. Sie zahlen die "
                        "restlichen Steuern von %s plus %s Strafe.",
                        Bank_Betrag_String(float(k->letzte_steuer), team, -1, 0), Bank_Betrag_String(1000000.0f, team, -1, 0));
            Schreibe_Überweisung(team, -1, float(double(k->letzte_steuer) + 1000000.0), 18, 1, -1);
            k->hinterziehung = 0;
        }
    } else if (b < 0) {
        // A club without an account has no credit line: all its debt is beyond one and bears the
        // over-limit rate. Booked like an account's overdraft interest, so that every change of a
        // balance shows in the world's sums by category.
        Schreibe_Überweisung(team, -1, float(-b * Bank_Ueberzieh_Zins / 36500.0), 21, 1, -1);
    }
}

void Bank_Faelligkeiten_Tag()
{
    if (Bank_Ist_Client() || !Bank_Init_Check()) return;
    // Due deposits and credits are settled first, so the interest below sees balances after those
    // payouts.
    anlagen_faellig();
    for (int32_t t = 0; t < BANK_TEAMS; ++t)
        if (Bank.kontostand[t] != 0 || Bank.konto[t]) zinsen_team(t);
}

// ---- Monthly and yearly ----

void Bank_Dauerkarten_Ausgleich()
{
    if (Bank_Ist_Client() || !Bank_Init_Check()) return;
    for (int32_t t = 0; t < BANK_TEAMS; ++t) {
        if (!Bank.konto[t]) continue;
        const Wettbewerb_Id liga = Wettbewerb_Get_Team_Wettbewerb(t, 1);
        const Wettbewerb_Info* info = liga >= 0 ? Wettbewerb_Get_Info(liga) : nullptr;
        if (!info || info->spiele_block < 0) continue;
        // Home games are matchdays × best-of (at least 1) / 2. For example, 34 matchdays give 17,
        // and clubs with 17 home games are skipped.
        const int32_t heim = info->spieltage * (info->best_of_x > 0 ? info->best_of_x : 1) / 2;
        if (heim == 17) continue;
        int32_t monate = 0;
        // The first call fills `monate`; the second call's return is multiplied by it. A positive
        // product is paid to the club, a negative one charged.
        Stadion_Dauerkarten_Monat(t, &monate, 1);
        const int64_t m = int64_t(monate) * Stadion_Dauerkarten_Monat(t, nullptr, 0);
        if (m >= 1) Schreibe_Überweisung(-1, t, float(m), 41, 1, -1);
        else if (m < 0) Schreibe_Überweisung(t, -1, float(-m), 42, 1, -1);
    }
}

// Tax is 40 percent of profit above 500,000. For example, 1,500,000 gives 400,000.
float Bank_Steuer_Berechnen(float gewinn) { return gewinn > 500000.0f ? (gewinn - 500000.0f) * 0.01f * 40.0f : 0.0f; }

void Bank_Steuern()
{
    if (Bank_Ist_Client() || !Bank_Init_Check()) return;
    Bank_Welt_Saisonwechsel();
    for (int32_t t = 0; t < BANK_TEAMS; ++t) {
        Bank_Konto* k = Bank.konto[t];
        if (!k) continue;
        // The evasion flag is cleared each year, so discovery in zinsen_team concerns the latest
        // tax only.
        k->hinterziehung = 0;
        const int32_t gewinn = k->steuergewinn;
        // The credit line is recomputed yearly from importance plus reputation, times 50,000.
        k->kreditlinie = (Wettbewerb_Get_Team_Bedeutung(t) + Wettbewerb_Get_Team_Ansehen(t)) * 50000;
        if (gewinn == 0) continue;
        // Only a local club whose role is not 2 and whose bank is not silenced is asked; any other
        // club pays the full tax without a prompt.
        const bool fragen = Netz_Rolle != 2 && Team_Ist_Lokal(t) && !Bank_Stumm();
        if (gewinn > 0) {
            int32_t steuer = Bank_Runden(Bank_Steuer_Berechnen(float(gewinn)));
            if (steuer != 0) {
                if (fragen) {
                    const bool ja = Team_Requester(2, t,
                                                   "Steuern in Höhe von %s^lwerden fällig.\rMöchten Sie diese enorme Last "
                                                   "auf nicht so legalem Wege auf 50%% drücken?",
                                                   Bank_Betrag_String(float(steuer), t, -1, 0));
                    if (ja) {
                        steuer /= 2;
                        // Evasion halves the tax, and letzte_steuer then stores the halved amount.
                        k->hinterziehung = 1;
                    }
                    Team_Requester(0, t, "Die Steuern werden fällig.\r Sie überweisen %s an^lihre geliebte Finanzbehörde.",
                                   Bank_Betrag_String(float(steuer), t, -1, 0));
                }
                Schreibe_Überweisung(t, -1, float(steuer), 18, 1, -1);
            }
            k->letzte_steuer = steuer;
        } else if (k->letzte_steuer != 0) {
            // Last year's profit is rebuilt by inverting the tax formula. For example, tax 400,000
            // gives 1,500,000; with this year's loss of 1,000,000, c = 500,000, the new tax is 0
            // and the refund is 400,000.
            const double vorjahr = double(k->letzte_steuer) * 2.5 + 500000.0;
            const double c = vorjahr + gewinn;
            const double neu = c > 500000.0 ? (c - 500000.0) * 0.4 : 0.0;
            const double erstattung = k->letzte_steuer - neu;
            if (fragen) Team_Requester(0, t, "Sie erhalten eine Steuerrückzahlung von %s", Bank_Betrag_String(float(erstattung), t, -1, 0));
            Schreibe_Überweisung(-1, t, float(erstattung), 19, 1, -1);
            k->letzte_steuer = 0;
        }
        // Reached only with a nonzero profit; a zero-profit year leaves the profit and booking
        // ring as they are.
        k->steuergewinn = 0;
        for (Buchung& b : k->buchung) {
            b.betrag = 0;
            b.kategorie = 0;
        }
    }
}

// ---- The third exchange ----

float Bank_Liga_Aktie_Basiswert(int32_t team)
{
    const int32_t s = Team_Gesamtstaerke(team);
    // A club without a league gets the middle value of 50 for both reputation share and table
    // share.
    int32_t q = 50, t = 50;
    const Wettbewerb_Id liga = Wettbewerb_Get_Team_Wettbewerb(team, 1);
    if (liga >= 0) {
        const int32_t n = Wettbewerb_Get_Teams(liga, nullptr);
        q = n > 0 ? Wettbewerb_Get_Team_Ansehen(team) * 100 / n : 0;
        t = Wettbewerb_Get_Tabellenplatz_Prozent(team);
    }
    // Integer arithmetic throughout. For example, strength 1000 with q = t = 50 gives (4000 + 1500
    // + 1500) / 10 = 700. Strength under 700 can make the value negative, and callers floor it at
    // 15.
    return float(((s - 700) * 100 / 300 * 40 + 30 * q + 30 * t) / 10);
}

void Bank_Liga_Firma_Benennen(int32_t k, int32_t team)
{
    if (k < 0 || k >= BANK_FIRMEN) return;
    Boerse& b = Bank_Boerse[2];
    // A team number outside 0..Team_Anzahl-1 empties the slot: team -1 and no name.
    const bool club = team >= 0 && team < Team_Anzahl;
    b.team[k] = int16_t(club ? team : -1);
    if (club) std::snprintf(b.firma[k], sizeof b.firma[k], "%s", Team_String(193, team, nullptr, 0));
    else b.firma[k][0] = 0;
}

static void liga_firma_setzen(int32_t k, int32_t team)
{
    Boerse& b = Bank_Boerse[2];
    Bank_Liga_Firma_Benennen(k, team);
    b.kurs[k] = Bank_Liga_Aktie_Basiswert(team);
    if (b.kurs[k] < 15.0f) b.kurs[k] = 15.0f;
    // Target equals price, so no daily pull acts on a freshly set share.
    b.ziel[k] = b.kurs[k];
}

void Bank_Neues_Spiel()
{
    // Reported before the client and initialisation checks, so clients report too.
    Bank_Neues_Spiel_Melden("Bank_Neues_Spiel", -1, 0);
    if (Bank_Ist_Client() || !Bank_Init_Check()) return;
    int32_t dran[BANK_TEAMS];
    // The first team whose manager's turn it is decides the league. Its competition is walked
    // upward, and the result is kept for the savegame and Bank_Get_Aktien_Liga.
    if (Manager_Ist_Dran(dran, false, 0) > 0) {
        Wettbewerb_Id w = Wettbewerb_Get_Team_Wettbewerb(dran[0], 1);
        if (w >= 0) w = Wettbewerb_Get_Oberwettbewerb(w);
        if (w >= 0) w = Wettbewerb_Hierarchie_Oben(w);
        if (w >= 0) w = Wettbewerb_Visuell_Horizontal_Erster(w);
        Bank_Liga_Wettbewerb = w;
        int16_t teams[WETTBEWERB_MAX_TEAMS];
        int32_t c = w >= 0 ? Wettbewerb_Get_Teams(w, teams) : 0;
        if (c > BANK_FIRMEN) c = BANK_FIRMEN;
        Boerse& b = Bank_Boerse[2];
        // Slots 1 and up are cleared before refilling; firm 0, the currency, keeps its state.
        for (int32_t k = 1; k < BANK_FIRMEN; ++k) {
            b.firma[k][0] = 0;
            b.team[k] = -1;
        }
        // Slot k takes the competition list's entry k.
        for (int32_t k = 1; k < c; ++k) liga_firma_setzen(k, teams[k]);
    }
    // warm-up days move prices, targets and histories only: nothing falls due, no rate changes,
    // no news
    Bank.ohne_faelligkeit = true;
    // Thirty warm-up days fill the 30-entry histories.
    for (int32_t i = 0; i < 30; ++i) Bank_Boerse_Tag();
    Bank.ohne_faelligkeit = false;
    // Targets of the first two exchanges restart at the warmed-up prices; the third exchange's
    // targets keep their warm-up values.
    for (int32_t e = 0; e < 2; ++e)
        for (int32_t i = 0; i < BANK_FIRMEN; ++i) Bank_Boerse[e].ziel[i] = Bank_Boerse[e].kurs[i];
}

void Bank_Aktie_Liga_Nach_Spiel(int32_t team, int32_t ausgang)
{
    // only decided matches move a club's share
    if (Bank_Ist_Client() || !Bank_Init_Check() || team < 0 || (ausgang != 1 && ausgang != 2)) return;
    Boerse& b = Bank_Boerse[2];
    for (int32_t k = 1; k < BANK_FIRMEN; ++k) {
        if (b.team[k] != team) continue;
        // The share first snaps back to its base value, and target with it. On half the draws,
        // outcome 1 then lifts it 1 to 3 percent with a drift of -0.3..+0.7, and outcome 2 cuts it
        // 1 to 3 percent with a drift of -0.7..+0.3. For example, 700 with z = 10 becomes 714 on
        // outcome 1.
        b.kurs[k] = Bank_Liga_Aktie_Basiswert(team);
        if (b.kurs[k] < 15.0f) b.kurs[k] = 15.0f;
        b.ziel[k] = b.kurs[k];
        if (Zufall(0, 1) != 0) continue;
        const int32_t z = Zufall(0, 20);
        const int32_t d = Bank_Zufall_Zwischen(0, 10);
        if (ausgang == 1) {
            b.kurs[k] = (float(z) * 0.1f + 101.0f) * b.kurs[k] * 0.01f;
            b.drift[k] = float(d - 3) * 0.1f;
        } else {
            b.kurs[k] = (99.0f - float(z) * 0.1f) * b.kurs[k] * 0.01f;
            b.drift[k] = float(d - 7) * 0.1f;
        }
    }
}

void Bank_Liga_Aktien_Neu_Besetzen(const int32_t* teams, int32_t n)
{
    if (Bank_Ist_Client() || !Bank_Init_Check() || !teams || n < 0) return;
    // At most 12 teams are taken, matching the size of `benutzt`.
    if (n > 12) n = 12;
    Boerse& b = Bank_Boerse[2];
    bool benutzt[12] = {};
    int32_t gezaehlt = 0;
    // Only the run of occupied slots from 1 up to the first empty one is examined; `gezaehlt`
    // counts that run.
    for (int32_t k = 1; k < BANK_FIRMEN && b.team[k] != -1; ++k) {
        ++gezaehlt;
        bool bleibt = false;
        for (int32_t j = 0; j < n; ++j)
            if (teams[j] == b.team[k]) {
                benutzt[j] = bleibt = true;
            }
        if (bleibt) continue;
        // Holders of a dropped club's shares are told their value in their own currency, and their
        // holdings are deleted without payment.
        for (Liste_Element* e = Bank.aktien.next; e;) {
            const auto* a = static_cast<Bank_Aktienbesitz*>(e->data);
            if (a->boerse != 2 || a->firma != k) {
                e = e->next;
                continue;
            }
            const int32_t halter = int32_t(e->key);
            const float wert = Bank_Waehrung_Umrechnen(float(a->anzahl) * b.kurs[k], 2, Bank_Get_Waehrung(halter));
            News_Senden(-1, halter, -1, NEWS_ART_TEXT, nullptr,
                        "Ihre Aktien von %s fallen leider aus dem Börsenhandel, weil das Team nicht unter den besten %d "
                        "Mannschften landen konnte. Sie verlieren %s.",
                        b.firma[k], n, Bank_Betrag_String(wert, halter, -1, 0));
            Liste_Element* vor = Liste_Delete_Element(&Bank.aktien, e);
            e = vor ? vor->next : Bank.aktien.next;
        }
        b.team[k] = -1;
        b.firma[k][0] = 0;
    }
    int32_t naechster = 0;
    // Freed slots inside the counted run are refilled in order with teams not yet listed, so the
    // number of listed clubs never grows here.
    for (int32_t k = 1; k <= gezaehlt; ++k) {
        if (b.team[k] != -1) continue;
        while (naechster < n && benutzt[naechster]) ++naechster;
        if (naechster >= n) continue;
        benutzt[naechster] = true;
        liga_firma_setzen(k, teams[naechster]);
    }
}

int32_t Bank_Get_Aktien_Liga() { return Bank_Liga_Wettbewerb; }

void Bank_Manager_Icon_Status_Vorbelegen(Manager_Icon_Zustand* zustand)
{
    if (!zustand) return;
    Manager_Icon_Status_Vorbelegen(zustand, 2135, 1);
    Manager_Icon_Status_Vorbelegen(zustand, 2017, 0);
}
