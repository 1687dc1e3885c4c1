#pragma once
// The program shell owns the picture the construction is shown through, the
// window it reaches and what lies under the objects. It fills these in while
// the program starts; left empty, the model draws only into what it is handed.
class PS;
class View;

struct PictureHooks {
    PS* (*picture)() = nullptr;            // where redraw draws; null while there is none
    void (*background)(PS& ps) = nullptr;  // grid and axes, under the objects
    void (*show)() = nullptr;              // the drawn picture onto the screen
    void (*renew)(View& view) = nullptr;   // the view's window changed size
};

extern PictureHooks pictureHooks;
