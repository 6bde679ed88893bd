// The garnishment list screens: the options reach the list, the tick buttons move the range boxes,
// F7 previews the list of the ticked persons; over institutions the copies are kept (0 as 1) only
// with the write right, the skipped institutions are named before the collected pages are shown;
// a month change opens the list anew on the new month.
#include "support/Fikstur.h"
#include "EkranSurucusu.h"
#include "KesintiVerisi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

#include "common/durum/Durum.h"
#include "deductions/ekran/IcraListeFormlari.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include <QGroupBox>
#include "deductions/ekran/IcraSendikaEkranlari.h"
#include "platform/report/Report.h"
#include "shell/EkranAcici.h"
#include "support/AyDegisimiSurucusu.h"

namespace icralisteformlari_testleri {

using mvx::test::tlv;
using mvx::ui::Answer;

class IcraListeEkrani : public mvx::test::KesintiVerisi {
 protected:
  void SetUp() override {
    KesintiVerisi::SetUp();
    for (int no = 1; no <= 3; ++no) {
      kisiEkle(no, QStringLiteral("KİŞİ%1").arg(no), QStringLiteral("SOYAD"));
      icraEkle(no, 1, 1, Icra::kIcra, true, {{"Per_Toplam_Tutar", tlv("1.000")}});
      sonucEkle(no, 1, {{"Per_Icra1", QVariant::fromValue(Para(no * 10))}, {"Per_GELIRLERTOPLAMI", tlv("100")}});
    }
  }
};

TEST_F(IcraListeEkrani, TheOptionsReachTheListAndF7PreviewsTheTickedPersons) {
  frmIcraNafakaListesi f(kesinti_test::yazabilir(QStringLiteral("frmIcraNafakaListesi")));
  int onizlenen = 0;
  QString sonSatir;
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    ++onizlenen;
    r.run();
    sonSatir = r.document().page(0).text(QStringLiteral("fldPersonelAdi"), 1);
  });
  mvx::ui::test::FormDriver surucu(&f);
  EXPECT_EQ(f.windowTitle(), "İCRA VE NAFAKA KESİNTİ LİSTESİ - OCAK/2026");
  EXPECT_TRUE(f.liste().secenekler().kaynak.maas);
  f.chk_Nafaka->setChecked(false);
  f.tip2->setChecked(true);
  f.kaynak->Chk_Kistel->setChecked(true);
  EXPECT_FALSE(f.liste().secenekler().nafaka);
  EXPECT_TRUE(f.liste().secenekler().tip2);
  EXPECT_TRUE(f.liste().secenekler().kaynak.kistel);
  EXPECT_FALSE(f.FRA_AY_SECIMI->isVisible()) << "no split extra-lesson part in this month";

  // "Tümü İşaretsiz" sets the start to 0 and unticks everyone; the range then ticks 2..3.
  surucu.click("Cmd_Isaretsiz");
  EXPECT_EQ(surucu.get<QLineEdit>("txtPersonelBaslangic").text(), "0");
  EXPECT_EQ(f.liste().secim().isaretliSayisi(), 0);
  surucu.typeInto("txtPersonelBaslangic", "2");
  EXPECT_EQ(f.liste().secim().isaretliSayisi(), 2);
  surucu.key(Qt::Key_F7);
  EXPECT_EQ(onizlenen, 1);
  EXPECT_EQ(sonSatir, "KİŞİ3 SOYAD");
  // "Tümü İşaretli" sets the end to the last row: with the start at 2 the first stays unticked.
  surucu.typeInto("txtPersonelBitis", "1");
  surucu.click("Cmd_Isaretli");
  EXPECT_EQ(surucu.get<QLineEdit>("txtPersonelBitis").text(), "3");
  EXPECT_EQ(f.liste().secim().isaretliSayisi(), 2);
}

TEST_F(IcraListeEkrani, OverInstitutionsTheCopiesAreKeptWithTheRightAndTheSkippedOnesNamed) {
  okulEkle(1, QStringLiteral("A OKULU"));
  okulEkle(2, QStringLiteral("B OKULU"));  // no payroll database
  const QString liste = IcraListeleri::KrmIcraNafakaListesi::kListeAdi;
  frmKrmIcraNafakaListesi f(kesinti_test::yazabilir(liste));
  std::unique_ptr<rpt::Report> gosterilen;
  f.setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) { gosterilen = std::move(r); });
  mvx::ui::test::FormDriver surucu(&f);
  EXPECT_EQ(surucu.get<QLineEdit>("txtNushaSayisi").text(), "3") << "the designed copies";
  surucu.typeInto("txtNushaSayisi", "0");
  answers().answer(Answer::Ok);
  surucu.click("Yazdir");
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("2 - B OKULU: bordro dosyası bulunamadı")));
  ASSERT_TRUE(gosterilen);
  gosterilen->run();
  EXPECT_EQ(gosterilen->document().count(), 1) << "0 copies print one";
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT ListeNushaSayisi FROM ListeBilgileri WHERE ListeAdi = ?"), {liste}).toInt(), 1);
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

TEST_F(IcraListeEkrani, WithoutTheWriteRightTheCopiesServeThisPrintOnly) {
  okulEkle(1, QStringLiteral("A OKULU"));
  const QString liste = IcraListeleri::KrmIcraNafakaBilgiListesi::kListeAdi;
  frmKrmIcraNafakaBilgiListesi f(kesinti_test::okuyabilir(liste));
  std::unique_ptr<rpt::Report> gosterilen;
  f.setOnizleyici([&](std::unique_ptr<rpt::Report> r, QWidget*) { gosterilen = std::move(r); });
  mvx::ui::test::FormDriver surucu(&f);
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Icra SET Per_Taahhut_Tutari = 10"));
  surucu.typeInto("txtNushaSayisi", "2");
  surucu.click("Yazdir");
  ASSERT_TRUE(gosterilen);
  gosterilen->run();
  EXPECT_EQ(gosterilen->document().count(), 2);
  EXPECT_FALSE(sabit().lookup(QStringLiteral("SELECT 1 FROM ListeBilgileri WHERE ListeAdi = ?"), {liste}).isValid());
}

// The list opened from the menu on January, then the main window's month menu to February, where
// a fourth person has a garnishment: the list shows February, its persons and caption, and
// prints the fourth person too (the January screen would have left him out unseen); the list
// over institutions shows February too.
TEST_F(IcraListeEkrani, AMonthChangeOpensTheListAnewOnTheNewMonth) {
  for (int no = 1; no <= 4; ++no) {
    kisiEkle(no, QStringLiteral("KİŞİ%1").arg(no), QStringLiteral("SOYAD"), {}, 2);
    icraEkle(no, 2, 1, Icra::kIcra, true, {{"Per_Toplam_Tutar", tlv("1.000")}});
    sonucEkle(no, 2, {{"Per_Icra1", QVariant::fromValue(Para(no * 10))}, {"Per_GELIRLERTOPLAMI", tlv("100")}});
  }
  IcraSendikaEkranlari::Kaydet();
  QWidget anaPencere;
  ASSERT_EQ(Kabuk::EkranAc(QStringLiteral("frmIcraNafakaListesi"), {},
                           kesinti_test::yazabilir(QStringLiteral("frmIcraNafakaListesi")), false, &anaPencere),
            Kabuk::AcilisSonucu::Acildi);
  QPointer<frmIcraNafakaListesi> ocak = anaPencere.findChild<frmIcraNafakaListesi*>();
  ASSERT_TRUE(ocak);
  ASSERT_EQ(ocak->liste().secim().isaretliSayisi(), 3);
  // The list over institutions too.
  const QString krm = IcraListeleri::KrmIcraNafakaListesi::kListeAdi;
  ASSERT_EQ(Kabuk::EkranAc(krm, {}, kesinti_test::yazabilir(krm), false, &anaPencere), Kabuk::AcilisSonucu::Acildi);
  QPointer<frmKrmIcraNafakaListesi> krmOcak = anaPencere.findChild<frmKrmIcraNafakaListesi*>();
  ASSERT_TRUE(krmOcak);
  EXPECT_TRUE(krmOcak->windowTitle().endsWith(QStringLiteral("OCAK/2026")));

  ASSERT_TRUE(mvx::test::anaPencereAyi(2));
  mvx::ui::test::processEvents();
  EXPECT_TRUE(ocak.isNull()) << "the January screen is gone";
  EXPECT_TRUE(krmOcak.isNull());
  auto* krmSubat = anaPencere.findChild<frmKrmIcraNafakaListesi*>();
  ASSERT_TRUE(krmSubat);
  EXPECT_TRUE(krmSubat->windowTitle().endsWith(QStringLiteral("ŞUBAT/2026"))) << krmSubat->windowTitle().toStdString();
  auto* subat = anaPencere.findChild<frmIcraNafakaListesi*>();
  ASSERT_TRUE(subat);
  EXPECT_EQ(subat->windowTitle(), "İCRA VE NAFAKA KESİNTİ LİSTESİ - ŞUBAT/2026");
  EXPECT_EQ(subat->liste().secim().isaretliSayisi(), 4);
  QStringList basilan;
  subat->setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();
    for (int i = 0; i < 4; ++i) basilan << r.document().page(0).text(QStringLiteral("fldPersonelAdi"), i);
  });
  mvx::ui::test::FormDriver(subat).key(Qt::Key_F7);
  EXPECT_EQ(basilan, (QStringList{"KİŞİ1 SOYAD", "KİŞİ2 SOYAD", "KİŞİ3 SOYAD", "KİŞİ4 SOYAD"}));
}

}  // namespace icralisteformlari_testleri
