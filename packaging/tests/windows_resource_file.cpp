// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#include "windows_resource_file.h"

#include <QtEndian>

#include <algorithm>

namespace WindowsResourceFile {

namespace {

// Reads little-endian fields from the range between begin and end. The first read that does not
// fit clears ok_ for good, and later reads give 0 or nothing, so a caller can read several fields
// in a row and check ok() once.
class Reader {
public:
    // The bytes are held by reference and must outlive the reader. The end must not lie beyond
    // them, since it is the only bound the reads are checked against.
    Reader(const QByteArray &bytes, qsizetype begin, qsizetype end) : bytes_(bytes), position_(begin), end_(end) {}

    bool ok() const { return ok_; }
    qsizetype position() const { return position_; }
    bool atEnd() const { return position_ >= end_; }

    quint16 word() { return number<quint16>(); }
    quint32 dword() { return number<quint32>(); }

    QByteArray bytes(qsizetype count)
    {
        if (!fits(count))
            return {};
        QByteArray taken = bytes_.mid(position_, count);
        position_ += count;
        return taken;
    }

    // A null-terminated UTF-16 string.
    QString string()
    {
        QString text;
        // Running out of bytes ends the loop as well, because a failed word() clears ok_.
        for (quint16 unit = word(); ok_ && unit != 0; unit = word())
            text.append(QChar(unit));
        return text;
    }

    // A type or a name: 0xFFFF and a number, or a string (which reads as number 0).
    quint16 ordinal()
    {
        // The look at the next word below bypasses number(), so its bounds are checked here.
        if (!fits(2))
            return 0;
        if (qFromLittleEndian<quint16>(bytes_.constData() + position_) == 0xFFFF) {
            word();
            return word();
        }
        string();
        return 0;
    }

    void seek(qsizetype position)
    {
        // Stopping exactly at the end is allowed; going beyond it is a failure, and the position
        // is held at the end.
        if (position > end_)
            ok_ = false;
        position_ = std::min(position, end_);
    }

    // Fields start on 32-bit boundaries, counted from the start of the file.
    void align() { position_ = std::min(end_, (position_ + 3) & ~qsizetype(3)); }

private:
    bool fits(qsizetype count)
    {
        if (count < 0 || position_ + count > end_)
            ok_ = false;
        return ok_;
    }

    template <typename T>
    T number()
    {
        if (!fits(sizeof(T)))
            return 0;
        const T value = qFromLittleEndian<T>(bytes_.constData() + position_);
        position_ += sizeof(T);
        return value;
    }

    const QByteArray &bytes_;
    qsizetype position_;
    qsizetype end_;
    bool ok_ = true;
};

// Reads the node at begin and, by recursion, its children. The first reader takes just the length;
// the second is bounded by it, so no field or child can run past its parent.
std::optional<VersionNode> readNode(const QByteArray &data, qsizetype begin, qsizetype limit)
{
    Reader header(data, begin, limit);
    const quint16 length = header.word();
    // Six bytes are the three 16-bit words every node starts with: length, value length and type.
    if (!header.ok() || length < 6 || begin + length > limit)
        return std::nullopt;
    const qsizetype end = begin + length;

    Reader reader(data, begin, end);
    reader.word();
    const quint16 valueLength = reader.word();
    VersionNode node;
    node.isText = reader.word() == 1;
    node.key = reader.string();
    reader.align();
    if (node.isText) {
        // A text value's length counts 16-bit units, a binary one's counts bytes. "1.00" with its
        // null is 5 units, so 10 bytes are taken.
        const QByteArray units = reader.bytes(2 * qsizetype(valueLength));
        node.text = QString(reinterpret_cast<const QChar *>(units.constData()), units.size() / 2);
        while (node.text.endsWith(QChar(0)))
            node.text.chop(1);
    } else {
        node.value = reader.bytes(valueLength);
    }
    reader.align();
    while (reader.ok() && !reader.atEnd()) {
        const qsizetype start = reader.position();
        std::optional<VersionNode> child = readNode(data, start, end);
        if (!child)
            return std::nullopt;
        // Reads the child's length again to step over it. readNode has accepted that length as at
        // least 6 and within this node, so the loop moves forward. A child at 40 with length 30
        // ends at 70, and the next starts at 72.
        reader.seek(start + reader.word());
        reader.align();
        node.children.push_back(std::move(*child));
    }
    if (!reader.ok())
        return std::nullopt;
    return node;
}

} // namespace

// An empty file gives an empty list; a truncated entry gives nothing at all, even when earlier
// ones were read.
std::optional<std::vector<Resource>> read(const QByteArray &file)
{
    std::vector<Resource> resources;
    Reader reader(file, 0, file.size());
    while (!reader.atEnd()) {
        const qsizetype start = reader.position();
        const quint32 dataSize = reader.dword();
        const quint32 headerSize = reader.dword();
        Resource resource;
        resource.type = reader.ordinal();
        resource.id = reader.ordinal();
        reader.align();
        reader.dword(); // data version
        reader.word();  // memory flags
        resource.language = reader.word();
        // With a numeric type and name the header takes 32 bytes: 8 for the sizes, 8 for type and
        // name, and 16 for the fixed fields.
        if (!reader.ok() || headerSize < 32)
            return std::nullopt;
        // Jumping by the stated size skips the header fields not read above.
        reader.seek(start + headerSize);
        resource.data = reader.bytes(dataSize);
        // Padding may be absent after the last entry, since align() stops at the end without
        // failing.
        reader.align();
        if (!reader.ok())
            return std::nullopt;
        // The file opens with an empty entry that only marks it as a 32-bit resource file.
        if (resource.type != 0 || dataSize != 0)
            resources.push_back(std::move(resource));
    }
    return resources;
}

std::optional<VersionNode> readVersion(const QByteArray &data)
{
    return readNode(data, 0, data.size());
}

// Looks at direct children only and returns the first exact match, or null. The pointer is valid
// while this node's children stay unchanged.
const VersionNode *VersionNode::child(const QString &key) const
{
    for (const VersionNode &node : children)
        if (node.key == key)
            return &node;
    return nullptr;
}

} // namespace WindowsResourceFile
