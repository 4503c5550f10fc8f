// The server's log-in and the participants table, driven on records whose messages the test
// lays in; answers stay in the record's send buffer (the handle is not a real socket).
#include "netz_hilfe.h"

using namespace netz_test;

namespace {

struct Login : Netz_Test {
    // Handle given to the next record from verbindung(), then incremented, so each connection in a
    // test gets its own nonzero sock value.
    uint32_t naechster = 0x7FFF0100;

    void SetUp() override
    {
        Netz_Test::SetUp();
        Server_Einstellungen_Standard();
        // The user log is switched on so that the first test can read log-in and log-out lines
        // from the file named here.
        Server_Settings.user_log_an = 1;
        Netz_Pfad(Server_Settings.user_log, 256, "server_logfiles", "user_dorvin_server.log");
        // With the server at 2.2, login_bytes(..., 2, 2) is accepted and login_bytes(..., 2, 1)
        // gets the version answer.
        Server_Version_Major = 2;
        Server_Version_Minor = 2;
    }

    Sock_Info* verbindung()
    {
        Sock_Info* s = Socket_Get_Socket_Info();
        s->sock = naechster++;
        const uint8_t peer[8] = {2, 0, 0x12, 0x34, 127, 0, 0, 9};
        std::memcpy(s->peer_adresse, peer, 8);
        return s;
    }

    // Lays the message into the record and dispatches it; the answer record, if one went out.
    static bool senden(Sock_Info* s, uint32_t typ, const std::vector<uint8_t>& daten, Mw_User_Login* antwort = nullptr)
    {
        // Both directions are cleared first, so that a status or an answer left over from the
        // previous message cannot be read as this one's.
        Socket_Reset_Socket_Info(s, SOCKET_RESET_EMPFANG);
        Socket_Reset_Socket_Info(s, SOCKET_RESET_SENDEN);
        // The copy is cut to the buffer size, but the header keeps the full length, so an
        // oversized message still claims its real size.
        std::memcpy(s->empfang_daten, daten.data(), std::min<size_t>(daten.size(), SOCKET_MAX_DATA_SIZE));
        s->socket_datainfo_receive = {SOCKET_DATA_KENNUNG, typ, uint32_t(daten.size()), 0, 0};
        s->empfang_status = SOCKET_EMPFANG_FERTIG;
        Server_Dispatch_Message(s);
        // Nothing queued means the dispatch sent no answer; the caller's record stays untouched.
        if (s->sende_status != SOCKET_SENDEN_WARTET) return false;
        // The answer's payload starts after the 20-byte header; the type read on the next line is
        // at offset 4 of that header.
        if (antwort) Mw_User_Login_Lesen(s->sende_puffer + 20, antwort);
        return Bytes_Hole32(s->sende_puffer + 4) == NETZ_TYP_ANTWORT;
    }
};

}  // namespace

TEST_F(Login, AcceptedVersionMismatchAndTheUserLog)
{
    Sock_Info* a = verbindung();
    Mw_User_Login r{};
    ASSERT_TRUE(senden(a, NETZ_TYP_LOGIN, login_bytes("Anna", 2, 2), &r));
    EXPECT_EQ(r.middle_ware_response, MW_ANTWORT_ANGENOMMEN);
    EXPECT_STREQ(r.user_ip_addr, "127.0.0.9");
    EXPECT_EQ(r.port_addr, Server_Settings.port) << "the answer carries the server's port";
    EXPECT_EQ(std::memcmp(r.ip_addr, Server_Settings.ip, 4), 0);
    ASSERT_NE(a->mitspieler, nullptr);
    EXPECT_EQ(a->mitspieler->team, -1) << "no club until the participant claims one";
    // The club number in the answer lies in 1 to 4, yet the participant entry itself holds no club
    // (team -1).
    EXPECT_GE(r.team_nr, 1u);
    EXPECT_LE(r.team_nr, 4u);
    // The answer's number makes no club look held.
    EXPECT_EQ(Mitspieler_Team_Ist_Online(int32_t(r.team_nr)), 0);

    Sock_Info* b = verbindung();
    ASSERT_TRUE(senden(b, NETZ_TYP_LOGIN, login_bytes("Bert", 2, 1), &r));
    EXPECT_EQ(r.middle_ware_response, MW_ANTWORT_VERSION);
    EXPECT_STREQ(r.message_to_user, "Server Version: 2.2. Ihre Client Version: 2.1.\nBitte Update laden!");
    // Only Anna's entry is counted: the refused log-in did not take an entry from the table.
    EXPECT_EQ(Netzuser_Anzahl(), 1) << "the refused client leaves no entry behind";
    EXPECT_EQ(b->mitspieler, nullptr);
    EXPECT_EQ(b->abweisen, 1u) << "its connection ends once the answer has gone";

    Server_User_Logout(a);
    EXPECT_EQ(Netzuser_Anzahl(), 0);
    EXPECT_EQ(a->sock, 0u) << "the record is free again";
    char name[600];
    Server_Log_Name(name, sizeof name, Server_Settings.user_log);
    std::string inhalt = datei_lesen(name);
    EXPECT_NE(inhalt.find(",Anna,"), std::string::npos);
    EXPECT_NE(inhalt.find("logout,"), std::string::npos);
    EXPECT_NE(inhalt.find(",127.0.0.9,0x3412,"), std::string::npos) << inhalt;
    // The log-in refused for its version is in the log too, with the answer it got.
    const size_t bert = inhalt.find(",Bert,");
    ASSERT_NE(bert, std::string::npos) << inhalt;
    // The line runs from ",Bert," up to its CRLF; its last comma-separated field is the answer
    // code the log-in got.
    const std::string zeile = inhalt.substr(bert, inhalt.find("\r\n", bert) - bert);
    EXPECT_EQ(zeile.substr(zeile.rfind(',') + 1), std::to_string(MW_ANTWORT_VERSION)) << zeile;
}

TEST_F(Login, SecondLoginOnOneConnectionAndFullTableRegisterNothing)
{
    Sock_Info* a = verbindung();
    Mw_User_Login r{};
    ASSERT_TRUE(senden(a, NETZ_TYP_LOGIN, login_bytes("Anna", 2, 2), &r));
    Mitspieler_Eintrag* erster = a->mitspieler;
    // Same connection, same name: the existing entry stays and no second one is made.
    ASSERT_TRUE(senden(a, NETZ_TYP_LOGIN, login_bytes("Anna", 2, 2), &r));
    EXPECT_EQ(r.middle_ware_response, 0u) << "the second log-in is answered with 0";
    EXPECT_EQ(Netzuser_Anzahl(), 1) << "and leaves no ghost entry";
    EXPECT_EQ(a->mitspieler, erster);

    // every entry taken by a participant holding a club: nobody makes room
    for (auto& m : Mitspieler) m.in_benutzung = m.verein_beansprucht = 1;
    Sock_Info* b = verbindung();
    ASSERT_TRUE(senden(b, NETZ_TYP_LOGIN, login_bytes("Bert", 2, 2), &r));
    EXPECT_EQ(r.middle_ware_response, 0u) << "no free entry: the database fields stay untouched";
    EXPECT_EQ(b->mitspieler, nullptr);
    // The table is emptied again so that the tests after this one do not find it full.
    for (auto& m : Mitspieler) m.in_benutzung = m.verein_beansprucht = 0;
}

TEST_F(Login, FortyCharacterNamesKeepTheirEnd)
{
    Sock_Info* a = verbindung();
    const std::string name(40, 'x');
    // No answer record is asked for; only the stored entry is checked.
    ASSERT_TRUE(senden(a, NETZ_TYP_LOGIN, login_bytes(name.c_str(), 2, 2)));
    ASSERT_NE(a->mitspieler, nullptr);
    EXPECT_EQ(std::string(a->mitspieler->user_name), name) << "whole and NUL-terminated";
    EXPECT_STREQ(a->mitspieler->pass_word, "pw");
}

TEST_F(Login, TestAnswerWaitsWhileTheRecordIsStillSending)
{
    Sock_Info* a = verbindung();
    ASSERT_TRUE(senden(a, NETZ_TYP_TEST, {9}));
    // For the test message with one byte of payload, the answer's length field (offset 8) is 4 and
    // its payload (offset 20) holds 100.
    EXPECT_EQ(Bytes_Hole32(a->sende_puffer + 8), 4u);
    EXPECT_EQ(Bytes_Hole32(a->sende_puffer + 20), 100u);
    // The answer has not gone (no real socket): a second test stays until it has.
    a->socket_datainfo_receive = {SOCKET_DATA_KENNUNG, NETZ_TYP_TEST, 1, 0, 0};
    a->empfang_status = SOCKET_EMPFANG_FERTIG;
    // The record is still waiting to send the first answer, so this dispatch must not build a
    // second one.
    Server_Dispatch_Message(a);
    EXPECT_EQ(a->empfang_status, SOCKET_EMPFANG_FERTIG) << "left for a later pass, nothing blocked";
}

namespace {
// Kept at file scope because the pump callback takes no arguments and must reach the record.
Sock_Info* wartender = nullptr;
// While the wait pumps, the connection goes and a new one takes its record, with nothing to send.
int neu_vergeben()
{
    // Logging out sets sock to 0, and the new handle then makes the record look taken by another
    // connection.
    Server_User_Logout(wartender);
    wartender->sock = 0x7FFF0F00;
    return 1;
}
}  // namespace

TEST_F(Login, WaitForARecordTakenAgainMeanwhileFails)
{
    wartender = verbindung();
    const uint8_t d[4] = {};
    Socket_Prepare_Send(wartender, d, 4, NETZ_TYP_TEST);
    ASSERT_EQ(wartender->sende_status, SOCKET_SENDEN_WARTET);
    // A return of 0 means the wait gave up; a record whose handle changed counts as a failed
    // write, not as sent.
    EXPECT_EQ(Netz_Senden_Abwarten(wartender, neu_vergeben, SERVER_SENDE_TIMEOUT, "Test"), 0)
        << "the message never went, though the new record has nothing pending";
    EXPECT_TRUE(log_hat("Test(): write error!"));
}

TEST_F(Login, ParticipantWalkStatisticsAndFreeEntry)
{
    Mitspieler[0].in_benutzung = 1;
    Mitspieler[255].in_benutzung = 1;
    Mitspieler[0].bloecke_gesendet = 3;
    Mitspieler[255].bloecke_gesendet = 4;
    Mitspieler[255].gepackt_empfangen = 7;
    Mitspieler[17].bloecke_gesendet = 100;  // not in use: not counted
    // Cursor for Netzuser_Naechster; each call moves it past the entry it returned.
    int32_t i = 0;
    EXPECT_EQ(Netzuser_Naechster(&i), &Mitspieler[0]);
    EXPECT_EQ(Netzuser_Naechster(&i), &Mitspieler[255]);
    EXPECT_EQ(Netzuser_Naechster(&i), nullptr);
    uint32_t gesendet = 0, gepackt = 0;
    Netzuser_Statistik(&gesendet, nullptr, nullptr, nullptr, nullptr, &gepackt);
    // Each call yields the totals and does not add to them: 3 + 4 = 7 sent blocks after two calls,
    // and the 7 packed ones from entry 255 alone.
    Netzuser_Statistik(&gesendet, nullptr, nullptr, nullptr, nullptr, &gepackt);
    EXPECT_EQ(gesendet, 7u) << "a second call sums the same: no counter changed";
    EXPECT_EQ(gepackt, 7u);
    // Entry 0 is in use, so the first free one is entry 1.
    EXPECT_EQ(Netzuser_Get_Free(), &Mitspieler[1]);
    EXPECT_EQ(Netzuser_Get_Free(), &Mitspieler[1]) << "the entry is not marked";
    // Entry 17 was never in use, but its counter of 100 would stay for later tests without this
    // reset.
    Mitspieler[17] = Mitspieler_Eintrag{};
}
