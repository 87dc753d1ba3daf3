// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A compiled Windows resource file (.res), read back: its resources, and the tree of a version
// record.
namespace WindowsResourceFile {

enum Type : quint16 { Icon = 3, GroupIcon = 14, Version = 16, Manifest = 24 };

struct Resource {
    quint16 type = 0; // numeric types only; a named type reads as 0
    quint16 id = 0;   // numeric names only; a named resource reads as 0
    quint16 language = 0;
    QByteArray data;
};

// Nothing when the file is not a well-formed resource file.
std::optional<std::vector<Resource>> read(const QByteArray &file);

// One node of a version record: a key, a binary or UTF-16 text value, and its children.
struct VersionNode {
    QString key;
    bool isText = false;
    QByteArray value; // binary values
    QString text;     // text values, without the terminating null
    std::vector<VersionNode> children;

    const VersionNode *child(const QString &key) const;
};

std::optional<VersionNode> readVersion(const QByteArray &data);

} // namespace WindowsResourceFile
