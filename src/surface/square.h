#pragma once

#include "var.h"

// A square on the surface from its top-left pixel (x1, y1) to its bottom-right one (x2, y2),
// both inside: a cell, the head, the start, the finish.
struct Square
{
    int x1, y1, x2, y2;
    bool operator==(const Square&) const = default;
    Square moved(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }
};

// The four fields of State that hold one square (cellx1, celly1, cellx2, celly2), read and
// written as a whole. One such square given to another copies the fields as they are: a field
// never written stays so, a typed fraction stays. A Square written to it sets whole numbers, so
// last() = Square(cell()) copies the cell as the pixel calculations see it.
class SquareFields
{
public:
    SquareFields(Var& left, Var& top, Var& right, Var& bottom) : x1(left), y1(top), x2(right), y2(bottom) {}
    SquareFields(const SquareFields&) = default;
    SquareFields& operator=(const SquareFields& o) { return set(o); }
    SquareFields& operator=(const Square& q) { return set(q); }
    operator Square() const { return {x1, y1, x2, y2}; }
    // The x pair of q along a horizontal move, the y pair along a vertical one: the fields
    // across the move stay as they are.
    void setAlong(bool horizontal, const Square& q)
    {
        if (horizontal) {
            x1 = q.x1;
            x2 = q.x2;
        } else {
            y1 = q.y1;
            y2 = q.y2;
        }
    }

private:
    template <class S> SquareFields& set(const S& s)
    {
        x1 = s.x1;
        y1 = s.y1;
        x2 = s.x2;
        y2 = s.y2;
        return *this;
    }
    Var &x1, &y1, &x2, &y2;
};
