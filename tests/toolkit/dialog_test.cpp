// The common dialogs answered by the script, the clipboard and the start-options file.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/spielstand_ordner.h"
#include "gameflow/globals.h"
#include "graphics/font.h"
#include "graphics/grafik_farbe.h"
#include "graphics/grafik_screen.h"
#include "graphics/grafik_zeichnen.h"
#include "platform/os/os.h"
#include "platform/win95.h"
#include "platform/win95_dialog.h"
#include "bild_vergleich.h"
#include "graphics/grafik_screen.h"
#include "graphics/grafik_zeichnen.h"
#include "toolkit/dialog.h"
#include "umgebung.h"

namespace {

// Toolkit_Test fixture with a savegame folder of its own; the dialogs build the chosen file names
// from ordner.pfad, so each expectation reads pfad plus "/name.sgv".
class Dialoge : public Toolkit_Test {
protected:
    Test_Spielstand_Ordner ordner;
    void SetUp() override
    {
        Toolkit_Test::SetUp();
        // Created after the base setup; TearDown removes it before the base teardown, the reverse
        // order.
        ordner.anlegen("dorvin_dialog", false);
    }
    void TearDown() override
    {
        ordner.entfernen();
        Toolkit_Test::TearDown();
    }
    // Builds anzahl fixed-size entries of WIN95_LISTE_EINTRAG bytes, each holding one letter and
    // zero padding, loads the script answer and returns the chosen index; for example anzahl 3
    // lists "A", "B" and "C".
    static int32_t liste(int32_t anzahl, const std::string& antwort)
    {
        std::string eintraege(size_t(anzahl) * WIN95_LISTE_EINTRAG, '\0');
        // Entry i starts at i * WIN95_LISTE_EINTRAG; for i = 2 the byte there is 'C'.
        for (int32_t i = 0; i < anzahl; ++i) eintraege[size_t(i) * WIN95_LISTE_EINTRAG] = char('A' + i);
        Os_Script_Load_Text(antwort);
        return Win95_Liste_Auswahl(eintraege.data(), anzahl);
    }
};

TEST_F(Dialoge, FileDialogsBuildTheirFilterAndPath)
{
    // The extension is the pattern without its "*." and the filter caption appends the pattern in
    // parentheses.
    EXPECT_EQ(Win95_Dialog_Endung("*.pcx"), "pcx");
    EXPECT_EQ(Win95_Dialog_Filter("Spielstand", "*.sgv"), "Spielstand (*.sgv)");

    char name[WIN95_DATEINAME_GROESSE] = "";
    Os_Script_Load_Text("answer stand1\n");
    // The answered bare name gets the folder in front and the filter's extension behind.
    EXPECT_NE(Win95_Save_File_Dialog(name, "Spielstand", "*.sgv"), 0);
    EXPECT_EQ(std::string(name), ordner.pfad + "/stand1.sgv");
    // Once the dialog has returned, no dialog is counted as open.
    EXPECT_EQ(Win95_Dialog_Offen, 0u);

    // No answer waiting: the dialog fails at once and keeps the buffer.
    EXPECT_EQ(Win95_Open_File_Dialog(name, "Spielstand", "*.sgv"), 0);
    EXPECT_EQ(std::string(name), ordner.pfad + "/stand1.sgv");
}

// What the repaint would leave out while the dialog stands, seen from inside the dialog.
int32_t rechtecke_offen = -1;
bool fenster_bekannt = false;
// Runs the standard display in place of Menue_Dialog_Zeigen, then records whether the dialog
// window is known and how many repaint rectangles stay open; the rectangles themselves are
// discarded.
bool beobachten(Win95_Dialog_Anfrage* a)
{
    const bool ok = Menue_Dialog_Zeigen(a);
    int32_t r[4][4];
    fenster_bekannt = Win95_Dialog_Fenster != nullptr;
    rechtecke_offen = Win95_Repaint_Rechtecke(r);
    return ok;
}

TEST_F(Dialoge, FileDialogsTellTheRepaintWhereTheyStand)
{
    // Swaps in the observing hook; the standard one is put back before this test ends.
    Win95_Dialog_Hook_Setzen(beobachten);
    char name[WIN95_DATEINAME_GROESSE] = "";
    Os_Script_Load_Text("answer stand2\n");
    EXPECT_NE(Win95_Save_File_Dialog(name, "Spielstand", "*.sgv"), 0);
    EXPECT_TRUE(fenster_bekannt);
    // Expects the repaint to be split into four strips around the dialog.
    EXPECT_EQ(rechtecke_offen, 4) << "the four strips around the dialog, the dialog left alone";
    EXPECT_EQ(Win95_Dialog_Fenster, nullptr) << "forgotten when the dialog closed";

    // The list dialog has no hook: while it stands the repaint knows nothing of it.
    Os_Script_Load_Text("answer 0\n");
    EXPECT_EQ(liste(2, "answer 0\n"), 0);
    // After the list dialog the flag is expected to be false.
    EXPECT_FALSE(fenster_bekannt);
    Win95_Dialog_Hook_Setzen(Menue_Dialog_Zeigen);
    // A null request to the file dialog hook is expected to give 0.
    EXPECT_EQ(Win95_File_Dialog_Hook(nullptr, WIN95_DIALOG_OEFFNEN, 0, 0), 0);
}

TEST_F(Dialoge, StartOptionsShowTheirGroupCaptions)
{
    // A folder per process under the build directory, so parallel runs do not overwrite each
    // other's dumps.
    const std::string bilder = std::string(DORVIN_BINARY_DIR) + "/toolkit_dialog_bilder_" + std::to_string(getpid());
    std::system(("mkdir -p " + bilder).c_str());
    // A black page 0 gives the dump a fixed background to compare against.
    Grafik_Rechteck_Fuellen(Grafik_Seite_0, 0, 0, 640, 480, 0);
    // The dump is taken while the dialog stands; the cancel then ends it, which is why 0 is
    // expected.
    Os_Script_Load_Text("dump " + bilder + "/dialog_startoptionen.png\nanswer cancel\n");
    Start_Optionen d{2, 0, 1, 0, 0, 1, 0, 1, 0};
    EXPECT_EQ(Start_Optionen_Dialog(&d), 0);
    Os_Script_Stop();
    bilder_pruefen(bilder, std::vector<const char*>{"dialog_startoptionen"});
}

// As in the window: the keys go into the name field at once, one click on OK ends the dialog,
// and both screen pages get back what lay under it.
TEST_F(Dialoge, SaveDialogTakesKeysAtOnceEndsWithOneOkAndRestoresTheScreen)
{
    // The two pages get different colours, so a pixel left behind on either page can be told
    // apart.
    Grafik_Rechteck_Fuellen(Grafik_Seite_0, 0, 0, 640, 480, Grafik_Farbe(9, 0, 0));
    Grafik_Rechteck_Fuellen(Grafik_Seite_1, 0, 0, 640, 480, Grafik_Farbe(0, 9, 0));
    // The reference colours are read back from the pages rather than taken from Grafik_Farbe, so
    // they are compared as stored.
    const uint16_t rot = seite0(300, 335), gruen = seite1(300, 335);
    // Forces the interactive window, so keys and clicks drive the dialog instead of scripted
    // answers.
    Menue_Dialog_Fenster_Erzwingen(true);
    // Keys 65 and 66 type the name, which the test expects as "ab"; the click at 350,380 is taken
    // as OK.
    Os_Script_Load_Text("key 65\nkey 66\nmove 350 380\nwait 50\nleft down\nleft up\nwait 50\n");
    char name[WIN95_DATEINAME_GROESSE] = "";
    EXPECT_NE(Win95_Save_File_Dialog(name, "Spielstand", "*.sgv"), 0);
    EXPECT_EQ(std::string(name), ordner.pfad + "/ab.sgv");
    EXPECT_FALSE(Programm_Ende);
    Menue_Dialog_Fenster_Erzwingen(false);
    Os_Script_Stop();
    int32_t falsch = 0;
    // Every third pixel of the area the dialog covers is checked on both pages; each page that
    // lost its colour adds one.
    for (int32_t y = 80; y < 400; y += 3)
        for (int32_t x = 120; x < 520; x += 3) falsch += (seite0(x, y) != rot) + (seite1(x, y) != gruen);
    EXPECT_EQ(falsch, 0) << "name field or frame left on a page";
}

// OK without a name neither ends the dialog nor passes silently: the player is told in German
// and the dialog takes the next answer; blanks alone are no name.
TEST_F(Dialoge, FileDialogsRefuseOkWithoutANameAndStayOpen)
{
    char name[WIN95_DATEINAME_GROESSE] = "";
    testing::internal::CaptureStderr();
    // The first two answers, "ok" without a name and blanks only, are both refused; the third is
    // trimmed to "stand4".
    Os_Script_Load_Text("answer ok\nanswer    \nanswer  stand4 \n");
    EXPECT_NE(Win95_Save_File_Dialog(name, "Spielstand", "*.sgv"), 0);
    std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string(name), ordner.pfad + "/stand4.sgv");
    size_t n = 0;
    // Counts every occurrence of the message; p moves one past each match so the same match is not
    // counted twice.
    for (size_t p = 0; (p = fehler.find("Meldung: Bitte geben Sie einen Dateinamen ein.", p)) != std::string::npos; ++p) ++n;
    EXPECT_EQ(n, 2u) << fehler;

    // Loading with nothing chosen: told so, and the next answer still counts.
    std::FILE* f = std::fopen((ordner.pfad + "/da.sgv").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    testing::internal::CaptureStderr();
    name[0] = 0;
    Os_Script_Load_Text("answer ok\nanswer da.sgv\n");
    EXPECT_NE(Win95_Open_File_Dialog(name, "Spielstand", "*.sgv"), 0);
    fehler = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string(name), ordner.pfad + "/da.sgv");
    EXPECT_NE(fehler.find("Meldung: Bitte w\xC3\xA4hlen Sie eine Datei aus."), std::string::npos) << fehler;

    // In the window: OK with an empty field keeps the dialog; typed name and OK then save.
    Menue_Dialog_Fenster_Erzwingen(true);
    testing::internal::CaptureStderr();
    // The first click on OK finds the field empty and is refused; key 67 then types the name that
    // key 13 confirms, which the test expects as c.sgv.
    Os_Script_Load_Text("move 350 380\nwait 50\nleft down\nleft up\nwait 50\nkey 67\nkey 13\nwait 50\n");
    name[0] = 0;
    EXPECT_NE(Win95_Save_File_Dialog(name, "Spielstand", "*.sgv"), 0);
    fehler = testing::internal::GetCapturedStderr();
    Menue_Dialog_Fenster_Erzwingen(false);
    Os_Script_Stop();
    EXPECT_EQ(std::string(name), ordner.pfad + "/c.sgv");
    EXPECT_NE(fehler.find("Meldung: Bitte geben Sie einen Dateinamen ein."), std::string::npos) << fehler;
}

// A savegame whose file name holds codes is listed as the characters it holds: the list's font
// keeps its advance and weight for the screens after it.
TEST_F(Dialoge, FileNamesWithCodesAreListedAsCharacters)
{
    std::ofstream(ordner.pfad + "/^fb0040^bbstand.sgv") << "x";
    Font_Record* f = Font(3);
    ASSERT_NE(f, nullptr);
    // The listing must leave these two font settings exactly as it found them.
    const uint32_t vorschub = f->fixed_advance, fett = f->bold;
    Menue_Dialog_Fenster_Erzwingen(true);
    // Escape closes the open dialog; its result is not checked here.
    Os_Script_Load_Text("wait 50\nkey 27\nwait 50\n");
    char name[WIN95_DATEINAME_GROESSE] = "";
    Win95_Open_File_Dialog(name, "Spielstand", "*.sgv");
    Menue_Dialog_Fenster_Erzwingen(false);
    Os_Script_Stop();
    // Cleared so that the checks and tests that follow do not see a leftover quit flag.
    Programm_Ende = 0;
    EXPECT_EQ(f->fixed_advance, vorschub);
    EXPECT_EQ(f->bold, fett);
}

// The name field's caret stands right behind the name's last pixel, umlauts or not: the field
// measures the characters as the printer draws them.
TEST_F(Dialoge, NameFieldCaretStandsRightBehindTheName)
{
    const std::string bilder = std::string(DORVIN_BINARY_DIR) + "/toolkit_caret_" + std::to_string(getpid());
    std::system(("mkdir -p " + bilder).c_str());
    // The name field in the dump spans columns 130 to 509 and rows 326 to 339.
    constexpr int32_t FELD_X = 130, FELD_Y = 326, FELD_W = 380, FELD_H = 14;
    const uint16_t gelb = Grafik_Farbe(15, 15, 0);
    for (const char* name : {"Basis", "Spiel ö März", "ÄÖÜ äöü ß", "Öl", "Müll 2000"}) {
        SCOPED_TRACE(name);
        const std::string bild = bilder + "/feld.png";
        Menue_Dialog_Fenster_Erzwingen(true);
        // End: the caret is drawn at once; Escape leaves the dialog.
        Os_Script_Load_Text("key 35\ndump " + bild + "\nkey 27\nwait 50\n");
        char datei[WIN95_DATEINAME_GROESSE];
        // Copies the name into the dialog's buffer, cut to the buffer's size and always
        // terminated.
        std::snprintf(datei, sizeof datei, "%s", name);
        // Escape leaves the dialog without a name, so 0 is expected.
        EXPECT_EQ(Win95_Save_File_Dialog(datei, "Spielstand", "*.sgv"), 0);
        Menue_Dialog_Fenster_Erzwingen(false);
        Os_Script_Stop();
        Programm_Ende = 0;
        std::vector<uint16_t> p;
        int w = 0, h = 0;
        ASSERT_TRUE(Png_Lesen(bild, p, w, h, false));
        ASSERT_GE(w, FELD_X + FELD_W);
        ASSERT_GE(h, FELD_Y + FELD_H);
        // The field's ground is sampled one row below its top, near its right end, where neither
        // name nor caret is expected.
        const uint16_t grund = p[size_t(FELD_Y + 1) * size_t(w) + size_t(FELD_X + FELD_W - 3)];
        int32_t strich = -1, striche = 0, tinte = -1;
        // For each column, yellow marks the caret and any colour that is neither yellow nor ground
        // marks ink; strich and tinte end up at the rightmost such column.
        for (int32_t x = FELD_X; x < FELD_X + FELD_W; ++x) {
            bool gelb_da = false, tinte_da = false;
            for (int32_t y = FELD_Y; y < FELD_Y + FELD_H; ++y) {
                const uint16_t c = p[size_t(y) * size_t(w) + size_t(x)];
                gelb_da |= c == gelb;
                tinte_da |= c != gelb && c != grund;
            }
            if (gelb_da) strich = x, ++striche;
            if (tinte_da) tinte = x;
        }
        EXPECT_EQ(striche, 1) << "one caret";
        ASSERT_GE(tinte, FELD_X) << "the name is drawn";
        // The caret must be the column right after the last ink, so ink ending at x = 200 puts the
        // caret at 201.
        EXPECT_EQ(strich, tinte + 1) << "caret at " << strich << ", name ends at " << tinte;
    }
    std::system(("rm -rf " + bilder).c_str());
}

TEST_F(Dialoge, ListRemembersItsChoiceWithinTheList)
{
    // "ok" without a number keeps the last choice of 7 in a list of ten.
    EXPECT_EQ(liste(10, "answer 7\n"), 7);
    EXPECT_EQ(liste(10, "answer ok\n"), 7);
    // A list of three cannot hold 7, so "ok" falls back to 0.
    EXPECT_EQ(liste(3, "answer ok\n"), 0);
    EXPECT_EQ(liste(3, "answer cancel\n"), -1);
    // Index 9 is out of range for three entries and is not taken; the next answer, 2, is.
    EXPECT_EQ(liste(3, "answer 9\nanswer 2\n"), 2);
}

TEST_F(Dialoge, TextDialogAndClipboard)
{
    char text[16] = "alt";
    Os_Script_Load_Text("answer cancel\n");
    // Cancel returns 0 and leaves the buffer untouched.
    EXPECT_EQ(Win95_Text_Input_Dialog(text, 16), 0);
    EXPECT_STREQ(text, "alt");
    // The script is UTF-8; the program holds Windows-1252.
    Os_Script_Load_Text("answer Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\n");
    // With an 8-byte buffer, 7 characters fit beside the terminator: "Grüße a", returned as length
    // 7.
    EXPECT_EQ(Win95_Text_Input_Dialog(text, 8), 7);
    EXPECT_STREQ(text, "Grüße a");
    text[0] = 0;
    Os_Script_Load_Text("answer ok\n");
    // "ok" on an empty buffer gives 0.
    EXPECT_EQ(Win95_Text_Input_Dialog(text, 16), 0);

    // The script puts the text on the clipboard, and the message pump hands it to the program.
    Os_Script_Load_Text("clipboard Tsch\xC3\xBC\xC3\x9F\n");
    Win95_Message_Pump();
    char klein[5];
    // Filling with 'x' first makes a missing terminator visible.
    std::memset(klein, 'x', sizeof klein);
    // Five bytes take "Tsch" and the terminator; the rest of the text is dropped and the call
    // still returns 1.
    EXPECT_EQ(Win95_Clipboard_Text_Get(klein, 5), 1);
    EXPECT_STREQ(klein, "Tsch");
    // Only text is on the clipboard, so the bitmap size is 0.
    EXPECT_EQ(Win95_Clipboard_Bitmap_Size(nullptr, nullptr), 0);
}

TEST_F(Dialoge, ColourChooserWritesBackOnlyOnOk)
{
    uint8_t farben[48] = {};
    // Index 47 starts as 9, so the clamped 255 later proves it was written.
    farben[47] = 9;
    Os_Script_Load_Text("answer cancel\n");
    // Cancel returns 0 and writes nothing back.
    EXPECT_EQ(Win95_Farbe_Auswaehlen(farben), 0);
    EXPECT_EQ(farben[0], 0);
    std::string antwort = "answer";
    // 47 values, i * 5 for i = 0..46, with i = 46 giving 230; the 48th value is 999.
    for (int i = 0; i < 47; ++i) antwort += " " + std::to_string(i * 5);
    Os_Script_Load_Text(antwort + " 999\n");
    Win95_Farbe_Auswaehlen(farben);
    EXPECT_EQ(farben[1], 5);
    EXPECT_EQ(farben[46], 230);
    EXPECT_EQ(farben[47], 255);  // clamped
}

TEST_F(Dialoge, StartOptionsFileAndDialog)
{
    const std::string datei = ordner.pfad + "/opt.bin";
    Start_Optionen o{2, 1, 0, 1, 0, 1, 0, 1, 1};
    ASSERT_TRUE(Start_Optionen_Schreiben(datei.c_str(), o));
    // The written file has exactly the fixed record size.
    EXPECT_EQ(std::filesystem::file_size(datei), START_OPTIONEN_BYTES);
    Start_Optionen z{};
    ASSERT_TRUE(Start_Optionen_Lesen(datei.c_str(), &z));
    EXPECT_EQ(std::memcmp(&o, &z, sizeof o), 0);

    // Cut to 10 bytes, the file can fill only the leading fields; the rest keep the caller's 9s.
    std::filesystem::resize_file(datei, 10);
    Start_Optionen teil{9, 9, 9, 9, 9, 9, 9, 9, 9};
    ASSERT_TRUE(Start_Optionen_Lesen(datei.c_str(), &teil));
    EXPECT_EQ(teil.rolle, 2u);
    EXPECT_EQ(teil.kein_sound, 1u);
    EXPECT_EQ(teil.keine_filme, 9u);
    // A missing file is reported as failure.
    EXPECT_FALSE(Start_Optionen_Lesen((ordner.pfad + "/fehlt.bin").c_str(), &teil));

    // Client, debug output on but 800x600 off, saved.
    std::snprintf(Pfad_Programm, sizeof Pfad_Programm, "%s", ordner.pfad.c_str());
    // Pfad_Programm points at the test folder, so the dialog saves dorvin_start_opt.bin there,
    // where it is read back below.
    Os_Script_Load_Text("answer 01000001001\n");
    Start_Optionen d{};
    EXPECT_EQ(Start_Optionen_Dialog(&d), 1);
    EXPECT_EQ(d.rolle, 1u);
    EXPECT_EQ(d.debug_ausgaben, 1u);
    EXPECT_EQ(d.aufloesung_800, 0u);
    // The chosen client role is expected to set the network mode to 1.
    EXPECT_EQ(Win95_Netz_Modus, 1u);
    Start_Optionen gelesen{};
    EXPECT_TRUE(Start_Optionen_Lesen((ordner.pfad + "/dorvin_start_opt.bin").c_str(), &gelesen));
    EXPECT_EQ(gelesen.debug_ausgaben, 1u);
    // Globals are reset for later tests; a null record then makes the dialog return 0.
    Win95_Netz_Modus = 0;
    Pfad_Programm[0] = 0;
    EXPECT_EQ(Start_Optionen_Dialog(nullptr), 0);
}

}  // namespace
