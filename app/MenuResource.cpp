/*
 * Holds the menu bar as plain data: nested popups, items and separators, where each item pairs a
 * caption with a command number. Nothing here acts on a choice; the number is the link to the code
 * that does, as with 7203 for printCommand and 106 for printerSetupCommand, so a number may change
 * only together with its handler. Numbers need not be unique: 4005 stands in both the first and
 * the fourth popup, and both entries give the same command. The single entry is named "MENU", the
 * name under which MainWindow.cpp creates commandMenu.
 */
#include "app/MenuResource.h"

// The menu bar "MENU", popup by popup as a resource script reads.
const std::vector<MenuResource>& programMenus() {
    // Built once, on the first call. In a caption, & stands before the letter that picks the
    // entry, and the text behind \t is the key shown beside it. The captions hold umlauts, so the
    // source has to stay in UTF-8 like the program's other texts. A number does not follow from an
    // item's place: under Objektfarbe the second colour, ^2, is 7015, while the third, ^3, is
    // 7013. Moving an item therefore means moving its number with it.
    static const std::vector<MenuResource> table = {
        {"MENU", {
            menuPopup("&Datei", {
                menuItem("&Neue Konstruktion \t<-", 4005),
                menuItem("&Öffnen \t^O", 1001),
                menuItem("&Sichern \t^S", 1003),
                menuItem("Sichern &unter ... \t^U", 1004),
                menuSeparator(),
                menuItem("Drucker einrichten", 106),
                menuItem("&Drucken \t^P", 7203),
                menuSeparator(),
                menuItem("&Ende \t^X", 1002),
            }),
            menuPopup("&Objekte", {
                menuItem("&Punkt \tP", 2001),
                menuItem("&Strecke \tS", 2002),
                menuItem("St&rahl \tR", 2003),
                menuItem("&Gerade \tG", 2004),
                menuItem("&Kreis \tK", 2005),
                menuSeparator(),
                menuItem("Kreis (&3) \t3", 2006),
                menuItem("&Lot \tL", 2007),
                menuItem("Parallele \t1", 2008),
                menuItem("Mi&tte \tT", 7018),
                menuItem("&Winkel \tW", 2009),
                menuSeparator(),
                menuItem("Punkt auf &Objekt \tO", 2010),
            }),
            menuPopup("&Konstruktionen", {
                menuItem("Sch&nitt \tN", 3020),
                menuItem("&Bewege Punkt \tB", 3001),
                menuItem("Bewegen auf Ob&jekt \tJ", 3002),
                menuItem("Ortsl&inie \tI", 3003),
                menuItem("&Eigenschaften \tE", 3004),
                menuItem("&Verstecken \tV", 3005),
                menuSeparator(),
                menuItem("&Lösche alle Ortslinen \tF6", 3007),
                menuItem("Lö&sche Objekt \tDel", 3006),
                menuSeparator(),
                menuItem("&Schrittweise \tF4", 4006),
                menuPopup("Schri&tte", {
                    menuItem("Vor \t^Runter", 4008),
                    menuItem("Zurück \t^Hoch", 4007),
                    menuItem("10 vor \t^BildVor", 4009),
                    menuItem("10 zurück \t^BildZurück", 4010),
                }),
            }),
            menuPopup("&Optionen", {
                menuItem("Zeige &versteckte Objekte \tF8", 4001),
                menuItem("Zeige &Farben ... \tF2", 4002),
                menuItem("&Werkzeug zuerücksetzen \tEsc", 4100),
                menuPopup("&Objektfarbe", {
                    menuItem("&Schwarz \t^1", 7012),
                    menuItem("&Blau \t^2", 7015),
                    menuItem("&Grün \t^3", 7013),
                    menuItem("B&raun \t^4", 7014),
                    menuItem("&Pink \t^5", 7016),
                    menuItem("&Cyan \t^6", 7017),
                }),
                menuItem("Zeige &Gitter \t^G", 7010),
                menuItem("&Setze Gitter ...", 7019),
                menuItem("&Kommentar \tF3", 7011),
                menuSeparator(),
                menuItem("Lösche &letztes Objekt\t<-", 4004),
                menuItem("Alles Löschen \t^<-", 4005),
                menuSeparator(),
                menuPopup("&Zoom", {
                    menuItem("Ver&größern \t+", 7007),
                    menuItem("Ver&kleinern \t-", 7008),
                }),
                menuPopup("&Verschieben", {
                    menuItem("Nach links \tLinks", 7004),
                    menuItem("Nach rechts \tRechts", 7003),
                    menuItem("Nach oben \tHoch", 7001),
                    menuItem("Nach unten \tHerunter", 7002),
                }),
                menuSeparator(),
                menuItem("&Zentrieren", 7009),
            }),
            menuPopup("Ma&kro-Definition", {
                menuItem("Setze &Parameter \t^F5", 5001),
                menuItem("Setze &Zielobjekte \t^F6", 5002),
                menuItem("&Definiere Makro \t^F7", 5003),
                menuSeparator(),
                menuItem("&Sichere Makro \t^F9", 5005),
                menuItem("&Lade Makro \t^F10", 5006),
                menuSeparator(),
                menuItem("Lö&sche Makro", 102),
            }),
            // The macros are appended behind the separator while the program runs.
            menuPopup("&Makros", {
                menuItem("&Makroaufruf\tF5", 7102),
                menuItem("Makro &Kommentar \t^F8", 7101),
                menuSeparator(),
            }),
            menuPopup("&Hilfe", {
                menuItem("&Inhalt \tF1", 103),
                menuItem("&Hilfe über Hilfe", 104),
                menuSeparator(),
                menuItem("&Information über V.e.K.", 105),
            }),
        }},
    };
    // The reference stays good until the program ends, and later calls give the same table. It is
    // const, so entries that come at run time, such as the macros, cannot be added through it.
    // Being local to the function, the table is also ready for a caller that runs during static
    // initialisation.
    return table;
}
