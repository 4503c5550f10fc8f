// The exchange monitor's price table and holdings rows.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "bank_hilfe.h"
#include "economy/bank_intern.h"
#include "economy/bank_monitor.h"
#include "schirm_hilfe.h"

TEST_F(BankTest, PriceTableSplitsCentsAndNamesTheEmptyClubExchange)
{
    Boerse& b = Bank_Boerse[0];
    b.kurs[1] = 12.997f;  // rounds to 13,00, never to 12,100
    for (int32_t i = 0; i < 30; ++i) b.verlauf[1][i] = 10.0f + float(i) * 0.25f;
    const auto v = Bank_Kurse_Zeilen(0);
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v[0].rfind("^c00000^tl0085Kurs", 0), 0u) << v[0];
    const std::string& z = v[1];
    EXPECT_EQ(z.rfind(b.firma[1], 0), 0u) << z;
    EXPECT_NE(z.find("^tr009513,^tl009400"), std::string::npos) << z;
    EXPECT_NE(z.find("^tr014517,^tl014400"), std::string::npos) << z;  // the day before: slot 28
    EXPECT_NE(z.find("^tr019517,^tl019425"), std::string::npos) << z;  // maximum
    EXPECT_NE(z.find("^tr024510,^tl024400"), std::string::npos) << z;  // minimum
    for (auto& name : Bank_Boerse[2].firma) name[0] = 0;
    const auto leer = Bank_Kurse_Zeilen(2);
    ASSERT_EQ(leer.size(), 2u);
    EXPECT_EQ(leer[1], "   Noch hat kein Team den Gang an die Börse angetreten.");
    EXPECT_TRUE(Bank_Kurse_Zeilen(3).empty());
}

TEST_F(BankTest, HoldingsRowsOrTheEmptyLine)
{
    ASSERT_TRUE(Bank_Konto_Einrichten(3, 10000000, 0));
    EXPECT_EQ(Bank_Aktien_Zeilen(3, 0), std::vector<std::string>{"(keine Aktien vorhanden)"});
    ASSERT_TRUE(Bank_Aktien_Handel(3, 40, 0, 2));
    const auto v = Bank_Aktien_Zeilen(3, 0);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NE(v[0].find("^tr006340^y0009^tl0038" + std::string(Bank_Boerse[0].firma[2])), std::string::npos) << v[0];
    EXPECT_NE(v[0].find("Kauf:"), std::string::npos);
    EXPECT_EQ(Bank_Aktien_Zeilen(3, 1), std::vector<std::string>{"(keine Aktien vorhanden)"});
}

TEST_F(BankTest, RatesPanelHasItsLabelsAndOneValuePerLine)
{
    const Bank_Zinsen_Tafel t = Bank_Zinsen_Zeilen();
    EXPECT_EQ(t.beschriftung.size(), 18u);
    ASSERT_EQ(t.werte.size(), size_t(BANK_LAUFZEITEN + BANK_BOERSEN + 1 + 3));
    for (const std::string& w : t.werte) EXPECT_EQ(w.find("%%"), std::string::npos) << w;
    char erwartet[80];
    std::snprintf(erwartet, sizeof erwartet, "^tl0055%2.1f%%^tr0106%1.1f%%", double(Bank_Anlage_Zins[0]),
                  double(Bank_Kredit_Zins[0]));
    EXPECT_NE(t.werte[0].find(erwartet), std::string::npos) << t.werte[0];
}

TEST_F(BankTest, WealthPanelSharesOfTheWealthAndNoDivisionByZero)
{
    ASSERT_TRUE(Bank_Konto_Einrichten(3, 600000, 0));
    ASSERT_TRUE(Bank_Betrag_Anlegen(3, -1, 200000.0f, 12, 1, -1.0f));
    const auto v = Bank_Vermoegen_Zeilen(3);
    ASSERT_EQ(v.size(), 9u);
    EXPECT_NE(v[2].find("(33.3%)"), std::string::npos) << v[2];  // 200,000 of 600,000
    EXPECT_NE(v[4].find("(0.0%)"), std::string::npos) << v[4];
    ASSERT_TRUE(Bank_Konto_Einrichten(4, 0, 0));
    for (const std::string& z : Bank_Vermoegen_Zeilen(4)) EXPECT_EQ(z.find("nan"), std::string::npos) << z;
}

TEST_F(BankTest, PanelLinesOpenWithZeroPaddedColourAndFontCodes)
{
    // the codes take their argument as five and four plain decimal digits
    for (const std::string& w : Bank_Zinsen_Zeilen().werte) EXPECT_EQ(w.rfind("^c00000^t", 0), 0u) << w;
    ASSERT_TRUE(Bank_Konto_Einrichten(3, 10000000, 0));
    for (const std::string& w : Bank_Vermoegen_Zeilen(3)) EXPECT_EQ(w.rfind("^c00000", 0), 0u) << w;
    ASSERT_TRUE(Bank_Aktien_Handel(3, 40, 0, 2));
    const auto v = Bank_Aktien_Zeilen(3, 0);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].rfind("^y0009^tr006340^y0009^tl0038", 0), 0u) << v[0];
    EXPECT_NE(v[0].find("^y0011^c00000^tl0118Kauf:^tr0256"), std::string::npos) << v[0];
    const auto k = Bank_Kurse_Zeilen(0);
    ASSERT_GE(k.size(), 2u);
    EXPECT_NE(k[1].find("^y0003^fb0006^tr0095"), std::string::npos) << k[1];
}

// The holdings panel drawn with the builder's fonts, at each exchange: a row's count, firm,
// "Kauf:" and "Wert:" with their sums stand whole inside the panel and apart, a five-digit count
// and a long name (cut short of the sums) included; amounts with thousand separators and cents.
struct AktienPanel : TextSchirmTest {
    struct Lauf {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool da = false;
    };
    static std::string befunde()
    {
        Menue_Screen_Refresh(1, -1, -1, -1, -1);
        std::string s;
        for (const Text_Befund& b : Text_Pruefung_Befunde(Grafik_Seite_0)) s += Text_Befund_Zeile(b) + "\n";
        return s;
    }
    // The first text in the screen's lower right quarter, where the panel lies, that is `text`
    // and shows whole.
    static Lauf finden(const std::string& text)
    {
        std::string utf8;  // the check reports in UTF-8; the names' letters are Latin-1
        for (const unsigned char c : text)
            if (c < 0x80) utf8 += char(c);
            else utf8 += char(0xC0 | (c >> 6)), utf8 += char(0x80 | (c & 0x3F));
        for (const Text_Sichtbar& t : Text_Pruefung_Texte(Grafik_Seite_0))
            if (t.text == utf8 && t.gezeigt == t.punkte && t.x2 > 320 && t.y2 > 300) return {t.x1, t.y1, t.x2, t.y2, true};
        return {};
    }
};

TEST_F(AktienPanel, EachRowReadsCountFirmAndBothSumsApartInsideThePanel)
{
    struct Zurueck {
        Boerse boerse[BANK_BOERSEN];
        uint8_t wahl = Bank.boerse_wahl;
        uint32_t firma = Bank.firma_wahl;
        Zurueck() { std::copy(Bank_Boerse, Bank_Boerse + BANK_BOERSEN, boerse); }
        ~Zurueck() { std::copy(boerse, boerse + BANK_BOERSEN, Bank_Boerse), Bank.boerse_wahl = wahl, Bank.firma_wahl = firma; }
    } zurueck;
    const int32_t t = manager[0];
    ASSERT_TRUE(Bank_Konto_Einrichten(t, 20000000, 0));
    // the longest name of each exchange, and one more firm
    struct Kauf {
        int32_t boerse, firma, anzahl;
    };
    std::vector<Kauf> kaeufe;
    for (int32_t b = 0; b < BANK_BOERSEN; ++b) {
        if (b == 2) {
            // the clubs' names, as a season's end gives six places of clubs not among the best
            for (int32_t f = 1; f < BANK_FIRMEN; ++f) Bank_Boerse[2].team[f] = f <= 6 ? int16_t(Team_Anzahl - 1) : -1;
            std::vector<int32_t> vereine;
            for (int32_t v = 0; int32_t(vereine.size()) < 6; ++v)
                if (v != Aktuelles_Team) vereine.push_back(v);
            Bank_Liga_Aktien_Neu_Besetzen(vereine.data(), 6);
        }
        int32_t lang = 1;
        for (int32_t f = 1; f < BANK_FIRMEN; ++f)
            if (std::strlen(Bank_Boerse[b].firma[f]) > std::strlen(Bank_Boerse[b].firma[lang])) lang = f;
        ASSERT_NE(Bank_Boerse[b].firma[lang][0], 0) << b;
        Bank_Boerse[b].kurs[lang] = 123.457f;  // sums of seven figures
        kaeufe.push_back({b, lang, Bank_Aktien_Limit[b]});
        kaeufe.push_back({b, lang == 1 ? 2 : 1, 300});
    }
    for (const Kauf& k : kaeufe) ASSERT_TRUE(Bank_Aktien_Handel(t, k.anzahl, k.boerse, k.firma)) << k.boerse << " " << k.firma;
    // a value with cents: 300 x 50.4321 = 15.129,63
    for (const Kauf& k : kaeufe)
        if (k.anzahl == 300) Bank_Boerse[k.boerse].kurs[k.firma] = 50.4321f;
    for (int32_t b = 0; b < BANK_BOERSEN; ++b) {
        Bank.boerse_wahl = uint8_t(b);
        Bank.firma_wahl = 1;
        ASSERT_EQ(Oekonomie_Schirm_Oeffnen(OEKONOMIE_BOERSE), 1);
        EXPECT_EQ(befunde(), "") << "exchange " << b;
        const auto zeilen = Bank_Aktien_Zeilen(t, b, true);
        ASSERT_EQ(zeilen.size(), 2u) << b;
        for (const std::string& z : zeilen) {
            // the row's runs as the printer draws them, each up to the next code
            auto lauf = [&z](const char* vor) {
                const size_t a = z.find(vor) + std::strlen(vor);
                return finden(z.substr(a, z.find('^', a) - a));
            };
            const Lauf anzahl = lauf("^tr0063"), firma = lauf("^tl0038"), kauf = lauf("Kauf:^tr0256"), wert = lauf("Wert:^tr0256");
            ASSERT_TRUE(anzahl.da && firma.da && kauf.da && wert.da)
                << "not shown whole: " << anzahl.da << firma.da << kauf.da << wert.da << " " << z;
            for (const Lauf& l : {anzahl, firma, kauf, wert}) {
                EXPECT_TRUE(l.x1 >= 326 && l.x2 <= 590 && l.y1 >= 310 && l.y2 <= 476)
                    << "outside the panel: (" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") " << z;
            }
            EXPECT_LT(anzahl.x2, firma.x1) << z;
            EXPECT_LT(firma.x2, kauf.x1) << z;
            EXPECT_LE(kauf.y2, wert.y1 + 1) << "the purchase total on the value: " << z;
            if (z.find("^tr0063300^") != std::string::npos) {
                const std::string wert_text = "Wert:^tr0256" + std::string(b == 1 ? "$ " : "") + "15.129,63";
                EXPECT_NE(z.find(wert_text), std::string::npos) << z;
            }
        }
    }
}
