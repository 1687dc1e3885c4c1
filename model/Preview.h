#pragma once
// Drawing of objects that do not exist yet: what a tool would make if its
// next pick were at the cursor. World coordinates in, the current view's
// mapping, the light shade of the colour new objects get. Nothing here makes
// an object or touches the construction.
class Document;
class PS;

namespace preview {
void segment(PS& ps, const Document& document, double ax, double ay, double bx, double by);
void ray(PS& ps, const Document& document, double ax, double ay, double bx, double by);
// The line through (ax, ay) in direction (dx, dy); the direction need not be unit.
void line(PS& ps, const Document& document, double ax, double ay, double dx, double dy);
void circle(PS& ps, const Document& document, double cx, double cy, double r);
// The arc about (cx, cy) from the world angle start counter-clockwise through sweep.
void arc(PS& ps, const Document& document, double cx, double cy, double r, double start, double sweep);
void point(PS& ps, const Document& document, double x, double y);
// The angle's arc at the vertex (vx, vy) from the direction of (rx, ry) to that of (lx, ly).
void angle(PS& ps, const Document& document, double rx, double ry, double vx, double vy, double lx, double ly);
// The arrow from (ax, ay) to (bx, by), as a vector is drawn.
void vector(PS& ps, const Document& document, double ax, double ay, double bx, double by);
}  // namespace preview

// An arrow's head at the device point (sx, sy), pointing along the device
// direction (ux, uy) of unit length, in the surface's present colour.
void drawArrowHead(PS& ps, double sx, double sy, double ux, double uy);
