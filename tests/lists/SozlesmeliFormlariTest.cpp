// The contract payroll forms as a user meets them: the kind's caption and boxes, the list button
// without a function key, the choices reaching the list, an impossible payroll date refused.
#include "ListelerVerisi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/ekran/frmSozlesmeliMaasBordrosu.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/report/Report.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/TestDriver.h"

namespace sozlesmeliformlari_testleri {

using namespace listelertest;
using mvx::ui::test::FormDriver;

// The fixture holds one person for each contract kind, and the person's number equals the kind (7,
// 10 or 11). A form that loads the wrong kind therefore shows the wrong number at once.
class SozlesmeliFormTesti : public ListelerTesti {
 protected:
  // Row 14 is difference period 2, since period n is kept under month number 12 + n. The period is
  // defined first and assigned to kAy, so ticking differences adds its 10,00 to the month's
  // 100,00.
  void SetUp() override {
    ListelerTesti::SetUp();
    farkTanimi(kAy, 2, QStringLiteral("Mart farkı"));
    for (int tur : {7, 10, 11}) {
      kisiEkle(tur, QStringLiteral("KİŞİ%1").arg(tur), QStringLiteral("SOYAD"), tur);
      sonucEkle(tur, kAy, {{"Per_GELIRLERTOPLAMI", para("100.00")}, {"Per_Net", para("90.00")}});
      sonucEkle(tur, 14, {{"Per_GELIRLERTOPLAMI", para("10.00")}, {"Per_Net", para("9.00")}});
    }
  }
  static EkranHaklari haklar() { return {true, true, SozlesmeliBordro::kFormAdi}; }
  // Runs the list button and keeps the document the preview would show.
  static void onizlemeyiTut(mvx::liste::ListeFormu& f, rpt::Document& belge, QString& baslik) {
    // The lambda keeps references to belge and baslik, so both must be alive whenever the form
    // previews. It runs the report itself instead of opening a window; clearing belge first makes
    // each run replace the one before, and a document without pages gives an empty title.
    f.setOnizleyici([&](rpt::Report& r, QWidget*) {
      r.run();
      belge.clear();
      belge.appendDocument(r.document());
      baslik = r.document().count() ? r.document().page(0).text(QStringLiteral("LblBaslik")) : QString();
    });
  }
};

TEST_F(SozlesmeliFormTesti, EachKindShowsItsOwnCaptionBoxesAndPersons) {
  // One row per kind. The text of kind 10 is only a filler, because its box is hidden and the text
  // is not compared.
  struct Durum {
    int tur;
    const char* baslik;
    bool mesai, hesapsiz;
    const char* hesapsizYazi;
  } durumlar[] = {
      {7, "SÖZLEŞMELİ (GEÇİCİ SSK) - MART/2026", true, true, "Rapordan Dolayı Hesabı Olmayanlar Çıksın"},
      {10, "SÖZLEŞMELİ (657 4/B) - MART/2026", false, false, ""},
      {11, "İŞKUR GEÇİCİ PERSONEL - MART/2026", false, true, "Hesabı Olmayanlar Çıksın"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.tur);
    frmSozlesmeliMaasBordrosu f(d.tur, haklar());
    FormDriver surucu(&f);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(d.baslik));
    // Qt reports a widget as visible only when its parents are shown too, so the rows expecting
    // true also need the form itself to be on screen.
    EXPECT_EQ(f.Chk_FazlaMesai->isVisible(), d.mesai);
    EXPECT_EQ(f.chkHesabiOlmayanlarCiksin->isVisible(), d.hesapsiz);
    if (d.hesapsiz) {
      EXPECT_EQ(f.chkHesabiOlmayanlarCiksin->text(), QString::fromUtf8(d.hesapsizYazi));
    }
    EXPECT_FALSE(f.FRA_ISKUR->isVisible());
    // Fatal, because the next line reads row 1. One row out of the three persons stored shows that
    // the loader filtered by kind.
    ASSERT_EQ(f.liste().personel().maxRows(), 1);
    EXPECT_EQ(f.liste().personel().text(1, 1), QString::number(d.tur));
    EXPECT_TRUE(surucu.find<QWidget>(QStringLiteral("vaSpread1")));
    EXPECT_EQ(surucu.get<QPushButton>(QStringLiteral("CmdPrint")).text(), QStringLiteral("&Liste Al"));
    EXPECT_EQ(f.TxtTarih->date(), QDate::currentDate());
  }
}

TEST_F(SozlesmeliFormTesti, TheListButtonPrintsTheChoicesAndF7DoesNothing) {
  frmSozlesmeliMaasBordrosu f(11, haklar());
  FormDriver surucu(&f);
  rpt::Document belge;
  QString baslik;
  onizlemeyiTut(f, belge, baslik);
  surucu.focus(QStringLiteral("vaSpread1"));
  // The grid has the focus when the key is sent. An untouched belge shows that the previewer was
  // not called.
  surucu.key(Qt::Key_F7);
  EXPECT_EQ(belge.count(), 0) << "F7 is no key of the contract payroll forms";

  // Ticking differences without naming a period is enough to bring in period 2: the title gains
  // "+Fark" and the gross becomes 100,00 + 10,00.
  surucu.click(QStringLiteral("chk_Fark"));
  surucu.click(QStringLiteral("CmdPrint"));
  EXPECT_EQ(baslik, QStringLiteral("GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU (İŞKUR) (Maaş+Fark)"));
  ASSERT_EQ(belge.count(), 1);
  // 100,00 of the month and 10,00 of period 2.
  EXPECT_EQ(belge.page(0).text(QStringLiteral("fldTahakkuk")), QStringLiteral("110,00"));
}

TEST_F(SozlesmeliFormTesti, AnImpossiblePayrollDateIsSaidAndNothingRuns) {
  frmSozlesmeliMaasBordrosu f(7, haklar());
  FormDriver surucu(&f);
  rpt::Document belge;
  QString baslik;
  onizlemeyiTut(f, belge, baslik);
  // The eight digits fill the mask as 31.02.2024, a complete date that the calendar does not have,
  // as February 2024 ends on the 29th.
  f.TxtTarih->setText(QStringLiteral("31022024"));
  // The answer is queued before the click because the message appears while the click is handled.
  // A pending count of 0 afterwards proves that the message was really shown and took the answer.
  answers().answer(mvx::ui::Answer::Ok);
  surucu.click(QStringLiteral("CmdPrint"));
  EXPECT_EQ(belge.count(), 0);
  EXPECT_EQ(answers().pendingCount(), 0);
}

}  // namespace sozlesmeliformlari_testleri
