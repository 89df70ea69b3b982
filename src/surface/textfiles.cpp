#include "textfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <charconv>
#include <cmath>

struct TextFiles::Slot
{
    std::unique_ptr<QFile> out;
    QByteArray in;
    qsizetype pos = 0;
    bool reading = false;
};

TextFiles::TextFiles() = default;
TextFiles::~TextFiles() = default;

TextFiles::Slot* TextFiles::slot(int n) const
{
    if (n < 1 || n > count || !slots[size_t(n)])
        return nullptr;
    return slots[size_t(n)].get();
}

bool TextFiles::isOpen(int n) const { return slot(n) != nullptr; }

void TextFiles::close(int n)
{
    if (n >= 1 && n <= count)
        slots[size_t(n)].reset();
}

void TextFiles::closeAll()
{
    for (auto& s : slots)
        s.reset();
}

bool TextFiles::openInput(int n, const QString& name) { return openReading(n, name, false); }

bool TextFiles::openInputCached(int n, const QString& name) { return openReading(n, name, true); }

void TextFiles::clearCache() { cache.clear(); }

bool TextFiles::openReading(int n, const QString& name, bool cached)
{
    close(n);
    if (n < 1 || n > count)
        return false;
    auto s = std::make_unique<Slot>();
    if (const auto known = cache.constFind(name); cached && known != cache.constEnd()) {
        s->in = *known;
    } else {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        s->in = file.readAll();
        if (cached)
            cache.insert(name, s->in);
    }
    s->reading = true;
    slots[size_t(n)] = std::move(s);
    return true;
}

bool TextFiles::openWriting(int n, const QString& name, bool append)
{
    close(n);
    cache.remove(name);
    if (n < 1 || n > count)
        return false;
    auto s = std::make_unique<Slot>();
    s->out = std::make_unique<QFile>(name);
    if (!s->out->open(QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate)))
        return false;
    slots[size_t(n)] = std::move(s);
    return true;
}

bool TextFiles::openOutput(int n, const QString& name) { return openWriting(n, name, false); }
bool TextFiles::openAppend(int n, const QString& name) { return openWriting(n, name, true); }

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
template <class Items>
QByteArray recordLine(const Items& items)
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

QByteArray TextFiles::formatRecord(const std::vector<Item>& items) { return recordLine(items); }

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

TextFiles::Replaced TextFiles::replaceFiles(const std::vector<FileBytes>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const FileBytes& file : files) {
        const QFileInfo existing(file.name);
        // Replacing by a rename would get round a write-protected file.
        if (existing.exists() && (!existing.isFile() || !existing.isWritable()))
            return Replaced::CannotCreate;
        auto out = std::make_unique<QSaveFile>(file.name);
        if (!out->open(QIODevice::WriteOnly))
            return Replaced::CannotCreate;
        if (out->write(file.bytes) != file.bytes.size())
            return Replaced::Failed;
        pending.push_back(std::move(out));
    }
    for (const FileBytes& file : files)
        cache.remove(file.name);
    // The files not yet renamed when one fails are dropped with their writers.
    for (auto& out : pending)
        if (!out->commit())
            return Replaced::Failed;
    return Replaced::Done;
}

bool TextFiles::atEnd(int n) const
{
    const Slot* s = slot(n);
    return !s || !s->reading || s->pos >= s->in.size();
}

TextFiles::Read TextFiles::readItem(int n)
{
    Slot* s = slot(n);
    Read r;
    if (!s || !s->reading || s->pos >= s->in.size())
        return r;
    const QByteArray& data = s->in;
    qsizetype end = s->pos;
    while (end < data.size() && data[end] != ',' && data[end] != '\n' && data[end] != '\r')
        ++end;
    const QByteArray item = data.mid(s->pos, end - s->pos).trimmed();
    // An item ends at a comma or at a line end (CR LF, or LF alone).
    r.endsLine = end >= data.size() || data[end] != ',';
    if (end < data.size() && data[end] == '\r')
        ++end;
    if (end < data.size() && (data[end] == ',' || data[end] == '\n'))
        ++end;
    s->pos = end;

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
