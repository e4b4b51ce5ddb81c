#pragma once

// Readable GoogleTest messages for the Qt values the tests compare.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& value, std::ostream* out) { *out << '"' << value.toStdString() << '"'; }

inline void PrintTo(const QStringList& value, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < value.size(); ++i) *out << (i ? ", \"" : "\"") << value[i].toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QDate& value, std::ostream* out) { *out << value.toString(Qt::ISODate).toStdString(); }

inline void PrintTo(const QDateTime& value, std::ostream* out) { *out << value.toString(Qt::ISODateWithMs).toStdString(); }

inline void PrintTo(const QVariant& value, std::ostream* out) {
    if (!value.isValid()) {
        *out << "NULL";
        return;
    }
    *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}
