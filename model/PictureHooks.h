#pragma once
// The program shell owns the picture the construction is shown through, the
// window it reaches and what lies under the objects. It fills these in while
// the program starts; left empty, the model draws only into what it is handed.
class PS;
class View;

struct PictureHooks {
    PS* (*picture)() = nullptr;            // where redraw draws; null while there is none
    // Grid and axes, under the objects. A large construction is drawn in bands
    // on several threads at once: this is then called once per band, each on
    // its own thread, and must draw only on the surface it is handed.
    void (*background)(PS& ps) = nullptr;
    void (*show)() = nullptr;              // the drawn picture onto the screen
    void (*renew)(View& view) = nullptr;   // the view's window changed size
    // Whether the picture shows the construction as it stands (not renewed
    // since it was last drawn whole): then a part of it may be drawn anew.
    bool (*current)() = nullptr;
};

extern PictureHooks pictureHooks;
