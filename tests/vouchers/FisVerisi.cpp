/*
 * Builds the database rows the voucher tests calculate from, and reads amounts back out of a
 * calculated voucher. SetUp runs first: it prepares the two databases, fixes the working month and
 * adds columns the later inserts name. The row helpers then fill in a table's key columns and pass
 * the map through satirEkle to the payroll or the constants database. On the calculation side,
 * tanim numbers the items into lines, girdi wraps that definition for a run, and borc and alacak
 * find an item's line again through satir.
 */
#include "FisVerisi.h"
#include "support/Fikstur.h"

#include <QStringList>

#include "platform/db/Schema.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace fistest {

void satirEkle(const mvx::db::Database& db, const QString& tablo, const QVariantMap& degerler) {
  mvx::test::tabloyaSatirEkle(db, tablo, degerler);
}

// Each column is added only if the table lacks it, because ALTER TABLE fails on a column that
// already exists. The check lets this run on a database that has some or all of them. Column names
// are spliced into the SQL since an identifier cannot be a bound parameter.
void eksikSutunlariEkle(const mvx::db::Database& db) {
  const mvx::test::FiksturKapsami fikstur(db);
  // The promotion results' columns, as the promotion runs store them, and its year.
  for (const char* s : {"Per_Tutar", "Per_Sozlesme_Tutari", "Per_EkTutar", "Per_KidemTutar", "Per_Terfii_Lojman",
                        "Per_Taz_Yirmi", "Per_Terfii_IsGuclugu", "Per_Terfii_Egitim", "Per_Terfii_OzelHizmet",
                        "Per_Terfii_Tazminat5", "Per_Terfii_Tazminat6", "Per_Terfii_Tazminat7",
                        "Per_Terfii_Tazminat8", "Per_Terfii_Tazminat9", "Per_Terfii_Tazminat10", "per_terfii_makam_taz",
                        "Per_TazminatDevlet", "Per_TazminatPersonel", "Per_Toplam", "Per_KesintiToplami",
                        "Per_Tasarruf_2", "Per_Artis_100_2", "Per_KisaVadeliDevlet", "Per_Net"})
    if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QString::fromLatin1(s)))
      db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN %1 CURRENCY").arg(QLatin1String(s)));
  if (!mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Yil")))
    db.execute(QStringLiteral("ALTER TABLE Personel_Terfii ADD COLUMN Per_Yil TEXT(4)"));
}

void sabitSutunlariEkle(const mvx::db::Database& db) {
  // Each entry is a whole column definition, name first and type after the blank.
  for (const char* s : {"Sendika_Kodu SHORT", "Sendika_Adi TEXT(50)", "Sendika_No TEXT(10)"}) {
    const QString t = QString::fromLatin1(s);
    // The existence check needs the bare name, so the text is cut at the first blank: "Sendika_Adi
    // TEXT(50)" gives "Sendika_Adi". The ALTER statement uses the full text.
    if (!mvx::db::columnExists(db, QStringLiteral("Sendika_Bilgileri"), t.section(u' ', 0, 0)))
      db.execute(QStringLiteral("ALTER TABLE Sendika_Bilgileri ADD COLUMN %1").arg(t));
  }
}

void FisTesti::SetUp() {
  SablonluProgram::SetUp();
  // SQLite then stops waiting for the disk to flush, which speeds up the many small inserts. A
  // crash of the machine could damage the database, which a test can afford.
  bordro().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  sabit().execute(QStringLiteral("PRAGMA synchronous = OFF"));
  mvx::test::testDonemi().Ay = kAy;
  // The 30th is June's last day. If kAy changes, the day must change with it, as QDate is invalid
  // for a day the month does not have.
  mvx::test::testDonemi().CalismaTarihi = QDate(kYil, kAy, 30);
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
  eksikSutunlariEkle(bordro());
  sabitSutunlariEkle(sabit());
}

void FisTesti::kisiEkle(int no, const QString& ad, const QString& soyad, const QVariantMap& ek, int ay) const {
  // The numbers are padded from the person's number, so each person gets distinct ones of fixed
  // length: no 1 gives the identity number 10000000001 and the tax number 2000000001.
  QVariantMap v{{"Per_Sira_No", no},
                {"Per_Ay", ay},
                {"Per_Ad", ad},
                {"Per_Soyad", soyad},
                {"Per_Gorev", QStringLiteral("Öğretmen")},
                {"Per_TcKimlikNo", QStringLiteral("1000000%1").arg(no, 4, 10, QLatin1Char('0'))},
                {"Per_Vergi_No", QStringLiteral("20000%1").arg(no, 5, 10, QLatin1Char('0'))},
                {"Per_Banka_Hesap_No", QStringLiteral("TR0000000000000000000%1").arg(no, 5, 10, QLatin1Char('0'))},
                {"Per_Gorev_Yeri_Okul", QStringLiteral("MERKEZ")},
                {"Per_Ucretli", 0},
                {"Per_TerfiOldu", 0},
                {"Per_TerfiMaastaYapildi", 0},
                {"Per_BES_Sirketi", 0}};
  // Inserted after the defaults, so the caller's value wins: {"Per_Ucretli", 7} replaces the 0
  // above. A "Per_Ay" in `ek` would likewise override the `ay` argument.
  for (auto it = ek.begin(); it != ek.end(); ++it) v.insert(it.key(), it.value());
  satirEkle(bordro(), QStringLiteral("Personel_Genel"), v);
}

void FisTesti::sonucEkle(int no, int ay, const QVariantMap& tutarlar, const QString& tablo) const {
  QVariantMap v = tutarlar;
  // The keys go in after the amounts, the reverse of kisiEkle: a person or month number in
  // `tutarlar` is replaced by the arguments.
  v.insert(QStringLiteral("Per_Sira_No"), no);
  v.insert(QStringLiteral("Per_Ay"), ay);
  satirEkle(bordro(), tablo, v);
}

void FisTesti::terfiEkle(int no, const QVariantMap& tutarlar, int ay, int yil) const {
  QVariantMap v = tutarlar;
  v.insert(QStringLiteral("Per_Sira_No"), no);
  v.insert(QStringLiteral("Per_Ay"), ay);
  // Stored as text, since eksikSutunlariEkle creates Per_Yil as TEXT(4).
  v.insert(QStringLiteral("Per_Yil"), QString::number(yil));
  satirEkle(bordro(), QStringLiteral("Personel_Terfii"), v);
}

void FisTesti::ekDersEkle(int no, int ay, const QVariantMap& tutarlar) const {
  QVariantMap v = tutarlar;
  v.insert(QStringLiteral("Per_Sira_No"), no);
  v.insert(QStringLiteral("Per_Ay"), ay);
  satirEkle(bordro(), QStringLiteral("Ekders_Hesaplari"), v);
}

void FisTesti::fazlaMesaiEkle(int no, int ay, const QVariantMap& tutarlar) const {
  QVariantMap v = tutarlar;
  // The overtime table names its person column Per_No, where the other result tables here use
  // Per_Sira_No.
  v.insert(QStringLiteral("Per_No"), no);
  v.insert(QStringLiteral("Per_Ay"), ay);
  satirEkle(bordro(), QStringLiteral("Personel_FazlaMesai"), v);
}

void FisTesti::farkEkle(int sbAy, int farkNo, const QString& aciklama) const {
  satirEkle(bordro(), QStringLiteral("Sabit_Fark_Bilgileri"),
            {{"Sb_Ay", sbAy}, {"Sb_Fark_Ay", farkNo}, {"Sb_Kacinci", farkNo}, {"Sb_Fark_Aciklama", aciklama}});
}

void FisTesti::sendikaTanimla(const QString& ad, const QString& no) const {
  satirEkle(sabit(), QStringLiteral("Sendika_Bilgileri"), {{"Sendika_Adi", ad}, {"Sendika_No", no}});
}

void FisTesti::besSirketi(int kod, const QString& ad, const QString& hesapKodu, std::initializer_list<int> ekonomik) const {
  QVariantMap v{{"Kodu", kod}, {"Adi", ad}, {"HesapKodu", hesapKodu}};
  // The codes go to EkonomikKodu1, EkonomikKodu2 and so on in list order. Columns past the end of
  // the list are not named in the insert.
  int i = 1;
  for (int e : ekonomik) v.insert(QStringLiteral("EkonomikKodu%1").arg(i++), e);
  // Any company already stored under this code goes first, so the code ends up with one row
  // holding the given values.
  sabit().execute(QStringLiteral("DELETE FROM BES_Sirketleri WHERE Kodu = ?"), {kod});
  satirEkle(sabit(), QStringLiteral("BES_Sirketleri"), v);
}

void FisTesti::sabitAyarla(const QVariantMap& alanlar, int ay) const {
  // This is an UPDATE, so the month's row must already exist; for a month without one it changes
  // nothing and reports nothing.
  for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 = ? WHERE Sb_Ay = ?").arg(it.key()), {it.value(), ay});
}

NakitFisi::Tanim FisTesti::tanim(std::initializer_list<int> kalemler) {
  NakitFisi::Tanim t;
  // A placeholder number. Tests that store the definition give it their own, such as 30 or 31.
  t.baslik.lngKod = 10;
  t.baslik.txtAd = QStringLiteral("Deneme");
  int r = 0;
  for (int k : kalemler) {
    t.satirlar[size_t(r)].kalem = k;
    t.satirlar[size_t(r)].aciklama = NakitFisi::KalemAdi(k);
    ++r;
  }
  return t;
}

NakitFisi::Girdi FisTesti::girdi(const NakitFisi::Tanim& t, std::initializer_list<int> kisiler) const {
  NakitFisi::Girdi g;
  g.tanim = t;
  // Only the monthly salary run is switched on here; a test wanting other runs sets them on the
  // returned value.
  g.hesaplar.maas = true;
  g.kisiler = QList<int>(kisiler);
  return g;
}

int FisTesti::satir(const NakitFisi::Tanim& t, int kalem) {
  // Returns 0 when no line carries the item, which cannot be mistaken for a line because lines
  // start at 1.
  for (int r = 0; r < NakitFisi::kSatirSayisi; ++r)
    if (t.satirlar[size_t(r)].kalem == kalem) return r + 1;
  return 0;
}

Para FisTesti::borc(const NakitFisi::Sonuc& s, const NakitFisi::Tanim& t, int kalem) {
  const int r = satir(t, kalem);
  // An absent item and an empty debit cell both give a default Para, so expecting zero does not
  // prove that the item is on the voucher.
  return r ? s.satirlar[size_t(r - 1)].borc.value_or(Para()) : Para();
}

Para FisTesti::alacak(const NakitFisi::Sonuc& s, const NakitFisi::Tanim& t, int kalem) {
  const int r = satir(t, kalem);
  return r ? s.satirlar[size_t(r - 1)].alacak.value_or(Para()) : Para();
}

}  // namespace fistest
