/*
 * Puts the rows the bank tests need into databases copied from the program's templates. SetUp has
 * to run first, as it chooses the payroll database that the person, result and deduction helpers
 * write to; bank and branch definitions go to the constants database instead. The helpers insert
 * plain rows and check nothing, so a test must add matching numbers and months itself. Once the
 * rows are in place, listeHazirla takes a list through its four preparation steps, while two free
 * functions build account numbers for comparison.
 */
#include "support/Fikstur.h"
#include "BankaVerisi.h"

#include <QDir>
#include "support/TestDonemi.h"

namespace bankatest {

// The base class goes first, since bordro() is read right after it. The month is put back to
// January and the name is set for each test, so a test that needs another month has to change it
// after this.
void BankaFixture::SetUp() {
  SablonluProgram::SetUp();
  hedef_ = bordro();
  mvx::test::testDonemi().Ay = 1;
  mvx::test::testDonemi().KurumAdi = QStringLiteral("ÇAĞLAYAN İLKOKULU");
}

// Lower-cases the two country letters and cuts the rest into fours, counting from after the
// letters: TR120001000123000000123456 becomes "tr 1200 0100 0123 0000 0012 3456". The result
// differs from the plain form in both case and spacing.
QString gruplu(const QString& iban) {
  QString s = iban.toLower().left(2);
  for (int i = 2; i < iban.size(); i += 4) s += u' ' + iban.mid(i, 4);
  return s;
}

// Builds an account number with valid check digits, so tests need no real one. The account is
// padded to 16 digits; a longer one is not cut and would give a number of the wrong length.
QString ziraatIbani(qint64 hesap) {
  const QString bban = QStringLiteral("000100") + QString::number(hesap).rightJustified(16, u'0');
  // The account part, then "TR" as 2927 and "00": the check digits are 98 less the rest by 97.
  int kalan = 0;
  // Takes the remainder digit by digit, because the 28-digit number fits no integer type; the
  // running value never passes 96 * 10 + 9.
  for (QChar c : bban + QStringLiteral("292700")) kalan = (kalan * 10 + (c.unicode() - u'0')) % 97;
  // Account 1 leaves a remainder of 56, so the check digits are 42. A remainder above 88 gives a
  // single digit, which needs the leading zero.
  return QStringLiteral("TR%1").arg(98 - kalan, 2, 10, QLatin1Char('0')) + bban;
}

// Derives what a test does not state from the person number, so expected values can be worked out.
// Person 12 gets K12, E12, S12, identity number 10000000012 and check digit 2. Only odd numbers
// get an M registry number; even ones leave it empty, so both cases occur.
void BankaFixture::kisiEkle(const Kisi& k, int ay) {
  mvx::test::Fikstur(hedef()).execute(
      QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                     "Per_Banka_Hesap_No, Per_Banka_Hesap_No_1, Per_TcKimlikNo, Per_Kadro_Durumu, Per_Islem_Tarihi, "
                     "Per_Gorev, Per_Saymanlik_Personel_Karti, Per_Emekli_Sicil_No, Per_Mebsis_No, "
                     "Per_Kurulus_Sicil_No, Per_Banka_Hesap_Kontrol_Sayisi) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {k.no, ay, k.ad, k.soyad, k.ucretli, k.hesap1, k.hesap2,
       k.tc.isEmpty() ? QStringLiteral("%1").arg(10000000000LL + k.no) : k.tc, k.kadroDurumu, k.islemTarihi,
       k.gorev, QStringLiteral("K%1").arg(k.no), QStringLiteral("E%1").arg(k.no),
       k.no % 2 ? QStringLiteral("M%1").arg(k.no) : QString(), QStringLiteral("S%1").arg(k.no), k.no % 10});
}

// The table name is put into the text because SQL cannot bind it as a parameter; the values are
// bound. The same row shape thus serves the salary and the partial-month table.
void BankaFixture::sonucEkle(qint32 no, int ay, const Para& net, const Para& vergiIadesi, const Para& damga,
                             const QString& tablo) {
  mvx::test::Fikstur(hedef()).execute(QStringLiteral("INSERT INTO %1 (Per_Sira_No, Per_Ay, Per_Net, Per_VergiIadesi, "
                                  "Per_VergiIadesi_DamgaVergisi) VALUES (?, ?, ?, ?, ?)")
                       .arg(tablo),
                   {no, ay, v(net), v(vergiIadesi), v(damga)});
}

void BankaFixture::ekDersEkle(qint32 no, int ay, const Para& net, const Para& agi) {
  mvx::test::Fikstur(hedef()).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, NetTutar, AsgariGecimIndirimi) "
                                  "VALUES (?, ?, ?, ?)"),
                   {ay, no, v(net), v(agi)});
}

void BankaFixture::fazlaMesaiEkle(qint32 no, int ay, const Para& eleGecen) {
  mvx::test::Fikstur(hedef()).execute(QStringLiteral("INSERT INTO Personel_FazlaMesai (Per_No, Per_Ay, eleGecen) VALUES (?, ?, ?)"),
                   {no, ay, eleGecen.toRegionalText(2, true)});
}

// The kind's number and name are both stored with the person. The default options only know kinds
// that ozelKesintiTuru has defined for the month, so a test needs both calls.
void BankaFixture::ozelKesintiEkle(qint32 no, int ay, int kesNo, const QString& tur, const Para& tutar) {
  mvx::test::Fikstur(hedef()).execute(QStringLiteral("INSERT INTO Personel_OzelKesinti (Per_Sira_No, Per_Ay, Per_Ozel_Kes_No, "
                                  "Per_OzelKesinti_Turu, Per_OzelKesinti_Tutari) VALUES (?, ?, ?, ?, ?)"),
                   {no, ay, kesNo, tur, v(tutar)});
}

void BankaFixture::ozelKesintiTuru(int ay, int kesNo, const QString& tur) {
  hedef().execute(
      QStringLiteral("INSERT INTO Sabit_Ozel_Kesintiler (Sb_Ay, Sb_Ozel_Kes_No, Sb_Kesinti_Turu) VALUES (?, ?, ?)"),
      {ay, kesNo, tur});
}

// An update, so the month must already have its row in Sabit_Bilgiler; without one nothing changes
// and no error is raised. Number 0 leaves the month without a paymaster.
void BankaFixture::mutemet(int ay, qint32 no) {
  mvx::test::Fikstur(hedef()).execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_MutemetPersonelNo = ? WHERE Sb_Ay = ?"), {no, ay});
}

void BankaFixture::kurumBankasi(int siraNo, int bankaKodu, const QString& adi, const QString& subesi,
                                const QString& subeKodu, const QString& hesapNo, const QString& firmaKodu,
                                int subeSiraNo) {
  hedef().execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaKodu, BankaAdi, BankaSubesi, "
                                  "BankaSubeKodu, BankaKurumHesapNo, BankaFirmaKodu, BankaSubeSiraNo) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {siraNo, bankaKodu, adi, subesi, subeKodu, hesapNo, firmaKodu, subeSiraNo});
}

// Replaces instead of inserting, because the template already holds banks and a test may redefine
// one of them. The whole row is replaced, so columns not named here lose their template values.
void BankaFixture::banka(int kodu, const QString& adi, const QString& dosyaAdi) {
  sabit().execute(QStringLiteral("INSERT OR REPLACE INTO Bankalar (BankaKodu, BankaAdi, BankaDisketDosyaAdi) VALUES (?, ?, ?)"),
                  {kodu, adi, dosyaAdi});
}

void BankaFixture::sube(int siraNo, int bankaKodu, const QString& adi, const QString& subesi,
                        const QString& subeKodu, const QString& saymanlikKodu, const QString& email) {
  sabit().execute(QStringLiteral("INSERT INTO BankaSubeleri (BankaSiraNo, BankaKodu, BankaAdi, BankaSubesi, "
                                 "BankaSubeKodu, BankaSaymanlikSubeKodu, BankaEmailAdresi) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {siraNo, bankaKodu, adi, subesi, subeKodu, saymanlikKodu, email});
}

// Registers an institution and returns its payroll database. Without bordroDosyasi only the
// Okullar row is made and the returned database is an empty object, not to be queried. The
// fixture's own number gets the database already open instead of a second copy.
mvx::db::Database BankaFixture::kurumEkle(int no, const QString& ad, bool bordroDosyasi) {
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (?, ?, 1)"), {no, ad});
  if (!bordroDosyasi) return {};
  if (no == kKurumNo) return bordro();
  const QString kurumKlasoru = QStringLiteral("%1/%2/%3").arg(klasor()).arg(no).arg(kYil);
  // The folder must exist before the template is copied into it.
  QDir().mkpath(kurumKlasoru);
  kopyala(QStringLiteral("BORDRO.MDX"), kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
  // The institution number is part of the connection name, so several institutions can be open
  // side by side.
  return mvx::db::Database::open(QStringLiteral("BankaKurumu%1").arg(no), kurumKlasoru + QStringLiteral("/BORDRO.MDB"));
}

// The order matters: the month's settings, then the persons, then an empty institution row, and
// last the build that adds to that row. Options must be set before the call, as the second and
// fourth steps read them.
void BankaFixture::listeHazirla(Banka::BankaListesi& liste) {
  liste.donemiYukle(durum().donem);
  liste.personelDoldur(durum().donem);
  liste.kurumBilgisiniSifirla();
  liste.bilgiHazirla(durum().donem);
}

}  // namespace bankatest
