#include "app/DialogTemplates.h"

#include "app/Palette.h"

namespace {

// What every property dialog has: the description (102), the name (101), the
// colour buttons for the indices 0 to 5, and OK, Abbruch, Hilfe at buttonsY.
// The colours stand in the palette's order, each with its swatch.
std::vector<ControlTemplate> propertyDialog(int buttonsY, std::vector<ControlTemplate> own) {
    // An id of -1 marks labels and frames that no code looks up. The letter after & is the
    // control's access key and has to be unique within the finished dialog, where the frame
    // already takes N, S, B, G, R, P, C, A and H. That is why Braun uses its r (Blau has the B),
    // and why a point's own controls are written P&unkt and Kr&euz. The colour rows lie 21 pixels
    // apart from 98 to 203, so the last ends at 223, inside the box that ends at 228.
    std::vector<ControlTemplate> controls = {
        {102, CTRL_EDIT, "", 10, 10, 360, 24},
        {-1, CTRL_STATIC, "&Name:", 10, 44, 60, 24},
        {101, CTRL_EDIT, "", 75, 44, 295, 24},
        {-1, CTRL_GROUPBOX, "Farbe", 10, 78, 170, 150},
        {130, CTRL_RADIO, "&Schwarz", 20, 98, 150, 20, STYLE_GROUP, "Schwarz"},
        {114, CTRL_RADIO, "&Blau", 20, 119, 150, 20, 0, "Blau"},
        {115, CTRL_RADIO, "&Grün", 20, 140, 150, 20, 0, "Grün"},
        {145, CTRL_RADIO, "B&raun", 20, 161, 150, 20, 0, "Braun"},
        {141, CTRL_RADIO, "&Pink", 20, 182, 150, 20, 0, "Pink"},
        {140, CTRL_RADIO, "&Cyan", 20, 203, 150, 20, 0, "Cyan"},
    };
    // The own controls bring absolute positions and must keep clear of the frame: the colour box
    // ends at x = 180, so they start at 200, or lie below the box as a point's coordinates do.
    // Their ids must not repeat one of the frame's, but may mean different things in different
    // dialogs: 103 is a radio button for a point and a check box for a circle. Since the colour
    // radios come just before, a further set of radio buttons needs STYLE_GROUP on its first one,
    // as Quadrat has, or it would continue the colour group.
    controls.insert(controls.end(), own.begin(), own.end());
    // The row belongs to the dialog's height: buttonsY plus 26 for the button and 10 for the
    // margin gives 298 + 26 + 10 = 334 for a point and 244 + 26 + 10 = 280 for the other three. A
    // dialog that grows needs a new buttonsY too. Across, the buttons are 75 wide with gaps of 8,
    // so they start at 130, 213 and 296. The id 1 is what callers compare dialog.result with
    // before they take over any input.
    controls.push_back({1, CTRL_DEFAULT_BUTTON, "OK", 130, buttonsY, 75, 26});
    controls.push_back({2, CTRL_BUTTON, "&Abbruch", 213, buttonsY, 75, 26});
    // Help has the id 998 in the other dialogs that offer it as well, so a new dialog should keep
    // that number.
    controls.push_back({998, CTRL_BUTTON, "&Hilfe", 296, buttonsY, 75, 26});
    return controls;
}

// The stroke of a line-like kind, under the colours: width and style.
std::vector<ControlTemplate> withLineStyle(int y, std::vector<ControlTemplate> own) {
    const std::vector<ControlTemplate> stroke = {
        {-1, CTRL_GROUPBOX, "Linienbreite", 10, y, 170, 86},
        {161, CTRL_RADIO, "d&ünn", 20, y + 20, 150, 20, STYLE_GROUP},
        {162, CTRL_RADIO, "&mittel", 20, y + 41, 150, 20},
        {163, CTRL_RADIO, "dic&k", 20, y + 62, 150, 20},
        {-1, CTRL_GROUPBOX, "Linienart", 200, y, 170, 86},
        {164, CTRL_RADIO, "d&urchgezogen", 210, y + 20, 150, 20, STYLE_GROUP},
        {165, CTRL_RADIO, "gestric&helt", 210, y + 41, 150, 20},
        {166, CTRL_RADIO, "gepunk&tet", 210, y + 62, 150, 20},
    };
    own.insert(own.end(), stroke.begin(), stroke.end());
    return own;
}

// Which colour groups are shown: a box under each colour's swatch, the
// colours as the palette shows them.
std::vector<ControlTemplate> colourGroupControls() {
    std::vector<ControlTemplate> controls = {{-1, CTRL_STATIC, "Farben", 10, 8, 250, 20}};
    int x = 17;
    for (const CommandRow* c : placedInPalette(PALETTE_COLORS)) {
        controls.push_back({-1, CTRL_ICON, paletteIcon(*c), x, 32, 24, 24});
        controls.push_back({c->palette.control, CTRL_CHECKBOX, "", x + 4, 60, 16, 16});
        x += 42;
    }
    controls.push_back({1, CTRL_DEFAULT_BUTTON, "OK", 38, 100, 60, 26});
    controls.push_back({2, CTRL_BUTTON, "Abbruch", 105, 100, 60, 26});
    controls.push_back({998, CTRL_BUTTON, "Hilfe", 172, 100, 60, 26});
    return controls;
}

}  // namespace

// One entry per dialog, the way a resource script reads. Positions in pixels.
const std::vector<DialogTemplate>& programDialogs() {
    static const std::vector<DialogTemplate> table = {
        // The object choice when several objects lie under the mouse: why it
        // asks (101), the objects (100).
        {100, "Objekt-Auswahl", 260, 256, {
            {101, CTRL_STATIC, "", 10, 8, 240, 36},
            {100, CTRL_LISTBOX, "", 10, 48, 240, 160},
            {1, CTRL_DEFAULT_BUTTON, "OK", 10, 220, 75, 26},
            {2, CTRL_BUTTON, "&Abbruch", 93, 220, 75, 26},
            {998, CTRL_BUTTON, "&Hilfe", 176, 220, 75, 26},
        }},
        // The prompt of a macro parameter.
        {102, "Parameter", 320, 110, {
            {-1, CTRL_STATIC, "Prompt für diesen Parameter", 10, 10, 300, 20},
            {101, CTRL_EDIT, "", 10, 34, 300, 24},
            {1, CTRL_DEFAULT_BUTTON, "OK", 94, 74, 66, 26},
            {2, CTRL_BUTTON, "Abbruch", 169, 74, 66, 26},
            {998, CTRL_BUTTON, "Hilfe", 244, 74, 66, 26},
        }},
        // The name of a new macro (101) and whether its auxiliaries are made hidden (102).
        {103, "Makro", 320, 136, {
            {-1, CTRL_STATIC, "Makroname", 10, 10, 300, 20},
            {101, CTRL_EDIT, "", 10, 34, 300, 24},
            {102, CTRL_CHECKBOX, "Hilfsobjekte verbergen", 10, 66, 300, 20},
            {1, CTRL_DEFAULT_BUTTON, "OK", 94, 100, 66, 26},
            {2, CTRL_BUTTON, "Abbruch", 169, 100, 66, 26},
            {998, CTRL_BUTTON, "Hilfe", 244, 100, 66, 26},
        }},
        // The choice of a macro.
        {104, "Makros", 240, 220, {
            {101, CTRL_LISTBOX, "", 10, 10, 220, 160},
            {1, CTRL_DEFAULT_BUTTON, "OK", 10, 180, 66, 26},
            {2, CTRL_BUTTON, "Abbruch", 87, 180, 66, 26},
            {998, CTRL_BUTTON, "Hilfe", 164, 180, 66, 26},
        }},
        // The tool palette: modeless, a tool window beside the main window.
        // Each tool and colour is one button with its picture.
        {PALETTE_TEMPLATE, "Werkzeuge", paletteWidth(), paletteHeight(), paletteControls(), false, true},
        // Property dialogs.
        {107, "Punkt", 380, 334, propertyDialog(298, {
            {-1, CTRL_GROUPBOX, "Symbol", 200, 78, 170, 108},
            {103, CTRL_RADIO, "&Quadrat", 210, 98, 150, 20, STYLE_GROUP},
            {108, CTRL_RADIO, "&Kreis", 210, 119, 150, 20},
            {105, CTRL_RADIO, "P&unkt", 210, 140, 150, 20},
            {106, CTRL_RADIO, "Kr&euz", 210, 161, 150, 20},
            {109, CTRL_CHECKBOX, "&Versteckt", 200, 194, 170, 20},
            {110, CTRL_CHECKBOX, "&Zeige Namen", 200, 215, 170, 20},
            {111, CTRL_CHECKBOX, "&Fixiert", 200, 236, 170, 20},
            {-1, CTRL_STATIC, "&x:", 10, 236, 20, 24},
            {104, CTRL_EDIT, "", 32, 236, 148, 24},
            {-1, CTRL_STATIC, "&y:", 10, 264, 20, 24},
            {107, CTRL_EDIT, "", 32, 264, 148, 24},
        })},
        {108, "Gerade", 380, 374, propertyDialog(338, withLineStyle(238, {
            {109, CTRL_CHECKBOX, "&Versteckt", 200, 84, 170, 20},
            {110, CTRL_CHECKBOX, "&Zeige Namen", 200, 105, 170, 20},
            {-1, CTRL_STATIC, "Länge:", 200, 140, 60, 24},
            {104, CTRL_EDIT, "", 262, 140, 108, 24},
        }))},
        {109, "Kreis", 380, 374, propertyDialog(338, withLineStyle(238, {
            {109, CTRL_CHECKBOX, "&Versteckt", 200, 84, 170, 20},
            {110, CTRL_CHECKBOX, "&Zeige Namen", 200, 105, 170, 20},
            {103, CTRL_CHECKBOX, "V&ollkreis", 200, 126, 170, 20},
            {-1, CTRL_STATIC, "Radius:", 200, 160, 60, 24},
            {104, CTRL_EDIT, "", 262, 160, 108, 24},
        }))},
        {110, "Winkel", 380, 280, propertyDialog(244, {
            {109, CTRL_CHECKBOX, "Hi&dden", 200, 84, 170, 20},
            {-1, CTRL_STATIC, "Winkel:", 200, 120, 60, 24},
            {104, CTRL_EDIT, "", 262, 120, 108, 24},
        })},
        {2125, "Vieleck", 380, 374, propertyDialog(338, withLineStyle(238, {
            {109, CTRL_CHECKBOX, "&Versteckt", 200, 84, 170, 20},
            {110, CTRL_CHECKBOX, "&Zeige Namen", 200, 105, 170, 20},
            {-1, CTRL_STATIC, "Ecken:", 200, 136, 60, 24},
            {104, CTRL_EDIT, "", 262, 136, 108, 24},
            {-1, CTRL_STATIC, "Fläche:", 200, 164, 60, 24},
            {105, CTRL_EDIT, "", 262, 164, 108, 24},
            {-1, CTRL_STATIC, "Umfang:", 200, 192, 60, 24},
            {106, CTRL_EDIT, "", 262, 192, 108, 24},
        }))},
        // The arc kinds' dialog: the numbers are shown only, the points give them.
        {470, "Kreisbogen", 380, 394, propertyDialog(358, withLineStyle(258, {
            {109, CTRL_CHECKBOX, "&Versteckt", 200, 84, 170, 20},
            {110, CTRL_CHECKBOX, "&Zeige Namen", 200, 105, 170, 20},
            {-1, CTRL_STATIC, "Radius:", 200, 134, 60, 24},
            {104, CTRL_EDIT, "", 262, 134, 108, 24},
            {-1, CTRL_STATIC, "Anfang:", 200, 162, 60, 24},
            {105, CTRL_EDIT, "", 262, 162, 108, 24},
            {-1, CTRL_STATIC, "Ende:", 200, 190, 60, 24},
            {106, CTRL_EDIT, "", 262, 190, 108, 24},
            {-1, CTRL_STATIC, "Bogen:", 200, 218, 60, 24},
            {107, CTRL_EDIT, "", 262, 218, 108, 24},
        }))},
        {530, "Ortskurve", 380, 374, propertyDialog(338, withLineStyle(238, {
            {109, CTRL_CHECKBOX, "&Versteckt", 200, 84, 170, 20},
            {-1, CTRL_STATIC, "Punkte:", 200, 120, 60, 24},
            {104, CTRL_EDIT, "", 262, 120, 108, 24},
        }))},
        {111, "Zeige Objektgruppen", 270, 140, colourGroupControls()},
        // The number a construction takes after its picks: the question (101), the answer (102).
        {2126, "Eingabe", 300, 110, {
            {101, CTRL_STATIC, "", 10, 10, 280, 20},
            {102, CTRL_EDIT, "", 10, 34, 280, 24},
            {1, CTRL_DEFAULT_BUTTON, "OK", 74, 74, 66, 26},
            {2, CTRL_BUTTON, "&Abbruch", 149, 74, 66, 26},
            {998, CTRL_BUTTON, "&Hilfe", 224, 74, 66, 26},
        }},
        // The grid's spacings, the axes and their numbers.
        {112, "Gittereinstellung", 300, 176, {
            {-1, CTRL_STATIC, "Abstand", 10, 12, 120, 20},
            {101, CTRL_EDIT, "", 140, 10, 150, 24},
            {-1, CTRL_STATIC, "Feiner Abstand", 10, 42, 120, 20},
            {102, CTRL_EDIT, "", 140, 40, 150, 24},
            {103, CTRL_CHECKBOX, "Zeige Achsen", 10, 74, 280, 20},
            {104, CTRL_CHECKBOX, "Achsen beschriften", 10, 100, 280, 20},
            {1, CTRL_DEFAULT_BUTTON, "OK", 76, 138, 66, 26},
            {2, CTRL_BUTTON, "Abbruch", 150, 138, 66, 26},
            {998, CTRL_BUTTON, "Hilfe", 224, 138, 66, 26},
        }},
        // The construction described in words, to read and copy.
        {640, "Konstruktionsbeschreibung", 460, 360, {
            {101, CTRL_MULTILINE, "", 10, 10, 440, 300},
            {102, CTRL_BUTTON, "&Kopieren", 10, 322, 90, 26},
            {103, CTRL_BUTTON, "&Drucken", 104, 322, 90, 26},
            {1, CTRL_DEFAULT_BUTTON, "Schließen", 286, 322, 80, 26},
            {998, CTRL_BUTTON, "Hilfe", 370, 322, 80, 26},
        }},
        // A text object's text, of several lines.
        {2158, "Text", 420, 220, {
            {101, CTRL_MULTILINE, "", 10, 10, 400, 160},
            {1, CTRL_DEFAULT_BUTTON, "OK", 192, 182, 70, 26},
            {2, CTRL_BUTTON, "Abbruch", 266, 182, 70, 26},
            {998, CTRL_BUTTON, "Hilfe", 340, 182, 70, 26},
        }},
        // The construction's comment.
        {105, "Kommentar zur Konstruktion", 420, 300, {
            {101, CTRL_MULTILINE, "", 10, 10, 400, 240},
            {1, CTRL_DEFAULT_BUTTON, "OK", 192, 262, 70, 26},
            {2, CTRL_BUTTON, "Abbruch", 266, 262, 70, 26},
            {998, CTRL_BUTTON, "Hilfe", 340, 262, 70, 26},
        }},
        // A macro's comment.
        {113, "Kommentar zum Makro", 420, 300, {
            {101, CTRL_MULTILINE, "", 10, 10, 400, 240},
            {1, CTRL_DEFAULT_BUTTON, "OK", 192, 262, 70, 26},
            {2, CTRL_BUTTON, "Abbruch", 266, 262, 70, 26},
            {998, CTRL_BUTTON, "Hilfe", 340, 262, 70, 26},
        }},
        // Where loading a construction stopped: the line number (103), the
        // line (102), why (104) and what was loaded (105).
        {114, "Fehler beim Laden", 460, 186, {
            {103, CTRL_STATIC, "", 10, 10, 440, 20},
            {102, CTRL_EDIT, "", 10, 34, 440, 24},
            {104, CTRL_STATIC, "", 10, 66, 440, 36},
            {105, CTRL_STATIC, "", 10, 104, 440, 36},
            {1, CTRL_DEFAULT_BUTTON, "OK", 290, 150, 75, 26},
            {998, CTRL_BUTTON, "&Hilfe", 375, 150, 75, 26},
        }},
        // The printer, whether the comment is printed, the scale and the text size.
        {117, "Drucker einrichten", 300, 336, {
            {-1, CTRL_STATIC, "Drucker:", 10, 10, 280, 20},
            {103, CTRL_LISTBOX, "", 10, 32, 280, 140, STYLE_SORTED},
            {102, CTRL_CHECKBOX, "Kommentar drucken", 10, 180, 280, 20},
            {104, CTRL_RADIO, "Seite &füllen", 10, 206, 280, 20, STYLE_GROUP},
            {105, CTRL_RADIO, "&Maßstab: 1 Einheit =", 10, 232, 170, 20},
            {106, CTRL_EDIT, "", 182, 230, 60, 24},
            {-1, CTRL_STATIC, "cm", 248, 232, 40, 20},
            {-1, CTRL_STATIC, "Schrift&größe:", 10, 262, 170, 20},
            {107, CTRL_EDIT, "", 182, 260, 60, 24},
            {-1, CTRL_STATIC, "pt", 248, 262, 40, 20},
            {1, CTRL_DEFAULT_BUTTON, "OK", 84, 300, 66, 26},
            {2, CTRL_BUTTON, "Abbruch", 154, 300, 66, 26},
            {998, CTRL_BUTTON, "Hilfe", 224, 300, 66, 26},
        }},
        // The information about the program, shown at start-up.
        {115, "V.e.K.", 260, 170, {
            {-1, CTRL_ICON, "100", 114, 14, 32, 32},
            {-1, CTRL_STATIC, "Vektorbau", 10, 58, 240, 20, STYLE_CENTERED},
            {-1, CTRL_STATIC, "V.e.K. 1.0 beta", 10, 82, 240, 20, STYLE_CENTERED},
            {1, CTRL_DEFAULT_BUTTON, "OK", 95, 124, 70, 26},
        }},
    };
    return table;
}
