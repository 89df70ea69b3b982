#pragma once

// How the underpass rules read the surface: the generator judges pixels by its colour lists and,
// while a picture is imported, whole squares; the pattern canvas judges its own colours one pixel
// at a time. What differs between the two is answered here, the rules themselves are shared.
class UnderpassPixels
{
public:
    virtual ~UnderpassPixels() = default;

    // A passage pixel, and free ground a maze may still take.
    virtual bool path(int x, int y) const = 0;
    virtual bool free(int x, int y) const = 0;
    // The two side pixels of a passage cell beside a move leave it joined to nothing along it.
    virtual bool unjoined(int ax, int ay, int bx, int by) const = 0;
    // The square is free ground all over, as far as this reader looks at whole squares.
    virtual bool freeSquare(int x1, int y1, int x2, int y2) const = 0;
    // A neighbour of the square after a crossing, with its probe pixel, that a maze can still reach.
    virtual bool reachable(int px, int py, int x1, int y1, int x2, int y2) const = 0;
    // The scan square lies on ground no tunnel passes under.
    virtual bool blocked(int x1, int y1, int x2, int y2) const = 0;

    // How far past a side line the joins are judged, and what each side contact counts.
    int margin = 1;
    // The probes ahead of a square lie on its leading edge, else on its corner.
    bool probesOnEdge = true;
    // A landing is checked for loose passages beside the square after it.
    bool crossingAtLanding = true;
};
