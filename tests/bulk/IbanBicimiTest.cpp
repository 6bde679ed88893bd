// An IBAN has one stored form: "TR" and 24 digits, whatever was typed. January 2026 of a school
// paid through the Ziraat bank, its persons' accounts typed the program's ways (the new-person
// form, the personnel entry form, the quick entry grid, the insured-staff page) in groups and in
// small letters; the bank list carries and the Ziraat file writes each account as the IBAN names it.
// The payroll database refuses any other form of an IBAN, and its check brings values stored
// earlier in another form to it. An account left empty (a refused IBAN, answered "Evet") stays
// empty in every bank's file: never an account of zeros.
#include <gtest/gtest.h>

#include "BankaVerisi.h"
#include "support/Fikstur.h"
#include "bank/BankaListesi.h"
#include "bank/DisketFormati.h"
#include "bank/DisketYazici.h"
#include "bulk/HizliGiris.h"
#include "common/SemaNesneleri.h"
#include "declarations/SigortaliPersonel.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "platform/db/DbError.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriKontrolu.h"

namespace {

using namespace bankatest;
using namespace Banka;

// The person record of the Ziraat file: name (20), the account by the Ziraat rule (19), the
// amount in kuruş (12, "0"-filled), the IBAN as stored (26).
DisketDeseni ziraatDeseni() {
  DisketDeseni d;
  d.bankaNo = 1;
  const int boy = PersonelOgeBoyu(1);
  d.personelFormati = OgeYaz(QStringLiteral("P4"), QStringLiteral("1"), 20, QStringLiteral(" "), false, boy) +
                      OgeYaz(QStringLiteral("P5"), QStringLiteral("2"), 19, QStringLiteral("0"), true, boy) +
                      OgeYaz(QStringLiteral("P6"), QStringLiteral("3"), 12, QStringLiteral("0"), true, boy) +
                      OgeYaz(QStringLiteral("P12"), QStringLiteral("4"), 26, QStringLiteral("0"), true, boy);
  d.kurusIsareti = KurusIsaretsiz;
  return d;
}

class IbanBicimi : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    kurumBankasi(1, kZiraatBankaKodu, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("ULUS"), QStringLiteral("0123"),
                 QStringLiteral("55555"));
  }
  QString saklanan(int no) const {
    return bordro()
        .lookup(QStringLiteral("SELECT Per_Banka_Hesap_No FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = 1"), {no})
        .toString();
  }
  int yeniKisi(const QString& ad, const QString& hesap = {}) {
    Personel::YeniPersonelBilgisi b;
    b.ad = ad;
    b.soyad = QStringLiteral("YILMAZ");
    b.cinsiyet = Personel::kErkek;
    b.tcKimlikNo = QStringLiteral("1000000000%1").arg(++kimlik_);
    b.bankaHesapNo = hesap;
    return Personel::YeniPersonelKaydet(durum().donem, b);
  }
  // The month's bank list, built as the screen builds it.
  BilgiSonucu liste(BankaListesi& l) const {
    l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
    l.donemiYukle(durum().donem);
    l.personelDoldur(durum().donem);
    l.kurumBilgisiniSifirla();
    return l.bilgiHazirla(durum().donem);
  }
  int kimlik_ = 0;
  QStringList ziraatDosyasi(const BankaListesi& l) const {
    DisketIstegi is;
    is.desen = ziraatDeseni();
    is.kisiler = DisketKisileri(l.bilgi());
    is.banka = l.banka();
    is.ay = 1;
    is.kurumAdi = durum().donem.KurumAdi;
    return DisketSatirlari(is);
  }
};

// Each way of typing a person's account stores the IBAN as "TR" and 24 digits; the list carries it
// and the Ziraat file makes of TR05 0001 0001 2300 0000 1111 11 the branch 0123 and the account
// 000 00000011 1111 (before, the blanks stayed and the file wrote the account "300 0000000 1111 11").
TEST_F(IbanBicimi, EveryEntryStoresTheIbanInItsOneFormAndTheZiraatFileMakesTheRightAccount) {
  const QString iban[] = {ziraatIbani(123000000111111), ziraatIbani(123000000222222),
                          ziraatIbani(123000000333333), ziraatIbani(123000000444444)};
  // The new-person form.
  ASSERT_EQ(yeniKisi(QStringLiteral("ALİ"), gruplu(iban[0])), 1);
  // The personnel entry form's save.
  ASSERT_EQ(yeniKisi(QStringLiteral("VELİ")), 2);
  {
    const Personel::PersonelGenel once = *Personel::PersonelOku(bordro(), 2, 1);
    Personel::PersonelGenel yeni = once;
    yeni.Per_Banka_Hesap_No = gruplu(iban[1]).toUpper();
    ASSERT_EQ(Personel::PersonelKaydet(durum().donem, yeni, once, false, {}), Personel::KayitSonucu::Kaydedildi);
  }
  // The quick entry grid: 32 characters typed in a field of 26 are an IBAN of 26 (it was refused for
  // its length).
  ASSERT_EQ(yeniKisi(QStringLiteral("AYŞE")), 3);
  {
    const HizliGiris::Alan alan = HizliGiris::SicilAlanlari()[0];
    ASSERT_EQ(gruplu(iban[2]).size(), 32);
    const HizliGiris::KayitSonucu k =
        HizliGiris::Kaydet(durum().donem, alan, {{3, gruplu(iban[2]), QStringLiteral("AYŞE YILMAZ")}});
    EXPECT_EQ(k.yazilan, 1);
  }
  // The insured-staff page, a new person.
  {
    SigortaliPersonel::Sayfa sayfa;
    sayfa.kayit.Per_Ad = QStringLiteral("FATMA");
    sayfa.kayit.Per_Soyad = QStringLiteral("YILMAZ");
    sayfa.kayit.Per_Ucretli = 2;
    sayfa.kayit.Per_Banka_Hesap_No = u' ' + gruplu(iban[3]) + u' ';
    const SigortaliPersonel::KayitSonucu k =
        SigortaliPersonel::Kaydet(durum().donem, 0, SigortaliPersonel::YeniMi::Evet, sayfa, {}, {});
    ASSERT_EQ(k.no, 4);
  }
  for (int no = 1; no <= 4; ++no) {
    EXPECT_EQ(saklanan(no), iban[no - 1]) << no;
    sonucEkle(no, 1, tl(1000 * no + 0.25));
  }

  BankaListesi l;
  const BilgiSonucu s = liste(l);
  ASSERT_EQ(s.satirSayisi, 4);
  EXPECT_TRUE(s.hesapsiz.isEmpty());
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(l.bilgi().text(r, bHesapNo), iban[r - 1]) << r;
  EXPECT_EQ(ziraatDosyasi(l),
            (QStringList{u"ALİ YILMAZ          0123000000000111111000000100025TR050001000123000000111111"_qs,
                         u"VELİ YILMAZ         0123000000000222222000000200025TR240001000123000000222222"_qs,
                         u"AYŞE YILMAZ         0123000000000333333000000300025TR430001000123000000333333"_qs,
                         u"FATMA YILMAZ        0123000000000444444000000400025TR620001000123000000444444"_qs}));
}

// A writer that skips the stored form is refused by the database, whatever the statement.
TEST_F(IbanBicimi, TheDatabaseRefusesAnIbanInAnyOtherForm) {
  const QString iban = ziraatIbani(123000000111111);
  ASSERT_EQ(yeniKisi(QStringLiteral("ALİ"), iban), 1);
  for (const QString& bicim : {gruplu(iban), iban.toLower(), iban + u' ', u' ' + iban, gruplu(iban).toUpper()}) {
    SCOPED_TRACE(bicim.toStdString());
    for (const char* alan : {"Per_Banka_Hesap_No", "Per_Banka_Hesap_No_1"}) {
      EXPECT_THROW(mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET %1 = ? WHERE Per_Sira_No = 1")
                                        .arg(QLatin1StringView(alan)),
                                    {bicim}),
                   mvx::db::DbError)
          << alan;
      EXPECT_THROW(mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, %1) VALUES (9, 1, ?)")
                                        .arg(QLatin1StringView(alan)),
                                    {bicim}),
                   mvx::db::DbError)
          << alan;
    }
  }
  EXPECT_EQ(saklanan(1), iban);
  // The stored form, an older bank account number and a mistyped text that is no IBAN are taken.
  for (const QString& hesap : {iban, QStringLiteral("12345 67"), QStringLiteral("TR05 0001"), QString()}) {
    EXPECT_NO_THROW(mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Banka_Hesap_No = ? WHERE Per_Sira_No = 1"),
                                     {hesap}))
        << hesap.toStdString();
  }
}

// A database whose accounts were stored as typed (before the check that brings them to one form)
// has them as "TR" and 24 digits after its check; other texts stay, and the database refuses the
// old forms from then on.
TEST_F(IbanBicimi, TheChecksStepBringsStoredIbansToTheirForm) {
  const QString iban1 = ziraatIbani(123000000111111), iban2 = ziraatIbani(123000000222222);
  ASSERT_EQ(yeniKisi(QStringLiteral("ALİ")), 1);
  ASSERT_EQ(yeniKisi(QStringLiteral("VELİ")), 2);
  ASSERT_EQ(yeniKisi(QStringLiteral("AYŞE")), 3);
  for (const QString& ad : {genelmodule::kIbanEkleTetigi, genelmodule::kIbanDegistirTetigi})
    bordro().execute(QStringLiteral("DROP TRIGGER %1").arg(ad));
  const auto yaz = [&](int no, const QString& h1, const QString& h2) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Banka_Hesap_No = ?, Per_Banka_Hesap_No_1 = ? "
                                    "WHERE Per_Sira_No = ?"),
                     {h1, h2, no});
  };
  yaz(1, gruplu(iban1), iban2.toLower());
  yaz(2, QStringLiteral(" 1234567 "), gruplu(iban2).toUpper());
  yaz(3, QStringLiteral("tr05 0001"), QString());
  Sema::SurumKaydet(bordro(), Sema::kSemaSurumu - 1);

  const Sema::VeritabaniRaporu r = Sema::BordroDbAcilisKontrolu(bordro(), 2026, 1, durum().ProgramYolu, sabit());
  ASSERT_TRUE(r.sorunlar.isEmpty()) << r.sorunlar.join(u'\n').toStdString();
  const auto hesaplar = [&](int no) {
    mvx::db::Cursor c = bordro().query(
        QStringLiteral("SELECT Per_Banka_Hesap_No, Per_Banka_Hesap_No_1 FROM Personel_Genel WHERE Per_Sira_No = ?"), {no});
    EXPECT_TRUE(c.next());
    return QStringList{c.value(0).toString(), c.value(1).toString()};
  };
  EXPECT_EQ(hesaplar(1), (QStringList{iban1, iban2}));
  EXPECT_EQ(hesaplar(2), (QStringList{QStringLiteral(" 1234567 "), iban2}));
  EXPECT_EQ(hesaplar(3), (QStringList{QStringLiteral("tr05 0001"), QString()}));
  EXPECT_THROW(yaz(3, gruplu(iban1), QString()), mvx::db::DbError);
  EXPECT_EQ(genelmodule::YabanciNesne(bordro(), QStringLiteral("main")), QString());
}

// A refused IBAN answered "Evet" leaves the account empty: the Ziraat file writes 19 blanks where
// it wrote "0123000000000000000" (the branch and an account of zeros), and a layout whose account
// item is filled with "0" writes blanks too. Whole files compared.
TEST_F(IbanBicimi, AnEmptyAccountStaysEmptyInEveryBanksFile) {
  ASSERT_EQ(yeniKisi(QStringLiteral("ALİ"), ziraatIbani(123000000111111)), 1);
  // Person 2 holds a valid IBAN of another bank (Halkbank, 00012).
  ASSERT_EQ(yeniKisi(QStringLiteral("VELİ"), QStringLiteral("TR090001200123000000222222")), 2);
  sonucEkle(1, 1, tl(1500.5));
  sonucEkle(2, 1, tl(2000));
  BankaListesi l;
  const BilgiSonucu s = liste(l);
  ASSERT_EQ(s.hesapsiz.size(), 1);
  EXPECT_EQ(l.bilgi().text(2, bHesapNo), QString());
  EXPECT_EQ(ziraatDosyasi(l),
            (QStringList{u"ALİ YILMAZ          0123000000000111111000000150050TR050001000123000000111111"_qs,
                         u"VELİ YILMAZ                            000000200000"_qs + QString(26, u' ')}));

  // Another bank's layout with "0"-filled account items.
  DisketIstegi is;
  is.desen = DisketDeseni{};
  is.desen->bankaNo = 12;
  is.desen->personelFormati = OgeYaz(QStringLiteral("P1"), QStringLiteral("1"), 6, QStringLiteral(" "), false, 9) +
                              OgeYaz(QStringLiteral("P5"), QStringLiteral("2"), 12, QStringLiteral("0"), true, 9) +
                              OgeYaz(QStringLiteral("P12"), QStringLiteral("3"), 8, QStringLiteral("0"), false, 9) +
                              OgeYaz(QStringLiteral("P6"), QStringLiteral("4"), 9, QStringLiteral("0"), true, 9);
  is.banka.bankaKodu = 12;
  is.banka.bankaVeSube = QStringLiteral("HALK BANKASI ULUS");
  is.banka.subeKodu = QStringLiteral("0456");
  is.ay = 1;
  DisketKisisi dolu, bos;
  dolu.adi = QStringLiteral("ALİ");
  dolu.hesapNo = QStringLiteral("1234567");
  dolu.odenecek = tl(10);
  bos.adi = QStringLiteral("VELİ");
  bos.odenecek = tl(20);
  is.kisiler = {dolu, bos};
  EXPECT_EQ(DisketSatirlari(is), (QStringList{u"ALİ   00000123456712345670000010.00"_qs,
                                              u"VELİ                      000020.00"_qs}));
}

}  // namespace
