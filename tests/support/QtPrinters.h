#pragma once
// Readable GoogleTest output for Qt values: a failing comparison of two texts shows the texts.
// Force-included into every test through the test executables' precompiled header.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <ostream>

#include "platform/money/Para.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << "b\"" << b.toStdString() << '"';
}
inline void PrintTo(const QDate& d, std::ostream* os) {
  *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("<invalid date>"));
}
inline void PrintTo(const QDateTime& d, std::ostream* os) {
  *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("<invalid datetime>"));
}
inline void PrintTo(const Para& p, std::ostream* os) { *os << p.toCText(4).toStdString(); }
inline void PrintTo(const QVariant& v, std::ostream* os) {
  if (!v.isValid()) {
    *os << "QVariant()";
    return;
  }
  *os << "QVariant(" << v.typeName() << ", ";
  if (v.userType() == qMetaTypeId<Para>()) PrintTo(v.value<Para>(), os);
  else *os << '"' << v.toString().toStdString() << '"';
  *os << ')';
}
