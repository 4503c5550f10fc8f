// The line-up screen over the live view of a new game's first match day: opened from the view,
// a substitute dragged onto a shirt with the mouse into the side's list, and back to the view.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "database/spieler.h"
#include "graphics/grafik_bitmap.h"
#include "graphics/grafik_zeichnen.h"
#include "database/team.h"
#include "database/teamspieler.h"
#include "gameflow/ablauf.h"
#include "gameflow/globals.h"
#include "match/spieltag_welt.h"
#include "matchview/lineup/aufstellung.h"
#include "matchview/lineup/screen.h"
#include "matchview/lineup/spieldaten.h"
#include "matchview/live/spielszenen_live.h"
#include "matchview/spielszenen.h"
#include "network/netz.h"
#include "platform/os/os_display.h"
#include "platform/os/os_intern.h"
#include "platform/resfile.h"
#include "platform/timer.h"
#include "tests/matchview/spieltag_live.h"
#include "toolkit/btnscreen.h"
#include "toolkit/optionen.h"

namespace {

class Aufstellung_Spieltag : public Spieltag_Live_Welt {};

void schritte(int32_t n)
{
    for (int32_t i = 0; i < n && Spielszenen_Ist_Geladen(); ++i) Ablauf_Schritt();
}

TEST_F(Aufstellung_Spieltag, ASubstituteDraggedOntoAShirtIsListedAndTheViewComesBack)
{
    const int32_t verein = Aktuelles_Team >= 0 ? Aktuelles_Team : 0;
    Team_Uebertragung_Setzen(TEAM_UEBERTRAGUNG_LIVE, verein);
    ASSERT_TRUE(Spieltag_Bis_Live());
    Spieltag_Laufen(3000);
    const std::string bilder = SPIELSZENEN_ORDNER + "/aufstellung_spieltag_" + std::to_string(::getpid());
    std::filesystem::create_directories(bilder);
    EXPECT_TRUE(Os_Display_Dump_Png((bilder + "/live.png").c_str()));

    // The line-up button of the view.
    Spielszenen_Schirm_Befehl = 0;
    schritte(20);
    ASSERT_TRUE(Screen_Geladen());
    ASSERT_EQ(Spielszenen_Modus, SPIELSZENEN_HALBZEIT);
    Spielfeld_Record* r = Screen_Record;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(int32_t(r->team[Screen_Seite]), Netz_Get_Eigenes_Team());
    EXPECT_TRUE(Os_Display_Dump_Png((bilder + "/aufstellung.png").c_str()));

    // Drag the first substitute onto the fourth shirt of his side (with substitutions left: the
    // club's assistant may have used them by now).
    if (r->wechsel_uebrig[Screen_Seite] == 0) r->wechsel_uebrig[Screen_Seite] = 3;
    // Away from role 0 the screen filled the change block when it opened: no pairs pending.
    if (Netz_Rolle != 0) {
        EXPECT_EQ(Auswechsel_Anzahl(r, Screen_Seite), 0);
    }
    Screen_Refresh(nullptr);
    Auswechsel_Zeichnen();
    Btnscreen_Gadget* bank = &Aufstellung_Liste[Screen_Seite ? AG_GAST_BANK : AG_HEIM_BANK];
    Btnscreen_Gadget* trikot = &Aufstellung_Liste[(Screen_Seite ? AG_GAST_ICON : AG_HEIM_ICON) + 3];
    ASSERT_EQ(bank->benutzer[2], uint32_t(TYP_BANK));
    ASSERT_EQ(trikot->benutzer[2], uint32_t(TYP_ICON));
    const int32_t ein = int32_t(bank->benutzer[1]), aus = int32_t(trikot->benutzer[1]);
    Os_Input_Set_Mouse(bank->x + 30, bank->y + 8);
    schritte(3);
    Os_Input_Set_Buttons(true, false);
    schritte(3);
    for (int32_t k = 1; k <= 8; ++k) {
        Os_Input_Set_Mouse(bank->x + 30 + (trikot->x + trikot->w / 2 - bank->x - 30) * k / 8,
                           bank->y + 8 + (trikot->y + trikot->h / 2 - bank->y - 8) * k / 8);
        schritte(2);
    }
    EXPECT_TRUE(Os_Display_Dump_Png((bilder + "/ziehen.png").c_str()));
    Os_Input_Set_Buttons(false, false);
    schritte(3);
    EXPECT_TRUE(Auswechsel_Beteiligt(r, ein));
    EXPECT_EQ(Auswechsel_Partner(r, aus), ein);
    EXPECT_TRUE(Os_Display_Dump_Png((bilder + "/eingetragen.png").c_str()));

    // Back to the view (the button's own wait for the release needs a real hand on the mouse).
    Zurueck_LB(&Aufstellung_Liste[AG_ZURUECK]);
    schritte(5);
    EXPECT_EQ(Spielszenen_Modus, SPIELSZENEN_SCREEN);
    EXPECT_FALSE(Screen_Geladen());
    Spieltag_Laufen(500);
    EXPECT_TRUE(Os_Display_Dump_Png((bilder + "/danach.png").c_str()));
    std::printf("%s\n", bilder.c_str());
}

// The line-up screen stays open over the running match while a substitution entered there is
// made at the next stoppage: once the replaced man has walked off, the list shows the substitute
// in his place and the bench no longer holds the substitute.
TEST_F(Aufstellung_Spieltag, TheOpenScreenShowsTheSubstituteOnceHeComesOn)
{
    const int32_t verein = Aktuelles_Team >= 0 ? Aktuelles_Team : 0;
    Team_Uebertragung_Setzen(TEAM_UEBERTRAGUNG_LIVE, verein);
    ASSERT_TRUE(Spieltag_Bis_Live());
    Spieltag_Laufen(1000);
    Spielszenen_Schirm_Befehl = 0;
    schritte(20);
    ASSERT_TRUE(Screen_Geladen());
    Spielfeld_Record* r = Screen_Record;
    ASSERT_NE(r, nullptr);
    const int32_t s = Screen_Seite;
    if (r->wechsel_uebrig[s] == 0) r->wechsel_uebrig[s] = 3;
    const Btnscreen_Gadget* bank = &Aufstellung_Liste[s ? AG_GAST_BANK : AG_HEIM_BANK];
    const Btnscreen_Gadget* zeile = &Aufstellung_Liste[AG_LISTE + 6];
    ASSERT_EQ(bank->benutzer[2], uint32_t(TYP_BANK));
    ASSERT_EQ(zeile->benutzer[2], uint32_t(TYP_ZEILE));
    const int32_t ein = int32_t(bank->benutzer[1]), aus = int32_t(zeile->benutzer[1]);
    const int32_t ein_spnr = r->spieler[ein].spnr, aus_spnr = r->spieler[aus].spnr;
    ASSERT_TRUE(Auswechsel_Eintragen(r, s, ein, aus));
    // The match runs on under the screen until he is on.
    for (int32_t i = 0; i < 60000 && Screen_Geladen() && !(r->spieler[ein].zustand & SPIELFELD_AUF_DEM_PLATZ); ++i) Ablauf_Schritt();
    ASSERT_TRUE(Screen_Geladen()) << "the screen closed before the substitution";
    ASSERT_NE(r->spieler[ein].zustand & SPIELFELD_AUF_DEM_PLATZ, 0u) << "no stoppage came";
    // The replaced man is listed until he has walked off the pitch.
    for (int32_t i = 0; i < 20000 && Screen_Geladen() && Spieler_Ist_Aufgestellt(r, aus); ++i) Ablauf_Schritt();
    ASSERT_FALSE(Spieler_Ist_Aufgestellt(r, aus));
    schritte(3);
    ASSERT_TRUE(Screen_Geladen());
    auto gelistet = [](int32_t spnr) {
        for (int32_t i = 0; i < 11; ++i)
            if (Aufstellung_Liste[AG_LISTE + i].benutzer[2] == uint32_t(TYP_ZEILE) && int32_t(Aufstellung_Liste[AG_LISTE + i].benutzer[0]) == spnr)
                return true;
        return false;
    };
    auto auf_der_bank = [s](int32_t spnr) {
        for (int32_t i = 0; i < 5; ++i) {
            const Btnscreen_Gadget& b = Aufstellung_Liste[(s ? AG_GAST_BANK : AG_HEIM_BANK) + i];
            if (b.benutzer[2] == uint32_t(TYP_BANK) && int32_t(b.benutzer[0]) == spnr) return true;
        }
        return false;
    };
    EXPECT_TRUE(gelistet(ein_spnr));
    EXPECT_FALSE(gelistet(aus_spnr));
    EXPECT_FALSE(auf_der_bank(ein_spnr));
    const std::string bilder = SPIELSZENEN_ORDNER + "/aufstellung_spieltag_" + std::to_string(::getpid());
    std::filesystem::create_directories(bilder);
    EXPECT_TRUE(Os_Display_Dump_Png((bilder + "/eingewechselt.png").c_str()));
    std::printf("%s\n", bilder.c_str());
    Zurueck_LB(&Aufstellung_Liste[AG_ZURUECK]);
    schritte(5);
}

// How many rows of a side's bar picture the screen's background shows, counted up from its foot,
// and the picture's height; {-1, 0} without the picture.
std::pair<int32_t, int32_t> balken_gezeigt(int32_t seite)
{
    const Rastport* hg = Aufstellung_Liste[AG_HINTERGRUND].bitmap1;
    auto* b = static_cast<Rastport*>(Load_Resource(ResFile_Handles[0].handle, seite ? 1641 : 1639, hg ? hg->depth : 16, nullptr));
    if (b && b->packed) {
        Rastport* offen = Unpack_Bitmap(b, b->depth);
        Grafik_Bitmap_Freigeben(b);
        b = offen;
    }
    if (!b || !hg) {
        Grafik_Bitmap_Freigeben(b);
        return {-1, 0};
    }
    const int32_t h = int32_t(b->height);
    int32_t gezeigt = 0;
    for (bool gleich = true; gleich && gezeigt < h; gezeigt += gleich) {
        const int32_t y = h - 1 - gezeigt;
        for (int32_t x = 0; x < int32_t(b->width) && gleich; ++x)
            gleich = Grafik_Pixel_Lesen(hg, (seite ? 616 : 12) + x, 80 + y) == Grafik_Pixel_Lesen(b, x, y);
    }
    Grafik_Bitmap_Freigeben(b);
    return {gezeigt, h};
}

// Before an away match of the manager's club, the talk's two bars each read their own side's
// eleven as its club lined it up: the home club's on the left, his own on the right.
TEST_F(Aufstellung_Spieltag, BeforeAnAwayMatchEachBarReadsItsOwnSidesEleven)
{
    const int32_t verein = Screen_Eigenes_Team(), option = Globale_Optionen(OPTION_MOTIVATION_VOR);
    Globale_Optionen_Setzen(OPTION_MOTIVATION_VOR, 1);
    Team_Uebertragung_Setzen(TEAM_UEBERTRAGUNG_LIVE, verein);
    const Spielfeld_Record* r = nullptr;
    for (int32_t i = 0; i < 2000000 && !r; ++i) {
        const bool gespraech = Screen_Phase_Vor_Spiel && Screen_Geladen() && Screen_Record;
        if (gespraech && int32_t(Screen_Record->team[1]) == verein) r = Screen_Record;
        else if (Spielbericht_Zeigt()) Spielszenen_Modus = SPIELSZENEN_NAECHSTES;
        if (!r) Ablauf_Schritt();
    }
    const int32_t seite = Screen_Seite;
    int32_t balken[2] = {}, elf[2] = {}, staerke[2] = {};
    std::pair<int32_t, int32_t> gezeigt[2];
    for (int32_t s = 0; r && s < 2; ++s) {
        const int32_t team = int32_t(r->team[s]);
        int32_t kader[64];
        const int32_t n = Teamspieler_Ins_Array(team, kader, 64, 0);
        int32_t summe = 0;
        for (int32_t k = 0; k < n; ++k)
            if ((Teamspieler_Wert(317, team, kader[k], 0, 0) & (SPIELFELD_AUF_DEM_PLATZ | SPIELFELD_ERSATZ)) == SPIELFELD_AUF_DEM_PLATZ)
                summe += Spieler_Wert(89, kader[k], 0, 0), ++elf[s];
        staerke[s] = elf[s] ? summe / elf[s] : 0;
        balken[s] = Aufstellung_Elf_Staerke(r, s);
        gezeigt[s] = balken_gezeigt(s);
    }
    // The talk is left before the figures are judged: the next test finds no screen open.
    for (int32_t i = 0; i < 1000 && Spielbericht_Zeigt(); ++i) {
        Spielszenen_Modus = SPIELSZENEN_NAECHSTES;
        Ablauf_Schritt();
    }
    Globale_Optionen_Setzen(OPTION_MOTIVATION_VOR, option);
    ASSERT_NE(r, nullptr) << "no talk before an away match";
    EXPECT_EQ(seite, 1);
    for (int32_t s = 0; s < 2; ++s) {
        EXPECT_EQ(elf[s], 11) << "club " << r->team[s];
        EXPECT_EQ(balken[s], staerke[s]) << (s ? "the manager's club" : "the home side");
        // the bar stands S/10 percent of its picture high
        const auto [zeilen, hoehe] = gezeigt[s];
        EXPECT_EQ(zeilen, staerke[s] / 10 * hoehe / 100) << "side " << s << ", picture " << hoehe << " high";
    }
}

}  // namespace
