// Many connections on loopback, each from an address of 127.0.0.0/8: the bound per address as
// the server's setting, one address that re-opens connections without end, and crowds of
// participants that never take a club, with connections that never log in filling the table; a
// newcomer from elsewhere gets in and gets his club all the same.
#include <algorithm>
#include <deque>
#include <iterator>

#include "feind_hilfe.h"

#include "network/server.h"

using namespace netz_test;

namespace {

struct Adressen : Feind {
    // A log-in from 127.0.0.x, of the client version given: the server's answer, or a record with
    // no answer at all.
    Mw_User_Login anmelden(std::vector<std::unique_ptr<Roh>>& peers, uint8_t x, const char* name = "Menge",
                           uint32_t major = 2, uint32_t minor = 2)
    {
        peers.push_back(std::make_unique<Roh>(verbinden_von(0x7F000000u | x, tcp_port)));
        peers.back()->nachricht(NETZ_TYP_LOGIN, login_bytes(name, major, minor));
        std::vector<uint8_t> d;
        Mw_User_Login r{};
        if (peers.back()->nachricht_lesen(&d, server_schritt) == NETZ_TYP_ANTWORT && d.size() == MW_USER_LOGIN_GROESSE)
            Mw_User_Login_Lesen(d.data(), &r);
        return r;
    }

    // A participant from 127.x (the low three bytes), that looks at the free clubs when asked
    // and is let in.
    std::unique_ptr<Feind_Peer> teilnehmer(uint32_t x, const char* name, bool liste)
    {
        auto p = std::make_unique<Feind_Peer>(Roh(verbinden_von(0x7F000000u | x, tcp_port)), name);
        if (liste && p->angenommen) {
            EXPECT_EQ(p->aufruf(17, "vC<46I<4", Bild().w(1).w(1).b, -1).size(), 60u);
        }
        return p;
    }

    // Eight participants on each of the addresses 127.0.0.von to bis - 1, one after the other,
    // each looking at the free clubs.
    std::vector<std::unique_ptr<Feind_Peer>> volle_adressen(uint8_t von, uint8_t bis)
    {
        std::vector<std::unique_ptr<Feind_Peer>> menge;
        for (uint8_t x = von; x < bis; ++x)
            for (int i = 0; i < NETZ_ANMELDUNGEN_PRO_ADRESSE; ++i) {
                ++uhr_wert;
                menge.push_back(teilnehmer(x, "Menge", true));
            }
        return menge;
    }

    // 33 addresses with eight participants each, the first of them a manager holding his club,
    // the rest without one; whoever of them is thrown out logs in again at once, sixteen a second
    // at most. Two newcomers one after the other, each from an address of its own, look at the
    // free clubs for 30 s and then claim one.
    void menge_gegen_neulinge(bool liste)
    {
        Socket_Set_Uhr(test_uhr);
        server_starten();
        const auto manager = teilnehmer(10, "Manager", true);
        manager->steuersignal(SIGNAL_TEAM_NR, FEIND);
        ASSERT_TRUE(schritte_bis([] { return Netzuser_Get_By_Team(FEIND) != nullptr; }));
        struct Platz {
            uint8_t x;
            std::unique_ptr<Feind_Peer> p;
        };
        std::vector<Platz> menge;
        for (uint8_t x = 10; x < 43; ++x)
            for (int i = x == 10; i < NETZ_ANMELDUNGEN_PRO_ADRESSE; ++i) {
                ++uhr_wert;
                menge.push_back({x, teilnehmer(x, "Menge", liste)});
            }
        int wieder = 0;
        const auto wiederkehr = [&] {
            int n = 0;
            for (Platz& p : menge)
                if (n < 16 && p.p->beendet()) {
                    p.p = teilnehmer(p.x, "Menge", liste);
                    n += p.p->angenommen;
                }
            wieder += n;
        };
        for (const auto& [x, name] : {std::pair<uint8_t, const char*>{200, "Neuling"}, {201, "Zweiter"}}) {
            ++uhr_wert;
            auto neu = teilnehmer(x, name, true);
            ASSERT_TRUE(neu->angenommen) << name;
            for (int sekunde = 0; sekunde < 30; ++sekunde) {
                uhr_wert += 1000;
                wiederkehr();
            }
            ASSERT_FALSE(neu->beendet()) << name << " was thrown out while looking at the list";
            neu->steuersignal(SIGNAL_TEAM_NR, OPFER);
            EXPECT_TRUE(schritte_bis([name] {
                const Mitspieler_Eintrag* m = Netzuser_Get_By_Team(OPFER);
                return m && std::strcmp(m->user_name, name) == 0;
            })) << name;
            // it leaves, and its club is free for the next
            neu.reset();
            ASSERT_TRUE(schritte_bis([] { return Netzuser_Get_By_Team(OPFER) == nullptr; }));
        }
        EXPECT_GT(wieder, 2 * SERVER_OHNE_VEREIN_MAX) << "the crowd came back again and again";
        EXPECT_FALSE(manager->beendet());
        const Mitspieler_Eintrag* m = Netzuser_Get_By_Team(FEIND);
        EXPECT_TRUE(m && std::strcmp(m->user_name, "Manager") == 0) << "the manager kept his club";
    }

    // A crowd with one participant on each of its addresses (127.0.1.x), none of them looking at
    // the free clubs, and a newcomer from an address of his own who does and then waits 40 s.
    // Twenty times a second the crowd logs in again: from an address that has lost its record,
    // else from the one whose record is the oldest, so that the newcomer becomes the longest
    // waiting. Whether he is still there after the 40 s; he then claims his club.
    bool neuling_bleibt_neben_menge(int adressen)
    {
        Socket_Set_Uhr(test_uhr);
        server_starten();
        struct Platz {
            uint32_t x;
            std::unique_ptr<Feind_Peer> p;
        };
        std::deque<Platz> menge;  // the oldest first
        constexpr uint32_t ERSTE = 0x101;
        for (int i = 0; i < std::min(adressen, int(SERVER_OHNE_VEREIN_MAX)); ++i) {
            ++uhr_wert;
            menge.push_back({ERSTE + uint32_t(i), teilnehmer(ERSTE + uint32_t(i), "Menge", false)});
            EXPECT_TRUE(menge.back().p->angenommen) << i;
        }
        ++uhr_wert;
        auto neu = teilnehmer(0x201, "Neuling", true);
        EXPECT_TRUE(neu->angenommen);
        int wieder = 0;
        for (int schritt = 0; schritt < 40 * 20 && !neu->beendet(); ++schritt) {
            uhr_wert += 50;
            std::erase_if(menge, [](const Platz& p) { return p.p->beendet(); });
            std::vector<bool> haelt(size_t(adressen), false);
            for (const Platz& p : menge) haelt[p.x - ERSTE] = true;
            const auto leer = std::find(haelt.begin(), haelt.end(), false);
            const uint32_t x = leer != haelt.end() ? ERSTE + uint32_t(leer - haelt.begin()) : menge.front().x;
            menge.push_back({x, teilnehmer(x, "Menge", false)});
            wieder += menge.back().p->angenommen;
        }
        EXPECT_GE(wieder, SERVER_OHNE_VEREIN_MAX) << "the crowd came back again and again";
        if (neu->beendet()) return false;
        neu->steuersignal(SIGNAL_TEAM_NR, OPFER);
        EXPECT_TRUE(schritte_bis([] {
            const Mitspieler_Eintrag* m = Netzuser_Get_By_Team(OPFER);
            return m && std::strcmp(m->user_name, "Neuling") == 0;
        })) << "he claims his club";
        return true;
    }

    // Connections that never log in, eight from each of the addresses 127.0.2.von to bis - 1.
    struct Stumm {
        uint32_t adresse;
        std::unique_ptr<Roh> roh;
    };
    std::vector<Stumm> stumme;
    void stumme_oeffnen(uint8_t von, uint8_t bis)
    {
        for (uint8_t x = von; x < bis; ++x)
            for (int i = 0; i < NETZ_ANMELDUNGEN_PRO_ADRESSE; ++i)
                stumme.push_back({0x7F000200u | x, std::make_unique<Roh>(verbinden_von(0x7F000200u | x, tcp_port))});
    }
    // Each one the server has closed is opened again at once.
    void stumme_erneuern()
    {
        for (Stumm& s : stumme)
            if (verbindung_beendet(s.roh->fd)) s.roh = std::make_unique<Roh>(verbinden_von(s.adresse, tcp_port));
    }
    // The server's records of accepted connections.
    static int verbindungen()
    {
        return int(std::count_if(std::begin(Socket_Tabelle), std::end(Socket_Tabelle),
                                 [](const Sock_Info& s) { return s.sock && s.angenommen; }));
    }
    static bool tabelle_voll() { return verbindungen() == SOCKET_ANZAHL - 1; }
    // Every place a participant can hold is held.
    static bool plaetze_voll() { return Netzuser_Anzahl() == NETZUSER_ANZAHL; }
    // Addresses with eight connections each that fill the records beside `andere` connections.
    static uint8_t fuellende_adressen(int andere)
    {
        return uint8_t((SOCKET_ANZAHL - 1 - andere + NETZ_ANMELDUNGEN_PRO_ADRESSE - 1) / NETZ_ANMELDUNGEN_PRO_ADRESSE);
    }

    // The crowd comes back until it holds every record (or what `voll` asks) again, the clock
    // going on as its pace asks; whether it does.
    static bool menge_fuellt_tabelle(const std::function<void()>& wiederkehr,
                                     const std::function<bool()>& voll = tabelle_voll)
    {
        for (int k = 0; k < 400 && !voll(); ++k) {
            wiederkehr();
            server_schritt();
            Netz_Warten();
            uhr_wert += 10;
        }
        return voll();
    }

    // Thirty newcomers one after the other, each from an address of its own (127.0.3.x), a quarter
    // second apart (the silent connections time out meanwhile). Before each the crowd comes back
    // until it holds every record (or what `voll` asks) again, and once more after each. How many
    // were let in and were still there once the crowd had come back.
    int neulinge_hinter_voller_tabelle(const std::function<void()>& wiederkehr,
                                       const std::function<bool()>& voll_pruefen = tabelle_voll)
    {
        int drin = 0, voll = 0;
        for (uint8_t i = 0; i < 30; ++i) {
            uhr_wert += 250;
            voll += menge_fuellt_tabelle(wiederkehr, voll_pruefen);
            auto neu = teilnehmer(0x300u | i, "Neuling", false);
            wiederkehr();
            drin += neu->angenommen && !neu->beendet();
        }
        EXPECT_GE(voll, 28) << "the crowd held the whole table";
        return drin;
    }
};

}  // namespace

// The bound per address comes from the configuration folder's file: twelve managers behind one
// address log in, a thirteenth does not. A file without a number of 1 to 256 leaves the bound
// of eight and says so.
TEST_F(Adressen, TheBoundPerAddressIsTheServersSetting)
{
    datei_schreiben(std::string("config_files/") + SERVER_ADRESSGRENZE_DATEI, "12\n");
    server_starten();
    EXPECT_EQ(Server_Settings.anmeldungen_pro_adresse, 12);
    std::vector<std::unique_ptr<Roh>> peers;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(anmelden(peers, 9).middle_ware_response, MW_ANTWORT_ANGENOMMEN) << i;
    const Mw_User_Login r = anmelden(peers, 9);
    EXPECT_EQ(r.middle_ware_response, 0u);
    EXPECT_STREQ(r.message_to_user, "Zu viele Anmeldungen von Ihrer Adresse");
    peers.clear();
    ASSERT_TRUE(pumpen_bis([] { return Netzuser_Anzahl() == 0; }));
    Server_Shutdown();

    for (const char* falsch : {"0", "257", "viele", ""}) {
        datei_schreiben(std::string("config_files/") + SERVER_ADRESSGRENZE_DATEI, falsch);
        log.clear();
        server_starten();
        EXPECT_EQ(Server_Settings.anmeldungen_pro_adresse, NETZ_ANMELDUNGEN_PRO_ADRESSE) << falsch;
        EXPECT_TRUE(log_hat(SERVER_ADRESSGRENZE_DATEI)) << falsch;
        Server_Shutdown();
    }
}

// One address re-opens connections four hundred times while the clock stands: twice its bound of
// them are taken, the rest are refused at accept, before a record or a log-in is spent on them.
// A newcomer from another address logs in meanwhile, and the flooding address may connect again
// once its pace allows.
TEST_F(Adressen, AFloodOfReopenedConnectionsIsRefusedAtAccept)
{
    Socket_Set_Uhr(test_uhr);
    server_starten();
    int angenommen = 0;
    Socket_Set_Log_Hook([&](int, const char* t) {
        angenommen += std::strstr(t, "Socket_Accept_Connet() OK! IP-Adr: 127.0.0.7,") != nullptr;
    });
    for (int i = 0; i < 400; ++i) {
        const int fd = verbinden_von(0x7F000007u, tcp_port);
        close(fd);
        if (i % 8 == 0) Netz_Server_Pumpe();
    }
    pumpen_bis([] { return false; }, 300);
    EXPECT_GT(angenommen, 0);
    EXPECT_LE(angenommen, 2 * NETZ_ANMELDUNGEN_PRO_ADRESSE);
    Socket_Set_Log_Hook([this](int, const char* t) { log.emplace_back(t); });
    std::vector<std::unique_ptr<Roh>> peers;
    EXPECT_EQ(anmelden(peers, 8, "Neu").middle_ware_response, MW_ANTWORT_ANGENOMMEN) << "another address";
    EXPECT_STREQ(anmelden(peers, 7).message_to_user, "Zu viele Anmeldungen von Ihrer Adresse");
    uhr_wert += 2 * NETZ_ANMELDUNGEN_PRO_ADRESSE * SOCKET_ZUGANG_ABSTAND;
    EXPECT_EQ(anmelden(peers, 7, "Wieder").middle_ware_response, MW_ANTWORT_ANGENOMMEN) << "its pace allows again";
}

// 33 addresses with eight participants each log in, look at the free clubs and claim none: they
// hold no more than their share of the records, and a newcomer from another address gets in, in
// the place of the one that has waited longest.
TEST_F(Adressen, ANewcomerGetsInBehindACrowdWithoutClubs)
{
    Socket_Set_Uhr(test_uhr);
    server_starten();
    const auto menge = volle_adressen(10, 43);
    EXPECT_EQ(Netzuser_Anzahl(), SERVER_OHNE_VEREIN_MAX);
    // the first of the crowd made room for a later one: its connection has ended
    char c;
    EXPECT_TRUE(pumpen_bis([&] { return recv(menge.front()->roh.fd, &c, 1, MSG_DONTWAIT) == 0; }, 5000));
    ++uhr_wert;
    std::vector<std::unique_ptr<Roh>> peers;
    const Mw_User_Login r = anmelden(peers, 200, "Neuling");
    EXPECT_EQ(r.middle_ware_response, MW_ANTWORT_ANGENOMMEN) << r.message_to_user;
    EXPECT_EQ(Netzuser_Anzahl(), SERVER_OHNE_VEREIN_MAX);
    bool drin = false;
    for (const auto& m : Mitspieler) drin = drin || (m.in_benutzung && std::strcmp(m.user_name, "Neuling") == 0);
    EXPECT_TRUE(drin);
}

// Newcomers get their clubs past a crowd of 33 addresses that takes every place it can, whether
// the crowd looks at the free clubs or never does; the crowd's manager keeps his club.
TEST_F(Adressen, NewcomersGetTheirClubsPastACrowdThatLooksAtTheListAndReturns)
{
    menge_gegen_neulinge(true);
}

TEST_F(Adressen, NewcomersGetTheirClubsPastACrowdThatNeverLooksAtTheList)
{
    menge_gegen_neulinge(false);
}

// Log-ins the server refuses change nothing: with 192 participants without a club held, log-ins
// of an old client version and one without a name are refused, and every participant stays
// connected. A log-in that is let in then makes room, in the place of the longest waiting at an
// address that holds the most.
TEST_F(Adressen, RefusedLogInsLeaveEveryWaitingParticipantConnected)
{
    Socket_Set_Uhr(test_uhr);
    server_starten();
    const auto menge = volle_adressen(10, 34);
    ASSERT_EQ(Netzuser_Anzahl(), SERVER_OHNE_VEREIN_MAX);
    std::vector<std::unique_ptr<Roh>> peers;
    for (int i = 0; i < 3; ++i) {
        ++uhr_wert;
        const Mw_User_Login r = anmelden(peers, 200, "Alt", 1, 0);
        EXPECT_EQ(r.middle_ware_response, MW_ANTWORT_VERSION) << i;
        EXPECT_STREQ(r.message_to_user, "Server Version: 2.2. Ihre Client Version: 1.0.\nBitte Update laden!");
    }
    EXPECT_EQ(anmelden(peers, 201, "").middle_ware_response, 0u);
    char c;
    EXPECT_TRUE(pumpen_bis([&] {
        return std::all_of(peers.begin(), peers.end(), [&](const auto& p) { return recv(p->fd, &c, 1, MSG_DONTWAIT) == 0; });
    })) << "the refused connections end";
    EXPECT_EQ(Netzuser_Anzahl(), SERVER_OHNE_VEREIN_MAX);
    for (size_t i = 0; i < menge.size(); ++i) EXPECT_FALSE(menge[i]->beendet()) << i;

    ++uhr_wert;
    EXPECT_EQ(anmelden(peers, 202, "Neuling").middle_ware_response, MW_ANTWORT_ANGENOMMEN);
    EXPECT_EQ(Netzuser_Anzahl(), SERVER_OHNE_VEREIN_MAX);
    EXPECT_TRUE(menge.front()->beendet()) << "the longest waiting made room";
    for (size_t i = 1; i < menge.size(); ++i) EXPECT_FALSE(menge[i]->beendet()) << i;
}

// The newcomer counts with his own address: a crowd of 191 addresses, one beside him for each
// of the other places, displaces only its own records and he claims his club after 40 s over
// the list; one more address, and the crowd throws him out.
TEST_F(Adressen, ACrowdOfOneAddressFewerThanPlacesKeepsNoNewcomerOut)
{
    EXPECT_TRUE(neuling_bleibt_neben_menge(SERVER_OHNE_VEREIN_MAX - 1));
}

TEST_F(Adressen, ACrowdOfAsManyAddressesAsPlacesDisplacesTheNewcomer)
{
    EXPECT_FALSE(neuling_bleibt_neben_menge(SERVER_OHNE_VEREIN_MAX));
}

// Enough addresses hold every record of the server with eight connections each that never log in,
// each opened again as soon as the server closes it: a newcomer from an address of his own
// takes the place of one of them and gets in. One whose log-in is slow to come, older than all
// of them, is not the one who goes when they come back: he waits alone at his address.
TEST_F(Adressen, SilentConnectionsFillingTheTableKeepNoNewcomerOut)
{
    Socket_Set_Uhr(test_uhr);
    server_starten();
    Roh spaet(verbinden_von(0x7F000400u, tcp_port));
    ASSERT_TRUE(schritte_bis([] { return verbindungen() == 1; }));
    ++uhr_wert;
    stumme_oeffnen(0, fuellende_adressen(0));
    ASSERT_TRUE(schritte_bis([this] {
        stumme_erneuern();
        return log_hat("table full, ");
    })) << "the crowd came to a full table";
    for (int k = 0; k < 50; ++k) {
        stumme_erneuern();
        server_schritt();
    }
    ASSERT_TRUE(schritte_bis(tabelle_voll));
    EXPECT_TRUE(Feind_Peer(std::move(spaet), "Spaet").angenommen);
    EXPECT_GE(neulinge_hinter_voller_tabelle([this] { stumme_erneuern(); }), 28);
}

// 24 addresses with eight participants each that claim no club, and addresses with eight
// silent connections each, fill the table; whoever of them goes comes back at once. Newcomers
// get in and stay, and so does the program's own client.
TEST_F(Adressen, WaitingParticipantsAndSilentConnectionsKeepNoNewcomerOut)
{
    Socket_Set_Uhr(test_uhr);
    server_starten();
    struct Platz {
        uint8_t x;
        std::unique_ptr<Feind_Peer> p;
    };
    std::vector<Platz> menge;
    for (uint8_t x = 10; x < 34; ++x)
        for (int i = 0; i < NETZ_ANMELDUNGEN_PRO_ADRESSE; ++i) {
            ++uhr_wert;
            menge.push_back({x, teilnehmer(x, "Menge", true)});
            ASSERT_TRUE(menge.back().p->angenommen);
        }
    stumme_oeffnen(0, fuellende_adressen(SERVER_OHNE_VEREIN_MAX));
    ASSERT_TRUE(schritte_bis(tabelle_voll));
    int wieder = 0;
    const auto wiederkehr = [&] {
        stumme_erneuern();
        for (Platz& p : menge)
            if (p.p->beendet()) {
                p.p = teilnehmer(p.x, "Menge", false);
                wieder += p.p->angenommen;
            }
    };
    EXPECT_GE(neulinge_hinter_voller_tabelle(wiederkehr), 28);
    EXPECT_GE(wieder, 28) << "each newcomer displaced a participant, who came back";

    ASSERT_TRUE(menge_fuellt_tabelle(wiederkehr));
    const int code = client_prozess([&] {
        if (!client_anmelden("Spieler")) return 2;
        return Client_Login.middle_ware_response == MW_ANTWORT_ANGENOMMEN ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << "the program's client gets in too";
}

// 64 participants holding clubs and 24 addresses with eight participants each that claim none
// hold every place a participant can have; whoever of the crowd goes comes back at once. A
// newcomer from an address of his own still connects, logs in and stays, in the place of one
// of the crowd; every club holder keeps his place.
TEST_F(Adressen, ClubHoldersAndWaitingParticipantsOnEveryPlaceKeepNoNewcomerOut)
{
    Socket_Set_Uhr(test_uhr);
    server_starten();
    const auto manager = teilnehmer(10, "Manager", true);
    manager->steuersignal(SIGNAL_TEAM_NR, FEIND);
    ASSERT_TRUE(schritte_bis([] { return Netzuser_Get_By_Team(FEIND) != nullptr; }));
    // The test world has three managers' clubs: the other holders get the claim's mark.
    std::vector<std::unique_ptr<Feind_Peer>> halter;
    for (uint8_t x = 10; x < 18; ++x)
        for (int i = x == 10; i < NETZ_ANMELDUNGEN_PRO_ADRESSE; ++i) {
            ++uhr_wert;
            halter.push_back(teilnehmer(x, "Halter", true));
            ASSERT_TRUE(halter.back()->angenommen);
        }
    for (auto& m : Mitspieler) m.verein_beansprucht = m.in_benutzung;
    Netzuser_Geaendert();
    constexpr int HALTER = NETZUSER_ANZAHL - SERVER_OHNE_VEREIN_MAX;
    ASSERT_EQ(Netzuser_Anzahl(), HALTER);
    struct Platz {
        uint8_t x;
        std::unique_ptr<Feind_Peer> p;
    };
    std::vector<Platz> menge;
    for (uint8_t x = 20; x < 20 + SERVER_OHNE_VEREIN_MAX / NETZ_ANMELDUNGEN_PRO_ADRESSE; ++x)
        for (int i = 0; i < NETZ_ANMELDUNGEN_PRO_ADRESSE; ++i) {
            ++uhr_wert;
            menge.push_back({x, teilnehmer(x, "Menge", true)});
            ASSERT_TRUE(menge.back().p->angenommen);
        }
    ASSERT_TRUE(plaetze_voll());
    int wieder = 0;
    const auto wiederkehr = [&] {
        for (Platz& p : menge)
            if (p.p->beendet()) {
                p.p = teilnehmer(p.x, "Menge", false);
                wieder += p.p->angenommen;
            }
    };
    EXPECT_GE(neulinge_hinter_voller_tabelle(wiederkehr, plaetze_voll), 28);
    EXPECT_GE(wieder, 28) << "each newcomer displaced a participant without a club, who came back";
    EXPECT_FALSE(manager->beendet());
    for (size_t i = 0; i < halter.size(); ++i) EXPECT_FALSE(halter[i]->beendet()) << i;
    EXPECT_EQ(std::count_if(std::begin(Mitspieler), std::end(Mitspieler),
                            [](const Mitspieler_Eintrag& m) { return m.in_benutzung && m.verein_beansprucht; }),
              HALTER);
    const Mitspieler_Eintrag* m = Netzuser_Get_By_Team(FEIND);
    EXPECT_TRUE(m && std::strcmp(m->user_name, "Manager") == 0) << "the manager kept his club";
}
