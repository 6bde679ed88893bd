// The bulk job entry and exit notices: who is listed and with which figures of both months, the
// entry and exit files against reviewed golden files (parsed as XML), the refusals, the settings
// file and the mark of the notified persons.

#include "support/Fikstur.h"
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "IzgaraVerisi.h"
#include "SayfaResimleri.h"
#include "common/Hata.h"
#include "declarations/IseGirisCikis.h"
#include "declarations/IseGirisCikisListesi.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "declarations/SgkListeleri.h"
#include "engine/Hesaplama.h"
#include "platform/text/CodePage.h"

namespace isegiriscikis_testleri {

using namespace Bildirge;
using mvx::test::kEkDers;
using mvx::test::kKistel;
using mvx::test::kMaas;
using mvx::test::tlv;

// This fixed day is handed to the file writer as today's date. The marking test counts the rows
// that hold exactly this date, so the result does not depend on the day the tests run.
const QDate kBugun(2026, 1, 20);

// Fixture for the bulk notices: a test adds persons and pay results to the database, lists them
// into the shared grid and reads cells back by person number. The base's row helper is made public
// because the case lambdas further down call it through a reference to this class, which protected
// access would not allow from the derived test classes.
class IseGirisCikisTest : public mvx::test::BildirgeVerisi {
 public:
  using BildirgeVerisi::sonucEkle;

 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    // The period calculated here has to match the one sgk() returns, month 1 with the same false
    // flag. The expected entry dates and the 29 days of service below are worked out from its
    // bounds.
    aylikHesapla(1, false);  // 15 December to 14 January
  }

  // A selection that a test narrows as it needs. Kinds 2 and 3 are ticked, so a person of another
  // kind is left out whatever his dates. Kind 3 carries no duty and no insurance branch. The
  // default range starts in December, wider than the month worked on.
  BildirimSecimi secim(bool giris, QDate bas = QDate(2025, 12, 1), QDate bit = QDate(2026, 1, 31)) const {
    BildirimSecimi s;
    s.giris = giris;
    s.turler = {{2, QStringLiteral("13-AY.SİG.PRİM İŞSİZ.HARİÇ"), QStringLiteral("02-Öğretmen"),
                 QStringLiteral("0 - Tüm Sigorta Kolları")},
                {3, QStringLiteral("02-SOS.GÜV.DES.PRİM"), QString(), QString()}};
    // With all four sources on, a test decides what enters the totals purely by the result rows it
    // inserts.
    s.kaynaklar.maas = s.kaynaklar.ekDers = s.kaynaklar.kistel = s.kaynaklar.fark = true;
    s.baslangic = bas;
    s.bitis = bit;
    s.eksikGunNedeni = QStringLiteral("07-Puantaj kayıtları");
    s.istenCikisNedeni = QStringLiteral("05-Belirli iş süresinin sona ermesi");
    s.ay = 1;
    return s;
  }
  // The databases are opened anew at each call, so rows added between two calls, or a 2025
  // database created meanwhile, are seen by the next one. Tests list several times into the same
  // grid and count on the earlier rows being gone.
  void listele(const BildirimSecimi& s) {
    DonemVeritabanlari v(durum().donem.ProgramYolu, kKurumNo, kYil, s.ay);
    PersonelListesiniHazirla(durum().donem, sgk(), s, v, izgara);
  }
  Hesaplama::SgkDonemi sgk() const { return Hesaplama::SgkDonemiBul(1, kYil, false); }
  // Rows count from 1, so 0 means the person is not listed, and tests assert on that 0. hucre
  // passes the result straight on as a row, so make sure that the person is listed before reading
  // his cells.
  int satirBul(int no) const {
    for (int r = 1; r <= izgara.maxRows(); ++r)
      if (izgara.text(r, GcSutun::No) == QString::number(no)) return r;
    return 0;
  }
  QString hucre(int no, int sutun) const { return izgara.text(satirBul(no), sutun); }
  // The payroll database of 2025 (a fresh template copy), opened.
  mvx::db::Database gecenYil() {
    // Last year's data sits beside the working year's, under the institution number. A caller
    // writes through the connection name given below and closes it by that same name before
    // listing.
    const QString k = QStringLiteral("%1/%2/2025").arg(klasor()).arg(kKurumNo);
    QDir().mkpath(k);
    kopyala(QStringLiteral("BORDRO.MDX"), k + QStringLiteral("/BORDRO.MDB"));
    return mvx::db::Database::open(QStringLiteral("GecenYil"), k + QStringLiteral("/BORDRO.MDB"));
  }

  // The notice grid that both halves of the tests share: listele fills it from the database,
  // ucKisi by hand for the file tests.
  mvx::grid::Sheet izgara;
};

// ---- who is listed ------------------------------------------------------------------------------

TEST_F(IseGirisCikisTest, GirisListesiIlkGirisVeyaIslemTarihiyleAraliktakileriAlir) {
  // The number is stored with blanks around it and must come out trimmed. The single field
  // Per_OzurluHukumlu feeds two columns: 1 gives "Evet" for the first and "Hayır" for the second.
  // "Lise" becomes the education code 4.
  kisiEkle(1, "Ali", "Kaya", 2, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2026, 1, 5)}, {"Per_TcKimlikNo", " 11111111110 "},
                                 {"Per_OgrenimDurumu", "Lise"}, {"Per_OzurluHukumlu", 1}, {"Per_Uyruk", "TC"}});
  kisiEkle(2, "Veli", "Can", 2, {{"Per_Kadro_Durumu", "01-İşe Giriş"}, {"Per_Islem_Tarihi", QDate(2026, 1, 8)}});
  kisiEkle(3, "Ayşe", "Ak", 3, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2025, 11, 3)}});  // outside the range
  // Kind 3 is ticked, so the date alone keeps her out: 3 November lies before the range's first
  // day, 1 December.
  kisiEkle(4, "Can", "Er", 2, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2026, 1, 9)}, {"Per_OgrenimDurumu", "Ortaokul"}});
  // The opposite case: his date is within the range and his kind alone excludes him.
  kisiEkle(5, "Ece", "Su", 5, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2026, 1, 9)}});  // kind not ticked
  listele(secim(true));
  ASSERT_EQ(izgara.maxRows(), 3);
  // Listed rows arrive unticked; the user has to tick a person before he goes into a file.
  EXPECT_EQ(hucre(1, GcSutun::Secim), u"0");
  EXPECT_EQ(hucre(1, GcSutun::TcKimlikNo), u"11111111110");
  EXPECT_EQ(hucre(1, GcSutun::Giris), u"05.01.2026");
  EXPECT_EQ(hucre(1, GcSutun::Ozurlu), u"Evet");
  EXPECT_EQ(hucre(1, GcSutun::EskiHukumlu), u"Hayır");
  EXPECT_EQ(hucre(1, GcSutun::Ogrenim), u"4");
  // Duty and document kind are cut down to the code before the dash, "02-Öğretmen" to "02", while
  // the insurance branch keeps its whole text. The file writer therefore has to extract the branch
  // number itself.
  EXPECT_EQ(hucre(1, GcSutun::GorevKodu), u"02");
  EXPECT_EQ(hucre(1, GcSutun::SigortaKolu), u"0 - Tüm Sigorta Kolları");
  EXPECT_EQ(hucre(1, GcSutun::BelgeTuru), u"13");
  EXPECT_EQ(hucre(2, GcSutun::Giris), u"08.01.2026");  // 01 with the action date
  // Schooling below the coded levels gives "0" and not an empty cell.
  EXPECT_EQ(hucre(4, GcSutun::Ogrenim), u"0");
  EXPECT_EQ(satirBul(3), 0);
  EXPECT_EQ(satirBul(5), 0);

  // Start after end lists nobody.
  listele(secim(true, QDate(2026, 1, 31), QDate(2026, 1, 1)));
  EXPECT_EQ(izgara.maxRows(), 0);
}

TEST_F(IseGirisCikisTest, CikisListesiAyrilanlariVeDonemIcindekiGirisTarihiniGosterir) {
  // 03 in range, entered within the insurance period (15.12-14.01): the entry date shows.
  kisiEkle(1, "Ali", "Kaya", 2,
           {{"Per_Kadro_Durumu", "03-Emekli"}, {"Per_Islem_Tarihi", QDate(2026, 1, 10)},
            {"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2025, 12, 20)}});
  // Entered long before: the entry date is cleared.
  kisiEkle(2, "Veli", "Can", 2,
           {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 1, 12)},
            {"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2020, 9, 1)}});
  // Left in the month but outside the range.
  kisiEkle(3, "Ayşe", "Ak", 2, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 1, 25)}});
  // An action date without a leaving code.
  kisiEkle(4, "Can", "Er", 2, {{"Per_Kadro_Durumu", "01-İşe Giriş"}, {"Per_Islem_Tarihi", QDate(2026, 1, 3)}});
  // The range ends on the 20th, so the person who left on the 25th drops out although he left in
  // the same month. The entry dates are judged by the insurance period instead: 20 December 2025
  // lies within it and shows, 1 September 2020 does not.
  listele(secim(false, QDate(2026, 1, 1), QDate(2026, 1, 20)));
  ASSERT_EQ(izgara.maxRows(), 2);
  EXPECT_EQ(hucre(1, GcSutun::Cikis), u"10.01.2026");
  EXPECT_EQ(hucre(1, GcSutun::Giris), u"20.12.2025");
  EXPECT_EQ(hucre(2, GcSutun::Cikis), u"12.01.2026");
  EXPECT_EQ(hucre(2, GcSutun::Giris), u"");
}

// An entry notice date on the record hides the person until the box for notified persons is
// ticked; then he is listed along with that earlier date.
TEST_F(IseGirisCikisTest, BildirilenlerYalnizIsaretleListelenirVeOncekiTarihiGosterir) {
  kisiEkle(1, "Ali", "Kaya", 2,
           {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2026, 1, 5)}, {"Per_SGK_GirisTarihi", QDate(2026, 1, 6)}});
  listele(secim(true));
  EXPECT_EQ(izgara.maxRows(), 0);
  BildirimSecimi s = secim(true);
  s.islemGorenler = true;
  listele(s);
  ASSERT_EQ(izgara.maxRows(), 1);
  EXPECT_EQ(hucre(1, GcSutun::OncekiIslemTarihi), u"06.01.2026");
  // An exit notice date does not hide him from the entry list.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_SGK_GirisTarihi = NULL, Per_SGK_CikisTarihi = ?"),
                   {QDate(2026, 1, 6)});
  // His entry mark is now empty and just the exit mark is set, so he is listed again: each notice
  // kind looks at its own date.
  listele(secim(true));
  EXPECT_EQ(izgara.maxRows(), 1);
}

// ---- the figures of both months ----------------------------------------------------------------

TEST_F(IseGirisCikisTest, DonemToplamlariKaynaklardanToplanir) {
  // One case: the rows to insert, the action code to ask with, and the expected totals. The flag
  // var tells whether the person has figures at all, which differs from having figures of zero.
  struct Durum {
    const char* ad;
    std::function<void(IseGirisCikisTest&)> veri;
    QString islemKodu;
    bool var;
    int primGun, eksikGun;
    QString neden;
  };
  const std::vector<Durum> durumlar = {
      {"13 14 olur",
       [](IseGirisCikisTest& t) {
         // 25 premium days and 5 missing days make 30, so no limit applies here. What the case
         // checks is the reason: 13 in the results is reported as 14.
         t.sonucEkle(kMaas, 1, 1, {{"Per_Emekli_Matrah", 500}, {"Per_SskGun", 25}, {"Per_EksikGun", 5}, {"Per_EksikGunNedeni", "13"}});
       },
       "02", true, 25, 5, "14"},
      {"iki kaynak 20 + 20 = 30",
       [](IseGirisCikisTest& t) {
         // 20 + 20 = 40 missing days are cut to 30. Both rows give a reason, and the salary row's
         // 07 is kept over the partial month's 15.
         t.sonucEkle(kMaas, 1, 1, {{"Per_Emekli_Matrah", 100}, {"Per_EksikGun", 20}, {"Per_EksikGunNedeni", "07"}});
         t.sonucEkle(kKistel, 1, 1, {{"Per_Emekli_Matrah", 100}, {"Per_EksikGun", 20}, {"Per_EksikGunNedeni", "15"}});
       },
       "02", true, 0, 30, "07"},
      {"gün ve eksik gün birlikte 30'u geçmez",
       [](IseGirisCikisTest& t) {
         // The premium days have priority when the sum passes 30: 20 + 8 = 28 stay as they are,
         // and the 5 + 3 = 8 missing days are cut to 30 - 28 = 2.
         t.sonucEkle(kMaas, 1, 1, {{"Per_Emekli_Matrah", 100}, {"Per_SskGun", 20}, {"Per_EksikGun", 5}, {"Per_EksikGunNedeni", "07"}});
         t.sonucEkle(kKistel, 1, 1, {{"Per_Emekli_Matrah", 100}, {"Per_SskGun", 8}, {"Per_EksikGun", 3}});
       },
       "02", true, 28, 2, "07"},
      {"04 günsüz 19 ve var",
       [](IseGirisCikisTest&) {},
       "04", true, 0, 0, "19"},
      {"eksik gün yoksa neden boş",
       [](IseGirisCikisTest& t) {
         // The row does hold reason 07, but with 30 premium days nothing is missing, so the reason
         // is dropped. The "04" case above differs: it has no rows and no days, yet reports reason
         // 19 and counts as present.
         t.sonucEkle(kMaas, 1, 1, {{"Per_Emekli_Matrah", 100}, {"Per_SskGun", 30}, {"Per_EksikGunNedeni", "07"}});
       },
       "02", true, 30, 0, ""},
      {"matrahsız kişi yok",
       [](IseGirisCikisTest& t) { t.sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 0}}); },
       "02", false, 0, 0, ""},
  };
  for (const Durum& d : durumlar) {
    // All cases use person 1 and month 1. Without emptying both tables the rows of one case would
    // add to the totals of the next.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap"));
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Kistel"));
    d.veri(*this);
    DonemVeritabanlari v(durum().donem.ProgramYolu, kKurumNo, kYil, 1);
    // The true after the person number asks for the month itself; the tests of the previous month
    // pass false there. The databases are opened inside the loop, after the case's rows are in.
    const DonemToplami t = SgkBilgileriHesapla(v, secim(false).kaynaklar, 1, true, d.islemKodu, false);
    EXPECT_EQ(t.var, d.var) << d.ad;
    EXPECT_EQ(t.primGun, d.primGun) << d.ad;
    EXPECT_EQ(t.eksikGun, d.eksikGun) << d.ad;
    EXPECT_EQ(t.eksikGunNedeni, d.neden) << d.ad;
  }
}

TEST_F(IseGirisCikisTest, FarkDonemleriSirayla_EkDersParcasiEklenir) {
  // The template's own difference rows go first, so that month 3 has just the two added here. They
  // are inserted in the order 2, 1 to show that the reading order does not come from the insertion
  // order.
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Fark_Bilgileri"));
  satirEkle(bordro(), QStringLiteral("Sabit_Fark_Bilgileri"), {{"Sb_Ay", 3}, {"Sb_Fark_Ay", 2}});
  satirEkle(bordro(), QStringLiteral("Sabit_Fark_Bilgileri"), {{"Sb_Ay", 3}, {"Sb_Fark_Ay", 1}});
  sonucEkle(kMaas, 1, 3, {{"Per_Emekli_Matrah", 1000}, {"Per_SskGun", 20}});
  // A difference for month n is kept as period 12 + n, so months 1 and 2 are periods 13 and 14.
  // Both rows carry a reason, 15 and 01; reading them in ascending order is what makes 15 the
  // result.
  sonucEkle(kMaas, 1, 13, {{"Per_Emekli_Matrah", 10}, {"Per_EksikGun", 1}, {"Per_EksikGunNedeni", "15"}});
  sonucEkle(kMaas, 1, 14, {{"Per_Emekli_Matrah", 20}, {"Per_EksikGun", 1}, {"Per_EksikGunNedeni", "01"}});
  sonucEkle(kEkDers, 1, 3, {{"SGK_Matrahi", 100}, {"SGK_Gunu", 2}});
  sonucEkle(kEkDers, 1, 98, {{"SGK_Matrahi", 200}, {"SGK_Gunu", 3}});
  // With the last argument true the extra-lesson row of 98 counts and this one of 99 stays out.
  // The base is 1000 + 10 + 20 + 100 + 200 = 1330 and the premium days are 20 + 2 + 3 = 25. Had
  // this row been added too, they would be 1730 and 29.
  sonucEkle(kEkDers, 1, 99, {{"SGK_Matrahi", 400}, {"SGK_Gunu", 4}});
  DonemVeritabanlari v(durum().donem.ProgramYolu, kKurumNo, kYil, 3);
  EXPECT_EQ(v.farklar(true), (QList<int>{13, 14}));
  const DonemToplami t = SgkBilgileriHesapla(v, secim(false).kaynaklar, 1, true, QStringLiteral("02"), true);
  EXPECT_EQ(t.pek, Para(1330));
  EXPECT_EQ(t.primGun, 25);
  EXPECT_EQ(t.eksikGun, 2);
  EXPECT_EQ(t.eksikGunNedeni, u"15");  // the first difference period read
}

TEST_F(IseGirisCikisTest, OncekiDonemOcaktaGecenYildaKimlikNumarasiylaBulunur) {
  // In January the previous month lies in last year's database, where the same person may have had
  // another number: he is 7 now and was 3 then.
  kisiEkle(7, "Ali", "Kaya", 2,
           {{"Per_TcKimlikNo", "11111111110"}, {"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2026, 1, 5)}});
  sonucEkle(kMaas, 7, 1, {{"Per_Emekli_Matrah", tlv("1.234,56")}, {"Per_SskGun", 14}});
  // No database of 2025: the previous month stays empty.
  listele(secim(true));
  ASSERT_EQ(izgara.maxRows(), 1);
  EXPECT_EQ(hucre(7, GcSutun::Pek), u"1.234,56");
  EXPECT_EQ(hucre(7, GcSutun::PrimGun), u"14");
  // Without last year's database the previous month's cells are empty, not "0", and the listing
  // goes through without an error.
  EXPECT_EQ(hucre(7, GcSutun::OncekiPek), u"");
  EXPECT_EQ(hucre(7, GcSutun::OncekiPrimGun), u"");

  mvx::db::Database g = gecenYil();
  // The leading blank in last year's number must not prevent the match.
  kisiEkle(g, 3, "Ali", "Kaya", 2, {{"Per_TcKimlikNo", " 11111111110"}}, 12);
  // Number 7 belonged to someone else last year. A lookup by person number would bring in his 999
  // and 30 days in place of 800 and 20.
  kisiEkle(g, 7, "Başka", "Kişi", 2, {{"Per_TcKimlikNo", "22222222220"}}, 12);
  sonucEkle(g, kMaas, 3, 12, {{"Per_Emekli_Matrah", 800}, {"Per_SskGun", 20}, {"Per_EksikGun", 10},
                              {"Per_EksikGunNedeni", "01"}});
  sonucEkle(g, kMaas, 7, 12, {{"Per_Emekli_Matrah", 999}, {"Per_SskGun", 30}});
  mvx::db::Database::close(QStringLiteral("GecenYil"));
  listele(secim(true));
  EXPECT_EQ(hucre(7, GcSutun::OncekiPek), u"800,00");
  EXPECT_EQ(hucre(7, GcSutun::OncekiPrimGun), u"20");
  EXPECT_EQ(hucre(7, GcSutun::OncekiEksikGun), u"10");
  // The results hold the bare code "01"; the cell shows the entry of the reason list that begins
  // with it.
  EXPECT_EQ(hucre(7, GcSutun::OncekiEksikGunNedeni), u"01-İstirahat");
}

// The previous month of the same year is the person's own too: ALİ KAYA is 7 in February but was 3
// in January, when 7 was another person (999,00 and 30 days); his previous month is his January
// (800,00 and 20 days), never the number's earlier holder's. A person new in February has none.
TEST_F(IseGirisCikisTest, OncekiAyAyniYildaDaKisininKendiAyidir) {
  // The last argument is the month. Number 7 thus has two holders in one database, and the
  // identity number is what links the February person 7 with the January person 3.
  kisiEkle(3, "Ali", "Kaya", 2, {{"Per_TcKimlikNo", "11111111110"}}, 1);
  kisiEkle(7, "Başka", "Kişi", 2, {{"Per_TcKimlikNo", "22222222220"}}, 1);
  kisiEkle(7, "Ali", "Kaya", 2, {{"Per_TcKimlikNo", "11111111110"}}, 2);
  kisiEkle(8, "Yeni", "Kişi", 2, {{"Per_TcKimlikNo", "33333333330"}}, 2);
  sonucEkle(kMaas, 3, 1, {{"Per_Emekli_Matrah", 800}, {"Per_SskGun", 20}});
  sonucEkle(kMaas, 7, 1, {{"Per_Emekli_Matrah", 999}, {"Per_SskGun", 30}});
  DonemVeritabanlari v(durum().donem.ProgramYolu, kKurumNo, kYil, 2);
  // The databases are opened for month 2 and the false asks for the month before it, so January is
  // read although the person is named by his February number.
  const DonemToplami ali = SgkBilgileriHesapla(v, secim(false).kaynaklar, 7, false, QStringLiteral("02"), false);
  EXPECT_EQ(ali.pek, Para(800));
  EXPECT_EQ(ali.primGun, 20);
  const DonemToplami yeni = SgkBilgileriHesapla(v, secim(false).kaynaklar, 8, false, QStringLiteral("02"), false);
  // A person with no record in January gets zero totals, not an error and not another person's
  // figures.
  EXPECT_EQ(yeni.pek, Para());
  EXPECT_EQ(yeni.primGun, 0);
}

TEST_F(IseGirisCikisTest, NedenHucreleriKodlaSecilirBosKodBosKalir) {
  // A leaver of the month whose results carry no leaving reason takes the screen's; one whose
  // results carry an unlisted code stays empty; missing days without premium come from the
  // working days with the screen's reason.
  kisiEkle(1, "Ali", "Kaya", 2, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 1, 10)}});
  sonucEkle(kMaas, 1, 1, {{"Per_Emekli_Matrah", 300}, {"Per_SskGun", 10}, {"Per_EksikGun", 3}, {"Per_EksikGunNedeni", "13"},
                          {"Per_IstenCikisNedeni", "04"}});
  kisiEkle(2, "Veli", "Can", 2, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 1, 11)}});
  // Code 99 ends in the screen's own reason, 05, the same outcome as for person 3, who has no
  // result row at all.
  sonucEkle(kMaas, 2, 1, {{"Per_Emekli_Matrah", 300}, {"Per_SskGun", 10}, {"Per_IstenCikisNedeni", "99"}});
  // With no result row her missing days come from her time in service: 15 to 31 December is 17
  // days, 1 to 12 January another 12, together 29. The reason is then the one chosen on the
  // screen.
  kisiEkle(3, "Ayşe", "Ak", 2, {{"Per_Kadro_Durumu", "02-İşten Ayrılma"}, {"Per_Islem_Tarihi", QDate(2026, 1, 12)}});
  listele(secim(false));
  EXPECT_EQ(hucre(1, GcSutun::IstenCikisNedeni), u"04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi");
  EXPECT_EQ(hucre(1, GcSutun::EksikGunNedeni), u"14-Diğer nedenler");
  EXPECT_EQ(hucre(2, GcSutun::IstenCikisNedeni), u"05-Belirli iş süresinin sona ermesi");
  EXPECT_EQ(hucre(3, GcSutun::IstenCikisNedeni), u"05-Belirli iş süresinin sona ermesi");
  // 15 December to 12 January: 29 days in service, no premium days.
  EXPECT_EQ(hucre(3, GcSutun::EksikGun), u"29");
  EXPECT_EQ(hucre(3, GcSutun::EksikGunNedeni), u"07-Puantaj kayıtları");
  EXPECT_EQ(hucre(3, GcSutun::PrimGun), u"0");
}

// ---- the files ----------------------------------------------------------------------------------

void satir(mvx::grid::Sheet& g, std::initializer_list<std::pair<int, const char*>> hucreler) {
  // Each cell is first set to empty text and the row is ticked, so a column that a caller leaves
  // out reads as blank. The caller's cells are written last and win over these defaults.
  const int r = g.appendRow();
  for (int c = 1; c <= kGcSutunSayisi; ++c) g.setText(r, c, QString());
  g.setText(r, GcSutun::Secim, QStringLiteral("1"));
  for (const auto& [c, t] : hucreler) g.setText(r, c, QString::fromUtf8(t));
}

// Three persons: an "&" in a surname, a quote in a name, branch 0, duty "02", occupation codes, a
// 1.234,56 base and an empty one, missing days with and without reason; an unticked fourth.
void ucKisi(mvx::grid::Sheet& g) {
  // The grid must start without rows, because row numbers are used directly afterwards: persons 1
  // to 4 stand in rows 1 to 4, and the tick of row 4 is removed by its number.
  GirisCikisIzgarasiniHazirla(g);
  satir(g, {{GcSutun::No, "1"}, {GcSutun::TcKimlikNo, "11111111110"}, {GcSutun::Adi, "Ayşe"}, {GcSutun::Soyadi, "Öz&Tan"},
            {GcSutun::Giris, "05.01.2026"}, {GcSutun::Cikis, "10.01.2026"}, {GcSutun::Ozurlu, "Evet"},
            {GcSutun::EskiHukumlu, "Hayır"}, {GcSutun::MeslekKodu, "2341.05"},
            {GcSutun::IstenCikisNedeni, "04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"},
            {GcSutun::Pek, "1.234,56"}, {GcSutun::EksikGun, "5"}, {GcSutun::EksikGunNedeni, "14-Diğer nedenler"},
            {GcSutun::OncekiPek, ""}, {GcSutun::OncekiEksikGun, "0"}, {GcSutun::GorevKodu, "02"},
            {GcSutun::SigortaKolu, "0 - Tüm Sigorta Kolları"}, {GcSutun::BelgeTuru, "13"}, {GcSutun::Ogrenim, "4"}});
  // This row has neither a duty nor an occupation code. It is the one that shows that an empty
  // cell leaves its attribute out of the file.
  satir(g, {{GcSutun::No, "2"}, {GcSutun::TcKimlikNo, "22222222220"}, {GcSutun::Adi, "Ümit \"Can\""}, {GcSutun::Soyadi, "Işık"},
            {GcSutun::Giris, "06.01.2026"}, {GcSutun::Cikis, "12.01.2026"}, {GcSutun::Ozurlu, "Hayır"},
            {GcSutun::EskiHukumlu, "Evet"}, {GcSutun::IstenCikisNedeni, "05-Belirli iş süresinin sona ermesi"},
            {GcSutun::Pek, "300,00"}, {GcSutun::EksikGun, "0"}, {GcSutun::OncekiPek, "800,00"},
            {GcSutun::OncekiEksikGun, "10"}, {GcSutun::OncekiEksikGunNedeni, "01-İstirahat"},
            {GcSutun::SigortaKolu, "8 - Sosyal Güvenlik Destek Primi"}, {GcSutun::BelgeTuru, "02"}, {GcSutun::Ogrenim, "0"}});
  // A sparse row: no base and no missing days for either month, which the exit file still has to
  // write.
  satir(g, {{GcSutun::No, "3"}, {GcSutun::TcKimlikNo, "33333333330"}, {GcSutun::Adi, "Şule"}, {GcSutun::Soyadi, "Ek"},
            {GcSutun::Giris, "07.01.2026"}, {GcSutun::Cikis, "13.01.2026"}, {GcSutun::Ozurlu, "Hayır"},
            {GcSutun::EskiHukumlu, "Hayır"}, {GcSutun::IstenCikisNedeni, "22-Diğer nedenler"}, {GcSutun::BelgeTuru, "13"},
            {GcSutun::SigortaKolu, "0 - Tüm Sigorta Kolları"}, {GcSutun::GorevKodu, "05"}, {GcSutun::Ogrenim, "7"}});
  satir(g, {{GcSutun::No, "4"}, {GcSutun::TcKimlikNo, "44444444440"}, {GcSutun::Adi, "Yok"}, {GcSutun::Soyadi, "Sayılmaz"}});
  g.setText(4, GcSutun::Secim, QStringLiteral("0"));
}

// The fields are given by position. The registration number has exactly 21 characters, the one
// length the check accepts, and the title holds an ampersand and quotes so that the escaping is
// exercised.
IsyeriBilgisi isyeri() {
  return {QStringLiteral("212340101012345678123"), QStringLiteral("Atatürk & Kızılay \"Lisesi\""),
          QStringLiteral("Kızılay Mah. 1. Cad. Çankaya/ANKARA"), QStringLiteral("05-Madencilik")};
}

// Collects the attributes of each element with the given name, in file order. The bytes are
// decoded from code page 1254 first, so the reader works on text.
QList<QXmlStreamAttributes> elemanlar(const QByteArray& bytes, const QString& ad) {
  QXmlStreamReader x(mvx::text::decodeCp1254(bytes));
  QList<QXmlStreamAttributes> l;
  // The reader also reports the end after a parse error, so a malformed file ends the loop too.
  // The check after it tells the two apart; without it a broken file would look like one with
  // fewer elements.
  while (!x.atEnd())
    if (x.readNext() == QXmlStreamReader::StartElement && x.name() == ad) l.append(x.attributes());
  EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
  return l;
}

TEST_F(IseGirisCikisTest, GirisVeCikisDosyalariAltinDosyalar) {
  ucKisi(izgara);
  // Receives the numbers of the persons written, which excludes the unticked fourth row.
  QList<qint32> nolar;
  const QByteArray giris = GirisCikisXmlOlustur(izgara, isyeri(), true, &nolar);
  EXPECT_EQ(nolar, (QList<qint32>{1, 2, 3}));
  EXPECT_TRUE(mvx::test::altinDosyaylaAyni(giris, QStringLiteral("iseGiris.XML")));
  const QByteArray cikis = GirisCikisXmlOlustur(izgara, isyeri(), false);
  EXPECT_TRUE(mvx::test::altinDosyaylaAyni(cikis, QStringLiteral("istenCikis.XML")));

  // The golden files fix the bytes; reading the file back as XML shows that a parser recovers the
  // original values, such as the ampersand and the quotes.
  const auto g = elemanlar(giris, QStringLiteral("SIGORTALI"));
  ASSERT_EQ(g.size(), 3);
  EXPECT_EQ(g[0].value(QStringLiteral("SOYAD")), u"Öz&Tan");
  EXPECT_EQ(g[0].value(QStringLiteral("ISEGIRISTARIHI")), u"2026-01-05");
  // Branch 0 is a real value and must be written, not treated as empty. The two codes checked next
  // lose their leading zero: duty "02" becomes 2, and "05-Madencilik" becomes 5.
  EXPECT_EQ(g[0].value(QStringLiteral("SIGORTAKOLU")), u"0");
  EXPECT_EQ(g[0].value(QStringLiteral("GOREVKODU")), u"2");
  EXPECT_EQ(g[0].value(QStringLiteral("CSGBISKOLU")), u"5");
  EXPECT_EQ(g[1].value(QStringLiteral("AD")), u"Ümit \"Can\"");
  EXPECT_FALSE(g[1].hasAttribute(QStringLiteral("GOREVKODU")));
  EXPECT_FALSE(g[1].hasAttribute(QStringLiteral("MESLEKKODU")));
  EXPECT_EQ(elemanlar(giris, QStringLiteral("ISYERI"))[0].value(QStringLiteral("ISYERIUNVAN")),
            u"Atatürk & Kızılay \"Lisesi\"");

  const auto onceki = elemanlar(cikis, QStringLiteral("ONCEKIDONEM"));
  const auto bu = elemanlar(cikis, QStringLiteral("BULUNDUGUMUZDONEM"));
  ASSERT_EQ(bu.size(), 3);
  // Amounts change from the grid's form to the file's, 1.234,56 to 1234.56. An empty base is
  // written as 0.00, whereas zero missing days leave their attribute out.
  EXPECT_EQ(bu[0].value(QStringLiteral("HAKEDILENUCRET")), u"1234.56");
  EXPECT_EQ(bu[0].value(QStringLiteral("EKSIKGUNNEDENI")), u"14");
  EXPECT_EQ(onceki[0].value(QStringLiteral("HAKEDILENUCRET")), u"0.00");
  EXPECT_FALSE(onceki[0].hasAttribute(QStringLiteral("EKSIKGUNSAYISI")));
  EXPECT_EQ(onceki[1].value(QStringLiteral("EKSIKGUNSAYISI")), u"10");
  EXPECT_FALSE(bu[1].hasAttribute(QStringLiteral("EKSIKGUNNEDENI")));
  // The previous month's element comes before the current one.
  EXPECT_LT(cikis.indexOf("<ONCEKIDONEM"), cikis.indexOf("<BULUNDUGUMUZDONEM"));
}

TEST_F(IseGirisCikisTest, IsaretsizBildirimBosSigortalilarIleYazilirKimseIsaretlenmez) {
  kisiEkle(1, "Ali", "Kaya", 2);
  // The grid has columns but no rows. A notice for nobody is still a valid file: the list element
  // is written with both its tags, and the person in the database stays unmarked.
  GirisCikisIzgarasiniHazirla(izgara);
  GirisCikisAyarlari a;
  a.dosyaYeri = klasor();
  const QString yol = GirisCikisXmlYaz(bordro(), Numaralama::Yukle(bordro()), izgara, isyeri(), a, true, kBugun);
  EXPECT_EQ(yol, QDir(klasor()).filePath(QStringLiteral("iseGiris.XML")));
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  EXPECT_TRUE(b.contains("\t<SIGORTALILAR>\r\n\t</SIGORTALILAR>\r\n</SGK4AISEGIRIS>\r\n")) << b.constData();
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_SGK_GirisTarihi IS NOT NULL")), 0);
  EXPECT_EQ(GirisCikisTamamMesaji(yol), QDir::toNativeSeparators(yol) + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı."));
}

TEST_F(IseGirisCikisTest, YazilanlarHerAySatirindaTarihleIsaretlenir) {
  // Every person has a record in each of three months, since the mark has to reach all of them and
  // not just the working month.
  for (int ay : {1, 2, 3}) {
    kisiEkle(1, "Ayşe", "Öz", 2, {}, ay);
    kisiEkle(2, "Ümit", "Işık", 2, {}, ay);
    kisiEkle(4, "Yok", "Sayılmaz", 2, {}, ay);
  }
  ucKisi(izgara);
  GirisCikisAyarlari a;
  a.dosyaYeri = klasor();
  GirisCikisXmlYaz(bordro(), Numaralama::Yukle(bordro()), izgara, isyeri(), a, false, kBugun);
  EXPECT_TRUE(QFileInfo::exists(QDir(klasor()).filePath(QStringLiteral("istenCikis.XML"))));
  // Persons 1 and 2 in three months make 6 marked rows. Person 3 is ticked in the grid but has no
  // record here, and that does not stop the marking.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_SGK_CikisTarihi = ?"), {kBugun}), 6);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 4 AND "
                                          "Per_SGK_CikisTarihi IS NOT NULL")),
            0);
  // An exit file sets the exit date alone; the entry mark stays untouched.
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_SGK_GirisTarihi IS NOT NULL")), 0);
}

TEST_F(IseGirisCikisTest, IsaretlemeHatasiKimseyiIsaretlemezVeAdlandirilir) {
  kisiEkle(1, "Ayşe", "Öz", 2);
  kisiEkle(2, "Ümit", "Işık", 2);
  // The update of person 2 fails while person 1 could be marked. RAISE(ABORT) undoes just the
  // failing statement, so if persons are updated one by one, the count of 0 at the end needs the
  // whole marking to be rolled back.
  bordro().execute(QStringLiteral("CREATE TRIGGER red BEFORE UPDATE ON Personel_Genel WHEN NEW.Per_Sira_No = 2 "
                                  "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
  ucKisi(izgara);
  GirisCikisAyarlari a;
  a.dosyaYeri = klasor();
  try {
    GirisCikisXmlYaz(bordro(), Numaralama::Yukle(bordro()), izgara, isyeri(), a, true, kBugun);
    FAIL() << "marking failure not reported";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("işaretlenemedi"))) << e.mesaj().toStdString();
  }
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_SGK_GirisTarihi IS NOT NULL")), 0);
}

TEST_F(IseGirisCikisTest, HataliGirdilerDosyaYazmadanReddedilir) {
  ucKisi(izgara);
  GirisCikisAyarlari a;
  a.dosyaYeri = klasor();
  struct Durum {
    QString sicil, ad, klasor, mesaj;
  };
  const QString tamam = QStringLiteral("212340101012345678123");
  // The number is tried with 20 and 22 characters, one on either side of the accepted 21. A name
  // of blanks counts as empty, and names with a path or drive part are refused so that the file
  // cannot leave the chosen folder.
  const std::vector<Durum> durumlar = {
      {tamam.left(20), "iseGiris", klasor(), "İŞYERİ SİCİL NO 21 Karakter Uzunluğunda Olamalıdır."},
      {tamam + u'4', "iseGiris", klasor(), "İŞYERİ SİCİL NO 21 Karakter Uzunluğunda Olamalıdır."},
      {tamam, "  ", klasor(), "Lütfen Dosya Adını Boş Bırakmayınız."},
      {tamam, "../disari", klasor(), "Dosya adında"},
      {tamam, "a/b", klasor(), "Dosya adında"},
      {tamam, "c:x", klasor(), "Dosya adında"},
      {tamam, "iseGiris", klasor() + QStringLiteral("/yok"), "Dosyanın yeri bulunamadı"},
  };
  for (const Durum& d : durumlar) {
    GirisCikisAyarlari b = a;
    b.girisAdi = d.ad;
    b.dosyaYeri = d.klasor;
    IsyeriBilgisi i = isyeri();
    i.sicilNo = d.sicil;
    // The screen asks this check first, but the writer must refuse the same input by itself, so
    // both are called for each case.
    const std::optional<DosyaReddi> red = GirisCikisDenetle(b, true, i.sicilNo);
    ASSERT_TRUE(red) << d.ad.toStdString();
    EXPECT_TRUE(red->mesaj.startsWith(d.mesaj)) << red->mesaj.toStdString();
    EXPECT_THROW(GirisCikisXmlYaz(bordro(), Numaralama::Yukle(bordro()), izgara, i, b, true, kBugun), IsHatasi);
  }
  EXPECT_EQ(QDir(klasor()).entryList({QStringLiteral("*.XML")}, QDir::Files), QStringList());
  EXPECT_EQ(GirisCikisDenetle(a, true, tamam.left(20))->baslik, u"UYARI");

  // An exit file refuses ticked rows without a leaving reason, naming them.
  izgara.setText(2, GcSutun::IstenCikisNedeni, QString());
  try {
    GirisCikisXmlOlustur(izgara, isyeri(), false);
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("2. satır (Ümit \"Can\" Işık)"))) << e.mesaj().toStdString();
  }
  // A character the file cannot hold stops it, naming person and column.
  izgara.setText(1, GcSutun::Adi, QStringLiteral("Ay€e"));
  // Row 2 still lacks its leaving reason, which could get an exit file refused for that cause. The
  // entry file does not need the reason, so the name is what stops it.
  try {
    GirisCikisXmlOlustur(izgara, isyeri(), true);
    FAIL();
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("Adı"))) << e.mesaj().toStdString();
  }
}

// ---- settings, lists ----------------------------------------------------------------------------

TEST_F(IseGirisCikisTest, AyarDosyasiYoksaVarsayilanlarlaYazilir) {
  const QString yol = GirisCikisAyarYolu(klasor());
  // Reading settings that do not exist returns the defaults and also creates the file, so any
  // earlier one has to go first.
  QFile::remove(yol);
  const GirisCikisAyarlari a = GirisCikisAyarlariOku(klasor());
  EXPECT_EQ(a.dosyaYeri, QDir::toNativeSeparators(klasor()));
  EXPECT_EQ(a.girisAdi, u"iseGiris");
  EXPECT_EQ(a.cikisAdi, u"istenCikis");
  ASSERT_TRUE(QFileInfo::exists(yol));
  // The three values are trimmed and written one per line in code page 1254, where ç is E7, ı is
  // FD and ş is FE. Reading them back must restore the Turkish letters.
  GirisCikisAyarlariYaz(klasor(), {QStringLiteral(" C:\\Bildirim "), QStringLiteral(" giris "), QStringLiteral("çıkış")});
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("C:\\Bildirim\r\ngiris\r\n\xE7\xFDk\xFD\xFE\r\n"));
  EXPECT_EQ(GirisCikisAyarlariOku(klasor()).cikisAdi, u"çıkış");
}

TEST_F(IseGirisCikisTest, VarsayilanEksikGunNedeniAyarDosyasindan) {
  const QString yol = QDir(klasor()).filePath(QStringLiteral("SGK_XML_BILGILERI_%1.INI").arg(kKurumNo));
  // Writes a file of the given number of lines, where the last holds the value and the others a
  // filler. The file object closes when the lambda returns, so the content is on disk before it is
  // read.
  const auto yaz = [&](int satirSayisi, const QString& son) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 1; i < satirSayisi; ++i) f.write("x\r\n");
    f.write(son.toLatin1() + "\r\n");
  };
  QFile::remove(yol);
  EXPECT_EQ(VarsayilanEksikGunNedeni(klasor(), kKurumNo), 6);
  // There are two fallbacks: 6 without a file, 5 when the file gives no usable value. 18 lines are
  // too few, so their "12" is ignored, while 19, 21 and 22 lines deliver their last line. "21"
  // falls back as well, being one past the last position, 20, of the 21-entry list with its blank
  // first item.
  const struct {
    int satirlar;
    const char* son;
    int beklenen;
  } durumlar[] = {{22, "12", 12}, {18, "12", 5}, {19, "3", 3}, {21, "4", 4}, {22, "21", 5}, {22, "yedi", 5}, {24, "x", 5}};
  for (const auto& d : durumlar) {
    yaz(d.satirlar, QString::fromLatin1(d.son));
    EXPECT_EQ(VarsayilanEksikGunNedeni(klasor(), kKurumNo), d.beklenen) << d.satirlar << " " << d.son;
  }
}

TEST(IseGirisCikisListeleri, HucreListeleriBosOgeyleBaslarResmiKodlardir) {
  const QStringList l = BosOgeyle(BildirimEksikGunNedenleri());
  ASSERT_EQ(l.size(), 21);
  EXPECT_EQ(l[0], u"");
  EXPECT_TRUE(l.contains(QStringLiteral("14-Diğer nedenler")));
  EXPECT_FALSE(l.contains(QStringLiteral("13-Diğer nedenler")));
  // Every code the notice cells offer is a code of the official list.
  QFile f(QStringLiteral(MVX_BILDIRGE_TEST_KLASORU "/resmi/EksikGunNedenleri.csv"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString resmi = QString::fromUtf8(f.readAll());
  // The search text is a line break, the two-digit code and a comma, so a code counts only at the
  // start of a line and not when its digits appear inside a description.
  for (const QString& o : BildirimEksikGunNedenleri())
    EXPECT_TRUE(resmi.contains(QStringLiteral("\n") + o.left(2) + u',')) << o.toStdString();
}

}  // namespace isegiriscikis_testleri

// ---- the printed list ---------------------------------------------------------------------------

namespace isegiriscikis_testleri {

using mvx::test::resimYaz;

TEST(IseGirisCikisListesi, HerSatirBasilirBaslikVeTarihKipeGore) {
  mvx::grid::Sheet g;
  ucKisi(g);  // the fourth row is unticked: printed all the same
  for (const bool giris : {true, false}) {
    // The printing date is fixed, as the page is compared with a golden dump. The title has blanks
    // around it that must not show in the printed box.
    AR_IseGirisCikisXML r(g, QStringLiteral(" ATATÜRK ANADOLU LİSESİ "), giris, QDate(2026, 1, 20));
    r.run();
    resimYaz(r, giris ? QStringLiteral("AR_IseGirisCikisXML_giris") : QStringLiteral("AR_IseGirisCikisXML_cikis"));
    EXPECT_EQ(r.title, AR_IseGirisCikisXML::Baslik(giris));
    EXPECT_EQ(r.page().paperSize, rpt::A4);
    ASSERT_EQ(r.document().count(), 1);
    const rpt::Page& p = r.document().page(0);
    // Unlike the file, the printed list ignores the ticks, so all four rows appear. The index of
    // text() counts from 0: 3 is the fourth row.
    EXPECT_EQ(p.texts(QStringLiteral("FLD_SIRA")).size(), 4u);
    EXPECT_EQ(p.text(QStringLiteral("FLD_SIRA"), 3), u"4");
    EXPECT_EQ(p.text(QStringLiteral("FLD_ADSOYAD"), 1), u"Ümit \"Can\" Işık");
    EXPECT_EQ(p.text(QStringLiteral("FLD_ISLEMTARIHI")), giris ? u"05.01.2026" : u"10.01.2026");
    EXPECT_EQ(p.text(QStringLiteral("LBL_BASLIK1")), giris ? u"İşe Giriş Tarihi" : u"İşten Çıkış Tarihi");
    EXPECT_EQ(p.text(QStringLiteral("Fld_IsyeriUnvani")), u"ATATÜRK ANADOLU LİSESİ");
    // No text may be wider or higher than its box, which a comparison of the texts alone would not
    // reveal.
    EXPECT_EQ(rpt::textsNotFitting(r.document()), QStringList());
    const rpt::GoldenResult altin = rpt::compareGolden(
        r.document().dump(), QStringLiteral(MVX_BILDIRGE_TEST_KLASORU "/golden/AR_IseGirisCikisXML_%1.txt")
                                 .arg(giris ? QStringLiteral("giris") : QStringLiteral("cikis")));
    EXPECT_TRUE(altin.ok) << altin.message.toStdString();
  }
  // Without a workplace title (the one-by-one screen) the box stays as designed.
  AR_IseGirisCikisXML r(g, QString(), true, QDate(2026, 1, 20));
  r.run();
  EXPECT_EQ(r.document().page(0).text(QStringLiteral("Fld_IsyeriUnvani")), u"");
}

// The print grid of both screens: every row of the notice grid, its first 24 columns trimmed,
// nothing kept of what the print grid held before.
TEST(IseGirisCikisListesi, BaskiIzgarasiHerSatirinIlk24SutunuKirpilmis) {
  mvx::grid::Sheet kaynak(2, 25);
  kaynak.setText(1, 1, QStringLiteral(" 1 "));
  kaynak.setText(1, 24, QStringLiteral(" son "));
  kaynak.setText(1, 25, QStringLiteral("fazla"));
  kaynak.setText(2, 4, QStringLiteral("  Ali Işık  "));
  mvx::grid::Sheet liste(5, 30);
  // Old content outside the new size: the target shrinks from 5 by 30 to the source's 2 rows and
  // 24 columns, and this cell has to disappear with it.
  liste.setText(5, 30, QStringLiteral("eski"));
  AR_IseGirisCikisXML::SatirlariDoldur(liste, kaynak);
  EXPECT_EQ(liste.maxRows(), 2);
  EXPECT_EQ(liste.maxCols(), 24);
  EXPECT_EQ(liste.text(1, 1), u"1");
  EXPECT_EQ(liste.text(1, 24), u"son");
  EXPECT_EQ(liste.text(2, 1), u"");
  EXPECT_EQ(liste.text(2, 4), u"Ali Işık");
  // A source without rows must empty the print grid; otherwise the previous list would be printed
  // again.
  AR_IseGirisCikisXML::SatirlariDoldur(liste, mvx::grid::Sheet(0, 25));
  EXPECT_EQ(liste.maxRows(), 0);
}

}  // namespace isegiriscikis_testleri
