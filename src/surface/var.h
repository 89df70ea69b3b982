#pragma once

#include <cmath>
#include <string>

// A window-level number the program never declared a type for: it reads as 0 until it is first
// written, remembers that it was never written (drawing files store such a field as an empty
// item), and keeps a typed fraction (a wall size of 7.5) while every pixel calculation sees it
// as a whole number, rounded to the nearest (ties to even).
class Var
{
public:
    Var() = default;
    explicit Var(int v) : whole(v), set(true) {}

    // A whole number is kept as it is: the working loops write fields like these every turn.
    Var& operator=(int v)
    {
        whole = v;
        set = true;
        typed = false;
        return *this;
    }
    Var& operator=(double v)
    {
        whole = int(std::nearbyint(v));
        exact = v;
        set = true;
        typed = true;
        return *this;
    }
    Var& operator=(const Var& o) = default;

    operator int() const { return whole; }
    double value() const { return typed ? exact : double(whole); }
    bool isEmpty() const { return !set; }
    void clear() { *this = Var(); }

    Var& operator+=(int d) { return *this = whole + d; }
    Var& operator-=(int d) { return *this = whole - d; }
    Var& operator++() { return *this += 1; }
    Var& operator--() { return *this -= 1; }

private:
    int whole = 0;
    bool set = false;
    bool typed = false; // the value is exact, which may hold a fraction
    double exact = 0;
};
