#pragma once

#include <QByteArray>
#include <array>
#include <optional>
#include <vector>

class Form;
class TextFiles;

// The settings file of a drawing: the 88 items of its first line and the twelve pattern
// sections, in memory, so a load can check all of it before anything changes.
struct DrawingRecord
{
    static constexpr int itemCount = 88;
    static constexpr int sectionCount = 12;

    struct Item
    {
        double value = 0;
        bool empty = true; // never written; reads as 0
    };
    std::array<Item, itemCount> items;
    std::array<std::vector<int>, sectionCount> sections;

    Item& item(int k) { return items[size_t(k - 1)]; }
    const Item& item(int k) const { return items[size_t(k - 1)]; }

    // Section s (1 to 12) copies this pattern file.
    static QString sectionFile(int s);

    // The window's settings now, and the twelve pattern files read through file number 1;
    // nothing when a pattern file cannot be read.
    static std::optional<DrawingRecord> capture(Form& f);
    QByteArray bytes() const;

    // Reads a settings file open as file number n to its end; nothing when it is cut short, holds
    // anything but a number where one belongs, or a value the program never writes.
    static std::optional<DrawingRecord> read(TextFiles& io, int n);
    // A pattern file's bytes for section s.
    QByteArray patternBytes(int s) const;
};
