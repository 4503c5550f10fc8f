// A client's offers for players of the transfer market, on loopback against the server's real pump
// and handlers: the server takes only the terms the offer form can make, and an offer a client
// makes reaches its outcome as the server plays the days, the client's mailbox telling it so.
#include "feind_hilfe.h"

#include <string>
#include <utility>

#include "database/team.h"
#include "database/teamspieler.h"
#include "economy/auktion.h"
#include "gameflow/netz_start.h"
#include "gameflow/news.h"
#include "gameflow/postfach.h"
#include "gameflow/team_requester.h"
#include "screens/spieler_angebot.h"

using namespace netz_test;

namespace {

// Two players of the market and one of a computer club of no league system (an international
// cup's only), whose squad has no other of his kind.
constexpr int32_t MARKT_A = 30, MARKT_B = 31, OHNE_LIGA = 40, CUPVEREIN = 0;

const Spieler_Angebot* gespeichert(int32_t spnr, int32_t bieter)
{
    for (Liste_Element* e = Richter_Liste.next; e; e = e->next) {
        const auto* a = static_cast<const Spieler_Angebot*>(e->data);
        if (e->key == RICHTER_ANGEBOT && a->spnr == spnr && a->bieter == bieter) return a;
    }
    return nullptr;
}

struct MarktAngebot : Feind {
    void SetUp() override
    {
        Feind::SetUp();
        News_Init();
        for (int32_t p : {MARKT_A, MARKT_B}) {
            ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(1, Transfermarkt_Team, p, 0, 0, 12, -1, false));
            Spieler_Egal_Daten[p].heimatsystem = 1;
            // long on the market: the monthly job does not remake them while their offers wait
            Teamspieler_Wert(305, Transfermarkt_Team, p, 15, 1);
        }
        ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(1, CUPVEREIN, OHNE_LIGA, 50, 0, 24, -1, false));
        Spieler_Egal_Daten[OHNE_LIGA].heimatsystem = -1;
        Test_Bank_Beobachten(30000000);
        // the auction asks the remote manager whether he takes part: nobody here answers for him,
        // and the server's requester says yes
        Team_Requester_Set_Anzeige([](int32_t, int32_t, const char*) { return uint8_t(1); });
        // the clubs of this small world have no standing: a bid's level is its salary's
        Auktion_Set_Stufe_Abfrage([](const Spieler_Angebot* a) { return a->gehalt >= 1000 ? int32_t(200) : int32_t(0); });
    }
    void TearDown() override
    {
        Team_Requester_Set_Anzeige(nullptr);
        Auktion_Set_Stufe_Abfrage(nullptr);
        News_DeInit();
        Handelndes_Team = 0;
        Aktuelles_Team = -1;
        Feind::TearDown();
    }
    // In a client process: logs in afresh and takes the club; 0, else where it stopped. It keeps
    // the world it was forked with as the copy a client fetches at its start, less the arbiter's
    // list and the mailbox, which it fetches itself.
    int als_client()
    {
        Liste_Init(&Richter_Liste);
        News_DeInit();
        Netz_Rolle = 1;
        Aktuelles_Team = FEIND;
        if (!client_anmelden()) return 2;
        return Ablauf_Client_Verein_Nehmen(FEIND) ? 0 : 3;
    }
    // The days as the server's day advance runs them for the offers (the arbiter's daily job, the
    // players' weekly one), until none of the club's offers is left or the days are over; the
    // days played. (The squads' refill from the market is left out: it would sign the market
    // players of this small world for the clubs short of an eleven.)
    static int32_t tage_spielen(int32_t bieter, int32_t hoechstens)
    {
        const auto offen = [bieter] {
            for (int32_t p : {MARKT_A, MARKT_B, OHNE_LIGA})
                if (gespeichert(p, bieter)) return true;
            return false;
        };
        int32_t tage = 0;
        while (offen() && tage < hoechstens) {
            ++Aktueller_Tag;
            ++tage;
            Richter_Jeden_Tag();
            if (Aktueller_Tag % 7 == 0) Spieler_Jede_Woche();
        }
        return tage;
    }
};

// Request 51 with an offer: whether the server stored it.
bool anbieten_und_behalten(const Feind_Peer& p, const Spieler_Angebot& a)
{
    p.aufruf(51, "vV28", Bild().w(1).roh(&a, sizeof a).b);
    const Spieler_Angebot* s = gespeichert(a.spnr, a.bieter);
    return s && s->verein == a.verein && s->abloese == a.abloese && s->leihgebuehr == a.leihgebuehr;
}

// The same, the list emptied after it for the next.
bool anbieten(const Feind_Peer& p, const Spieler_Angebot& a)
{
    const bool genommen = anbieten_und_behalten(p, a);
    Richter_Init();
    return genommen;
}

// Request 53 with the offer, to withdraw or turn down (loeschen) or to accept it; the server's
// answer, 0xFF when none came.
uint8_t beantworten(const Feind_Peer& p, Spieler_Angebot a, bool loeschen)
{
    const std::vector<uint8_t> r = p.aufruf(53, "cV28c", Bild().w(0).w(1).roh(&a, sizeof a).w(loeschen).b);
    return r.empty() ? 0xFF : r[0];
}

// The club's messages that name an offer of it turned down.
int32_t absagen(int32_t team)
{
    int32_t n = 0;
    for (int32_t i = News_Suche_Erste(team, NEWS_FLAG_DA); i >= 0; i = News_Suche_Naechste())
        n += std::string(News_Get_Nachricht(i)->text).find("wurde leider abgelehnt") != std::string::npos;
    return n;
}

}  // namespace

// The youth pool is in no list and no screen makes an offer for its players; the country teams
// (without a competition of their own) have no contract page. Every kind of offer for them is
// refused, and twenty days on none of the players has moved.
TEST_F(MarktAngebot, NoOfferForThePlayersOfTheYouthPoolOrACountryTeam)
{
    server_starten();
    auto peer = mit_verein();
    const int32_t jugend = Jugend_Team, land = CUPVEREIN;
    constexpr int32_t JUGEND[6] = {50, 51, 52, 53, 54, 55};
    for (int32_t p : JUGEND) ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(1, jugend, p, 0, 0, 36, -1, false));
    for (int32_t p : JUGEND) Teamspieler_Wert(305, jugend, p, 36, 1);
    Teamspieler_Wert(305, land, OHNE_LIGA, 36, 1);
    const uint8_t status = T[land].status;
    const int8_t liga = T_Fix[land].liga;
    T[land].status = uint8_t(status | TEAM_STATUS_LAND | TEAM_STATUS_NATIONALTEAM);
    T_Fix[land].liga = -1;
    // purchases of 100,000 and 1,000,000 DM, three offers without a fee, a loan
    const uint16_t gebuehren[6][2] = {{100, 0}, {1000, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 500}};
    int32_t gespeichert_n = 0;
    for (int32_t k = 0; k < 6; ++k) {
        Spieler_Angebot a = angebot_von(FEIND, jugend, JUGEND[k], gebuehren[k][0]);
        a.leihgebuehr = gebuehren[k][1];
        Fehler_Capture fehler;
        gespeichert_n += anbieten_und_behalten(*peer, a);
        EXPECT_TRUE(fehler.contains("Richter_Internet_Server_Neues_Angebot: Spieler eines Vereins ohne Vertragsverhandlung!"))
            << k;
        Spieler_Angebot b = angebot_von(FEIND, land, OHNE_LIGA, gebuehren[k][0]);
        b.leihgebuehr = gebuehren[k][1];
        gespeichert_n += anbieten_und_behalten(*peer, b);
    }
    EXPECT_EQ(gespeichert_n, 0);
    for (int32_t tag = 0; tag < 20; ++tag) {
        ++Aktueller_Tag;
        Richter_Jeden_Tag();
        if (Aktueller_Tag % 7 == 0) Spieler_Jede_Woche();
    }
    for (int32_t p : JUGEND) EXPECT_GE(Teamspieler_Ist_Im_Team(jugend, p), 0) << p;
    EXPECT_GE(Teamspieler_Ist_Im_Team(land, OHNE_LIGA), 0);
    EXPECT_LT(Teamspieler_Ist_Im_Team(FEIND, OHNE_LIGA), 0);
    // a country team that plays a competition of its own has the contract page
    T_Fix[land].liga = 0;
    EXPECT_TRUE(anbieten(*peer, angebot_von(FEIND, land, OHNE_LIGA, 100)));
    T[land].status = status;
    T_Fix[land].liga = liga;
}

// Each row an offer the form's rockers, greyed icons or deaf form cannot make beside one it can,
// for players of the server's club (contracts of two years): refused with the reason in the log.
TEST_F(MarktAngebot, AnOfferOnlyAsTheFormMakesIt)
{
    server_starten();
    auto peer = mit_verein();
    // 6 is on loan at the server's club from the third one, 7 on trial at the third one
    Teamspieler_Get_Record(SERVER, 6)->herkunft = int16_t(OPFER);
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(1, OPFER, 7, 50, 0, 24, -1, false));
    Teamspieler_Get_Record(OPFER, 7)->flags |= TS_PROBE;
    Teamspieler_Get_Record(OPFER, 7)->herkunft = int16_t(SERVER);
    struct Fall {
        const char* name;
        int32_t verein, spnr;
        uint16_t abloese, leihgebuehr, monate;
        const char* grund;  // null: taken
    } const faelle[] = {
        {"extension within the running contract", FEIND, 21, 0, 0, 24, "Vertragsdauer außerhalb des Formulars!"},
        {"extension a year beyond it", FEIND, 21, 0, 0, 36, nullptr},
        {"loan as long as the contract", SERVER, 5, 0, 100, 24, "Vertragsdauer außerhalb des Formulars!"},
        {"loan six months short of it", SERVER, 5, 0, 100, 12, nullptr},
        {"purchase of a loaned player", SERVER, 6, 100, 0, 24, "Ablöse für einen ausgeliehenen Spieler!"},
        {"free move of a loaned player", SERVER, 6, 0, 0, 24, nullptr},
        {"offer to the trial club", OPFER, 7, 100, 0, 24, "Angebot an den Verein eines Probespielers!"},
        {"offer to the club he came from", SERVER, 7, 100, 0, 24, nullptr},
    };
    for (const Fall& f : faelle) {
        Spieler_Angebot a = angebot_von(FEIND, f.verein, f.spnr, f.abloese);
        a.leihgebuehr = f.leihgebuehr;
        a.monate = f.monate;
        Fehler_Capture fehler;
        EXPECT_EQ(anbieten(*peer, a), f.grund == nullptr) << f.name;
        if (f.grund) { EXPECT_TRUE(fehler.contains(std::string("Richter_Internet_Server_Neues_Angebot: ") + f.grund)) << f.name; }
    }
    // a loan for a player of another club with 17 months left: the loan rocker is greyed
    Teamspieler_Wert(305, SERVER, 5, 17, 1);
    Spieler_Angebot leihe = angebot_von(FEIND, SERVER, 5, 0);
    leihe.leihgebuehr = 100;
    leihe.monate = 12;
    EXPECT_FALSE(anbieten(*peer, leihe)) << "loan with 17 months left";
    // a player who moves at the end of his contract: the form is deaf
    Richter_Spieler_Wechsel_Nach_Vertragsende_Hinzufuegen(8, OPFER, 100, 24);
    EXPECT_FALSE(anbieten_und_behalten(*peer, angebot_von(FEIND, SERVER, 8, 100))) << "moves at contract end";
    Richter_Spieler_Wechsel_Nach_Vertragsende_Loeschen(8);
    EXPECT_TRUE(anbieten(*peer, angebot_von(FEIND, SERVER, 8, 100)));
}

// The player's club turns down or accepts only what its offer list offers it: purchase and loan
// offers, none while another is accepted. The bidder hears of a refusal, never of its own
// withdrawal; a club whose player leaves is not told its own extension came to nothing.
TEST_F(MarktAngebot, AnswersOnlyAsTheOfferListGivesThem)
{
    server_starten();
    auto peer = mit_verein();
    const auto von = [](int32_t bieter, int32_t spnr, int32_t abloese, int32_t leihe) {
        Richter_Spieler_Angebot_Struktur_Erzeugen(bieter, FEIND, spnr, abloese, leihe, 100, 12, 0);
        return *gespeichert(spnr, bieter);
    };
    const Spieler_Angebot frei = von(OPFER, 21, 0, 0);
    const Spieler_Angebot kauf = von(OPFER, 22, 100, 0), kauf_server = von(SERVER, 22, 200, 0);
    const Spieler_Angebot leihe = von(OPFER, 23, 0, 100);
    Spieler_Angebot a = kauf;
    a.angenommen = 1;
    EXPECT_EQ(beantworten(*peer, a, false), 1) << "accepting a purchase";
    // neither accepted nor turned down: a free move, and an offer beside the accepted one
    for (const auto& [x, grund] : {std::pair{frei, "Angebot ohne Ablöse!"},
                                   std::pair{kauf_server, "Ein anderes Angebot ist schon angenommen!"}}) {
        Fehler_Capture fehler;
        Spieler_Angebot y = x;
        y.angenommen = 1;
        EXPECT_EQ(beantworten(*peer, y, false), 0) << grund;
        EXPECT_EQ(beantworten(*peer, x, true), 0) << grund;
        EXPECT_TRUE(fehler.contains(std::string("Richter_Internet_Server_Set_Spieler_Angebot: ") + grund));
        ASSERT_NE(gespeichert(x.spnr, x.bieter), nullptr) << grund;
        EXPECT_EQ(gespeichert(x.spnr, x.bieter)->angenommen, 0) << grund;
    }
    EXPECT_EQ(beantworten(*peer, leihe, true), 1) << "turning down a loan";
    EXPECT_EQ(gespeichert(23, OPFER), nullptr);
    EXPECT_EQ(absagen(OPFER), 1);

    // its own offer for the server's player, withdrawn: no refusal in its own mail
    ASSERT_TRUE(anbieten_und_behalten(*peer, angebot_von(FEIND, SERVER, 5, 100)));
    EXPECT_EQ(beantworten(*peer, angebot_von(FEIND, SERVER, 5, 100), true), 1);
    EXPECT_EQ(gespeichert(5, FEIND), nullptr);
    EXPECT_EQ(absagen(FEIND), 0) << "a withdrawal read as a refusal";
    // its own extension offer, then the player's offers are void: the other bidder hears it
    Teamspieler_Wert(305, FEIND, 24, 12, 1);
    Spieler_Angebot verlaengerung = angebot_von(FEIND, FEIND, 24, 0);
    verlaengerung.monate = 36;
    ASSERT_TRUE(anbieten_und_behalten(*peer, verlaengerung));
    von(OPFER, 24, 100, 0);
    Richter_Alle_Angebote_Zu_Einem_Spieler_Loeschen(24);
    EXPECT_EQ(gespeichert(24, FEIND), nullptr);
    EXPECT_EQ(absagen(FEIND), 0) << "a club told that its own offers were refused";
    EXPECT_EQ(absagen(OPFER), 2);
}

// The offer form greys the purchase and loan rockers for a player of the market and for the
// club's own player, and a loan offer leaves without a purchase fee: such terms are refused, with
// the reason in the log, and what the form does make is taken.
TEST_F(MarktAngebot, TermsTheOfferFormCannotMakeAreRefused)
{
    server_starten();
    auto peer = mit_verein();
    const int32_t markt = Transfermarkt_Team;
    // contracts the form's lengths fit: an extension of two years beyond one, a loan of two years
    Teamspieler_Wert(305, FEIND, 21, 12, 1);
    Teamspieler_Wert(305, CUPVEREIN, OHNE_LIGA, 36, 1);
    struct Fall {
        const char* name;
        int32_t verein, spnr;
        uint16_t abloese, leihgebuehr;
        bool gut;
    } const faelle[] = {
        {"market, salary only", markt, MARKT_A, 0, 0, true},
        {"market, purchase fee", markt, MARKT_A, 9999, 0, false},
        {"market, loan fee", markt, MARKT_A, 0, 9999, false},
        {"market, the smallest fee", markt, MARKT_A, 1, 0, false},
        {"own player, extension", FEIND, 21, 0, 0, true},
        {"own player, purchase fee", FEIND, 21, 100, 0, false},
        {"own player, loan fee", FEIND, 21, 0, 100, false},
        {"another club, purchase", CUPVEREIN, OHNE_LIGA, 100, 0, true},
        {"another club, loan", CUPVEREIN, OHNE_LIGA, 0, 100, true},
        {"another club, purchase and loan", CUPVEREIN, OHNE_LIGA, 100, 100, false},
    };
    for (const Fall& f : faelle) {
        Spieler_Angebot a = angebot_von(FEIND, f.verein, f.spnr, f.abloese);
        a.leihgebuehr = f.leihgebuehr;
        Fehler_Capture fehler;
        EXPECT_EQ(anbieten(*peer, a), f.gut) << f.name;
        if (!f.gut) {
            EXPECT_TRUE(fehler.contains("Anfrage 51 von Team 2 abgewiesen")) << f.name;
        }
    }
    {
        Fehler_Capture fehler;
        Spieler_Angebot a = angebot_von(FEIND, markt, MARKT_B, 0);
        a.leihgebuehr = 50;
        peer->aufruf(51, "vV28", Bild().w(1).roh(&a, sizeof a).b);
        EXPECT_TRUE(fehler.contains("Richter_Internet_Server_Neues_Angebot: Ablöse für einen Spieler vom Transfermarkt!"));
    }

    // the form's own record for a market player: both fees stay 0 and the server takes it
    const Spieler_Angebot formular = Spieler_Angebot_Formular;
    const Spieler_Formular_Zustand zustand = Spieler_Formular;
    Aktuelles_Team = FEIND;
    Spieler_Angebot_Formular_Vorbereiten(markt, MARKT_B);
    Spieler_Angebot_Leihe_Setzen(500);
    EXPECT_EQ(Spieler_Angebot_Formular.abloese, 0);
    EXPECT_EQ(Spieler_Angebot_Formular.leihgebuehr, 0);
    EXPECT_TRUE(anbieten(*peer, Spieler_Angebot_Formular)) << "the form's offer for a market player";
    Spieler_Angebot_Formular = formular;
    Spieler_Formular = zustand;
}

// A client offers for two market players, one a salary he takes and one far below it, and bids for
// a player of a club of no league system (whose countdown the weekly job once passed by). The
// server plays the days: each offer reaches its outcome, and the client's mailbox says which.
TEST_F(MarktAngebot, AClientsOffersReachTheirOutcomeAndItsMailbox)
{
    server_starten();
    const int code = client_prozess(
        [this] {
            if (const int r = als_client()) return r;
            const Spieler_Angebot angebote[] = {angebot_von(FEIND, Transfermarkt_Team, MARKT_A, 0),
                                                angebot_von(FEIND, Transfermarkt_Team, MARKT_B, 0),
                                                angebot_von(FEIND, CUPVEREIN, OHNE_LIGA, 200)};
            for (Spieler_Angebot a : angebote) {
                a.gehalt = a.spnr == MARKT_B ? 10 : 2000;
                Richter_Spieler_Angebot_Hinzufuegen(&a);
            }
            // the client's copy of the list holds them, fetched after each
            for (int32_t p : {MARKT_A, MARKT_B, OHNE_LIGA})
                if (!gespeichert(p, FEIND)) return 4;
            return 0;
        },
        [] { server_schritt(); });
    ASSERT_EQ(code, 0) << datei_lesen("client_stderr.txt");
    for (int32_t p : {MARKT_A, MARKT_B, OHNE_LIGA}) ASSERT_NE(gespeichert(p, FEIND), nullptr) << p;

    // an offer's countdown is at most twelve weeks
    EXPECT_LE(tage_spielen(FEIND, 100), 12 * 7 + 7);
    for (int32_t p : {MARKT_A, MARKT_B, OHNE_LIGA}) EXPECT_EQ(gespeichert(p, FEIND), nullptr) << p;
    EXPECT_GE(Teamspieler_Ist_Im_Team(FEIND, MARKT_A), 0);
    EXPECT_LT(Teamspieler_Ist_Im_Team(FEIND, MARKT_B), 0);
    EXPECT_GE(Teamspieler_Ist_Im_Team(CUPVEREIN, OHNE_LIGA), 0) << "his club keeps its only one of his kind";

    const int code2 = client_prozess(
        [this] {
            if (const int r = als_client()) return r;
            if (!Postfach_Client_Holen()) return 4;
            std::string texte;
            for (int32_t i = News_Suche_Erste(FEIND, NEWS_FLAG_DA); i >= 0; i = News_Suche_Naechste())
                texte += std::string(News_Get_Nachricht(i)->text) + "|";
            datei_schreiben("post.txt", texte);
            // the client's copy of the list, fetched again, holds none of them
            Richter_Internet_Client_Get_Liste();
            for (int32_t p : {MARKT_A, MARKT_B, OHNE_LIGA})
                if (gespeichert(p, FEIND)) return 5;
            return 0;
        },
        [] { server_schritt(); });
    ASSERT_EQ(code2, 0) << datei_lesen("client_stderr.txt");
    const std::string post = datei_lesen("post.txt");
    const auto hat = [&post](const std::string& teil) { return post.find(teil) != std::string::npos; };
    EXPECT_TRUE(hat("Spieler30 wechselt")) << post;
    EXPECT_TRUE(hat(" von TRANSFERMARKT nach Team 2.")) << post;
    EXPECT_TRUE(hat("Der Transfer des Spielers T Spieler31 von TRANSFERMARKT ist leider geplatzt")) << post;
    EXPECT_FALSE(hat("wurde leider abgelehnt")) << "a decided offer is told once";
    EXPECT_TRUE(hat("Team 0 erklärt, daß Spieler T Spieler40 für den von Ihnen gebotenen Betrag nicht abgegeben wird"))
        << post;
}

// The day's refill of the squads signs market players for the clubs short of an eleven: the
// client's offers for them are void, and it reads so in its mail (before, they went unsaid).
TEST_F(MarktAngebot, AnOfferTheSquadRefillTakesAwayIsRefusedInTheBiddersMail)
{
    server_starten();
    auto peer = mit_verein();
    for (int32_t p : {MARKT_A, MARKT_B}) ASSERT_TRUE(anbieten_und_behalten(*peer, angebot_von(FEIND, Transfermarkt_Team, p, 0)));
    Team_Kader_Auffuellen();
    for (int32_t p : {MARKT_A, MARKT_B}) {
        ASSERT_LT(Teamspieler_Ist_Im_Team(Transfermarkt_Team, p), 0) << p << " was signed";
        EXPECT_EQ(gespeichert(p, FEIND), nullptr);
        const std::string text = "Ihr Angebot an TRANSFERMARKT für Spieler T Spieler" + std::to_string(p) +
                                 " wurde leider abgelehnt.";
        int32_t n = 0;
        for (int32_t i = News_Suche_Erste(FEIND, NEWS_FLAG_DA); i >= 0; i = News_Suche_Naechste())
            n += text == News_Get_Nachricht(i)->text;
        EXPECT_EQ(n, 1) << text;
    }
}
