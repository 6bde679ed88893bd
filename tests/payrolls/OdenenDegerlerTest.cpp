// Every printed document shows the grades, indicators and children the salary was paid for, not
// what the person's record holds after the run. The month is made the program's way: the persons
// of March are entered, the engine calculates and stores their salaries, then each document is
// made.
//
//   1  teacher, record 3/2 with a grade promotion to 3/3 paid in March's salary (the record stays
//      3/2 and carries no promotion mark after the run); February was paid at 3/2.
//   2  teacher whose children the month counts from the relatives (the automatic switch): a
//      disabled child of three and a child of eleven; the record holds no child counts.
//   3  657-4/B contract clerk: no grade.
//
// The indicators by the 657 table: 3/2 1065, 3/3 1110; the additional indicator of a teacher of
// grade 3 is 1600 (title table of the month). The child allowance of March with the 2025
// coefficient 1,012556 and the disabled rate 50 %: a disabled child under six 1,5 x 506,28 =
// 759,42, a child over six 253,14: 1.012,56.

#include "support/Fikstur.h"
#include "common/NumaraKusagi.h"
#include "BordroVerisi.h"

#include <functional>

#include "bulk/GelirVergisiMatrahi.h"
#include "bulk/KadroAylikRaporu.h"
#include "bulk/NakilBildirimi.h"
#include "common/Okuyucular.h"
#include "engine/Hesaplama.h"
#include "engine/KidemTerfisi.h"
#include "freelists/YukTablosu.h"
#include "lists/IndirimListeleri.h"
#include "lists/YillikEmekliBordrosu.h"
#include "payrolls/GenelMaasBordrosu.h"
#include "payrolls/KisiselBordro.h"
#include "payrolls/MaasDefteri.h"
#include "platform/db/UnitOfWork.h"
#include "support/BelgeDenetimi.h"

#include <gtest/gtest.h>

namespace odenen_degerler_testleri {

// The promotion differences of the earlier months are none here: the salary pays the new grade.
class FarksizTerfi : public Hesaplama::TerfiHesaplayici {
 public:
  Sonuc TerfiFarkiHesapla(const Donem&, const Istek&) override { return {}; }
};

QString odenenMetin(const rpt::Page& p, const QString& ad, int i = 0) {
  const auto t = p.texts(ad);
  return size_t(i) < t.size() ? t[size_t(i)]->text.trimmed() : QStringLiteral("(yok)");
}

class OdenenDegerler : public bordrotest::BordroTesti {
 protected:
  void SetUp() override {
    BordroTesti::SetUp();
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 42000, Sb_GorevTutar657 = 0"));
    const QVariantMap ogretmen{{"Per_Derece", 3},          {"Per_Kademe", 2},          {"Per_Gosterge", 1065},
                               {"Per_EkGosterge", 0},      {"Per_Muktesep_Derece", 3}, {"Per_Muktesep_Kademe", 2},
                               {"Per_Muktesep_Gos", 1065}, {"Per_Muktesep_EkGos", 0},  {"Per_CocukSayisi_0_6", 0},
                               {"Per_CocukSayisi_7_18", 0}, {"Per_Es_Durumu", 1}, {"Per_Med_Hal", "Evli"},
                               {"Per_AileYardim", true}};
    // The teacher's additional indicator of grade 3 in the month's title table.
    for (int ay : {2, kAy})
      bordrotest::satirEkle(bordro(), QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
                            {{"Sb_Ay", ay}, {"Sb_Unvan", QStringLiteral("Öğretmen")}, {"Sb_Taz_Sira", 1}, {"Sb_Derece", 3},
                             {"Sb_Puan", 1600}});
    kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), ogretmen, 2);
    hesapla(2, {1});
    kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), ogretmen);
    kisiEkle(2, QStringLiteral("ALİ"), QStringLiteral("YILMAZ"), ogretmen);
    QVariantMap katip = ogretmen;
    for (const char* s : {"Per_Derece", "Per_Kademe", "Per_Gosterge", "Per_Muktesep_Derece", "Per_Muktesep_Kademe",
                          "Per_Muktesep_Gos", "Per_KidemYili"})
      katip.insert(QString::fromLatin1(s), 0);
    katip.insert(QStringLiteral("Per_Ucretli"), 10);
    katip.insert(QStringLiteral("Per_Gorev"), QStringLiteral("Memur"));
    kisiEkle(3, QStringLiteral("ŞÜKRÜ"), QStringLiteral("GÜNEŞ"), katip);
    // The grade promotion paid in March's salary.
    bordrotest::satirEkle(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"),
                          {{"Per_Sira_No", 1}, {"Per_Terfi_Kodu", "T"}, {"Per_MaastaHesapla", true}, {"Per_YDerece", 3},
                           {"Per_YKademe", 3}, {"Per_YEmekli_Derece", 3}, {"Per_YEmekli_Kademe", 3}});
    // March counts the children from the relatives.
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_CocukSayisiOtomatik = 1 WHERE Sb_Ay = ?"), {kAy});
    bordrotest::satirEkle(bordro(), QStringLiteral("Akrabalar"),
                          {{"Per_Sira", 2}, {"Per_Yakinligi", QStringLiteral("1-Çocuğu")},
                           {"Per_Dogum_Tar", QDate(2022, 5, 1)}, {"Yararlanma_Nedeni", 26}});
    bordrotest::satirEkle(bordro(), QStringLiteral("Akrabalar"),
                          {{"Per_Sira", 2}, {"Per_Yakinligi", QStringLiteral("1-Çocuğu")},
                           {"Per_Dogum_Tar", QDate(2015, 1, 10)}});
    hesapla(kAy, {1, 2, 3});
  }

  void hesapla(int ay, const QList<int>& kisiler) {
    mvx::db::UnitOfWork is(bordro());
    const Hesaplama::AyVerileri veriler = Hesaplama::HesabaHazirla(durum().donem, ay);
    const Hesaplama::HesapAyarlari ayarlar;
    FarksizTerfi terfi;
    // The engine's writer, called here as the salary run calls it: inside its results' work.
    const Numaralama::YazmaTuru sonucYazimi(durum().donem.BordroDb, Numaralama::Birim::HesapSonucu);
    for (int no : kisiler)
      ASSERT_TRUE(Hesaplama::NormalMaasHesaplaVeKaydet({durum().donem, veriler, ayarlar}, ay, no, &terfi).Hesaplandi)
          << no;
    is.commit();
  }

  QVariant sonuc(int no, const char* sutun, int ay = kAy) const {
    return bordro().lookup(QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?")
                               .arg(QLatin1String(sutun)),
                           {no, ay});
  }
  QVariant kayit(int no, const char* sutun) const {
    return bordro().lookup(
        QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(QLatin1String(sutun)),
        {no, kAy});
  }

  // The A4 (or A3) payroll of the month's salary; its lines in person order.
  std::unique_ptr<rpt::Report> bordroYap(bool a3) {
    GenelMaasBordrosu liste(durum().donem);
    liste.personelYukle();
    liste.secenekler().a3 = a3;
    std::unique_ptr<rpt::Report> r = liste.calistir(ilerleme);
    if (r) mvx::test::BelgeyiDenetle(*r, a3 ? rpt::A3 : rpt::A4);
    return r;
  }
  KadroAylikRaporu::Sayfa kadroSayfasi(qint32 no) {
    return KadroAylikRaporu::SayfalariHazirla(durum().donem, {no}, {}).value(0);
  }
  NakilBildirimi::Kutular nakil(qint32 no) {
    return *NakilBildirimi::KisiYukle(durum().donem, no, NakilBildirimi::KurumBilgisiOku(durum().donem));
  }
  YukTablosu::Sayilar yukTablosu() {
    YukTablosu::YukTablosuListesi l(durum().donem);
    l.personelYukle();
    YukTablosu::Sayilar n;
    l.BilgiHazirla(n, ilerleme);
    return n;
  }
};

// The month as the engine stored it: the promotion paid at 3/3, the record left at 3/2 without a
// mark; the children counted from the relatives and paid; the record holding none of them.
TEST_F(OdenenDegerler, TheMonthIsPaidOtherwiseThanTheRecordReads) {
  EXPECT_EQ(sonuc(1, "Per_FiiliDerece").toInt(), 3);
  EXPECT_EQ(sonuc(1, "Per_FiiliKademe").toInt(), 3);
  EXPECT_EQ(sonuc(1, "Per_FiiliGosterge").toInt(), 1110);
  EXPECT_EQ(sonuc(1, "Per_FiiliEkGosterge").toInt(), 1600);
  EXPECT_EQ(sonuc(1, "Per_FiiliKademe", 2).toInt(), 2);
  EXPECT_EQ(kayit(1, "Per_Kademe").toInt(), 2);
  EXPECT_EQ(kayit(1, "Per_TerfiOldu").toInt(), 0);
  EXPECT_EQ(MGenel::NullToCurrency(sonuc(2, "Per_CocukYardimi")), bordrotest::tl("1012.56"));
  EXPECT_EQ(kayit(2, "Per_CocukSayisi").toInt(), 0);
}

// Each document prints the grade, step and indicators the teacher was paid at in March.
TEST_F(OdenenDegerler, EveryDocumentPrintsTheGradesPaid) {
  struct Belge {
    const char* ad;
    std::function<QString()> basilan;
    QString beklenen;
  };
  const std::vector<Belge> belgeler = {
      {"A4 bordro: derece/kademe", [&]() -> QString { return odenenMetin(bordroYap(false)->document().page(0), QStringLiteral("fldMaasDereceKademe")); },
       "3/3"},
      {"A4 bordro: gösterge", [&]() -> QString { return odenenMetin(bordroYap(false)->document().page(0), QStringLiteral("fldMaasGostergeEkGosterge")); },
       "1110-1600"},
      {"A4 bordro: emekli derece/kademe",
       [&]() -> QString { return odenenMetin(bordroYap(false)->document().page(0), QStringLiteral("fldEmekliDereceKademe")); }, "3/3"},
      {"A3 bordro: derece/kademe", [&]() -> QString { return odenenMetin(bordroYap(true)->document().page(0), QStringLiteral("fldMaasDereceKademe")); },
       "3/3"},
      {"Kişisel bordro",
       [&]() -> QString {
         const KisiselBordro::AyBilgisi ay = KisiselBordro::AyBilgisiOku(durum().donem);
         return KisiselBordro::KisiOku(durum().donem, 1, {}, ay).maasDereceKademe;
       },
       "3/3 - 1110/1600"},
      {"Kadro ve aylık raporu", [&]() -> QString { return kadroSayfasi(1).value("fldDereceKademeGosterge3"); }, "3/3 - 1110"},
      {"Kadro ve aylık raporu: ek gösterge", [&]() -> QString { return kadroSayfasi(1).value("fldEkGosterge3"); }, "1600"},
      {"Nakil bildirimi", [&]() -> QString { return nakil(1).value("Txt_DereceKademe_Eski"); }, "03/3"},
      {"Gelir vergisi matrahı listesi",
       [&]() -> QString {
         GelirVergisiMatrahi::MatrahListesi l(durum().donem);
         l.personelYukle();
         for (int r = 1; r <= l.personel().maxRows(); ++r)
           if (l.personel().text(r, GelirVergisiMatrahi::MatrahListesi::sNo) == QLatin1String("1"))
             return l.personel().text(r, GelirVergisiMatrahi::MatrahListesi::sDereceKademe);
         return QStringLiteral("(yok)");
       },
       "3/3"},
      {"Ek tazminat listesi",
       [&]() -> QString {
         mvx::test::Fikstur(bordro()).execute(
             QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_OHALtazminati = 500 WHERE Per_Sira_No = 1 AND Per_Ay = ?"),
             {kAy});
         IndirimListeleri::IndirimListesi l(IndirimListeleri::Tur::EkTazminat, durum().donem);
         l.personelYukle();
         l.calistir(ilerleme);
         const auto* s = l.satir(1);
         if (!s) return QStringLiteral("(yok)");
         return s->derece + u'/' + s->kademe;
       },
       "3/3"},
      {"TABLO-1: derece 3",
       [&]() -> QString { return QString::number(yukTablosu().derece[3]); }, "2"},
      {"TABLO-1: ek gösterge 1600",
       [&]() -> QString { return QString::number(yukTablosu().ekGosterge[size_t(YukTablosu::ekGostergeSatiri(1600))]); }, "2"},
  };
  for (const Belge& b : belgeler) {
    SCOPED_TRACE(b.ad);
    EXPECT_EQ(b.basilan(), b.beklenen);
  }
}

// Each document counts the children the allowance paid for: one under six (the disabled one) and
// one over six.
TEST_F(OdenenDegerler, EveryDocumentCountsTheChildrenPaid) {
  const std::unique_ptr<rpt::Report> a4 = bordroYap(false);
  ASSERT_TRUE(a4);
  const rpt::Page& p = a4->document().page(0);
  EXPECT_EQ(odenenMetin(p, QStringLiteral("fldCocukSayisi_0_6"), 1), QStringLiteral("1"));
  EXPECT_EQ(odenenMetin(p, QStringLiteral("fldCocukSayisi_7_18"), 1), QStringLiteral("1"));
  EXPECT_EQ(odenenMetin(p, QStringLiteral("fldCocukSayisi_0_6"), 0), QStringLiteral("0"));
  EXPECT_EQ(odenenMetin(p, QStringLiteral("fldCocukSayisi_0_6Toplami")), QStringLiteral("1"));
  EXPECT_EQ(odenenMetin(p, QStringLiteral("fldCocukSayisi_7_18Toplami")), QStringLiteral("1"));
  EXPECT_EQ(kadroSayfasi(2).value("fldMedeniDurumuCocukSayisi3"), QStringLiteral("Evli-2"));
  EXPECT_EQ(nakil(2).value("Txt_Aile_Durumu"),
            QStringLiteral("Evli,  Aile Yardımı Alıyor, 1 Çocuk(0-6), 1 Çocuk(7-18), Çocuk Yardımı Alıyor."));
  // TABLO-1: row 6 is a person with one child under six and one over six.
  const YukTablosu::Sayilar n = yukTablosu();
  EXPECT_EQ(n.aileCocuk[6], 1);
  EXPECT_EQ(n.aileCocuk[3], 0);
}

// A person without a grade prints none: no "0/0 - 0" and no seniority year of 0.
TEST_F(OdenenDegerler, APersonWithoutAGradePrintsNone) {
  const KadroAylikRaporu::Sayfa p = kadroSayfasi(3);
  EXPECT_EQ(p.value("fldDereceKademeGosterge3"), QString());
  EXPECT_EQ(p.value("fldEmekliDereceKademeGosterge3"), QString());
  EXPECT_EQ(p.value("fldEkGosterge3"), QString());
  // The transfer notice: neither the grade paid nor the plan's grade 0 prints ("00/0" it was).
  bordrotest::satirEkle(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"),
                        {{"Per_Sira_No", 3}, {"Per_YDerece", 0}, {"Per_YKademe", 0}, {"Per_YEmekli_Derece", 0},
                         {"Per_YEmekli_Kademe", 0}});
  const NakilBildirimi::Kutular n = nakil(3);
  for (const char* kutu : {"Txt_DereceKademe_Eski", "Txt_EDereceKademe_Eski", "Txt_DereceKademe_Yeni",
                           "Txt_EDereceKademe_Yeni"})
    EXPECT_EQ(n.value(QString::fromLatin1(kutu)), QString()) << kutu;
  const KisiselBordro::Kisi k = KisiselBordro::KisiOku(durum().donem, 3, {}, KisiselBordro::AyBilgisiOku(durum().donem));
  EXPECT_EQ(k.maasDereceKademe, QString());
  EXPECT_EQ(k.kidemYili, QString());
  // A teacher keeps his.
  EXPECT_EQ(KisiselBordro::KisiOku(durum().donem, 1, {}, KisiselBordro::AyBilgisiOku(durum().donem)).kidemYili,
            QStringLiteral("10 - 200"));
}

// The ledger and the yearly pension payroll have one place for the grades of several months: the
// latest month's, named, when February was paid at 3/2 and March at 3/3.
TEST_F(OdenenDegerler, DocumentsOfSeveralMonthsNameTheMonthOfTheGradePrinted) {
  MaasDefteri::Secenekler s;
  const MaasDefteri::Kisi k = MaasDefteri::KisiOku(durum().donem, 1, s, {});
  EXPECT_EQ(k.bilgiler.value("fldGenelKadroDerece"), QStringLiteral("3 (MART)"));
  EXPECT_EQ(k.bilgiler.value("fldGenelKadroKademe"), QStringLiteral("3"));
  EXPECT_EQ(k.bilgiler.value("fldGenelGosterge"), QStringLiteral("1110"));
  // One grade paid all year needs no month.
  EXPECT_EQ(MaasDefteri::KisiOku(durum().donem, 2, s, {}).bilgiler.value("fldGenelKadroDerece"), QStringLiteral("3"));

  YillikEmekli::YillikEmekliListesi l(durum().donem);
  l.personelYukle();
  l.calistir(ilerleme);
  bool bulundu = false;
  for (const YillikEmekli::Blok& b : l.bloklar())
    if (b.ad.startsWith(QStringLiteral("AYŞE"))) {
      bulundu = true;
      EXPECT_TRUE(b.bilgi[6].startsWith(QStringLiteral("Derece: 3"))) << b.bilgi[6].toStdString();
      EXPECT_TRUE(b.bilgi[6].contains(QStringLiteral("Kademe: 3"))) << b.bilgi[6].toStdString();
      EXPECT_TRUE(b.bilgi[6].endsWith(QStringLiteral("(MART)"))) << b.bilgi[6].toStdString();
    }
  EXPECT_TRUE(bulundu);
}

// A document of every person (the yearly pension payroll) reads the result rows of all months
// once; each person's grades are those his own reads find, month by month, from the salary row,
// else the partial month's, else a difference period's, a row without indicators counting as none.
TEST_F(OdenenDegerler, GradesReadOnceForEveryPersonAreThoseOfHisOwnReads) {
  const auto satir = [&](const char* tablo, int no, int ay, int derece, int gosterge) {
    bordrotest::satirEkle(bordro(), QString::fromLatin1(tablo),
                          {{"Per_Sira_No", no}, {"Per_Ay", ay}, {"Per_FiiliDerece", derece}, {"Per_FiiliKademe", 1},
                           {"Per_FiiliGosterge", gosterge}, {"Per_FiiliEkGosterge", 0}, {"Per_EmekliDerece", derece},
                           {"Per_EmekliKademe", 1}, {"Per_EmekliGosterge", gosterge}, {"Per_EmekliEkGosterge", 0}});
  };
  satir("Personel_Kistel", 3, 4, 5, 905);  // April: a partial month at 5/1
  // May's salary row without indicators (the calculation wrote none)...
  bordrotest::satirEkle(bordro(), QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 2}, {"Per_Ay", 5}});
  satir("Personel_Aylik_Hesap", 2, 13, 4, 1000);                // ...and May's difference period at 4/1
  satir("Personel_Kistel", 1, 6, 2, 1200);                      // June: a partial month at 2/1
  const QList<std::pair<int, int>> farklar{{13, 5}};
  const QHash<qint32, SonucSatiri> kayitlar = Bordrolar::KayitSatirlari(bordro(), kAy);
  for (const bool maas : {true, false})
    for (const bool kistel : {true, false}) {
      const Bordrolar::SonAyGostergeTablosu tablo(bordro(), 6, maas, kistel, farklar);
      for (const qint32 no : {1, 2, 3}) {
        const Bordrolar::SonAyGostergeleri birlikte = tablo.kisi(kayitlar.value(no), no);
        const Bordrolar::SonAyGostergeleri kendi =
            Bordrolar::SonAyinGostergeleri(bordro(), kayitlar.value(no), no, 6, maas, kistel, farklar);
        EXPECT_EQ(birlikte.g, kendi.g) << no << maas << kistel;
        EXPECT_EQ(birlikte.ay, kendi.ay) << no << maas << kistel;
        EXPECT_EQ(birlikte.ayAdi, kendi.ayAdi) << no << maas << kistel;
      }
    }
  // By hand: with every source, person 1's latest is June's partial month (2/1, March was 3/3: named),
  // person 2's May's difference period (4/1), person 3's April's partial month (5/1).
  const Bordrolar::SonAyGostergeTablosu tablo(bordro(), 6, true, true, farklar);
  const Bordrolar::SonAyGostergeleri bir = tablo.kisi(kayitlar.value(1), 1);
  EXPECT_EQ(bir.ay, 6);
  EXPECT_EQ(bir.g.emekliDereceKademe(), QStringLiteral("2/1"));
  EXPECT_EQ(bir.ayAdi, QStringLiteral("HAZİRAN"));
  const Bordrolar::SonAyGostergeleri iki = tablo.kisi(kayitlar.value(2), 2);
  EXPECT_EQ(iki.ay, 5);
  EXPECT_EQ(iki.g.emekliDereceKademe(), QStringLiteral("4/1"));
  const Bordrolar::SonAyGostergeleri uc = tablo.kisi(kayitlar.value(3), 3);
  EXPECT_EQ(uc.ay, 4);
  EXPECT_EQ(uc.g.emekliDereceKademe(), QStringLiteral("5/1"));
  EXPECT_EQ(uc.g.emekliGosterge, QStringLiteral("905"));
}

// The documents touched print whole with the values paid (an empty grade, a named month, the
// counted children) in their boxes; with MVX_BELGE_PDF set they are written out to be looked at.
TEST_F(OdenenDegerler, TheDocumentsPrintWhole) {
  std::vector<std::pair<std::unique_ptr<rpt::Report>, int>> raporlar;
  raporlar.emplace_back(bordroYap(false), rpt::A4);
  raporlar.emplace_back(bordroYap(true), rpt::A3);
  {
    KisiselBordro::KisiselBordroListesi l(durum().donem);
    l.personelYukle();
    raporlar.emplace_back(l.calistir(ilerleme), rpt::A4);
  }
  {
    KadroAylikRaporu::KadroListesi l(durum().donem);
    l.personelYukle();
    raporlar.emplace_back(l.calistir(ilerleme), rpt::A4);
  }
  {
    MaasDefteri::MaasDefteriListesi l(durum().donem);
    l.personelYukle();
    raporlar.emplace_back(l.calistir(ilerleme), -1);
  }
  {
    YillikEmekli::YillikEmekliListesi l(durum().donem);
    l.personelYukle();
    raporlar.emplace_back(l.calistir(ilerleme), -1);
  }
  {
    YukTablosu::YukTablosuListesi l(durum().donem);
    l.personelYukle();
    raporlar.emplace_back(l.calistir(ilerleme), -1);
  }
  {
    NakilBildirimi::Belge b;
    b.kutular = nakil(2);
    b.kurum = NakilBildirimi::KurumBilgisiOku(durum().donem);
    b.kurumAdi = durum().donem.KurumAdi;
    raporlar.emplace_back(NakilBildirimi::NakilLayout(NakilBildirimi::ListeTipi::NakilBildirimi, b), rpt::A4);
    raporlar.back().first->run();
  }
  for (const auto& [r, kagit] : raporlar) {
    ASSERT_TRUE(r);
    ASSERT_GT(r->document().count(), 0) << r->name().toStdString();
    mvx::test::BelgeyiDenetle(*r, kagit < 0 ? r->document().page(0).paperSize : kagit);
  }
}

}  // namespace odenen_degerler_testleri
