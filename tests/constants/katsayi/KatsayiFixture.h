#pragma once
// The fixture of the coefficient screens' tests: the template databases opened into durum(),
// records whose every column differs from another record's, and rows read as column maps.

#include <QMap>
#include <QVariant>

#include "constants/SabitBilgileri.h"
#include "constants/SabitKodlamalari.h"
#include "shell/Haklar.h"
#include "support/SablonluProgram.h"

namespace katsayi_test {

inline QString s(const char* t) { return QString::fromUtf8(t); }

class KatsayiFixture : public mvx::test::SablonluProgram {
 protected:
  static EkranHaklari haklar(bool yazma) { return {true, yazma, QString()}; }

  // A record of month `ay` whose every column holds a value made from `tohum`: two records of
  // different seeds differ in every column (booleans alternate with the seed's parity).
  static Sabitler::SabitBilgileri tohumluKayit(int ay, int tohum) {
    Sabitler::SabitBilgileri k;
    for (const Sabitler::SabitAlani& a : Sabitler::SabitAlanlari()) {
      switch (a.kind()) {
        case Sabitler::AlanTuru::Bool: Sabitler::AlanDegeriAta(k, a, tohum % 2 == 1); break;
        case Sabitler::AlanTuru::Text: Sabitler::AlanDegeriAta(k, a, QStringLiteral("T%1").arg(tohum)); break;
        default: Sabitler::AlanDegeriAta(k, a, tohum); break;
      }
    }
    k.Sb_Kefalet_Hesabi = tohum % 2 ? s("EHEH") : s("HEHE");
    // A workplace number as SGK gives it: 23 digits.
    k.Sb_SSK_Isyeri_Sicil_No = QString(Sabitler::kIsyeriSicilUzunlugu, QChar(u'0' + tohum % 10));
    k.Sb_Ay = ay;
    return k;
  }

  // The month's Sabit_Bilgiler row, column by column; empty when there is none.
  QMap<QString, QVariant> satir(int ay) const {
    QMap<QString, QVariant> m;
    mvx::db::Cursor c = bordro().query(s("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay});
    if (!c.next()) return m;
    for (int i = 0; i < c.columnCount(); ++i) m.insert(c.columnName(i), c.value(i));
    return m;
  }

  // The columns whose values differ between two rows.
  static QStringList farkliSutunlar(const QMap<QString, QVariant>& a, const QMap<QString, QVariant>& b) {
    QStringList f;
    for (auto it = a.begin(); it != a.end(); ++it)
      if (b.value(it.key()) != it.value()) f << it.key();
    return f;
  }
  // Names as the binding table spells them, sorted, letter case ignored on input.
  static QStringList olagan(const QStringList& adlar) {
    QStringList o;
    for (const QString& ad : adlar) {
      const Sabitler::SabitAlani* a = Sabitler::SabitAlaniBul(ad);
      o << (a ? a->column.toString() : ad);
    }
    o.sort(Qt::CaseInsensitive);
    return o;
  }
};

}  // namespace katsayi_test
