// The default rows the template BORDRO.MDX carries: the standing monthly constants of months 1..12
// with their retirement-allowance bands, allowance items and indicator table, and the standard
// cash-voucher definitions, from the files of data/bordro (see data/README.md). The yearly values
// and the income-tax brackets are not in the template: each database receives its own year's.

#include "common/NumaraKusagi.h"
#include "schema/Sablonlar.h"

#include <QMap>
#include <QSet>

#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/BordroTabloAdlari.h"
#include "schema/VeriYukle.h"

namespace Sema {

namespace {

namespace db = mvx::db;

using tablo::kSabit;  // "Sabit_Bilgiler"

QList<int> takvimAylari() {
  QList<int> aylar;
  for (int ay = 1; ay <= 12; ++ay) aylar << ay;
  return aylar;
}

int sutunNo(const CsvTablo& veri, const char* ad) {
  const int i = int(veri.sutunlar.indexOf(QString::fromLatin1(ad)));
  if (i < 0) throw VeriYukleHatasi(QStringLiteral("%1: \"%2\" sütunu yok.").arg(veri.dosya, QString::fromLatin1(ad)));
  return i;
}

// A field of the constants file converted to its column; a missing value is 0 in a numeric
// column (no sourced value) and stays empty in a text column.
QVariant sabitDegeri(const QString& alan, const db::ColumnInfo& sutun, const CsvTablo& veri, int satirNo) {
  const QVariant v = CsvDegeri(alan, sutun, veri, satirNo);
  if (!v.isNull() || sutun.type == db::ColumnType::Text || sutun.type == db::ColumnType::Memo) return v;
  return 0;
}

// The monthly constants of the template: the standing rows of the file (no year), IlkYari into
// months 1..6, IkinciYari into 7..12. The yearly rows (a year given) are the yearly values of that
// year, which the template's months do not carry: they are only checked here (each converts to
// its column, a column is either standing or yearly, and a yearly column has a row for every year
// of the file), so that a bad file stops the build rather than a database's check.
void sabitBilgileriYaz(const db::Database& hedef) {
  const CsvTablo veri = CsvOku(QStringLiteral("bordro/Sabit_Bilgiler.csv"));
  const int sYil = sutunNo(veri, "Yil"), sAlan = sutunNo(veri, "Alan"), sIlk = sutunNo(veri, "IlkYari"),
            sIkinci = sutunNo(veri, "IkinciYari");
  const auto tablo = db::readTable(hedef, kSabit);
  if (!tablo) throw VeriYukleHatasi(QStringLiteral("%1: %2 tablosu yok.").arg(veri.dosya, kSabit));

  QStringList adlar;
  QVariantList ilk, ikinci;
  QMap<QString, QSet<int>> yillikSutunlar;  // column (as the table spells it) -> its years
  QSet<int> yillar;
  for (const CsvTablo::Satir& s : veri.satirlar) {
    const QString ad = s.alanlar.value(sAlan).trimmed();
    const db::ColumnInfo* sutun = tablo->column(ad);
    if (!sutun)
      throw VeriYukleHatasi(
          QStringLiteral("%1, satır %2: %3 tablosunda %4 sütunu yok.").arg(veri.dosya).arg(s.satirNo).arg(kSabit, ad));
    const QString q = db::quoteIdentifier(sutun->name);
    const QVariant degerIlk = sabitDegeri(s.alanlar.value(sIlk), *sutun, veri, s.satirNo);
    const QVariant degerIkinci = sabitDegeri(s.alanlar.value(sIkinci), *sutun, veri, s.satirNo);
    const QString yilMetni = s.alanlar.value(sYil).trimmed();
    if (yilMetni.isEmpty()) {
      if (adlar.contains(q) || yillikSutunlar.contains(q))
        throw VeriYukleHatasi(QStringLiteral("%1, satır %2: %3 iki kez var.").arg(veri.dosya).arg(s.satirNo).arg(ad));
      adlar << q;
      ilk << degerIlk;
      ikinci << degerIkinci;
      continue;
    }
    bool ok = false;
    const int yil = yilMetni.toInt(&ok);
    if (!ok) throw VeriYukleHatasi(QStringLiteral("%1, satır %2: \"%3\" bir yıl değil.").arg(veri.dosya).arg(s.satirNo).arg(yilMetni));
    if (adlar.contains(q) || yillikSutunlar.value(q).contains(yil))
      throw VeriYukleHatasi(QStringLiteral("%1, satır %2: %3 iki kez var.").arg(veri.dosya).arg(s.satirNo).arg(ad));
    yillikSutunlar[q].insert(yil);
    yillar.insert(yil);
  }
  if (adlar.isEmpty()) throw VeriYukleHatasi(QStringLiteral("%1: değer yok.").arg(veri.dosya));
  for (auto it = yillikSutunlar.cbegin(); it != yillikSutunlar.cend(); ++it)
    if (it.value() != yillar)
      throw VeriYukleHatasi(
          QStringLiteral("%1: %2 yıllık bir değer; dosyanın her yılı için bir satırı olmalı.").arg(veri.dosya, it.key()));

  QStringList atamalar;
  for (const QString& ad : adlar) atamalar << ad + QStringLiteral(" = ?");
  const QString guncelle =
      QStringLiteral("UPDATE %1 SET %2 WHERE Sb_Ay = ?").arg(db::quoteIdentifier(tablo->name), atamalar.join(u", "));
  for (int ay : takvimAylari()) {
    if (hedef.execute(guncelle, db::Params::fromList((ay < 7 ? ilk : ikinci) + QVariantList{ay})) != 1)
      throw VeriYukleHatasi(QStringLiteral("%1: %2 ayının satırı yok.").arg(kSabit).arg(ay));
  }
  // The yearly columns stay empty, also where a payroll step gave its default to a column it added.
  QStringList bosalt;
  for (auto it = yillikSutunlar.cbegin(); it != yillikSutunlar.cend(); ++it) bosalt << it.key() + QStringLiteral(" = NULL");
  if (!bosalt.isEmpty())
    hedef.execute(QStringLiteral("UPDATE %1 SET %2").arg(db::quoteIdentifier(tablo->name), bosalt.join(u", ")));
}

}  // namespace

void BordroSablonAylari(const db::Database& hedef) {
  // The four approval flags start off, as a row the constants screen makes.
  db::UnitOfWork is(hedef);
  const Numaralama::YazmaTuru sema(hedef, Numaralama::Birim::Sema);
  for (int ay : takvimAylari())
    hedef.execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_Ay_Onay, Sb_EkDers_Onay, Sb_Fark_Onay, "
                                 "Sb_Terfii_Onay) VALUES (?, 0, 0, 0, 0)"),
                  {ay});
  is.commit();
}

void BordroSablonVerileri(const db::Database& hedef) {
  db::UnitOfWork is(hedef);
  const Numaralama::YazmaTuru sema(hedef, Numaralama::Birim::Sema);
  // The standing values only: the yearly ones (coefficients, amounts, indicators and the
  // income-tax brackets) reach a database from its own year's figures (YillikSabitler.h).
  sabitBilgileriYaz(hedef);
  for (const char* tablo : {"Sabit_Emekli_Tazminat_Oranlari", "Sabit_Tazminat_Isimleri", "Sabit_Gosterge_EkGosterge"})
    CsvAylaraYukle(hedef, QString::fromLatin1(tablo), CsvOku(QStringLiteral("bordro/%1.csv").arg(QLatin1String(tablo))),
                   takvimAylari());
  // The standard voucher definitions 1..9, whole: the payroll steps have already given definition
  // 1 its base-salary lines, which the file carries too.
  for (const char* tablo : {"TBLNAKITFISIBASLIK_2004", "TBLNAKITFISIDETAY_2004"})
    CsvYukle(hedef, QString::fromLatin1(tablo), QStringLiteral("bordro/%1.csv").arg(QLatin1String(tablo)),
             YuklemeKipi::Yenile);
  is.commit();
}

}  // namespace Sema
