// A client's offers for players of the transfer market, on loopback against the server's real pump
// and handlers: the server takes only the terms the offer form can make, and an offer a client
// makes reaches its outcome as the server plays the days, the client's mailbox telling it so.
#include "feind_hilfe.h"

#include <string>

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

}  // namespace

// The offer form greys the purchase and loan rockers for a player of the market and for the
// club's own player, and a loan offer leaves without a purchase fee: such terms are refused, with
// the reason in the log, and what the form does make is taken.
TEST_F(MarktAngebot, TermsTheOfferFormCannotMakeAreRefused)
{
    server_starten();
    auto peer = mit_verein();
    const int32_t markt = Transfermarkt_Team;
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
