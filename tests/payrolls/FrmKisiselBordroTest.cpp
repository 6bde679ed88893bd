// The payslip screen as a user drives it: the range boxes, "Tümü İşaretli/İşaretsiz", the
// options, the approval selection of its own list, and the preview of the ticked persons.

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "SonucVerisi.h"
#include "payrolls/ekran/Form_Onay.h"
#include "payrolls/ekran/OnayVeDefterEkranlari.h"
#include "payrolls/ekran/frmKisiselBordro.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranAcici.h"

namespace {

using mvx::ui::test::FormDriver;

// Four persons with a January result each, grossing 100 to 400, plus one difference period and one
// special deduction to choose from. Row numbers in the list equal the person numbers here, so the
// expected ticks can be read as either.
class FrmKisiselBordroTest : public mvx::test::SonucVerisi {
 protected:
  void SetUp() override {
    SonucVerisi::SetUp();
    ayAyarla(1);
    farkEkle(1, 1, QStringLiteral("Birinci"));
    // Number 3 appears as "03-Kreş" in the option list and comes back as 3 in ozelKesintiNolari.
    satirEkle(QStringLiteral("Sabit_Ozel_Kesintiler"), {{"Sb_Ay", 1}, {"Sb_Ozel_Kes_No", 3}, {"sb_kesinti_turu", "Kreş"}});
    for (int no = 1; no <= 4; ++no) {
      kisiEkle(no, 1, QStringLiteral("KİŞİ"), QString::number(no));
      satirEkle(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", no}, {"Per_Ay", 1}, {"Per_GelirlerToplami", 100 * no}});
    }
  }
  static QList<int> isaretliler(frmKisiselBordro& f) { return f.liste().secim().isaretliSatirlar(); }
};

TEST_F(FrmKisiselBordroTest, TheRangeBoxesTickTheRowsBetweenThem) {
  frmKisiselBordro f({true, true, QStringLiteral("frmKisiselBordro")});
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), "KİŞİSEL MAAŞ BORDROSU - OCAK/2026");
  // The form opens with the range 0 to 4 and every row ticked; a start of 0 lies before the first
  // row and excludes nobody.
  EXPECT_EQ(f.txtPersonelBaslangic->text(), "0");
  EXPECT_EQ(f.txtPersonelBitis->text(), "4");
  EXPECT_EQ(isaretliler(f), (QList<int>{1, 2, 3, 4}));
  struct Durum {
    const char *baslangic, *bitis;
    QList<int> isaretli;
  };
  // The ticks are exactly the rows from start to end, both included. An empty box acts like 0: as
  // a start it lets 1 and 2 through, as an end it lies below 1 and leaves nothing.
  const Durum durumlar[] = {
      {"2", "3", {2, 3}},
      {"3", "2", {}},  // a start above the end unticks every row
      {"", "2", {1, 2}},
      {"1", "", {}},
  };
  auto yaz = [&](const QString& kutu, const char* metin) {
    if (*metin)
      d.typeInto(kutu, QString::fromLatin1(metin));
    else
      d.get<QLineEdit>(kutu).clear();  // the box emptied
  };
  for (const Durum& x : durumlar) {
    yaz(QStringLiteral("txtPersonelBaslangic"), x.baslangic);
    // The ticks follow the boxes as they are filled, with no button pressed. They are compared
    // only after both boxes are set, since the range in between mixes the old case with the new
    // one.
    yaz(QStringLiteral("txtPersonelBitis"), x.bitis);
    EXPECT_EQ(isaretliler(f), x.isaretli) << x.baslangic << "-" << x.bitis;
  }
  // Unticking all also puts the start box back to "0"; it held "1" from the last case.
  d.click(QStringLiteral("Cmd_Isaretsiz"));
  EXPECT_TRUE(isaretliler(f).isEmpty());
  EXPECT_EQ(f.txtPersonelBaslangic->text(), "0");
  // Narrows the range to row 3 first, so that the button below has rows on both sides to tick and
  // both boxes to reset. The start becomes "1" then, not the "0" shown at opening.
  d.typeInto(QStringLiteral("txtPersonelBaslangic"), QStringLiteral("3"));
  d.typeInto(QStringLiteral("txtPersonelBitis"), QStringLiteral("3"));
  // "Tümü İşaretli" ticks every row, those before "Başlangıç" too.
  d.click(QStringLiteral("Cmd_Isaretli"));
  EXPECT_EQ(isaretliler(f), (QList<int>{1, 2, 3, 4}));
  EXPECT_EQ(f.txtPersonelBaslangic->text(), "1");
  EXPECT_EQ(f.txtPersonelBitis->text(), "4");
}

TEST_F(FrmKisiselBordroTest, PrintsTheTickedPersonsWithTheOptionsChosen) {
  frmKisiselBordro f({true, true, QStringLiteral("frmKisiselBordro")});
  QStringList basilan;
  QString baslik;
  // Takes the place of the preview window: it runs the report itself and collects the name on each
  // page, one page per person.
  f.setOnizleyici([&](rpt::Report& r, QWidget*) {
    r.run();
    for (int i = 0; i < r.document().count(); ++i) basilan << r.document().page(i).text(QStringLiteral("txtAdiSoyadi"));
    baslik = r.document().page(0).text(QStringLiteral("lblBaslik"));
  });
  FormDriver d(&f);
  EXPECT_EQ(d.get<QListWidget>(QStringLiteral("Cmb_Fark")).item(0)->text(), "Fark1  (Birinci) ");
  EXPECT_EQ(d.get<QListWidget>(QStringLiteral("cmb_OzelKesinti")).item(0)->text(), "03-Kreş");
  // Ticking the option is enough: the one difference and the one deduction are chosen without
  // touching their lists.
  d.click(QStringLiteral("chk_Fark"));
  d.click(QStringLiteral("chk_OzelKesinti"));
  d.typeInto(QStringLiteral("txtDipNot"), QStringLiteral("Açıklama"));
  // Refers to the list's own options, so it also shows what the clicks and the typing above have
  // set.
  const KisiselBordro::Secenekler& s = f.liste().secenekler();
  EXPECT_TRUE(s.maas && s.fark && s.ozelKesinti);
  EXPECT_EQ(s.farkNolari, (QList<int>{1}));
  EXPECT_EQ(s.ozelKesintiNolari, (QList<int>{3}));
  EXPECT_EQ(s.dipNot, "Açıklama");
  d.typeInto(QStringLiteral("txtPersonelBaslangic"), QStringLiteral("2"));
  d.typeInto(QStringLiteral("txtPersonelBitis"), QStringLiteral("3"));
  // F7 prints. Only rows 2 and 3 are ticked by the range, and the heading names both parts because
  // salary and difference are on together.
  d.key(Qt::Key_F7);
  EXPECT_EQ(basilan, (QStringList{"KİŞİ 2", "KİŞİ 3"}));
  EXPECT_EQ(baslik, "MAAŞ BORDROSU (MAAŞ+FARK)");
}

TEST_F(FrmKisiselBordroTest, TheApprovalButtonOpensTheSelectionOfThisList) {
  // Another list's name is left in the shared state on purpose. The dialog must be opened with
  // this form's own name, or the approvals of the wrong list would be edited.
  durum().AcilanFormAdi = QStringLiteral("baskaListe");
  frmKisiselBordro f({true, true, QStringLiteral("frmKisiselBordro")});
  FormDriver d(&f);
  QString liste;
  // Handles the dialog in place of a user: it notes which list the dialog was opened for and ends
  // it with 0.
  mvx::ui::test::ScopedModalHandler h([&](QDialog& dialog) {
    liste = static_cast<Form_Onay&>(dialog).listeAdi();
    return 0;
  });
  d.click(QStringLiteral("cmdOnay"));
  EXPECT_EQ(h.shown(), QStringList{"Form_Onay"});
  EXPECT_EQ(liste, "frmKisiselBordro");
}

TEST_F(FrmKisiselBordroTest, TheResultsScreenGetsOnePersonsPayslipOfTheMonthItShows) {
  // Registers the screens first, so that Kabuk::EkranAc can find the payslip screen by its name.
  OnayVeDefterEkranlari::Kaydet();
  farkEkle(1, 2, QStringLiteral("İkinci"));
  // Month 14 is a difference period, printed as "FARK 2/2026". The person needs both a personal
  // row and a result row in that month.
  kisiEkle(2, 14, QStringLiteral("KİŞİ"), QStringLiteral("2"));
  satirEkle(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 2}, {"Per_Ay", 14}, {"Per_GelirlerToplami", 55}});
  // Opens the payslip of person 2 the way the results screen does; only the month and the name of
  // the calling form change between the two calls.
  const auto ac = [&](int ay, const char* formAdi) {
    return Kabuk::EkranAc(QStringLiteral("frmKisiselBordro"),
                          {{"PerNo", 2}, {"SonucAyi", ay}, {"FORM_ADI", QString::fromLatin1(formAdi)}},
                          {true, true, {}}, true, nullptr);
  };
  // No selection screen stays open: the payslip of the difference period shown is previewed at once
  // (the preview is read and closed as soon as it is up).
  QStringList tarihler;
  // Queued before the screen is opened, because the call does not return while the preview is up.
  // The timer fires inside the preview's event loop, reads the first page's date and closes the
  // window.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<rpt::ReportViewer*>(w); v && v->isVisible()) {
        tarihler << v->report()->document().page(0).text(QStringLiteral("txtBordroTarihi"));
        v->close();
      }
  });
  // Vazgecildi is the expected result even though a payslip was previewed, since no screen remains
  // open afterwards.
  EXPECT_EQ(ac(14, "frmFarkMaas"), Kabuk::AcilisSonucu::Vazgecildi);
  EXPECT_EQ(tarihler, QStringList{"FARK 2/2026"});
  // Nothing to print in the partial month: no preview, no message.
  EXPECT_EQ(ac(1, "Form_Kistel_Hesabi"), Kabuk::AcilisSonucu::Vazgecildi);
  EXPECT_EQ(tarihler.size(), 1);
}

}  // namespace
