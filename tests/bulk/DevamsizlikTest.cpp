// Absences of the temporary staff: the days of the insurance month, who is listed, the day string
// saved, the codes refused, and the printed form.

#include "support/Fikstur.h"
#include "TopluOrtami.h"
#include "bulk/Devamsizlik.h"
#include "bulk/ekran/frmDevamsizlikGirisi.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "platform/report/Golden.h"
#include "support/BaskaKullanici.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"
#include "support/HataMesaji.h"
#include "support/IzgaraSurucusu.h"
#include "support/TestDonemi.h"

namespace mvx::test {
namespace {

using namespace Devamsizlik;
using mvx::grid::Sheet;

class DevamsizlikTest : public TopluOrtami {
 protected:
  void SetUp() override {
    TopluOrtami::SetUp();
    aylikHesap(false);  // the 15th-to-14th month
    kisi(1, "ALİ", "", {}, "D D  S");
    kisi(2, "BEKİR", "03-Naklen Gidiş", QDate(kYil, 2, 10));  // left before 15 February
    kisi(3, "CEM", "03-Naklen Gidiş", QDate(kYil, 2, 15));    // left on its first day
    kisi(4, "AYŞE", "", {}, {}, 1);                            // not temporary staff
  }
  void aylikHesap(bool aylik) { bordro().execute("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = ?", {aylik}); }
  void kisi(int no, const QString& ad, const QString& kadro, const QDate& islem, const QString& gunler = {}, int ucretli = 11) {
    tabloyaSatirEkle(bordro(), "Personel_Genel",
                     {{"Per_Sira_No", no}, {"Per_Ay", 3}, {"Per_Ad", ad}, {"Per_Soyad", "YILMAZ"}, {"Per_Ucretli", ucretli},
                      {"Per_TcKimlikNo", QString("1000000000%1").arg(no)}, {"Per_Kadro_Durumu", kadro},
                      {"Per_Islem_Tarihi", islem.isValid() ? QVariant(islem) : QVariant()},
                      {"Per_Devamsizlik", gunler.isEmpty() ? QVariant() : QVariant(gunler)}});
  }
  QStringList numaralar(const QList<Kisi>& l) {
    QStringList s;
    for (const Kisi& k : l) s << QString::number(k.no);
    return s;
  }
  void tabloyuHazirla(Sheet& t) {
    const Takvim tk = TakvimYukle(durum().donem);
    for (int i = 0; i < 31; ++i) t.setText(0, sIlkGun + i, GunBasligi(tk.gunler[size_t(i)]));
    t.setText(0, sSayi, "Gün");
    TabloyuDoldur(t, PersonelListele(durum().donem, tk));
  }
};

TEST_F(DevamsizlikTest, TheFifteenthToFourteenthMonthOfMarchLocksTheMissingDaysOfFebruary) {
  const Takvim t = TakvimYukle(durum().donem);
  EXPECT_TRUE(t.donem15_14);
  EXPECT_EQ(t.baslangic, QDate(kYil, 2, 15));
  EXPECT_EQ(t.bitis, QDate(kYil, 3, 14));
  EXPECT_EQ(t.gunler[0], QDate(kYil, 2, 15));
  EXPECT_EQ(t.gunler[13], QDate(kYil, 2, 28));
  for (int i : {14, 15, 16}) EXPECT_FALSE(t.gunler[size_t(i)].isValid()) << i;
  EXPECT_EQ(t.gunler[17], QDate(kYil, 3, 1));
  EXPECT_EQ(t.gunler[30], QDate(kYil, 3, 14));
  EXPECT_EQ(GunBasligi(t.gunler[0]), "15  pz");
  EXPECT_EQ(GunBasligi(t.gunler[17]), "1  pz");
  EXPECT_EQ(GunBasligi(t.gunler[14]), " ");
}

TEST_F(DevamsizlikTest, ACalendarMonthOfAprilHasNoThirtyFirstDayAndADifferencePeriodTakesItsMonth) {
  aylikHesap(true);
  mvx::test::testDonemi().Ay = 4;
  Takvim t = TakvimYukle(durum().donem);
  EXPECT_FALSE(t.donem15_14);
  EXPECT_EQ(t.bitis, QDate(kYil, 4, 30));
  EXPECT_FALSE(t.gunler[30].isValid());
  tabloyaSatirEkle(bordro(), "Sabit_Fark_Bilgileri", {{"Sb_Fark_Ay", 1}, {"Sb_Ay", 2}});
  mvx::test::testDonemi().Ay = 13;
  t = TakvimYukle(durum().donem);
  EXPECT_EQ(t.baslangic, QDate(kYil, 2, 1));
  EXPECT_EQ(t.bitis, QDate(kYil, 2, 28));
}

TEST_F(DevamsizlikTest, OnlyTemporaryStaffNotGoneBeforeTheMonthAreListed) {
  const Takvim t = TakvimYukle(durum().donem);
  EXPECT_EQ(numaralar(PersonelListele(durum().donem, t)), (QStringList{"1", "3"}));
  EXPECT_EQ(numaralar(PersonelListele(durum().donem, t, "C")), (QStringList{"3"}));
  const QList<Kisi> l = PersonelListele(durum().donem, t);
  EXPECT_EQ(l[0].gunler, QString("D D  S").leftJustified(31));
}

TEST_F(DevamsizlikTest, SavingWritesThirtyOneDaysAndTheCountOfCodedDays) {
  Sheet t(0, sGrup);
  tabloyuHazirla(t);
  EXPECT_EQ(t.text(1, sSayi), "3");
  for (int gun : {2, 4, 30}) t.setText(1, sIlkGun + gun - 1, "Ü");
  t.setText(1, sIlkGun, "İ");
  t.setText(2, sIlkGun + 30, "M");
  DevamsizlikKaydet(durum().donem, t);
  auto c = bordro().query("SELECT Per_Devamsizlik, Per_Bu_Ay_Rapor_Gun FROM Personel_Genel WHERE Per_Ay = 3 ORDER BY Per_Sira_No");
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toString(), QString("İÜDÜ S").leftJustified(29) + "Ü ");
  EXPECT_EQ(c.value(1).toInt(), 6);
  ASSERT_TRUE(c.next());  // 2 is not listed: untouched
  EXPECT_TRUE(c.value(0).isNull());
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toString(), QString(30, u' ') + "M");
  EXPECT_EQ(c.value(1).toInt(), 1);
}

TEST_F(DevamsizlikTest, ADayHoldingAnythingButACodeIsRefusedAndNothingIsWritten) {
  Sheet t(0, sGrup);
  tabloyuHazirla(t);
  t.setText(2, sIlkGun + 1, "D");
  t.setText(1, sIlkGun + 4, "DS");  // a pasted text would shift the days
  const QString once = veritabaniDokumu(bordro());
  EXPECT_EQ(hatasi([&] { DevamsizlikKaydet(durum().donem, t); }),
            "1 numaralı personelin 5. gününde \"DS\" yazılı. Gün kodu olarak yalnız D, S, M, Ü ve İ girilebilir.");
  t.setText(1, sIlkGun + 4, "x");
  EXPECT_FALSE(hatasi([&] { DevamsizlikKaydet(durum().donem, t); }).isEmpty());
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

TEST_F(DevamsizlikTest, TheFormPrintsTheActiveMonthAndSkipsPersonsWithoutAbsencesWhenAsked) {
  Sheet t(0, sGrup);
  tabloyuHazirla(t);
  mvx::liste::OnayMetinleri onaylar;
  ListeAyarlari a{true, QDate(kYil, 2, 15), QDate(kYil, 3, 14)};
  // Person 3 has no absence: with the box ticked the list holds person 1 alone.
  auto r = ArDevamsizlikListesi(durum().donem, t, a, onaylar);
  r->run();
  BelgeyiDenetle(*r);
  EXPECT_EQ(r->ctl("TXT_AIT_OLDUGU_AY").text, "MART");
  EXPECT_EQ(r->ctl("TXT_AIT_OLDUGU_YIL").text, "2026");
  EXPECT_EQ(r->document().dump().count("TXT_SIRA_NO"), 1);
  a.devamsizligiOlmayanCikmasin = false;
  t.setText(2, sAdSoyad, EnUzunAdSoyad());  // the longest real name prints whole at 6 points
  t.setText(2, sIlkGun + 3, "S");
  GunSayisiYaz(t, 2);
  r = ArDevamsizlikListesi(durum().donem, t, a, onaylar);
  r->run();
  BelgeyiDenetle(*r);
  ASSERT_EQ(r->document().count(), 1);
  const rpt::GoldenResult g =
      rpt::compareGolden(r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArDevamsizlikListesi.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}


// ---- the screen ----------------------------------------------------------------------------------

TEST_F(DevamsizlikTest, TheScreenCountsAChangedRowSavesWithF2AndLocksTheMissingDays) {
  frmDevamsizlikGirisi f({frmDevamsizlikGirisi::kAd, {}, {true, true, frmDevamsizlikGirisi::kAd}, nullptr});
  ui::test::FormDriver d(&f);
  EXPECT_TRUE(f.windowTitle().contains("( İŞLEM YAPILACAK GÜN ARALIĞI : 15.02.2026 - 14.03.2026 )"));
  EXPECT_EQ(f.personel().text(0, sIlkGun + 14), " ");
  EXPECT_TRUE(f.personel().isLocked(1, sIlkGun + 14));
  EXPECT_FALSE(f.personel().isLocked(1, sIlkGun + 13));
  f.personel().setText(1, sIlkGun + 1, "M");
  EXPECT_TRUE(f.degisti());
  EXPECT_EQ(f.personel().text(1, sSayi), "4");
  f.izgara()->setFocus();
  answers().answer(ui::Answer::Ok);  // the save's note
  d.key(Qt::Key_F2);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().back().request.text, "2 personelin devamsızlık bilgileri kaydedildi.");
  EXPECT_FALSE(f.degisti());
  EXPECT_EQ(bordro().lookup("SELECT Per_Bu_Ay_Rapor_Gun FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3").toInt(), 4);
}

// Another officer cancelled a listed person and the next one took his number while the grid was
// open: his days are not written into the other person's row; the save's note names who was
// passed over.
TEST_F(DevamsizlikTest, TheDaysOfAPersonWhoseNumberWentToAnotherAreNotWrittenAndAreNamed) {
  frmDevamsizlikGirisi f({frmDevamsizlikGirisi::kAd, {}, {true, true, frmDevamsizlikGirisi::kAd}, nullptr});
  ui::test::FormDriver d(&f);
  ASSERT_EQ(f.personel().text(1, sAdSoyad), "ALİ YILMAZ");
  {
    mvx::test::BaskaKullanici baska(bordro());
    mvx::test::Fikstur(baska.db()).execute("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1");
    mvx::test::Fikstur(baska.db()).execute("UPDATE Personel_Genel SET Per_Sira_No = 1 WHERE Per_Sira_No = 3");
  }
  f.personel().setText(1, sIlkGun + 1, "M");
  f.izgara()->setFocus();
  answers().answer(ui::Answer::Ok);
  d.key(Qt::Key_F2);
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString not_ = answers().messages().back().request.text;
  EXPECT_TRUE(not_.startsWith("0 personelin devamsızlık bilgileri kaydedildi.")) << not_.toStdString();
  // Each named with where he is now.
  EXPECT_TRUE(not_.endsWith("\n1 - ALİ YILMAZ: bu ayda artık kayıtlı değil; 1 numara şimdi CEM YILMAZ personelinin"
                            "\n3 - CEM YILMAZ: şimdi 1 numarada"))
      << not_.toStdString();
  EXPECT_EQ(answers().messages().back().request.icon, ui::Icon::Warning);
  auto c = bordro().query("SELECT Per_Ad, Per_Devamsizlik FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 3");
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toString(), "CEM");
  EXPECT_TRUE(c.value(1).isNull()) << "CEM's row keeps what it had";
}

TEST_F(DevamsizlikTest, TheWeekendDaysArePaintedDownToTheirHeaders) {
  frmDevamsizlikGirisi f({frmDevamsizlikGirisi::kAd, {}, {true, true, frmDevamsizlikGirisi::kAd}, nullptr});
  ui::test::FormDriver d(&f);
  const QColor cumartesi(245, 245, 180), pazar(15, 240, 250);
  // 15 February 2026 is a Sunday, the 21st a Saturday, the 16th a Monday; the 15th column (29
  // February) does not exist.
  const struct {
    int sutun;
    QColor renk;
  } durumlar[] = {{sIlkGun, pazar}, {sIlkGun + 6, cumartesi}, {sIlkGun + 1, QColor()}, {sIlkGun + 14, QColor()}};
  for (const auto& c : durumlar) {
    SCOPED_TRACE(f.personel().text(0, c.sutun).toStdString());
    EXPECT_EQ(f.personel().headerData(c.sutun - 1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), c.renk);
    if (c.renk.isValid()) {
      EXPECT_EQ(f.personel().backColor(1, c.sutun), c.renk);
    }
  }
}

TEST_F(DevamsizlikTest, ComingToTheFrontPutsTheFocusOnTheGrid) {
  frmDevamsizlikGirisi f({frmDevamsizlikGirisi::kAd, {}, {true, true, frmDevamsizlikGirisi::kAd}, nullptr});
  ui::test::FormDriver d(&f);
  QWidget baska;
  baska.show();
  QApplication::setActiveWindow(&baska);
  QApplication::processEvents();
  d.find<QWidget>("TXT_LISTE_TARIHI")->setFocus();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  ASSERT_TRUE(f.focusWidget());
  EXPECT_TRUE(f.focusWidget() == f.izgara() || f.izgara()->isAncestorOf(f.focusWidget()));
}

TEST_F(DevamsizlikTest, LeavingTheGridWithChangesAsksAndWithoutTheRightNothingIsSaved) {
  frmDevamsizlikGirisi f({frmDevamsizlikGirisi::kAd, {}, {true, false, frmDevamsizlikGirisi::kAd}, nullptr});
  ui::test::FormDriver d(&f);
  const QString once = veritabaniDokumu(bordro());
  f.personel().setText(2, sIlkGun, "D");
  answers().answer(ui::Answer::Yes);
  answers().answer(ui::Answer::Ok);
  f.IzgaradanCikis();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith("DEĞİŞİKLİKLER YAPILMIŞ."));
  EXPECT_EQ(answers().messages()[1].request.text, ui::kWriteRefusalText);
  EXPECT_TRUE(f.degisti());
  EXPECT_EQ(veritabaniDokumu(bordro()), once);
}

TEST_F(DevamsizlikTest, TheScreenPrintsItsGrid) {
  frmDevamsizlikGirisi f({frmDevamsizlikGirisi::kAd, {}, {true, true, frmDevamsizlikGirisi::kAd}, nullptr});
  ui::test::FormDriver d(&f);
  std::unique_ptr<rpt::Report> r;
  f.onizleyici = [&](std::unique_ptr<rpt::Report> p) { r = std::move(p); };
  f.Yazdir_Click();
  ASSERT_TRUE(r);
  r->run();
  EXPECT_EQ(r->ctl("LBL_GUN_1").text, "15  pz");
  EXPECT_EQ(r->document().dump().count("TXT_SIRA_NO"), 2);
}

}  // namespace
}  // namespace mvx::test
