// The person list of the SGK declaration screen: who is listed, the 37 columns, the refusals, the
// order and the declaration totals, over two institutions.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "common/Hata.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkListesi.h"
#include "support/TestDonemi.h"

namespace sgklistesi_testleri {

using namespace Bildirge;
using mvx::test::tl;
using mvx::test::tlv;
using mvx::test::kMaas;
using mvx::test::kEkDers;
using mvx::test::kKistel;
using mvx::test::kFazlaMesai;
using mvx::test::kEgitim;

// Each test seeds a payroll database, lets PERSONEL_GOSTER fill a grid, and checks the cells along
// with the returned refusal, law number and totals. SetUp prepares institution 1 and the grid;
// secim() builds a selection that tests then alter; maasli() adds a person together with a result
// row; listele() runs the listing. The grid is a member, so hucre() and satirBul() read whatever
// the latest listele() left in it. Persons must be seeded before listele() is called, and a test
// that needs another period computes it again first.
class SgkListesiTest : public mvx::test::BildirgeVerisi {
 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    SgkIzgarasiniHazirla(izgara);
    aylikHesapla(1, true);
    sicilNoYaz(bordro(), 1, kSicil);
  }

  // Kinds 3 and 6 get document kind 02 and all others 13, so secim({2, 3}) mixes document kinds
  // while secim({2}) does not. Every kind carries law number "00000"; a test that needs another
  // value overwrites it in the returned copy.
  SgkSecimi secim(std::initializer_list<int> turler = {2}) const {
    SgkSecimi s;
    s.ay = 1;
    for (int t : turler) {
      const QString belge = t == 3 || t == 6 ? QStringLiteral("02") : QStringLiteral("13");
      s.turler.append({t, QString(), QStringLiteral("00000"), belge});
    }
    s.kurumlar.append({1, durum().AktifKurumAdi, kSicil});
    s.istenCikisNedeni = QStringLiteral("05-Belirli iş süresinin sona ermesi");
    s.eksikGunNedeni = QStringLiteral("07-Puantaj kayıtları");
    return s;
  }
  SgkListesi listele(const SgkSecimi& s) { return PERSONEL_GOSTER(durum().donem, s, izgara, ilerleme); }
  // Person `no` with 30 days and a premium base.
  void maasli(int no, const QString& ad, const QString& soyad, int tur, QVariantMap ek = {}, int gun = 30) {
    kisiEkle(no, ad, soyad, tur, ek);
    // The result row is always written for month 1, with premium base 1000. A test for another
    // month has to move the row afterwards.
    sonucEkle(kMaas, no, 1, {{"Per_SskGun", gun}, {"Per_Emekli_Matrah", 1000}});
  }
  QString hucre(int satir, int sutun) const { return izgara.text(satir, sutun); }
  // Returns the first grid row with this person number, or 0 if the person is not listed; grid
  // rows count from 1. Numbers repeat between institutions, so this identifies a person only in a
  // single-institution listing.
  int satirBul(int no) const {
    for (int r = 1; r <= izgara.maxRows(); ++r)
      if (izgara.text(r, Sutun::No) == QString::number(no)) return r;
    return 0;
  }

  // SetUp writes this number to institution 1 and secim() repeats it in the selection. The list
  // shows it with "000" appended.
  static inline const QString kSicil = QStringLiteral("21234010101234567812345");
  mvx::grid::Sheet izgara;
};

TEST_F(SgkListesiTest, SutunlarSonucSatirlarindanDolar) {
  kisiEkle(1, QStringLiteral("Ayşe"), QStringLiteral("Çelik"), 2,
           {{"Per_TcKimlikNo", " 12345678901 "}, {"Per_Kizlik_Soyadi", "Şahin"}, {"Per_Uyruk", 0},
            {"Per_ISKUR_MeslekKodu", "2341.05"}, {"Per_SSK_Sicil_No", "9876"}, {"Per_Sakatlik_Derece", "2"},
            {"Per_Bu_Ay_Rapor_Gun", 2}, {"Per_Heyet_Rapor_Gun", 1}});
  // Several expected cells are sums of these amounts: old-age premium 1.358,02 + 1.111,11 =
  // 2.469,13, health premium 925,93 + 617,28 = 1.543,21, and tax before the exemption 450,00 +
  // 300,00 = 750,00. The 3 report days are 2 + 1 from the person row.
  sonucEkle(kMaas, 1, 1,
            {{"Per_SskGun", 20}, {"Per_EksikGun", 10}, {"Per_EksikGunNedeni", "06"},
             {"Per_IstirahatSuresindeCalismadi", "H"}, {"Per_Emekli_Matrah", tlv("12.345,67")},
             {"Per_KisaVadeliDevlet", tlv("246,91")}, {"Per_YaslilikPrimiDevlet", tlv("1.358,02")},
             {"Per_YaslilikPrimiKisi", tlv("1.111,11")}, {"Per_SaglikPrimiDevlet", tlv("925,93")},
             {"Per_SaglikPrimiKisi", tlv("617,28")}, {"Per_VergiIadesi", tlv("10,00")},
             {"Per_AylikGVmatrahi", tlv("9.000,00")}, {"Per_GelirVergisi", tlv("450,00")},
             {"Per_AsgariVergiIstisnasi_GV", tlv("300,00")}, {"Per_AsgariDamgaIstisnasi_DV", tlv("20,00")},
             {"Per_DamgaVergisi", tlv("73,70")}, {"Per_Sozlesme_Tutari", tlv("12.345,67")}});
  const SgkListesi l = listele(secim());
  ASSERT_EQ(izgara.maxRows(), 1);
  // One entry per column, in column order. The stored missing-day reason 06 is expected here, not
  // the 07 that the selection offers.
  const QStringList beklenen{
      "1", "12345678901", "Ayşe", "Çelik", "", "", "3", "10", "20", "12.345,67", "06-Kısmi istihdam", "",
      "E-Evet",  // report days: "H" becomes "E-Evet"
      "Şahin", "TC-TÜRKİYE", "Ücretli Per(Normal SSK)", "12.345,67", "", "246,91", "2.469,13", "1.543,21", "",
      "2341.05", "9876", "10,00", "9.000,00", "2", "750,00", "13", "00000", "1", "ATATÜRK ANADOLU LİSESİ",
      kSicil + "000", "300,00", "450,00", "20,00", "73,70"};
  // Columns count from 1 and the list from 0, hence c - 1. The list needs exactly kSgkSutunSayisi
  // entries, or the index runs past its end.
  for (int c = 1; c <= kSgkSutunSayisi; ++c) EXPECT_EQ(hucre(1, c), beklenen[c - 1]) << "column " << c;
  const auto& t = l.beyanname.Toplamlar;
  EXPECT_EQ(t[2].KisiSayisi, 1);
  EXPECT_EQ(t[2].BrutUcret, tl("12.345,67"));
  EXPECT_EQ(t[2].GelirVergisi, tl("450,00"));
  EXPECT_EQ(t[2].GelirVergisiIstisnasi, tl("300,00"));
  EXPECT_EQ(t[2].AsgariGecimIndirimi, tl("10,00"));
  // Slot 0 totals all groups. The only person is in group 2, so the two slots must match in every
  // field.
  EXPECT_EQ(t[0], t[2]);
  EXPECT_EQ(t[1].KisiSayisi, 0);
}

TEST_F(SgkListesiTest, GirisVeCikisKurallari) {
  aylikHesapla(1, false);  // 15 December 2025 to 14 January 2026
  const QVariantMap kural[] = {
      {{"Per_Kadro_Durumu", "03-İstifa"}, {"Per_Islem_Tarihi", QDate(2025, 12, 10)}},          // 1: left before
      {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 1, 10)}},     // 2: leaves in
      {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 1, 20)}},     // 3: after
      {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2025, 12, 20)}},                                  // 4: entry in
      {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2026, 1, 15)}},                                   // 5: after
      {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2020, 1, 1)}, {"Per_Kadro_Durumu", "01-İşe İlk Başlama"},
       {"Per_Islem_Tarihi", QDate(2026, 1, 5)}},                                                   // 6: action date
      {{"Per_Kadro_Durumu", "04-Ücretsiz İzine Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 1, 5)}},  // 7: unpaid leave
  };
  // Rule i belongs to person i + 1, which is the number in the comments above and in the checks
  // below.
  for (int i = 0; i < 7; ++i) maasli(i + 1, QStringLiteral("Kişi%1").arg(i + 1), QStringLiteral("Soy"), 2, kural[i]);
  // maasli() gave everyone 30 days. Person 7 gets 0 premium days and 9 missing ones, so that the
  // row has missing days for a reason to explain.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_SskGun = 0, Per_EksikGun = 9 WHERE Per_Sira_No = 7"));
  listele(secim());
  EXPECT_EQ(satirBul(1), 0) << "left before the period";
  ASSERT_NE(satirBul(2), 0);
  EXPECT_EQ(hucre(satirBul(2), Sutun::Cikis), u"10.01");
  EXPECT_EQ(hucre(satirBul(2), Sutun::IstenCikisNedeni), u"05-Belirli iş süresinin sona ermesi");
  // Leaving on 20 January is past the period's end on 14 January, so the person is still listed,
  // and the reason offered by the selection must not appear.
  EXPECT_EQ(hucre(satirBul(3), Sutun::Cikis), u"");
  EXPECT_EQ(hucre(satirBul(3), Sutun::IstenCikisNedeni), u"");
  EXPECT_EQ(hucre(satirBul(4), Sutun::Giris), u"20.12");
  // 15 January is the first day after the period, so this checks the upper boundary.
  EXPECT_EQ(hucre(satirBul(5), Sutun::Giris), u"");
  // With status 01 the action date, 5 January, is shown instead of the first entry date in 2020.
  EXPECT_EQ(hucre(satirBul(6), Sutun::Giris), u"05.01");
  EXPECT_EQ(hucre(satirBul(7), Sutun::Cikis), u"") << "unpaid leave is declared without a leaving day";
  EXPECT_EQ(hucre(satirBul(7), Sutun::EksikGunNedeni), u"19-Ücretsiz doğum izni");
}

TEST_F(SgkListesiTest, MartOnBesOnDortGirisGunu) {
  aylikHesapla(3, false);
  mvx::test::testDonemi().Ay = 3;
  maasli(1, QStringLiteral("Ali"), QStringLiteral("A"), 2, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2026, 2, 20)}});
  maasli(2, QStringLiteral("Veli"), QStringLiteral("B"), 2, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2026, 3, 15)}});
  // kisiEkle and sonucEkle were called for January's data, so both the person row and the result
  // row are moved to month 3 before listing.
  for (int no : {1, 2}) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ay = 3 WHERE Per_Sira_No = ?"), {no});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_Ay = 3 WHERE Per_Sira_No = ?"), {no});
  }
  SgkSecimi s = secim();
  s.ay = 3;
  listele(s);
  EXPECT_EQ(hucre(satirBul(1), Sutun::Giris), u"20.02");
  // 15 March is one day past the period's end and gives no entry day, while 20 February, in the
  // previous calendar month, does.
  EXPECT_EQ(hucre(satirBul(2), Sutun::Giris), u"");
}

TEST_F(SgkListesiTest, EmekliTurunPekiOnSekizinciSutunda) {
  maasli(1, QStringLiteral("Ali"), QStringLiteral("A"), 3);
  listele(secim({3}));
  EXPECT_EQ(hucre(1, Sutun::PekNormal), u"");
  // The same base of 1000 that kind 2 shows in the normal column moves to this one for kind 3, and
  // the normal column stays empty.
  EXPECT_EQ(hucre(1, Sutun::PekEmekli), u"1.000,00");
  EXPECT_EQ(hucre(1, Sutun::BelgeTuru), u"02");
}

TEST_F(SgkListesiTest, FarkliBelgeTuruVeSicilNoReddedilir) {
  maasli(1, QStringLiteral("Ali"), QStringLiteral("A"), 2);
  maasli(2, QStringLiteral("Veli"), QStringLiteral("B"), 3);
  SgkListesi l = listele(secim({2, 3}));
  ASSERT_TRUE(l.red.has_value());
  EXPECT_EQ(*l.red, u"SEÇİLEN PERSONEL TÜRLERİNİN,\r\n\r\nBELGE TÜRLERİ,\r\n\r\nAYNI OLMAK ZORUNDADIR...\r\n\r\n");
  // A refused listing leaves no rows, although both persons have results.
  EXPECT_EQ(izgara.maxRows(), 0);

  SgkSecimi s = secim();
  // Only the register number differs here, since secim() selects a single kind; the refusal must
  // therefore name the register numbers.
  s.kurumlar.append({2, QStringLiteral("İKİNCİ"), QStringLiteral("21234010101234567899999")});
  l = listele(s);
  ASSERT_TRUE(l.red.has_value());
  EXPECT_TRUE(l.red->startsWith(u"SEÇİLEN KURUMLARIN,\r\n\r\nSGK SİCİL NUMARALARI,"));

  s = secim({2, 3});
  // In this mode the mix of document kinds that was refused above is accepted, and both persons
  // are listed.
  s.kip = Kip::EBeyanname;
  l = listele(s);
  EXPECT_FALSE(l.red.has_value());
  EXPECT_EQ(izgara.maxRows(), 2);
}

TEST_F(SgkListesiTest, HicTurYoksaBosListe) {
  maasli(1, QStringLiteral("Ali"), QStringLiteral("A"), 2);
  const SgkListesi l = listele(secim({}));
  EXPECT_FALSE(l.red.has_value());
  EXPECT_EQ(izgara.maxRows(), 0);
  EXPECT_EQ(l.beyanname.Toplamlar[0].KisiSayisi, 0);
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

TEST_F(SgkListesiTest, FarkDonemiReddedilir) {
  SgkSecimi s = secim();
  // Month 13 is rejected with an exception, not through the red field that carries the selection
  // refusals.
  s.ay = 13;
  EXPECT_THROW(listele(s), IsHatasi);
}

// Two institutions: rows of both, sorted by document kind, first name and surname in Turkish
// order; kind 11 in group 1; the leaving reason stored in a result row stays as it was.
TEST_F(SgkListesiTest, IkiKurumSiraliVeToplamli) {
  maasli(1, QStringLiteral("Zeynep"), QStringLiteral("Öz"), 2);
  maasli(2, QStringLiteral("Çağrı"), QStringLiteral("Ak"), 11);
  // Gross pay of 800 against a premium base of 1000 shows which field feeds BrutUcret. The stored
  // reason 22 is there to be compared after the listing.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_IstenCikisNedeni = '22', "
                                  "Per_Sozlesme_Tutari = 800 WHERE Per_Sira_No = 2"));
  okulEkle(2, QStringLiteral("İKİNCİ OKUL"));
  {
    const mvx::db::Database b2 = kurumBordrosu(2);
    aylikHesapla(b2, 1, true);
    // Person numbers 1 and 2 exist in both institutions, so the checks below identify rows by name
    // and institution.
    kisiEkle(b2, 1, QStringLiteral("Cem"), QStringLiteral("Uz"), 2);
    sonucEkle(b2, kMaas, 1, 1, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 500}, {"Per_Sozlesme_Tutari", 500}});
    kisiEkle(b2, 2, QStringLiteral("Cem"), QStringLiteral("Şen"), 2);
    sonucEkle(b2, kMaas, 2, 1, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 500}});
    mvx::db::Database::close(b2.connectionName());
  }
  SgkSecimi s = secim({2, 11});
  // turler[1] is kind 11, which secim() gave document kind 13. Setting 01 puts its person first in
  // the order and makes the document kinds differ, which is why the mode is changed as well.
  s.turler[1].belgeTuru = QStringLiteral("01");
  s.kip = Kip::EBeyanname;
  s.kurumlar.append({2, QStringLiteral("İKİNCİ OKUL"), kSicil});
  const SgkListesi l = listele(s);
  ASSERT_EQ(izgara.maxRows(), 4);
  QStringList sira;
  for (int r = 1; r <= 4; ++r) sira << hucre(r, Sutun::Adi) + u' ' + hucre(r, Sutun::Soyadi) + u'/' + hucre(r, Sutun::KurumNo);
  EXPECT_EQ(sira, (QStringList{"Çağrı Ak/1", "Cem Şen/2", "Cem Uz/2", "Zeynep Öz/1"}))
      << "document kind 01 before 13; then Cem Şen before Cem Uz (Ş before U) before Zeynep";
  EXPECT_EQ(l.beyanname.Toplamlar[1].KisiSayisi, 1);
  EXPECT_EQ(l.beyanname.Toplamlar[1].BrutUcret, Para(800));
  // Group 2 holds Zeynep from institution 1 and both Cems from institution 2; with the one person
  // in group 1, slot 0 comes to 4.
  EXPECT_EQ(l.beyanname.Toplamlar[2].KisiSayisi, 3);
  EXPECT_EQ(l.beyanname.Toplamlar[0].KisiSayisi, 4);
  EXPECT_EQ(durum().AktifKurumNo, 1) << "the chosen institution is in force again";
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_IstenCikisNedeni FROM Personel_Aylik_Hesap WHERE Per_Sira_No = 2"))
                .toString(),
            u"22")
      << "listing writes nothing";
}

}  // namespace sgklistesi_testleri

namespace sgklistesi_testleri {

// A kind without a law number of its own (temporary staff, kind 7, document kind 13) is declared
// under the law number the kind list gives its document kind: the hourly staff of document kind 13
// carry "00000" (no law number). A kind of a document kind no kind carries one for stays empty,
// and a law number typed for the kind is kept.
TEST_F(SgkListesiTest, KanunNumarasiOlmayanTurBelgeTurununkuyleListelenir) {
  maasli(1, QStringLiteral("Cem"), QStringLiteral("Ak"), 7);
  SgkSecimi s = secim({7});
  // secim() fills in "00000" for every kind, so it must be cleared or the lookup by document kind
  // would not be tested.
  s.turler[0].kanunNo.clear();
  const SgkListesi l = listele(s);
  ASSERT_EQ(izgara.maxRows(), 1);
  EXPECT_EQ(l.kanunNo, u"00000");
  EXPECT_EQ(hucre(1, Sutun::KanunNo), u"00000");

  s.turler[0].kanunNo = QStringLiteral("05510");
  EXPECT_EQ(listele(s).kanunNo, u"05510");

  s.turler[0].kanunNo.clear();
  s.turler[0].belgeTuru = QStringLiteral("01");  // no kind of document kind 1 has a law number
  EXPECT_EQ(listele(s).kanunNo, u"");
}

}  // namespace sgklistesi_testleri
