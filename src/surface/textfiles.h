#pragma once

#include "var.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class QFile;

// Text records opened by number, as the program keeps its pattern and drawing files: lines of
// single-byte items separated by commas and ended by CR LF, numbers in the classic locale, a
// never-written value as an empty item. Readers take one item at a time, accept LF alone too,
// and meet a clean end of file.
class TextFiles
{
public:
    static constexpr int count = 8;

    // One item of a record: a number, or empty.
    struct Item
    {
        Item(int v) : value(v) {}
        Item(double v) : value(v) {}
        Item(const Var& v) : value(v.value()), empty(v.isEmpty()) {}
        double value = 0;
        bool empty = false;
    };

    // What a read found.
    struct Read
    {
        enum Kind
        {
            Number,
            Empty,
            Other,
            End
        };
        Kind kind = End;
        double value = 0;     // the item's leading number; 0 when it has none
        bool endsLine = true; // the item was the last of its line (or of the file)
        bool isNumber() const { return kind == Number; }
    };

    TextFiles();
    ~TextFiles();

    bool openInput(int n, const QString& name); // false when the file cannot be read
    // Like openInput, for files read again and again: a file is read and split into its items
    // once, and then taken from memory until it is written through these files or the memory is
    // cleared. The name must own its text (not QString::fromRawData over memory that is reused).
    bool openInputCached(int n, const QString& name);
    void clearCache();
    bool openOutput(int n, const QString& name); // creates or empties it
    bool isOpen(int n) const;
    void close(int n); // closing a number that is not open does nothing

    bool writeRecord(int n, std::initializer_list<Item> items);
    Read readItem(int n);

    // A number in the records' own form: no exponent, no "+", no leading zeros, "." before a
    // fraction, whatever its size.
    static QByteArray formatNumber(double v);
    // One record line, CR LF included.
    static QByteArray formatRecord(const std::vector<Item>& items);

    // Files that must change together. Every new file is written and flushed in full beside its
    // name first; then each old file is moved aside and the new one renamed into place. When any
    // step fails, every old file is put back before the caller hears of it, so the files are all
    // new or all as they were. Cached copies are dropped.
    struct FileBytes
    {
        QString name;
        QByteArray bytes;
    };
    // CannotCreate: a file cannot be created, or it exists and is write-protected.
    enum class Replaced
    {
        Done,
        CannotCreate,
        Failed
    };
    Replaced replaceFiles(const std::vector<FileBytes>& files);

    // For tests: the n-th write or rename that replacements make from now on fails as a full disk
    // or a busy file would; 0 fails none.
    void failReplaceStep(int n);

private:
    // Every read of a file up to its end, as readItem makes them.
    using Items = std::vector<Read>;
    struct Slot;
    Slot* slot(int n) const;
    static Read nextItem(const QByteArray& data, qsizetype& pos);
    void dropCached(const QString& name);
    const Items* cached(const QString& name);
    struct Replacement;
    static void putBack(std::vector<Replacement>& replacements);
    bool stepFails();
    int failingStep = 0, stepsTaken = 0;
    std::array<std::unique_ptr<Slot>, count + 1> slots;
    QHash<QString, std::shared_ptr<const Items>> cache;
    // Names found in the cache before, matched by the text they share: the generator asks for
    // the same few names at almost every step, and hashing a name costs more than the step's
    // reads. A kept copy holds the shared text, so no other owned text can take its place.
    struct Known
    {
        QString name;
        const Items* items;
    };
    std::vector<Known> known;
};
