// Sponsors and advertising contracts: the price and reputation rules, signing, the season's jobs,
// the assistant, the byte images and the requests.
#include <cmath>
#include <cstring>

#include "economy/stadion.h"
#include "platform/bytes.h"
#include "werbung_hilfe.h"

namespace {

using Werbung = WerbungTest;

// Packs each int32 into four bytes with Bytes_Setze32, in the order given, so {team, 0, 5} becomes
// a 12-byte request body like the ones the server reads.
std::vector<uint8_t> ints(std::initializer_list<int32_t> w)
{
    std::vector<uint8_t> v;
    for (int32_t x : w) {
        v.resize(v.size() + 4);
        Bytes_Setze32(v.data() + v.size() - 4, uint32_t(x));
    }
    return v;
}

}  // namespace

TEST_F(Werbung, PricesReputationImageAndTextsKeepTheirBounds)
{
    const int32_t erwartet0[4] = {6750, 48750, 22500, 45000}, erwartet4[4] = {1800, 13000, 6000, 12000};
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(Werbung_Grundpreis[0][k], erwartet0[k]);
        EXPECT_EQ(Werbung_Grundpreis[4][k], erwartet4[k]);
    }
    // At difficulty 0 the factor is exactly 120. The level goes back to 2 so the rest of the test
    // runs at that level.
    Schwierigkeitsstufe = 0;
    EXPECT_FLOAT_EQ(Werbung_Faktor(manager[0]), 120.0f);
    Schwierigkeitsstufe = 2;

    // however the sponsors feel, the image stays within 1.2 x the reputation
    Werbung_Team_Daten d = daten(manager[0]);
    // Attitudes from negative to far above any normal value. Whatever they are, the image never
    // passes 1.2 times the reputation (0.001 allows for float rounding), and each sponsor's share
    // stays within 0..150.
    for (int32_t haltung : {-500, 0, 80, 400, 100000}) {
        for (int32_t& e : d.einstellung) e = haltung;
        Werbung_Team_Ablegen(manager[0], d);
        const float A = float(Werbung_Berechne_Ansehen(d.erwartet, Wettbewerb_Get_Team_Wettbewerb(manager[0], 1), 0));
        float einzeln[WERBEPARTNER_ANZAHL];
        const float image = Werbung_Berechne_Image(manager[0], -1, einzeln);
        EXPECT_LE(image, A * 1.2f + 0.001f) << haltung;
        for (float v : einzeln) EXPECT_TRUE(v >= 0 && v <= 150) << haltung;
    }
    // With sponsor 20 and no array for the single values, the image is exactly 0.
    EXPECT_EQ(Werbung_Berechne_Image(manager[0], 20, nullptr), 0.0f);
    // a better place, more reputation; the European promise adds to it
    const int32_t liga = Wettbewerb_Get_Team_Wettbewerb(manager[0], 1);
    // A smaller place number is a better place: first must give more reputation than tenth. The
    // European flag of 1 adds to it, and a club with no league (-1) still has some reputation.
    EXPECT_GT(Werbung_Berechne_Ansehen(1, liga, 0), Werbung_Berechne_Ansehen(10, liga, 0));
    EXPECT_GT(Werbung_Berechne_Ansehen(1, liga, 1), Werbung_Berechne_Ansehen(1, liga, 0));
    EXPECT_GT(Werbung_Berechne_Ansehen(1, -1, 0), 0);

    // satisfaction of contracts signed with any hopes stays in 20..110
    angebot(3, 0, 50);
    ASSERT_TRUE(Werbung_Vertrag_Abschliessen(manager[0], 3, 0, -1));
    // Places cover the byte's extremes (0 and 255). platz % 3 gives the European field the values
    // 0, 1, 0, 2, 0, so every mix stays within 20..110.
    for (int32_t platz : {0, 1, 9, 200, 255}) {
        d = daten(manager[0]);
        d.platzierung[0] = uint8_t(platz);
        d.europa[0] = uint8_t(platz % 3);
        Werbung_Team_Ablegen(manager[0], d);
        const int32_t s = Werbung_Vertrag_Zufriedenheit(manager[0], 0);
        EXPECT_TRUE(s >= 20 && s <= 110) << platz;
    }
    // Space 1 has no contract, so its satisfaction is 0.
    EXPECT_EQ(Werbung_Vertrag_Zufriedenheit(manager[0], 1), 0);

    EXPECT_NE(std::string(Werbung_Agentur_Text(2, 1)).find("^lverlangt für diese Aufgabe"), std::string::npos);
    EXPECT_NE(std::string(Werbung_Agentur_Preis_String(4, 0)).find("/Mon."), std::string::npos);
    // Agency indices -1 and 5 and task indices -1 and 3 lie outside what the texts cover. All
    // three text functions answer with an empty string, not a null pointer.
    for (auto [a, t] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 3}}) {
        EXPECT_STREQ(Werbung_Agentur_Text(a, t), "");
        EXPECT_STREQ(Werbung_Agentur_Kuerzel(a, t), "");
        EXPECT_STREQ(Werbung_Agentur_Preis_String(a, t), "");
    }
}

// Every sponsor stands in the table under its whole name, and no two boards read alike.
TEST_F(Werbung, SponsorsAndBoardsHaveWholeNamesOfTheirOwn)
{
    // The first WERBEPARTNER_ANZAHL board names must equal the table's names. Every name is
    // compared with all earlier ones, so any duplicate fails at its second occurrence.
    for (int32_t k = 0; k < WERBUNG_BANDE_BILDER; ++k) {
        const std::string name = Werbung_Banden_Name(k);
        EXPECT_GT(name.size(), 3u) << k;
        if (k < WERBEPARTNER_ANZAHL) {
            EXPECT_EQ(name, Werbepartner_Tabelle[k].name);
        }
        for (int32_t j = 0; j < k; ++j) EXPECT_NE(name, Werbung_Banden_Name(j));
    }
}

TEST_F(Werbung, SigningTakesTheLowestFreeBoardAndEndsOnTheTwentyEighth)
{
    // Boards 0 and 2 are taken by sponsor 1, so the lowest free board is 1. A signing on 30
    // September runs to 28 March of the following year.
    const int32_t m = manager[0];
    // 30 September of the first season
    Aktueller_Tag = Kalender_Get_Tagnummer(30, 9, Kalender_Get_Datum(0, 0).jahr);
    angebot(5, 0, 20, 6);
    Werbung_Team_Daten d = daten(m);
    for (float& b : d.betrag) b = 0;
    d.betrag[0] = d.betrag[2] = 1000;
    d.sponsor[0] = d.sponsor[2] = 1;
    Werbung_Team_Ablegen(m, d);
    ASSERT_TRUE(Werbung_Vertrag_Abschliessen(m, 5, 0, -1));
    d = daten(m);
    EXPECT_EQ(d.sponsor[1], 5);
    const Kalender_Datum ende = Kalender_Get_Datum(d.ende[1], 0);
    EXPECT_EQ(ende.tag, 28);
    EXPECT_EQ(ende.monat, 3);
    EXPECT_EQ(ende.jahr, Kalender_Get_Datum(Aktueller_Tag, 0).jahr + 1);
    const float f = Werbung_Faktor(m);
    // The amount is 50000 × factor × 0.01, cut down to whole thousands. For example, a factor of
    // 87 gives 43500, which is stored as 43000. The signing also takes one of sponsor 5's 20
    // offers, leaving 19.
    EXPECT_EQ(d.betrag[1], float(int32_t(50000 * f * 0.01f) / 1000 * 1000));
    EXPECT_EQ(Werbepartner_Tabelle[5].angebote[0], 19);

    // all 14 boards rented: nothing more, and a named space already rented is never signed over
    while (Werbung_Vertrag_Abschliessen(m, 5, 0, -1)) {}
    d = daten(m);
    for (int32_t i = 0; i < WERBUNG_BANDEN; ++i) EXPECT_GT(d.betrag[i], 0) << i;
    EXPECT_EQ(d.sponsor[0], 1);
    EXPECT_FALSE(Werbung_Vertrag_Abschliessen(m, 5, 0, 0));
    angebot(16, 1);
    // Sponsor 16 has a category 1 offer, and space 3 is a board, so that space is refused.
    EXPECT_FALSE(Werbung_Vertrag_Abschliessen(m, 16, 1, 3));  // a board is no TV space

    // no offer, or too little image: refused
    angebot(6, 3, 0);
    EXPECT_FALSE(Werbung_Vertrag_Abschliessen(m, 6, 3, -1));
    angebot(7, 3);
    Werbepartner_Tabelle[7].min_image = 1e6f;
    EXPECT_FALSE(Werbung_Vertrag_Abschliessen(m, 7, 3, -1));
    EXPECT_EQ(daten(m).betrag[16], 0);

    // a bargain for the sponsor is a feat for the manager
    const int32_t vorher = Highscore_Get_Wert(m, 1, 9);
    angebot(8, 3);
    Werbepartner_Tabelle[8].preis[3] = 1e7f;
    ASSERT_TRUE(Werbung_Vertrag_Abschliessen(m, 8, 3, -1));
    EXPECT_GT(Highscore_Get_Wert(m, 1, 9), vorher);
}

TEST_F(Werbung, ANewClubHasWarmSponsorsAndFirstContracts)
{
    // Setting up with 1 gives attitudes of 85..95 and some contracts. Category 1 spaces go only to
    // sponsors 15 and up, and other spaces only to sponsors below 15. Setting up with 0 leaves
    // every attitude at 80.
    Werbung_Team_Vorbelegen(manager[1], 1);
    const Werbung_Team_Daten d = daten(manager[1]);
    for (int32_t e : d.einstellung) EXPECT_TRUE(e >= 85 && e <= 95) << e;
    int32_t vertraege = 0;
    for (int32_t i = 0; i < WERBUNG_FLAECHEN; ++i)
        if (d.betrag[i] > 0) {
            ++vertraege;
            EXPECT_EQ(Werbung_Flaeche_Kategorie(i) == 1, d.sponsor[i] >= 15) << i;
        }
    EXPECT_GT(vertraege, 0);
    Werbung_Team_Vorbelegen(manager[1], 0);
    for (int32_t e : daten(manager[1]).einstellung) EXPECT_EQ(e, 80);
}

TEST_F(Werbung, ForgedRequestsChangeNothing)
{
    // The acting team is manager[0], so only the request contents can cause a refusal. Each forged
    // request differs from the sound one sent below in one field, its club, or its length.
    Handelndes_Team = uint32_t(manager[0]);
    std::vector<uint8_t> vorher(Werbung_Team_Bytes(manager[0]));
    std::vector<uint8_t> antwort;
    for (const auto& bild : {ints({manager[0], 0, 5}), ints({manager[0], 3, 1}), ints({manager[0], -1, 7}),
                             ints({manager[1], 0, 2}), ints({manager[0], 0, 1, 2})}) {
        EXPECT_EQ(Werbung_Server_Anfrage(WERBUNG_VERTRAG_ABSCHLIESSEN, bild.data(), uint32_t(bild.size()), &antwort), 0);
    }
    angebot(2, 0);
    // Each body differs from the sound 20-byte request {team, 2, 0, -1, 4} in one place: space 14
    // or 17, category 4, the other club, 300 in the last field, or one field missing. Each must
    // get 0 and an empty reply.
    for (const auto& bild : {ints({manager[0], 2, 0, 14, 3}), ints({manager[0], 2, 4, -1, 3}),
                             ints({manager[0], 2, 0, 17, 3}), ints({manager[1], 2, 0, -1, 3}),
                             ints({manager[0], 2, 0, -1, 300}), ints({manager[0], 2, 0, -1})}) {
        EXPECT_EQ(Werbung_Server_Anfrage(WERBUNG_SCHREIBE_WERTE, bild.data(), uint32_t(bild.size()), &antwort), 0);
        EXPECT_TRUE(antwort.empty());
    }
    // None of the refused requests may change a single byte of the club's block.
    EXPECT_EQ(Werbung_Team_Bytes(manager[0]), vorher);

    // the sound ones are carried out: the flag is stored as 0 or 1, the contract answered
    const auto flag = ints({manager[0], -1, 1});
    EXPECT_EQ(Werbung_Server_Anfrage(WERBUNG_VERTRAG_ABSCHLIESSEN, flag.data(), 12, &antwort), 1);
    EXPECT_EQ(daten(manager[0]).europa_flag, 1);
    const auto vertrag = ints({manager[0], 2, 0, -1, 4});
    // The reply value is the sponsor's remaining offers plus one, which is never 0 for a success.
    // The reply body is the club's whole block, and its byte 452 (the expectation, see the layout
    // test) holds the request's last field, 4.
    const int32_t r = Werbung_Server_Anfrage(WERBUNG_SCHREIBE_WERTE, vertrag.data(), 20, &antwort);
    EXPECT_EQ(r, Werbepartner_Tabelle[2].angebote[0] + 1);
    ASSERT_EQ(antwort.size(), WERBUNG_TEAM_BYTES);
    EXPECT_EQ(antwort, Werbung_Team_Bytes(manager[0]));
    EXPECT_EQ(antwort[452], 4);
}

TEST_F(Werbung, OffersKeepTheirKindsAndTheirCap)
{
    // After three renewals, sponsors 15 and up have offers only in category 1 and lower sponsors
    // have none there. No count passes WERBUNG_MAX_ANGEBOTE.
    for (int32_t runde = 0; runde < 3; ++runde) Werbung_Angebote_Erneuern();
    for (int32_t s = 0; s < WERBEPARTNER_ANZAHL; ++s)
        for (int32_t k = 0; k < WERBUNG_KATEGORIEN; ++k) {
            const int32_t n = Werbepartner_Tabelle[s].angebote[k];
            if (s >= 15) {
                EXPECT_EQ(n > 0, k == 1) << s << " " << k;
            } else if (k == 1) {
                EXPECT_EQ(n, 0) << s;
            }
            EXPECT_LE(n, WERBUNG_MAX_ANGEBOTE);
        }
    // With 60 managers, sponsor 0's category 0 offers reach the cap exactly.
    Manager_Anzahl = 60;
    for (int32_t runde = 0; runde < 3; ++runde) Werbung_Angebote_Erneuern();
    EXPECT_EQ(Werbepartner_Tabelle[0].angebote[0], WERBUNG_MAX_ANGEBOTE);
    Manager_Anzahl = 2;
    // Three hundred weeks of drift must keep every sponsor's weeks within 1..10 and every price
    // finite and positive.
    for (int32_t w = 0; w < 300; ++w) Werbung_Jede_Woche();
    for (const Werbepartner& p : Werbepartner_Tabelle) {
        EXPECT_TRUE(p.wochen >= 1 && p.wochen <= 10);
        for (float preis : p.preis) EXPECT_TRUE(std::isfinite(preis) && preis > 0);
    }
}

TEST_F(Werbung, TheMonthBooksContractsFeesAndFanIncome)
{
    const int32_t m = manager[0];
    angebot(4, 0);
    angebot(16, 1);
    ASSERT_TRUE(Werbung_Vertrag_Abschliessen(m, 4, 0, -1));
    ASSERT_TRUE(Werbung_Vertrag_Abschliessen(m, 16, 1, -1));
    Werbung_Team_Daten d = daten(m);
    d.agentur[0] = 1;
    d.agentur[1] = 4;
    d.agentur[2] = 0;
    d.fan_einnahme = 12300;
    Werbung_Team_Ablegen(m, d);
    float bretter = 0;
    for (int32_t i = 0; i < WERBUNG_BANDEN; ++i) bretter += d.betrag[i];
    const float tv = d.betrag[14];
    ASSERT_GT(bretter, 0);
    ASSERT_GT(tv, 0);
    // The weekly figure is the monthly sum × 12 / 52. The int64 keeps the product from
    // overflowing, and 100000 × 12 / 52 comes to 23076 in integers.
    EXPECT_EQ(Werbung_Wochenbetrag(m, 4), int32_t(int64_t(bretter) * 12 / 52));
    EXPECT_EQ(Werbung_Wochenbetrag(m, 9), 100000 * 12 / 52);

    Test_Buchungen.clear();
    // One month books the boards (4), the TV space 14 (5), the three agency settings (8, 9, 10)
    // and the fan income (39), with a notice. The fan income is then redrawn between A/2 × 100 and
    // A × 100, and the home matches are reset.
    Werbung_Jeden_Monat(m);
    EXPECT_EQ(summe(4), int32_t(bretter));
    EXPECT_EQ(summe(5), int32_t(tv));
    EXPECT_EQ(summe(8), 4000);
    EXPECT_EQ(summe(9), 100000);
    EXPECT_EQ(summe(10), 100);
    EXPECT_EQ(summe(39), 12300);
    EXPECT_TRUE(enthaelt(nachrichten(m), "Durch den Verkauf von Fanartikeln"));
    d = daten(m);
    const int32_t A = Werbung_Team_Ansehen(m);
    EXPECT_TRUE(d.fan_einnahme >= A / 2 * 100 && d.fan_einnahme <= A * 100);
    EXPECT_EQ(d.heimspiele, 0);

    // a computer club: a flat sum by its level
    Test_Buchungen.clear();
    // A computer club gets a single flat booking of 450000 to itself.
    Werbung_Jeden_Monat(computer);
    ASSERT_EQ(Test_Buchungen.size(), 1u);
    EXPECT_EQ(Test_Buchungen[0].betrag, 450000.0f);
    EXPECT_EQ(Test_Buchungen[0].empfaenger, computer);
}

TEST_F(Werbung, FanSalesStopAtTheShopsCap)
{
    const int32_t m = manager[0];
    // The shop query reports level 2 at slot 16 and 0 elsewhere. It is reset at the end so later
    // tests see the default.
    Stadion_Set_Anlage_Abfrage([](int32_t, int32_t slot) { return slot == 16 ? 2 : 0; });
    Werbung_Team_Daten d = daten(m);
    d.fan_einnahme = 0;
    Werbung_Team_Ablegen(m, d);
    // Whatever a sale of 20000 earns here is already the cap. A sale of 90000 from a fresh month
    // earns the same and counts one home match.
    Werbung_Fanartikel_Verkauf(1, m, 20000);
    const int32_t am_deckel = daten(m).fan_einnahme;
    d.fan_einnahme = 0;
    d.heimspiele = 0;
    Werbung_Team_Ablegen(m, d);
    Werbung_Fanartikel_Verkauf(1, m, 90000);
    EXPECT_EQ(daten(m).fan_einnahme, am_deckel);
    EXPECT_EQ(daten(m).heimspiele, 1);
    // the third home match of the month sells more
    Werbung_Fanartikel_Verkauf(1, m, 20000);
    const int32_t zwei = daten(m).fan_einnahme;
    // The third home match of the month must add more than half of what the first two earned
    // together.
    Werbung_Fanartikel_Verkauf(1, m, 20000);
    EXPECT_GT(daten(m).fan_einnahme - zwei, zwei / 2);
    Stadion_Set_Anlage_Abfrage(nullptr);
}

TEST_F(Werbung, ContractsRunOutAskForRenewalOrRenewThemselves)
{
    const int32_t m = manager[0];
    Aktueller_Tag = 40;
    Werbung_Team_Daten d = daten(m);
    for (float& b : d.betrag) b = 0;
    // a content sponsor four weeks before the end, and one that is not
    d.sponsor[0] = 3;
    d.betrag[0] = 7000;
    d.ende[0] = Aktueller_Tag + 28;
    // Sponsor 3's place equals the expectation, so it is content (at least 100). Sponsor 4 with
    // place 1 and European flag 1 scores below 100, as the asserts below confirm.
    d.platzierung[0] = d.erwartet;
    d.liga[0] = uint8_t(Wettbewerb_Get_Team_Wettbewerb(m, 1));
    d.europa[0] = 0;
    d.sponsor[1] = 4;
    d.betrag[1] = 7000;
    d.ende[1] = Aktueller_Tag + 28;
    d.platzierung[1] = 1;
    d.liga[1] = d.liga[0];
    d.europa[1] = 1;
    Werbung_Team_Ablegen(m, d);
    ASSERT_GE(Werbung_Vertrag_Zufriedenheit(m, 0), 100);
    ASSERT_LT(Werbung_Vertrag_Zufriedenheit(m, 1), 100);
    // the question comes on one of the two draws; find a seed that asks
    bool gefragt = false;
    // Only one of the two contracts ends up asking, depending on the draw, so seeds 1..19 are
    // tried until a question appears.
    for (int32_t seed = 1; seed < 20 && !gefragt; ++seed) {
        News_Init();
        Zufall_Set_Seed(seed);
        Werbung_Jeden_Tag(m);
        for (int32_t i = 0; i < NEWS_MAX; ++i) {
            const News_Nachricht* n = News_Get_Nachricht(i);
            if (!n || n->art != NEWS_ART_FRAGE) continue;
            gefragt = true;
            EXPECT_NE(std::string(n->text).find(std::string("Werbevertrag mit ") + Werbepartner_Name(3)),
                      std::string::npos);
            EXPECT_NE(std::string(n->text).find("wird in vier Wochen auslaufen"), std::string::npos);
            EXPECT_EQ(n->frage.wort[0], 6);
            EXPECT_EQ(n->frage.wort[2], 0);
            // With day 40 the answer window ends at day 66, the new end is 68 + 365 = 433, and the
            // amount is carried unchanged.
            EXPECT_EQ(n->frage.wort[3], Aktueller_Tag + 26);
            EXPECT_EQ(n->frage.wort[4], Aktueller_Tag + 28 + 365);
            EXPECT_EQ(n->frage.wort[5], 7000);
        }
    }
    EXPECT_TRUE(gefragt);

    // the end day: both run out with their text and the spaces are free
    News_Init();
    // On the end day both contracts lapse, their amounts drop to 0, and a lapse notice is posted.
    Aktueller_Tag += 28;
    Werbung_Jeden_Tag(m);
    d = daten(m);
    EXPECT_EQ(d.betrag[0], 0);
    EXPECT_EQ(d.betrag[1], 0);
    EXPECT_TRUE(enthaelt(nachrichten(m), "ist ausgelaufen. Sie sollten sich um Ersatz bemühen."));

    // with an assistant the discontented contract is never renewed
    assistent_geben(m);
    d.betrag[1] = 7000;
    d.ende[1] = Aktueller_Tag + 28;
    // With no category 0 offers left and an assistant present, the discontented contract's end
    // must stay put on every seed.
    for (int32_t s = 0; s < WERBEPARTNER_ANZAHL; ++s) Werbepartner_Tabelle[s].angebote[0] = 0;
    Werbung_Team_Ablegen(m, d);
    for (int32_t seed = 1; seed < 10; ++seed) {
        Zufall_Set_Seed(seed);
        Werbung_Jeden_Tag(m);
        EXPECT_EQ(daten(m).ende[1], Aktueller_Tag + 28);
    }
}

TEST_F(Werbung, TheAssistantNeverGivesASponsorASixthSpace)
{
    const int32_t m = manager[0];
    assistent_geben(m);
    Werbung_Team_Daten d = daten(m);
    for (float& b : d.betrag) b = 0;
    // Sponsor 12 already holds five spaces ending far off. It alone has offers in categories 0 and
    // 3, yet thirty days of the assistant never give it a sixth.
    for (int32_t i = 0; i < 5; ++i) {
        d.sponsor[i] = 12;
        d.betrag[i] = 1000;
        d.ende[i] = 3000;
    }
    Werbung_Team_Ablegen(m, d);
    for (int32_t s = 0; s < WERBEPARTNER_ANZAHL; ++s) angebot(s, 0, s == 12 ? 100 : 0);
    angebot(12, 3, 100);
    for (int32_t tag = 0; tag < 30; ++tag) {
        Werbung_Jeden_Tag(m);
        ++Aktueller_Tag;
    }
    d = daten(m);
    int32_t bei_12 = 0;
    for (int32_t i = 0; i < WERBUNG_FLAECHEN; ++i) bei_12 += d.betrag[i] > 0 && d.sponsor[i] == 12;
    EXPECT_EQ(bei_12, 5);
    // another sponsor may take the boards
    angebot(11, 0, 100);
    Werbung_Jeden_Tag(m);
    d = daten(m);
    EXPECT_EQ(d.sponsor[5], 11);
    EXPECT_GT(d.betrag[5], 0);
}

TEST_F(Werbung, AComputerClubShowsTheSameBoardsAndTheGameDrawsOn)
{
    int32_t a[WERBUNG_BANDEN], b[WERBUNG_BANDEN];
    // Reseeding and drawing after the call gives the same number as drawing right away, so reading
    // a computer club's boards uses no random draws. Moving the day must not change them either.
    Zufall_Set_Seed(99);
    const int32_t erster = Zufall(0, 1000);
    Zufall_Set_Seed(99);
    EXPECT_FALSE(Werbung_Banden_Sponsoren(computer, a, WERBUNG_BANDEN));
    EXPECT_EQ(Zufall(0, 1000), erster);
    Aktueller_Tag = 200;
    EXPECT_FALSE(Werbung_Banden_Sponsoren(computer, b, WERBUNG_BANDEN));
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    for (int32_t v : a) EXPECT_TRUE(v >= 0 && v <= 15);

    angebot(9, 0);
    // Sponsor 9 signed at space 3 reads back as 10 there, and the free space 0 as 0. The call
    // returns true only for this club.
    ASSERT_TRUE(Werbung_Vertrag_Abschliessen(manager[0], 9, 0, 3));
    EXPECT_TRUE(Werbung_Banden_Sponsoren(manager[0], a, WERBUNG_BANDEN));
    EXPECT_EQ(a[3], 10);
    EXPECT_EQ(a[0], 0);
}

TEST_F(Werbung, BlocksRoundTripAndDamagedOnesAreRefused)
{
    // the club block: every field at its offset, the reserved bytes left alone
    uint8_t block[WERBUNG_TEAM_BYTES];
    // Fills every byte with i × 7 + 1 so the reserved bytes are non-zero and distinct. Writing
    // back must leave them untouched. Sponsors sit at bytes 0..16, then the amounts sit at 20 in
    // steps of 4.
    for (uint32_t i = 0; i < WERBUNG_TEAM_BYTES; ++i) block[i] = uint8_t(i * 7 + 1);
    for (int32_t i = 0; i < WERBUNG_FLAECHEN; ++i) {
        block[i] = uint8_t(i);
        Bytes_Setze32(block + 20 + 4 * i, 0x44FA0000u);  // 2000.0f
    }
    // Bytes 436..438 hold the three agency settings, read back as 1, 2, 3.
    for (int32_t a = 0; a < 3; ++a) block[436 + a] = uint8_t(a + 1);
    block[453] = 1;
    Werbung_Team_Daten d;
    Werbung_Team_Lesen(block, &d);
    EXPECT_EQ(d.sponsor[16], 16);
    EXPECT_EQ(d.betrag[5], 2000.0f);
    EXPECT_EQ(d.ende[0], int32_t(Bytes_Hole32(block + 88)));
    EXPECT_EQ(d.platzierung[3], block[261]);
    EXPECT_EQ(d.liga[3], block[295]);
    EXPECT_EQ(d.europa[3], block[329]);
    EXPECT_EQ(d.einstellung[19], int32_t(Bytes_Hole32(block + 420)));
    EXPECT_EQ(d.agentur[2], 3);
    EXPECT_EQ(d.fan_einnahme, int32_t(Bytes_Hole32(block + 440)));
    EXPECT_EQ(d.heimspiele, int32_t(Bytes_Hole32(block + 448)));
    EXPECT_EQ(d.erwartet, block[452]);
    uint8_t zurueck[WERBUNG_TEAM_BYTES];
    std::memcpy(zurueck, block, sizeof block);
    Werbung_Team_Schreiben(d, zurueck);
    EXPECT_EQ(std::memcmp(zurueck, block, sizeof block), 0);

    // what a client or savegame may bring: bad sponsors and amounts count as free spaces
    block[2] = 20;
    block[3] = 0xF0;
    Bytes_Setze32(block + 20 + 16, 0xC47A0000u);  // -1000
    Bytes_Setze32(block + 20 + 20, 0x7FC00000u);  // NaN
    block[436] = 9;
    Werbung_Team_Lesen(block, &d);
    for (int32_t i = 2; i <= 5; ++i) EXPECT_EQ(d.betrag[i], 0.0f) << i;
    EXPECT_EQ(d.agentur[0], 0);

    // the savegame block: round trip, and every damage refused with the table untouched
    Werbung_Angebote_Erneuern();
    // The savegame block is one leading byte followed by the table. The sponsor records are 76
    // bytes apart, which the damaged copies below rely on.
    const std::vector<uint8_t> gut = Werbung_Block_Bauen();
    ASSERT_EQ(gut.size(), 1 + WERBEPARTNER_TABELLE_BYTES);
    EXPECT_TRUE(Werbung_Block_Lesen(gut.data(), uint32_t(gut.size())));
    EXPECT_EQ(Werbung_Block_Bauen(), gut);
    std::vector<std::vector<uint8_t>> schlecht(5, gut);
    schlecht[0].pop_back();
    schlecht[1][0] = 2;
    std::memset(schlecht[2].data() + 1 + 76 * 4, 'x', 30);  // name without its end
    schlecht[3][1 + 76 * 7 + 31] = 251;                     // offers above the cap
    Bytes_Setze32(schlecht[4].data() + 1 + 76 * 2 + 40, 0xFF800000u);  // price -inf
    // Each damaged block is refused, and the table must still build the same bytes as before.
    for (const auto& b : schlecht) {
        EXPECT_FALSE(Werbung_Block_Lesen(b.data(), uint32_t(b.size())));
        EXPECT_EQ(Werbung_Block_Bauen(), gut);
    }
}

TEST_F(Werbung, AClientFetchesTheSponsorsOnceUntilTold)
{
    // The values are static so the captureless lambda can reach them. It counts the calls and
    // hands back the table saved before it is zeroed.
    static int32_t aufrufe;
    static std::vector<uint8_t> tabelle;
    aufrufe = 0;
    Werbung_Angebote_Erneuern();
    tabelle = Werbepartner_Bild_Schreiben();
    Netz_Rolle = 1;
    Werbung_Set_Fernaufruf([](int32_t anfrage, std::vector<uint8_t>* block) {
        ++aufrufe;
        EXPECT_EQ(anfrage, WERBUNG_GET_WERBEFIRMEN);
        *block = tabelle;
        return 1;
    });
    Werbung_Client_Partner_Ungueltig();
    std::memset(Werbepartner_Tabelle, 0, sizeof Werbepartner_Tabelle);
    // The second fetch is served from what the first brought, so only one remote call happens.
    // Neu_Holen forces a second one.
    EXPECT_TRUE(Werbung_Client_Partner_Holen());
    EXPECT_TRUE(Werbung_Client_Partner_Holen());
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(Werbepartner_Bild_Schreiben(), tabelle);
    EXPECT_TRUE(Werbung_Client_Partner_Neu_Holen());
    EXPECT_EQ(aufrufe, 2);
    // a contract through the server: the club's block comes back, the offers count down
    Aktuelles_Team = manager[0];
    Handelndes_Team = uint32_t(manager[0]);
    angebot(3, 2, 7);
    // Stands in for the server. It switches the role to 2 so the request runs as the server would,
    // then switches back and returns the server's answer and block.
    Werbung_Set_Fernaufruf([](int32_t anfrage, std::vector<uint8_t>* block) {
        Netz_Rolle = 2;
        std::vector<uint8_t> antwort;
        const int32_t r = Werbung_Server_Anfrage(anfrage, block->data(), uint32_t(block->size()), &antwort);
        Netz_Rolle = 1;
        *block = antwort;
        return r;
    });
    auto* eigen = static_cast<uint8_t*>(Team_Zeiger(304, manager[0], nullptr, 0));
    // Byte 452 is the expectation. The signing of sponsor 3 at space 15 stores it as that space's
    // place, and the offers drop from 7 to 6.
    eigen[452] = 3;
    ASSERT_TRUE(Werbung_Vertrag_Abschliessen(manager[0], 3, 2, -1));
    EXPECT_EQ(eigen[15], 3);
    EXPECT_EQ(daten(manager[0]).platzierung[15], 3);
    EXPECT_EQ(Werbepartner_Tabelle[3].angebote[2], 6);
    // a refused contract stops the screen offering it
    Werbung_Set_Fernaufruf([](int32_t, std::vector<uint8_t>*) { return 0; });
    // A refusal from the server sets the client's count for that offer to 0, whatever it was
    // before.
    Werbepartner_Tabelle[3].angebote[2] = 9;
    EXPECT_FALSE(Werbung_Vertrag_Abschliessen(manager[0], 3, 2, -1));
    EXPECT_EQ(Werbepartner_Tabelle[3].angebote[2], 0);
    Netz_Rolle = 0;
}

// A reply is checked as the server checks a request: a count of offers no server sends (a
// man in the middle's) makes no contract and leaves the club's block as it was; the edge is one.
TEST_F(Werbung, AClientTakesNoOfferCountBeyondTheTableFromTheServer)
{
    // Static so the capturing-free lambda can read the answer chosen for each round. The reply
    // block is filled with 0xEE, so accepting it would visibly change the club's bytes.
    static int32_t server_antwort;
    Netz_Rolle = 1;
    const int32_t aktuell = Aktuelles_Team;
    Aktuelles_Team = manager[0];
    Werbung_Set_Fernaufruf([](int32_t, std::vector<uint8_t>* block) {
        block->assign(WERBUNG_TEAM_BYTES, 0xEE);
        return server_antwort;
    });
    auto* eigen = static_cast<uint8_t*>(Team_Zeiger(304, manager[0], nullptr, 0));
    const std::vector<uint8_t> vorher(eigen, eigen + WERBUNG_TEAM_BYTES);
    // Negative values and anything above WERBUNG_MAX_ANGEBOTE + 1 are refused. The block and the
    // count of 9 stay as they were.
    for (int32_t r : {INT32_MIN, -1, WERBUNG_MAX_ANGEBOTE + 2, INT32_MAX}) {
        server_antwort = r;
        Werbepartner_Tabelle[3].angebote[2] = 9;
        EXPECT_EQ(Werbung_Client_Vertrag(manager[0], 3, 2, -1), 0) << r;
        EXPECT_EQ(std::vector<uint8_t>(eigen, eigen + WERBUNG_TEAM_BYTES), vorher) << r;
        EXPECT_EQ(Werbepartner_Tabelle[3].angebote[2], 9) << r;
    }
    // 1 and WERBUNG_MAX_ANGEBOTE + 1 are the two edges accepted. The count becomes r − 1, which is
    // 0 and the cap.
    for (int32_t r : {1, WERBUNG_MAX_ANGEBOTE + 1}) {
        server_antwort = r;
        EXPECT_EQ(Werbung_Client_Vertrag(manager[0], 3, 2, -1), r);
        EXPECT_EQ(Werbepartner_Tabelle[3].angebote[2], r - 1);
    }
    // Restores the club's block, current team and role for later tests.
    std::copy(vorher.begin(), vorher.end(), eigen);
    Aktuelles_Team = aktuell;
    Netz_Rolle = 0;
}

TEST_F(Werbung, BoardsOfOneSponsorRunningOutTogetherBringOneNotice)
{
    const int32_t m = manager[0];
    Aktueller_Tag = 40;
    Werbung_Team_Daten d = daten(m);
    for (float& b : d.betrag) b = 0;
    // sponsor 3 holds three boards from one signing day, sponsor 4 one board and the shirt
    for (int32_t i : {0, 2, 5}) {
        d.sponsor[i] = 3;
        d.betrag[i] = 5000;
        d.ende[i] = Aktueller_Tag;
    }
    d.sponsor[1] = 4;
    d.betrag[1] = 5000;
    d.ende[1] = Aktueller_Tag;
    d.sponsor[16] = 4;
    d.betrag[16] = 9000;
    d.ende[16] = Aktueller_Tag;
    Werbung_Team_Ablegen(m, d);
    News_Init();
    Werbung_Jeden_Tag(m);
    auto zaehle = [&](int32_t s, int32_t kategorie) {
        const std::string text = std::string("Ihr Werbevertrag mit ") + Werbepartner_Name(s) + " (" +
                                 Werbung_Kategorie_Name(kategorie) + ") ist ausgelaufen.";
        int32_t n = 0;
        for (const std::string& t : nachrichten(m)) n += t.find(text) != std::string::npos;
        return n;
    };
    // Lapses are gathered per sponsor and category. Sponsor 3's three boards give one notice, and
    // sponsor 4 gives one for its board and one for space 16.
    EXPECT_EQ(zaehle(3, 0), 1);
    EXPECT_EQ(zaehle(4, 0), 1);
    EXPECT_EQ(zaehle(4, 3), 1);
    d = daten(m);
    for (int32_t i : {0, 1, 2, 5, 16}) EXPECT_EQ(d.betrag[i], 0) << "space " << i;
    // the next day nothing runs out again
    News_Init();
    // The spaces were freed the day before, so the next day brings no second notice.
    ++Aktueller_Tag;
    Werbung_Jeden_Tag(m);
    EXPECT_FALSE(enthaelt(nachrichten(m), "ist ausgelaufen"));
}
