// The twelve-month list form: its choices reach the list, and a previewed run is exported to PDF
// through the save dialog (a cancelled dialog exports nothing).
#include "ListelerVerisi.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "lists/ekran/Frm_Maas_Genel_Listesi_12Ay.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/ScriptedFileDialogs.h"
#include "platform/ui/TestDriver.h"
#include "reporting/ekran/OnizlemeAraclari.h"

namespace onikiayformu_testleri {

using namespace listelertest;
using mvx::ui::test::FormDriver;

// The fixture gives the list one person of kind 7 with a January net of 1.234,56, the amount later
// looked for in the exported PDF. The preview opened by the print button has to be closed from
// outside the test body, which is what onizlemeyiKapat arranges.
class OnIkiAyFormTesti : public ListelerTesti {
 protected:
  // The base SetUp comes first, because the person and the result row are written into the test
  // data it prepares.
  void SetUp() override {
    ListelerTesti::SetUp();
    Active_Report_Ayar::OnizlemeAraclariniKur();
    kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("DEMİR"), 7);
    sonucEkle(1, 1, {{"Per_Net", para("1234.56")}});
  }
  // Closes the preview once its run has ended.
  void onizlemeyiKapat() {
    // The timer has to be armed before cmdYazdir is clicked, since it ticks from the event loop
    // while the click is being handled. Each call replaces the earlier timer, so the second
    // preview gets a fresh one.
    kapatici_ = std::make_unique<QTimer>();
    kapatici_->setInterval(5);
    QObject::connect(kapatici_.get(), &QTimer::timeout, [this] {
      // A tick that finds no visible viewer, or one whose report is still running, does nothing
      // and the next tick looks again 5 ms later.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<rpt::ReportViewer*>(w); v && v->isVisible() && !v->report()->isRunning()) {
          // Stopped before the close, so that no further tick acts on a viewer already going away.
          kapatici_->stop();
          v->close();
        }
    });
    kapatici_->start();
  }
  std::unique_ptr<QTimer> kapatici_;
};

TEST_F(OnIkiAyFormTesti, APreviewedRunIsExportedToPdfThroughTheSaveDialog) {
  Frm_Maas_Genel_Listesi_12Ay f({true, true, OnIkiAy::kFormAdi});
  FormDriver d(&f);
  EXPECT_EQ(f.Cmb_EO_Ay->currentText(), QStringLiteral("EYLÜL"));
  f.CMB_BILGI->setCurrentIndex(OnIkiAy::Net);
  d.click(QStringLiteral("Chk_Maas"));
  EXPECT_EQ(f.liste().secenekler().bilgi, OnIkiAy::Net);
  EXPECT_TRUE(f.liste().secenekler().maas);

  AcilanDosyalar acilan;
  mvx::ui::ScriptedFileDialogs dosyalar;
  const QString pdf = yol(QStringLiteral("liste.pdf"));
  dosyalar.choose(pdf);
  onizlemeyiKapat();
  d.click(QStringLiteral("cmdYazdir"));
  // Fatal, because the next check indexes the first call.
  ASSERT_EQ(dosyalar.calls().size(), 1u);
  EXPECT_TRUE(dosyalar.calls()[0].request.fileName.contains(QStringLiteral("MaasGenelListesi12Ay")))
      << dosyalar.calls()[0].request.fileName.toStdString();
  ASSERT_TRUE(QFile::exists(pdf));
  // The dash as output name makes pdftotext write to standard output, so the text is read back
  // without a second file.
  const QString metin = popplerCiktisi(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(metin.contains(QStringLiteral("2026 YILI NET TUTAR LİSTESİ"))) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("1.234,56")));
  // Exactly one path is expected here: the exported file is opened once, and nothing else is.
  EXPECT_EQ(acilan.yollar, QStringList{pdf});

  // Cancel exports nothing.
  QFile::remove(pdf);
  // The first export was deleted above, so a file found at this path after the click could only
  // come from the cancelled run.
  dosyalar.cancel();
  onizlemeyiKapat();
  d.click(QStringLiteral("cmdYazdir"));
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace onikiayformu_testleri
