// Year steps of a payroll database: the later result, personnel and constants columns, the
// base-salary voucher lines and the official constants of the database's year.

#include "schema/BordroTabloAdlari.h"
#include "schema/BordroAdimlari.h"
#include "schema/BordroAdimYardimci.h"
#include "schema/SabitDb.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriYukle.h"

#include "common/Durum.h"
#include "platform/db/UnitOfWork.h"

namespace Sema {

using namespace adim;
using mvx::db::ColumnType;
using mvx::db::DbError;
using mvx::db::UnitOfWork;

namespace {

using namespace tablo;


// Raised when the yearly data files change, so that a database gets a corrected data set once.
constexpr int kYillikVeriSurumu = 1;
const QString kAsgariIstisnaAnahtari = QStringLiteral("AsgariIstisnaDuzelt");
const QString kBekliyor = QStringLiteral("Bekliyor");

QString YillikAnahtar(int yil) {
  return QStringLiteral("YillikSabitler%1.%2").arg(yil).arg(kYillikVeriSurumu);
}

// Adds a Currency column; `sifirla`: a new column starts at 0 in every existing row.
bool ParaAlani(const mvx::db::Database& db, const QString& tablo, const QString& alan, bool sifirla = true) {
  if (!AlanEkle(db, tablo, alan, ColumnType::Currency)) return false;
  if (sifirla) Ata(db, tablo, alan, 0);
  return true;
}
bool BaytAlani(const mvx::db::Database& db, const QString& tablo, const QString& alan) {
  if (!AlanEkle(db, tablo, alan, ColumnType::Byte)) return false;
  Ata(db, tablo, alan, 0);
  return true;
}

double Sayi(const QString& metin, const CsvTablo& veri, int satirNo) {
  bool ok = false;
  const double d = metin.trimmed().toDouble(&ok);
  if (!ok)
    throw VeriYukleHatasi(QStringLiteral("%1, satır %2: \"%3\" bir sayı değil.")
                              .arg(veri.dosya).arg(satirNo).arg(metin));
  return d;
}

int Sutun(const CsvTablo& veri, const char* ad) {
  const int i = veri.sutunlar.indexOf(QString::fromLatin1(ad));
  if (i < 0)
    throw VeriYukleHatasi(QStringLiteral("%1: \"%2\" sütunu yok.").arg(veri.dosya, QString::fromLatin1(ad)));
  return i;
}

// The column steps, in their order; one unit of work.
void YeniAlanlar(KontrolBaglami& k) {
  const auto& db = k.db;
  UnitOfWork is(db);
  ParaAlani(db, kTerfi, QStringLiteral("Per_EmekliMatrahi"), false);
  for (const QString& t : {kAylik, kKistel, kTerfi}) ParaAlani(db, t, QStringLiteral("Per_SGK_Tazminat_Tutari"));
  ParaAlani(db, QStringLiteral("Personel_FazlaMesai"), QStringLiteral("DamgaVergisiOrani"));
  ParaAlani(db, QStringLiteral("Personel_Egitim_Odenegi"), QStringLiteral("Per_BES_Kesintisi"));
  BoyutuDegilseTipDegistir(db, kGenel, QStringLiteral("Per_Gorev_Yeri_Okul"), 50, ColumnType::Text, 50);
  for (const QString& t : {kAylik, kKistel, kTerfi}) ParaAlani(db, t, QStringLiteral("Per_AsgariDamgaIstisnasi"));
  for (const QString& t : {kAylik, kTerfi, kKistel}) ParaAlani(db, t, QStringLiteral("Per_AsgariVergiIstisnasi_GV"));
  for (const QString& t : {kAylik, kTerfi, kKistel}) ParaAlani(db, t, QStringLiteral("Per_AsgariDamgaIstisnasi_DV"));
  for (const QString& t : {kAylik, kTerfi, kKistel}) {
    // The January 2022 results were calculated before the exemption columns existed: they are
    // recomputed once, when the last of these columns arrives. The pending mark is written with
    // the column, and cleared only by a recomputation that went through.
    if (ParaAlani(db, t, QStringLiteral("Per_AsgariVergiIstisnasi_Yillik")) && t == kKistel && k.yil == 2022)
      SemaDegeriYaz(db, kAsgariIstisnaAnahtari, kBekliyor);
  }
  BaytAlani(db, kGenel, QStringLiteral("Per_BaskaKurumdaCalisiyor"));
  ParaAlani(db, kGenel, QStringLiteral("Per_AsgariVergiIstisnasi_EkMatrah"));
  BaytAlani(db, kGenel, QStringLiteral("Per_ResmiGoreviVar"));
  for (const QString& t : {kGenel, kAylik, kKistel}) ParaAlani(db, t, QStringLiteral("Per_SabitEkOdeme"));
  for (int n = 4; n <= 6; ++n)
    for (const QString& t : {kAylik, kKistel}) ParaAlani(db, t, QStringLiteral("Per_Icra%1").arg(n));
  AlanEkle(db, kSabit, QStringLiteral("Sb_IlaveOdeme_Gostergesi"), ColumnType::Long);
  for (const QString& t : {kAylik, kKistel}) ParaAlani(db, t, QStringLiteral("Per_IlaveOdeme"));
  is.commit();
}

}  // namespace

void TabanAyligiKalemleriEkle(KontrolBaglami& k) {
  const auto& db = k.db;
  const QString tablo = mvx::db::checkedTable(db, kFisDetay);
  if (db.lookup(QStringLiteral("SELECT 1 FROM %1 WHERE lngKod = 1 AND bytKalemNo = 71").arg(tablo)).isValid())
    return;
  static const char* const kKodlar[] = {"txtFonksiyonelKod1", "txtFonksiyonelKod2", "txtFonksiyonelKod3",
                                        "txtFonksiyonelKod4", "txtEkonomikKod1",    "txtEkonomikKod2",
                                        "txtEkonomikKod3",    "txtEkonomikKod4"};
  QStringList kodAlanlari;
  for (const char* a : kKodlar) kodAlanlari << QString::fromLatin1(a);
  // The code columns of line 1 of definition 1, trimmed; empty when there is no such line.
  QVariantList kodlar;
  {
    auto c = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE lngKod = 1 AND bytKalemNo = 1")
                          .arg(kodAlanlari.join(QLatin1Char(',')), tablo));
    const bool var = c.next();
    for (int i = 0; i < kodAlanlari.size(); ++i)
      kodlar << (var && !c.isNull(i) ? c.value(i).toString().trimmed() : QString());
  }
  const QString ekle =
      QStringLiteral("INSERT INTO %1 (lngKod, bytKalemNo, lngSiraNo, txtAciklama, txtHesKodu, %2) "
                     "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
          .arg(tablo, kodAlanlari.join(QLatin1Char(',')));
  UnitOfWork is(db);
  const struct { int kalem; const char* aciklama; const char* hesap; } satirlar[] = {
      {71, "Taban Aylığı", "630"}, {72, "Taban Aylığı (Yansıtma)", "830"}};
  for (const auto& s : satirlar) {
    mvx::db::Params p{s.kalem, s.kalem, QString::fromUtf8(s.aciklama), QString::fromLatin1(s.hesap)};
    for (const QVariant& v : kodlar) p.add(v);
    db.execute(ekle, p);
  }
  is.commit();
}

void KATSAYILARI_YUKLE(KontrolBaglami& k) {
  const auto& db = k.db;
  const QString anahtar = YillikAnahtar(k.yil);
  if (k.yil < 2006 || BirKezYapildi(db, anahtar)) return;

  const CsvTablo sabitler = CsvOku(QStringLiteral("bordro/yillik_sabitler.csv"));
  const CsvTablo dilimler = CsvOku(QStringLiteral("bordro/gelir_vergisi_dilimleri.csv"));
  const QString yil = QString::number(k.yil);
  const int sYil = Sutun(sabitler, "Yil"), sAlan = Sutun(sabitler, "Alan"),
            sIlk = Sutun(sabitler, "IlkYari"), sIkinci = Sutun(sabitler, "IkinciYari");
  const int dYil = Sutun(dilimler, "Yil"), dBas = Sutun(dilimler, "Baslangic"),
            dBit = Sutun(dilimler, "Bitis"), dYuzde = Sutun(dilimler, "Yuzde");

  struct Dilim { double baslangic, bitis, yuzde; };
  QList<Dilim> yilinDilimleri;
  for (const auto& s : dilimler.satirlar)
    if (s.alanlar.value(dYil).trimmed() == yil)
      yilinDilimleri.append({Sayi(s.alanlar.value(dBas), dilimler, s.satirNo),
                             Sayi(s.alanlar.value(dBit), dilimler, s.satirNo),
                             Sayi(s.alanlar.value(dYuzde), dilimler, s.satirNo)});
  bool yilVar = !yilinDilimleri.isEmpty();

  UnitOfWork is(db);
  for (const auto& s : sabitler.satirlar) {
    if (s.alanlar.value(sYil).trimmed() != yil) continue;
    yilVar = true;
    // The column named by the file is checked against the table before it goes into SQL (Ata).
    const QString alan = s.alanlar.value(sAlan).trimmed();
    const QString ilk = s.alanlar.value(sIlk), ikinci = s.alanlar.value(sIkinci);
    if (!ilk.trimmed().isEmpty()) Ata(db, kSabit, alan, Sayi(ilk, sabitler, s.satirNo), QStringLiteral("Sb_Ay<7"));
    if (!ikinci.trimmed().isEmpty())
      Ata(db, kSabit, alan, Sayi(ikinci, sabitler, s.satirNo), QStringLiteral("Sb_Ay>6"));
  }
  if (!yilVar) return;  // a year without official constants: nothing written, nothing recorded
  if (!yilinDilimleri.isEmpty()) {
    // Months 1..12 only: the difference periods 13..22 keep their brackets.
    const QString t = mvx::db::checkedTable(db, kDilimler);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE Sb_Ay BETWEEN 1 AND 12").arg(t));
    const QString ekle =
        QStringLiteral("INSERT INTO %1 (Sb_Ay, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) VALUES (?, ?, ?, ?)").arg(t);
    for (int ay = 1; ay <= 12; ++ay)
      for (const Dilim& d : yilinDilimleri) db.execute(ekle, {ay, d.baslangic, d.bitis, d.yuzde});
  }
  BirKezKaydet(db, anahtar);
  is.commit();
  k.bildir(100, QStringLiteral("%1 yılının katsayıları, asgari ücret ve sınır değerleri yazıldı.").arg(k.yil));
}

void YENI_ALANLARI_BORDRO(KontrolBaglami& k) {
  const QString yer = QStringLiteral("YENI_ALANLARI_BORDRO");
  // Columns, the renumbered work-branch code and the voucher lines; a failure ends the year
  // steps of this database (reported), as the constants rely on the columns.
  const bool tamam = Adim(k, yer, [&] {
    YeniAlanlar(k);
    if (SemaDegeri(k.db, kAsgariIstisnaAnahtari) == kBekliyor)
      Adim(k, yer + QStringLiteral(" / AsgariIstisnaDuzelt"), [&] { AsgariIstisnaDuzelt(k); });
    Ata(k.db, kSabit, QStringLiteral("SB_CSGB_IsKolu"), 10, QStringLiteral("SB_CSGB_IsKolu=17"));
    TabanAyligiKalemleriEkle(k);
  });
  if (!tamam) return;
  Adim(k, yer + QStringLiteral(" / KATSAYILARI_YUKLE"), [&] { KATSAYILARI_YUKLE(k); });
  if (durum().IcraDaireleriYeni && k.sabitDb.isOpen() && !(k.sabitDb == k.db))
    Adim(k, yer + QStringLiteral(" / IcraDaireleriniAktar"), [&] { IcraDaireleriniAktar(k.db, k.sabitDb); });
}

}  // namespace Sema
