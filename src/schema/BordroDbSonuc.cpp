// Payroll-database check: the tables of calculated pay. New result columns start empty unless
// a fill is named with them.

#include "schema/BordroTabloAdlari.h"
#include "schema/BordroDbAsamalari.h"

#include "common/OdenenOranlar.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "schema/BordroAdimlari.h"
#include "schema/TerfiTablolari.h"

#include <QFile>
#include <array>

namespace Sema::BordroDb {

namespace db = mvx::db;

namespace {

using namespace tablo;

const QString kEkDers = QStringLiteral("Personel_EkDers");
const QString kFazlaMesai = QStringLiteral("Personel_FazlaMesai");
const QString kEkdersHesaplari = QStringLiteral("Ekders_Hesaplari");

// Builds currency columns from plain names and keeps their order, which is also the order in which
// alanlarEkle adds them. The names are read as Latin-1.
QList<db::ColumnDef> paralar(std::initializer_list<const char*> adlar) {
  QList<db::ColumnDef> sonuc;
  for (const char* ad : adlar) sonuc << para(QString::fromLatin1(ad));
  return sonuc;
}

// The caption of the private-pension line of the saved voucher definitions.
const QString kBesAciklama = QStringLiteral("Bireysel Emeklilik Kesintisi");

}  // namespace

// Adds a first group of columns to four result tables in one unit of work. alanlarEkle passes over
// a missing table and columns already present, so a repeated run changes nothing, and a failure
// before the commit leaves none of the new columns behind.
void IlkSonucAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanlarEkle(kAylik, {para("Per_CocukYardimi_0_6"), para("Per_CocukYardimi_7_18"), uzun("Per_SskGun"),
                         para("Per_Gelir_Vergisi_Dilim_5"), para("Per_GelirVergisi5"), para("Per_gelireksivergi")});
  y.alanlarEkle(kEkDers, {bayt("Per_Ucretli"), para("Per_GelirVergisi"), para("Per_DamgaVergisi"),
                          para("Per_KESINTILERTOPLAMI"), para("Per_Net")});
  // The same six columns as kAylik gets, only in another order.
  y.alanlarEkle(kKistel, {para("Per_CocukYardimi_0_6"), para("Per_gelireksivergi"), para("Per_CocukYardimi_7_18"),
                          uzun("Per_SskGun"), para("Per_Gelir_Vergisi_Dilim_5"), para("Per_GelirVergisi5")});
  y.alanlarEkle(kTerfi, {metin("Per_Hesaplanan_AyAdi", 10), para("Per_Gelir_Vergisi_Dilim_5"),
                          para("Per_GelirVergisi5"), uzun("Per_KacinciTerfi")});
  is.commit();
}

void EkOdemeVeSendikaSonucAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  for (const QString& tablo : {kAylik, kKistel})
    y.alanlarEkle(tablo, paralar({"Per_EkOdemeTutari", "Per_SendikaYardimi"}));
  is.commit();
}

// Adds the old-age and health premiums, each split into a Devlet and a Kisi share. The
// extra-lesson table is not in this loop; it gets the same four columns in
// KisaVadeliSonucAlanlari.
void PrimSonucAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  for (const QString& tablo : {kAylik, kKistel, kTerfi})
    y.alanlarEkle(tablo, paralar({"Per_YaslilikPrimiDevlet", "Per_SaglikPrimiDevlet", "Per_YaslilikPrimiKisi",
                                  "Per_SaglikPrimiKisi"}));
  is.commit();
}

// The extra-lesson table gets four deductions here but no Per_TedaviKesintisi. Its
// Per_Bireysel_Emeklilik is a different column from the Per_BireyselEmeklilikKesintisi that
// BireyselEmeklilikSonucAlanlari sets up.
void TedaviVeKesintiSonucAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  for (const QString& tablo : {kAylik, kKistel}) y.alanEkle(tablo, para("Per_TedaviKesintisi"));
  y.alanlarEkle(kEkDers, paralar({"Per_OzelSigorta", "Per_Bireysel_Emeklilik", "Per_SendikaAidati", "Per_Nafaka"}));
  is.commit();
}

void KisaVadeliSonucAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  for (const QString& tablo : {kAylik, kKistel}) y.alanEkle(tablo, para("Per_KisaVadeliDevlet"));
  // The returned list holds only the columns added in this run. Per_SaglikPrimiKisi is the last of
  // the five, so finding it marks the run that completes the set; once it exists, the voucher
  // lines are not reloaded again.
  const QStringList ekDers =
      y.alanlarEkle(kEkDers, paralar({"Per_YaslilikPrimiDevlet", "Per_SaglikPrimiDevlet", "Per_KisaVadeliDevlet",
                                      "Per_YaslilikPrimiKisi", "Per_SaglikPrimiKisi"}));
  // The premium lines of the extra-lesson voucher definitions come with the new columns: both
  // in this unit of work, so that a failed reload is tried again with the columns.
  if (ekDers.contains(QLatin1String("Per_SaglikPrimiKisi"))) Sema::NakitFisiKalemleriniYenile(k);
  // The overtime columns carry no Per_ prefix, unlike their namesakes in the other tables. The
  // last name again marks the run that completes the set.
  const QStringList fazlaMesai =
      y.alanlarEkle(kFazlaMesai, paralar({"YaslilikPrimiDevlet", "SaglikPrimiDevlet", "KisaVadeliDevlet",
                                          "YaslilikPrimiKisi", "SaglikPrimiKisi"}));
  // The commit comes before the grid file is deleted because a deleted file cannot be rolled back:
  // if the commit failed after the deletion, the unchanged table would have lost its matching grid
  // file.
  is.commit();

  // The overtime voucher's grid file no longer matches the table: it goes (a failure to delete
  // it is passed over; the grid then shows its old layout).
  if (fazlaMesai.contains(QLatin1String("SaglikPrimiKisi")) && !k.programYolu.isEmpty())
    if (const auto dosya = mvx::io::findNoCase(k.programYolu, QStringLiteral("FzMsNkFs.ss3")))
      QFile::remove(*dosya);
}

// Covers four result tables; the overtime table is not among them.
void DamgaVergisiMatrahiAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  for (const QString& tablo : {kAylik, kKistel, kTerfi, kEkDers}) y.alanEkle(tablo, para("Per_DamgaVergisiMatrahi"));
  is.commit();
}

// Replaces the five words for the kind of lesson by the digits 1 to 5 in the weekly and monthly
// programmes. No digit equals one of the words, so no row is recoded twice and a second run finds
// nothing to change. Other values, and NULL, stay as they are.
void EkDersProgramTurleriniKodla(KontrolBaglami& k, Yapi& y) {
  static const std::array<std::pair<const char*, const char*>, 5> kodlar{
      {{"GUNDUZ", "1"}, {"GECE", "2"}, {"HAFTASONU", "3"}, {"PROGRAMDISI", "4"}, {"DIGER", "5"}}};
  db::UnitOfWork is(k.db);
  for (const QString& tablo :
       {QStringLiteral("Personel_EkDers_HaftalikProgram"), QStringLiteral("Personel_EkDers_AylikProgram")}) {
    // alanVar is false for a missing table as well as for a missing column. Without this test the
    // UPDATE would fail on a database that lacks one of the programmes.
    if (!y.alanVar(tablo, QStringLiteral("Per_EkDers_Turu"))) continue;
    // The values bind in the order of the question marks, the new code first and the old word
    // second: a row with GECE becomes 2.
    for (const auto& [ad, kod] : kodlar)
      y.calistir(QStringLiteral("UPDATE %1 SET Per_EkDers_Turu = ? WHERE Per_EkDers_Turu = ?")
                     .arg(db::quoteIdentifier(tablo)),
                 {QString::fromLatin1(kod), QString::fromLatin1(ad)});
  }
  is.commit();
}

// Turns extra-lesson columns named after five kinds of lesson into numbered ones and adds a sixth
// kind. A kind's place in kTurler gives its number, so the order must stay; it agrees with the
// codes in EkDersProgramTurleriniKodla, from GUNDUZ as 1 to DIGER as 5.
void EkDersAltiTurAlanlari(KontrolBaglami& k, Yapi& y) {
  if (!y.tabloVar(kEkDers)) return;
  static const std::array<const char*, 5> kTurler{"Gunduz", "Gece", "HaftaSonu", "ProgramDisi", "Diger"};
  struct Grup {
    const char* eskiSon;  // Per_<kind><eskiSon>
    const char* yeniOnek; // <yeniOnek><number>
    db::ColumnType altinciTip;
  };
  // Each row drives five renames and one added column. The GV row, for example, turns Per_GeceGV
  // into Per_EkdersGelirVergisi2 and adds Per_EkdersGelirVergisi6. altinciTip applies to the added
  // column alone: Short for the hours, Currency for the amounts.
  static const std::array<Grup, 7> kGruplar{{{"Saati", "Per_EkdersSaati", db::ColumnType::Short},
                                             {"Ucreti", "Per_EkdersUcreti", db::ColumnType::Currency},
                                             {"Tahakkuk", "Per_EkdersTahakkuk", db::ColumnType::Currency},
                                             {"GV", "Per_EkdersGelirVergisi", db::ColumnType::Currency},
                                             {"DV", "Per_EkdersDamgaVergisi", db::ColumnType::Currency},
                                             {"ToplamKesinti", "Per_EkdersToplamKesinti", db::ColumnType::Currency},
                                             {"EleGecen", "Per_EkdersEleGecen", db::ColumnType::Currency}}};
  db::UnitOfWork is(k.db);
  for (const Grup& g : kGruplar) {
    // alanAdiDegistir does nothing when the old name is absent or the new one is taken, so columns
    // that are already numbered pass through unchanged.
    for (int i = 0; i < 5; ++i)
      y.alanAdiDegistir(kEkDers, QStringLiteral("Per_%1%2").arg(QLatin1String(kTurler[i]), QLatin1String(g.eskiSon)),
                        QLatin1String(g.yeniOnek) + QString::number(i + 1));
    y.alanEkle(kEkDers, db::ColumnDef{QLatin1String(g.yeniOnek) + u'6', g.altinciTip});
  }
  // For these columns only the sixth kind is added, with no renames for the first five. With the
  // three loops below the list comes to 15 columns.
  QList<db::ColumnDef> altinci = paralar({"Per_Sakatlik6", "Per_AsgariGecimIndirimi6", "Per_AylikGVmatrahi6",
                                         "Per_ToplamGelir6"});
  // The first digit is the kind and the second the running number within it: i = 3 gives
  // Per_Gelir_Vergisi_Dilim_63.
  for (int i = 1; i <= 4; ++i) altinci << para(QStringLiteral("Per_Gelir_Vergisi_Dilim_6%1").arg(i));
  for (int i = 1; i <= 4; ++i) altinci << para(QStringLiteral("Per_GelirVergisi6%1").arg(i));
  for (int i = 1; i <= 3; ++i) altinci << para(QStringLiteral("Per_Icra6%1").arg(i));
  y.alanlarEkle(kEkDers, altinci);
  is.commit();
}

// Each fill runs only when its column was added in this run, so later values are not overwritten.
// Column and fill share the unit of work because a column kept without its fill would never get
// it: alanEkle returns false for it on the next run.
void EksikGunSonucAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  for (const QString& tablo : {kAylik, kKistel, kEkDers}) {
    const QString t = db::quoteIdentifier(tablo);
    if (y.alanEkle(tablo, bayt("Per_EksikGun")))
      y.calistir(QStringLiteral("UPDATE %1 SET Per_EksikGun = 0").arg(t));
    if (y.alanEkle(tablo, metin("Per_EksikGunNedeni", 2)))
      y.calistir(QStringLiteral("UPDATE %1 SET Per_EksikGunNedeni = ''").arg(t));
    if (y.alanEkle(tablo, metin("Per_IstenCikisNedeni", 2)))
      y.calistir(QStringLiteral("UPDATE %1 SET Per_IstenCikisNedeni = ''").arg(t));
    // This mark starts as E in existing rows, while the three columns above start at 0 or as empty
    // text.
    if (y.alanEkle(tablo, metin("Per_IstirahatSuresindeCalismadi", 1)))
      y.calistir(QStringLiteral("UPDATE %1 SET Per_IstirahatSuresindeCalismadi = ?").arg(t), {QStringLiteral("E")});
  }
  is.commit();
}

void BireyselEmeklilikSonucAlanlari(KontrolBaglami& k, Yapi& y) {
  const QString alan = QStringLiteral("Per_BireyselEmeklilikKesintisi");
  // A missing voucher table or column only skips the caption changes; the result columns are still
  // converted.
  const bool fisVar = y.alanVar(kFisDetay, QStringLiteral("bytKalemNo")) &&
                      y.alanVar(kFisDetay, QStringLiteral("txtAciklama"));
  db::UnitOfWork is(k.db);

  // The housing aid of the results becomes the private-pension deduction, starting at 0; line 18
  // of every saved voucher definition gets the new caption.
  if (y.alanAdiDegistir(kAylik, QStringLiteral("Per_KonutYardimi"), alan)) {
    // The renamed column still holds the old housing-aid amounts, which would otherwise be read as
    // pension deductions.
    y.calistir(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_BireyselEmeklilikKesintisi = 0"));
    if (fisVar)
      y.calistir(QStringLiteral("UPDATE TBLNAKITFISIDETAY_2004 SET txtAciklama = ? WHERE bytKalemNo = ?"),
                 {kBesAciklama, 18});
  }
  if (y.alanAdiDegistir(kKistel, QStringLiteral("Per_KonutYardimi"), alan))
    y.calistir(QStringLiteral("UPDATE Personel_Kistel SET Per_BireyselEmeklilikKesintisi = 0"));
  y.alanEkle(kTerfi, para(alan));

  // Extra lessons: the old exemption column is taken over, or the column added; either way the
  // extra-lesson voucher (definition 5) moves its line 44 to line 18 with the new caption.
  const bool yeniden = y.alanAdiDegistir(kEkDers, QStringLiteral("Per_agieksigelirvergisi"), alan);
  // Adding is tried only when nothing was renamed. If the column already exists both flags are
  // false, so its amounts are not reset and the voucher lines are not moved.
  const bool eklendi = !yeniden && y.alanEkle(kEkDers, para(alan));
  if (yeniden || eklendi) {
    y.calistir(QStringLiteral("UPDATE Personel_EkDers SET Per_BireyselEmeklilikKesintisi = 0"));
    if (fisVar && y.alanVar(kFisDetay, QStringLiteral("lngKod")))
      y.calistir(QStringLiteral("UPDATE TBLNAKITFISIDETAY_2004 SET txtAciklama = ?, bytKalemNo = ? "
                                "WHERE lngKod = ? AND bytKalemNo = ?"),
                 {kBesAciklama, 18, 5, 44});
  }
  is.commit();
}

// Month first, then person, for access by month. The indexes are not unique, so a person may have
// several rows in a month. The person field is Per_Sira_No in kTerfi but Per_No in the overtime
// table.
void SonucAyIndeksleri(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.indexOlustur(kTerfi, indeks(QStringLiteral("Per_Ay_No"), QStringLiteral("Per_Ay Per_Sira_No"), false, false, false));
  y.indexOlustur(kFazlaMesai, indeks(QStringLiteral("Per_Ay_No"), QStringLiteral("Per_Ay Per_No"), false, false, false));
  is.commit();
}

// The same two overtime fields as in SonucAyIndeksleri in reverse order, for access by person.
void FazlaMesaiKisiIndeksi(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.indexOlustur(kFazlaMesai, indeks(QStringLiteral("Per_No_Ay"), QStringLiteral("Per_No Per_Ay"), false, false, false));
  is.commit();
}

// The rate columns come from Odenen::PrimOraniSutunlari, so a rate added to that list reaches all
// four tables at the next run. They are Double, not Currency, as is the coefficient that
// kEkdersHesaplari alone receives.
void OdenenRakamAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  QList<db::ColumnDef> oranlar;
  for (const Odenen::PrimOraniSutunu& s : Odenen::PrimOraniSutunlari())
    oranlar << db::ColumnDef{s.ad.toString(), db::ColumnType::Double};
  for (const QString& tablo : {kAylik, kKistel, kEkdersHesaplari, kFazlaMesai}) y.alanlarEkle(tablo, oranlar);
  y.alanEkle(kEkdersHesaplari, {QStringLiteral("Per_MaasKatsayisi"), db::ColumnType::Double});
  is.commit();
}

// Columns come before indexes, since an index can be built only on fields that exist. A missing
// table is passed over, not created.
void TerfiTablolariniTamamla(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanlarEkle(kTerfiPlani, TerfiPlaniAlanlari());
  y.alanlarEkle(kTerfiSonuclari, TerfiSonucAlanlari());
  for (const db::IndexDef& i : TerfiSonucIndeksleri()) y.indexOlustur(kTerfiSonuclari, i);
  is.commit();
}

}  // namespace Sema::BordroDb
