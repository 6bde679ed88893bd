#pragma once
// A lock file of the program folder as a copy that died elsewhere leaves it: written on another
// computer ("PC2", with the note of the program user who held it), empty, or full of NUL bytes.
// QLockFile on this computer cannot judge any of them.
//
//   mvx::test::kilitBirak(yol("yedek_acma.lock"), mvx::test::BirakilanKilit::BaskaBilgisayar, {"MEMUR2"});

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace mvx::test {

enum class BirakilanKilit { BaskaBilgisayar, Bos, NulBaytlari };

inline const char* kilitTuruAdi(BirakilanKilit t) {
  switch (t) {
    case BirakilanKilit::BaskaBilgisayar: return "AnotherComputer";
    case BirakilanKilit::Bos: return "Empty";
    case BirakilanKilit::NulBaytlari: return "NulBytes";
  }
  return "";
}

// Writes the lock file `yol` of kind `tur`, with the note `not_` beside it (<yol>.not) when given.
inline void kilitBirak(const QString& yol, BirakilanKilit tur, const QStringList& not_ = {}) {
  QDir().mkpath(QFileInfo(yol).path());
  QFile f(yol);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  switch (tur) {
    case BirakilanKilit::BaskaBilgisayar:
      f.write("4242\nMavrolix\nPC2\n");
      break;
    case BirakilanKilit::Bos:
      break;
    case BirakilanKilit::NulBaytlari:
      f.write(QByteArray(64, '\0'));
      break;
  }
  f.close();
  if (!not_.isEmpty()) {
    QFile n(yol + QStringLiteral(".not"));
    if (n.open(QIODevice::WriteOnly | QIODevice::Truncate)) n.write((not_.join(u'\n') + u'\n').toUtf8());
  }
}

}  // namespace mvx::test
