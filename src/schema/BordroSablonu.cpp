// The default rows the template BORDRO.MDX carries: the monthly constants of months 1..12 with
// their income-tax brackets, retirement-allowance bands, allowance items and indicator table, and
// the standard cash-voucher definitions, from the files of data/bordro (see data/README.md).

#include "schema/Sablonlar.h"

#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/VeriYukle.h"
#include "schema/YillikSabitler.h"

namespace Sema {

namespace {

namespace db = mvx::db;

const QString kSabit = QStringLiteral("Sabit_Bilgiler");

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

// The monthly constants: IlkYari into months 1..6, IkinciYari into 7..12. Returns the year of
// the values.
int sabitBilgileriYaz(const db::Database& hedef) {
  const CsvTablo veri = CsvOku(QStringLiteral("bordro/Sabit_Bilgiler.csv"));
  const int sYil = sutunNo(veri, "Yil"), sAlan = sutunNo(veri, "Alan"), sIlk = sutunNo(veri, "IlkYari"),
            sIkinci = sutunNo(veri, "IkinciYari");
  const auto tablo = db::readTable(hedef, kSabit);
  if (!tablo) throw VeriYukleHatasi(QStringLiteral("%1: %2 tablosu yok.").arg(veri.dosya, kSabit));

  int yil = 0;
  QStringList adlar;
  QVariantList ilk, ikinci;
  for (const CsvTablo::Satir& s : veri.satirlar) {
    bool ok = false;
    const int satirYili = s.alanlar.value(sYil).trimmed().toInt(&ok);
    if (!ok || (yil != 0 && satirYili != yil))
      throw VeriYukleHatasi(
          QStringLiteral("%1, satır %2: dosya tek bir yılın değerlerini tutar.").arg(veri.dosya).arg(s.satirNo));
    yil = satirYili;
    const QString ad = s.alanlar.value(sAlan).trimmed();
    const db::ColumnInfo* sutun = tablo->column(ad);
    if (!sutun)
      throw VeriYukleHatasi(
          QStringLiteral("%1, satır %2: %3 tablosunda %4 sütunu yok.").arg(veri.dosya).arg(s.satirNo).arg(kSabit, ad));
    if (adlar.contains(db::quoteIdentifier(sutun->name)))
      throw VeriYukleHatasi(QStringLiteral("%1, satır %2: %3 iki kez var.").arg(veri.dosya).arg(s.satirNo).arg(ad));
    adlar << db::quoteIdentifier(sutun->name);
    ilk << sabitDegeri(s.alanlar.value(sIlk), *sutun, veri, s.satirNo);
    ikinci << sabitDegeri(s.alanlar.value(sIkinci), *sutun, veri, s.satirNo);
  }
  if (adlar.isEmpty()) throw VeriYukleHatasi(QStringLiteral("%1: değer yok.").arg(veri.dosya));

  QStringList atamalar;
  for (const QString& ad : adlar) atamalar << ad + QStringLiteral(" = ?");
  const QString guncelle =
      QStringLiteral("UPDATE %1 SET %2 WHERE Sb_Ay = ?").arg(db::quoteIdentifier(tablo->name), atamalar.join(u", "));
  for (int ay : takvimAylari()) {
    if (hedef.execute(guncelle, db::Params::fromList((ay < 7 ? ilk : ikinci) + QVariantList{ay})) != 1)
      throw VeriYukleHatasi(QStringLiteral("%1: %2 ayının satırı yok.").arg(kSabit).arg(ay));
  }
  return yil;
}

}  // namespace

void BordroSablonAylari(const db::Database& hedef) {
  // The four approval flags start off, as a row the constants screen makes.
  db::UnitOfWork is(hedef);
  for (int ay : takvimAylari())
    hedef.execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_Ay_Onay, Sb_EkDers_Onay, Sb_Fark_Onay, "
                                 "Sb_Terfii_Onay) VALUES (?, 0, 0, 0, 0)"),
                  {ay});
  is.commit();
}

void BordroSablonVerileri(const db::Database& hedef) {
  db::UnitOfWork is(hedef);
  const int yil = sabitBilgileriYaz(hedef);
  // The year's official constants (among them the additional-payment indicator) and its
  // income-tax brackets; the template is no database of that year: no marks.
  YillikSabitleriIsaretsizYaz(hedef, yil, takvimAylari());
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
