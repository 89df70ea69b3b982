#include "textfiles.h"

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>

// An open file: one being written, one read as text, or a cached one read from its items.
struct TextFiles::Slot
{
    std::unique_ptr<QFile> out;
    QByteArray in;
    qsizetype pos = 0;
    // A cached file's items belong to the cache, so that opening one at almost every step costs
    // no reference counting; a slot takes a share only once the cache lets go of them.
    const Items* items = nullptr;
    std::shared_ptr<const Items> kept;
    size_t next = 0;
    bool open = false, reading = false;
};

TextFiles::TextFiles()
{
    for (auto& s : slots)
        s = std::make_unique<Slot>();
}
TextFiles::~TextFiles() = default;

TextFiles::Slot* TextFiles::slot(int n) const
{
    if (n < 1 || n > count || !slots[size_t(n)]->open)
        return nullptr;
    return slots[size_t(n)].get();
}

bool TextFiles::isOpen(int n) const
{
    return slot(n) != nullptr;
}

// The slot stays allocated: the generator opens and closes a pattern at almost every step.
void TextFiles::close(int n)
{
    if (n >= 1 && n <= count && slots[size_t(n)]->open)
        *slots[size_t(n)] = Slot();
}

bool TextFiles::openInput(int n, const QString& name)
{
    close(n);
    if (n < 1 || n > count)
        return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Slot& s = *slots[size_t(n)];
    s.in = file.readAll();
    s.open = s.reading = true;
    return true;
}

bool TextFiles::openInputCached(int n, const QString& name)
{
    close(n);
    if (n < 1 || n > count)
        return false;
    Slot& s = *slots[size_t(n)];
    if (const Items* items = cached(name)) {
        s.items = items;
    } else {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray data = file.readAll();
        auto read = std::make_shared<Items>();
        for (qsizetype pos = 0; pos < data.size();) // each read moves on by at least one byte
            read->push_back(nextItem(data, pos));
        s.items = read.get();
        cache.insert(name, std::move(read));
    }
    s.open = s.reading = true;
    return true;
}

const TextFiles::Items* TextFiles::cached(const QString& name)
{
    for (const Known& k : known) // a few names: the table is emptied at sixteen
        if (k.name.constData() == name.constData() && k.name.size() == name.size())
            return k.items;
    const auto found = cache.constFind(name);
    if (found == cache.constEnd())
        return nullptr;
    if (known.size() >= 16)
        known.clear();
    known.push_back({name, found->get()});
    return found->get();
}

// A file read from the cache goes on from the items it was opened with.
void TextFiles::dropCached(const QString& name)
{
    const auto found = cache.constFind(name);
    if (found == cache.constEnd())
        return;
    known.clear();
    for (auto& s : slots)
        if (s->items == found->get())
            s->kept = *found;
    cache.erase(found);
}

void TextFiles::clearCache()
{
    known.clear();
    for (auto it = cache.cbegin(); it != cache.cend(); ++it) // every kept file
        for (auto& s : slots)
            if (s->items == it->get())
                s->kept = *it;
    cache.clear();
}

bool TextFiles::openOutput(int n, const QString& name)
{
    close(n);
    dropCached(name);
    if (n < 1 || n > count)
        return false;
    auto out = std::make_unique<QFile>(name);
    if (!out->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    Slot& s = *slots[size_t(n)];
    s.out = std::move(out);
    s.open = true;
    return true;
}

QByteArray TextFiles::formatNumber(double v)
{
    // A value no record can carry; nothing the program stores is one.
    if (!std::isfinite(v) || v == 0)
        return QByteArrayLiteral("0");
    // The shortest digits that read back as the same value, in plain positional form: the
    // largest double has 309 digits, the smallest fraction 327 characters.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return QByteArray(buffer, int(result.ptr - buffer));
}

namespace {
template <class Items> QByteArray recordLine(const Items& items)
{
    QByteArray line;
    bool first = true;
    for (const TextFiles::Item& item : items) {
        if (!first)
            line += ',';
        first = false;
        if (!item.empty)
            line += TextFiles::formatNumber(item.value);
    }
    line += "\r\n";
    return line;
}
} // namespace

QByteArray TextFiles::formatRecord(const std::vector<Item>& items)
{
    return recordLine(items);
}

bool TextFiles::writeRecord(int n, std::initializer_list<Item> items)
{
    Slot* s = slot(n);
    if (!s || !s->out)
        return false;
    const QByteArray line = recordLine(items);
    const bool ok = s->out->write(line) == line.size();
    s->out->flush();
    return ok;
}

// One file of a replacement: its name, the new file written beside it, and where the old one
// waits until every new file is in place.
struct TextFiles::Replacement
{
    QString target, fresh, kept;
    bool placed = false;
};

namespace {

// A name beside `name` that no file has yet; bounded by the hundred names tried.
QString freeName(const QString& name, const QString& kind)
{
    for (int k = 1; k <= 100; ++k) {
        const QString candidate = name + QLatin1Char('.') + kind + QString::number(k);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

} // namespace

void TextFiles::failReplaceStep(int n)
{
    failingStep = n;
    stepsTaken = 0;
}

bool TextFiles::stepFails()
{
    if (failingStep == 0 || ++stepsTaken != failingStep)
        return false;
    failingStep = 0;
    return true;
}

// Undoes a replacement from its last file back: the new files go, the old ones return to their
// names. An old file that cannot return stays under its waiting name, so it is never lost.
void TextFiles::putBack(std::vector<Replacement>& replacements)
{
    for (auto it = replacements.rbegin(); it != replacements.rend(); ++it) {
        if (it->placed)
            QFile::remove(it->target);
        else
            QFile::remove(it->fresh);
        if (!it->kept.isEmpty())
            QFile::rename(it->kept, it->target);
    }
}

TextFiles::Replaced TextFiles::replaceFiles(const std::vector<FileBytes>& files)
{
    std::vector<Replacement> replacements;
    for (const FileBytes& file : files) {
        const QFileInfo existing(file.name);
        // Replacing by a rename would get round a write-protected file.
        bool creatable = !existing.exists() || (existing.isFile() && existing.isWritable());
        const QString fresh = freeName(file.name, QStringLiteral("new"));
        QFile out(fresh);
        creatable = creatable && !fresh.isEmpty() && out.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (!creatable) {
            putBack(replacements);
            return Replaced::CannotCreate;
        }
        replacements.push_back({file.name, fresh, QString()});
        const bool written = !stepFails() && out.write(file.bytes) == file.bytes.size() && out.flush();
        out.close();
        if (existing.exists())
            QFile::setPermissions(fresh, existing.permissions());
        if (!written) {
            putBack(replacements);
            return Replaced::Failed;
        }
    }
    for (const FileBytes& file : files)
        dropCached(file.name);
    for (Replacement& r : replacements) {
        if (QFileInfo::exists(r.target)) {
            const QString kept = freeName(r.target, QStringLiteral("old"));
            if (kept.isEmpty() || stepFails() || !QFile::rename(r.target, kept)) {
                putBack(replacements);
                return Replaced::Failed;
            }
            r.kept = kept;
        }
        if (stepFails() || !QFile::rename(r.fresh, r.target)) {
            putBack(replacements);
            return Replaced::Failed;
        }
        r.placed = true;
    }
    for (const Replacement& r : replacements)
        if (!r.kept.isEmpty())
            QFile::remove(r.kept);
    return Replaced::Done;
}

TextFiles::Read TextFiles::readItem(int n)
{
    Slot* s = slot(n);
    if (!s || !s->reading)
        return Read();
    if (s->items)
        return s->next < s->items->size() ? (*s->items)[s->next++] : Read();
    if (s->pos >= s->in.size())
        return Read();
    return nextItem(s->in, s->pos);
}

TextFiles::Read TextFiles::nextItem(const QByteArray& data, qsizetype& pos)
{
    Read r;
    qsizetype end = pos;
    while (end < data.size() && data[end] != ',' && data[end] != '\n' && data[end] != '\r')
        ++end;
    const QByteArray item = data.mid(pos, end - pos).trimmed();
    // An item ends at a comma or at a line end (CR LF, or LF alone).
    r.endsLine = end >= data.size() || data[end] != ',';
    if (end < data.size() && data[end] == '\r')
        ++end;
    if (end < data.size() && (data[end] == ',' || data[end] == '\n'))
        ++end;
    pos = end;

    if (item.isEmpty()) {
        r.kind = Read::Empty;
        return r;
    }
    const char* first = item.constData();
    const char* last = first + item.size();
    double value = 0;
    const auto parsed = std::from_chars(first, last, value);
    if (parsed.ec != std::errc() || parsed.ptr == first) {
        r.kind = Read::Other;
        return r;
    }
    r.value = value;
    r.kind = parsed.ptr == last ? Read::Number : Read::Other;
    return r;
}
