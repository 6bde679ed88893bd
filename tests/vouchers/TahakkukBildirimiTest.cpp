// The personnel accrual notice: the passes over the previous and the active month, their windows,
// the classification of starters, leavers and paid persons, the pay sources, the sick-leave list
// and the three layouts.

#include <gtest/gtest.h>

#include "support/BelgeDenetimi.h"
#include "BelgeVerisi.h"
#include "common/Hata.h"
#include "extralessons/EkDersKaydi.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "vouchers/TahakkukBildirimi.h"
#include "support/TestDonemi.h"

namespace tahakkukbildirimi_testleri {

using belgetest::tl;
using namespace TahakkukBildirimi;

class TahakkukBildirimiTest : public belgetest::BelgeTesti {
 protected:
  void ay(int a) {
    mvx::test::testDonemi().Ay = a;
    mvx::test::testDonemi().CalismaTarihi = QDate(kYil, a, 1).addMonths(1).addDays(-1);
  }
  void onbes(bool acik) {
    for (int a = 1; a <= 12; ++a) sabitAyarla({{"Sb_SSKAylikHesapla", acik ? 0 : -1}}, a);
  }
  // A person of group 1 ("SSKlı Personeller") in months `aylar`, paid `tutar` in each.
  void personel(int no, const QVariantMap& ek, const QList<int>& aylar, double tutar = 100) {
    QVariantMap v = ek;
    v.insert(QStringLiteral("Per_Ucretli"), 2);
    for (int a : aylar) {
      kisi(no, QStringLiteral("KİŞİ"), QString::number(no), v, a);
      if (tutar != 0) maas(no, {{"Per_GelirlerToplami", tutar}, {"Per_Net", tutar * 0.8}}, a);
    }
  }
  TahakkukBildirimi::Sonuc hesapla(const TahakkukBildirimi::Secenekler& s = {}) { return TahakkukHesapla(durum().donem, s); }
};

TEST_F(TahakkukBildirimiTest, JanuaryHasOnlyItsOwnPass) {
  ay(1);
  onbes(false);
  personel(1, {}, {1});
  const TahakkukBildirimi::Sonuc s = hesapla();
  EXPECT_EQ(s.satirlar[3], (Satir{1, tl("100"), tl("80")}));
  EXPECT_EQ(s.satirlar[0], Satir{});
  EXPECT_EQ(s.satirlar[4], Satir{});
}

TEST_F(TahakkukBildirimiTest, TheWindowRunsFromTheFifteenth) {
  ay(3);
  onbes(true);
  personel(1, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(kYil, 2, 20)}}, {2, 3});
  personel(2, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(kYil, 2, 10)}}, {2, 3});
  personel(3, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(kYil, 3, 15)}}, {2, 3});
  const TahakkukBildirimi::Sonuc s = hesapla();
  EXPECT_TRUE(s.sskOnbes);
  // Person 1 started within March's window; person 2 before it; person 3 after it.
  EXPECT_EQ(s.satirlar[1], (Satir{1, tl("100"), tl("80")}));
  EXPECT_EQ(s.satirlar[3], (Satir{2, tl("200"), tl("160")}));
  // February's window (15 January - 14 February): only person 2 belongs to it.
  EXPECT_EQ(s.satirlar[0], (Satir{1, tl("100"), tl("80")}));
}

TEST_F(TahakkukBildirimiTest, FebruarysPreviousPassStartsInDecember) {
  ay(2);
  onbes(true);
  personel(1, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(kYil - 1, 12, 16)}}, {1, 2});  // within 15.12 - 14.01
  personel(2, {{"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(kYil, 1, 16)}}, {1, 2});      // after it
  const TahakkukBildirimi::Sonuc s = hesapla();
  EXPECT_EQ(s.satirlar[0].sayi, 1);
  EXPECT_EQ(s.satirlar[1].sayi, 1);  // person 2 started within February's window
}

TEST_F(TahakkukBildirimiTest, LeaversAndProcessDates) {
  ay(6);
  onbes(false);
  // Left after the window: paid staff, no leaver.
  personel(1, {{"Per_Kadro_Durumu", "02"}, {"Per_Islem_Tarihi", QDate(kYil, 7, 3)}}, {6});
  // Left before the window: out.
  personel(2, {{"Per_Kadro_Durumu", "03"}, {"Per_Islem_Tarihi", QDate(kYil, 5, 3)}}, {6});
  // Left within the window without pay: a leaver with zero amounts, not paid.
  personel(3, {{"Per_Kadro_Durumu", "04"}, {"Per_Islem_Tarihi", QDate(kYil, 6, 10)}}, {6}, 0);
  // Left within May's window without pay: rows 1 and 5.
  personel(4, {{"Per_Kadro_Durumu", "05"}, {"Per_Islem_Tarihi", QDate(kYil, 5, 10)}}, {5}, 0);
  // First start after the window: out, whatever the entry date.
  personel(5, {{"Per_Kadro_Durumu", "01"}, {"Per_Islem_Tarihi", QDate(kYil, 7, 1)},
               {"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(kYil - 3, 1, 1)}},
           {6});
  const TahakkukBildirimi::Sonuc s = hesapla();
  EXPECT_EQ(s.satirlar[2], (Satir{1, Para(), Para()}));
  EXPECT_EQ(s.satirlar[3], (Satir{1, tl("100"), tl("80")}));
  EXPECT_EQ(s.satirlar[0], (Satir{1, Para(), Para()}));
  EXPECT_EQ(s.satirlar[4], (Satir{1, Para(), Para()}));
  EXPECT_EQ(s.satirlar[1], Satir{});
}

TEST_F(TahakkukBildirimiTest, TheSourcesOfThePay) {
  ay(6);
  onbes(false);
  personel(1, {}, {6});
  maas(1, {{"Per_GelirlerToplami", 10.0}, {"Per_Net", 5.0}}, 13);
  maas(1, {{"Per_GelirlerToplami", 20.0}, {"Per_Net", 15.0}}, 14);
  sonuc(QStringLiteral("Personel_Kistel"), 1, kAy, {{"Per_GelirlerToplami", 30.0}});
  terfi(1, {{"Per_Toplam", 7.0}, {"Per_Net", 6.0}});
  terfi(1, {{"Per_Toplam", 8.0}, {"Per_Net", 6.0}});
  terfi(1, {{"Per_Toplam", 1000.0}}, kAy, kYil - 1);  // another year's row
  ekDers(1, kAy, {{"TahakkukToplami", 40.0}, {"NetTutar", 30.0}});
  fazlaMesai(1, kAy, {{"tahToplami", "1.000,50"}, {"eleGecen", "900,25"}});
  struct Durum {
    TahakkukBildirimi::Secenekler s;
    const char *tahakkuk, *net;
  };
  TahakkukBildirimi::Secenekler fark;
  fark.maas = false;
  fark.fark = true;
  fark.farkNolari = {1, 2};
  TahakkukBildirimi::Secenekler terfiS;
  terfiS.maas = false;
  terfiS.terfi = true;
  TahakkukBildirimi::Secenekler hepsi;
  hepsi.kistel = hepsi.ekDers = hepsi.fazlaMesai = true;
  const Durum durumlar[] = {{TahakkukBildirimi::Secenekler{}, "100", "80"},
                            {fark, "30", "20"},
                            {terfiS, "15", "12"},
                            {hepsi, "1170.5", "1010.25"}};
  for (const Durum& d : durumlar) {
    const TahakkukBildirimi::Sonuc s = hesapla(d.s);
    EXPECT_EQ(s.satirlar[3].tahakkuk, tl(d.tahakkuk)) << d.tahakkuk;
    EXPECT_EQ(s.satirlar[3].net, tl(d.net)) << d.tahakkuk;
  }
}

TEST_F(TahakkukBildirimiTest, TheSeparatePartOfTheExtraLessons) {
  ay(7);
  onbes(true);
  personel(1, {}, {6, 7}, 0);
  ekDers(1, 6, {{"TahakkukToplami", 10.0}});
  ekDers(1, 7, {{"TahakkukToplami", 20.0}});
  ekDers(1, 98, {{"TahakkukToplami", 5.0}});
  Module_EkDers::DonemSatiri d = Module_EkDers::VarsayilanDonem(kYil, 7, true);
  d.HesaplamaAyriAyri = 1;
  Module_EkDers::DonemSatiriYaz(bordro(), 7, d, true);
  TahakkukBildirimi::Secenekler s;
  s.maas = false;
  s.ekDers = true;
  s.ekDersAyi = 98;  // option 0, "HAZİRAN"
  TahakkukBildirimi::Sonuc r = hesapla(s);
  EXPECT_EQ(r.satirlar[0].tahakkuk, tl("5"));
  EXPECT_EQ(r.satirlar[3].tahakkuk, tl("5"));
  s.ekDersAyi = 7;  // option 1: each pass its own month
  r = hesapla(s);
  EXPECT_EQ(r.satirlar[0].tahakkuk, tl("10"));
  EXPECT_EQ(r.satirlar[3].tahakkuk, tl("20"));
}

TEST_F(TahakkukBildirimiTest, ADifferencePeriodIsRefused) {
  ay(6);
  mvx::test::testDonemi().Ay = 14;
  try {
    hesapla();
    FAIL();
  } catch (const IsHatasi& h) {
    EXPECT_EQ(h.mesaj(), FarkDonemiMesaji());
  }
  EXPECT_EQ(AitOlduguAy(durum().donem, false), (std::pair<QString, QString>{}));
  ay(1);
  EXPECT_EQ(AitOlduguAy(durum().donem, true), (std::pair<QString, QString>{"12", "2025"}));
  EXPECT_EQ(AitOlduguAy(durum().donem, false), (std::pair<QString, QString>{"1", "2026"}));
}

TEST_F(TahakkukBildirimiTest, TheLayoutsAndTheirSickLeaveLines) {
  ay(6);
  onbes(false);
  TahakkukBildirimi::Baski b;
  b.kurumAdi = durum().AktifKurumAdi;
  b.ay = QStringLiteral("6");
  b.yil = QStringLiteral("2026");
  b.sonuc.satirlar[0] = {12, tl("45678.9"), tl("35000")};
  b.sonuc.satirlar[3] = {13, tl("49000"), tl("37500.5")};
  b.onaylar.slotlar[0] = {QStringLiteral("Düzenleyen"), QStringLiteral("Ali KAYA"), QStringLiteral("Memur")};
  b.onaylar.sayi = 1;
  auto sayfalar = [&](Tasarim t) {
    Act_Per_Tahakkuk r(t, b);
    r.run();
    QStringList adlar;
    int satir = 0;
    for (int i = 0; i < r.document().count(); ++i)
      for (const rpt::TextItem* x : r.document().page(i).texts(QStringLiteral("fldAdiSoyadi"))) {
        ++satir;
        if (!x->text.isEmpty()) adlar << x->text;
      }
    return std::tuple{satir, adlar, r.document().page(0).text(QStringLiteral("txt_Raporlu_Var_Yok"))};
  };
  EXPECT_EQ(sayfalar(Tasarim::Standart), (std::tuple{10, QStringList{}, QStringLiteral("X")}));
  EXPECT_EQ(sayfalar(Tasarim::YeniListe), (std::tuple{0, QStringList{}, QStringLiteral("X")}));
  for (int i = 1; i <= 3; ++i) b.sonuc.raporlular << RaporluKisi{QStringLiteral("KİŞİ %1").arg(i), 2, i, {}, {}};
  EXPECT_EQ(std::get<0>(sayfalar(Tasarim::Standart)), 10);
  EXPECT_EQ(std::get<1>(sayfalar(Tasarim::Yonetmelik)).size(), 3);
  EXPECT_EQ(std::get<2>(sayfalar(Tasarim::Standart)), "");
  for (int i = 4; i <= 12; ++i) b.sonuc.raporlular << RaporluKisi{QStringLiteral("KİŞİ %1").arg(i), 0, 1, {}, {}};
  EXPECT_EQ(std::get<0>(sayfalar(Tasarim::Standart)), 12);

  b.sonuc.raporlular.resize(3);
  b.sonuc.raporlular[0].tcKimlikNo = QStringLiteral("12345678901");
  Act_Per_Tahakkuk r(Tasarim::Standart, b);
  r.run();
  mvx::test::BelgeyiDenetle(r);
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("txtTahakkuk1")), "45.678,90");
  EXPECT_EQ(p.text(QStringLiteral("txtSayi4")), "13");
  EXPECT_EQ(p.text(QStringLiteral("txtMutemet1")), "Ali KAYA");
  EXPECT_EQ(p.text(QStringLiteral("fldToplam")), "3");
  EXPECT_EQ(rpt::numbersNotFitting(r.document()), QStringList());
  belgetest::disaAktar(r.document(), QStringLiteral("Act_Per_Tahakkuk"));
  const rpt::GoldenResult g =
      rpt::compareGolden(r.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/Act_Per_Tahakkuk.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  Act_Per_Tahakkuk y(Tasarim::Yonetmelik, b);
  y.run();
  mvx::test::BelgeyiDenetle(y);
  EXPECT_EQ(y.document().page(0).text(QStringLiteral("lblBaslik")), "PERSONEL BİLDİRİMİ");
  EXPECT_FALSE(y.document().page(0).has(QStringLiteral("txtSayi5")));
  belgetest::disaAktar(y.document(), QStringLiteral("Act_Per_TahakkukY"));
}

}  // namespace tahakkukbildirimi_testleri
