// The printout's dialogs and the letter screen as the user drives them: settings stored at
// "&Hazırla" and found again, the fit question, one print job per page, the letter's range,
// preview and print.
#include "freelists/ekran/Form_Serbest_Liste.h"
#include "freelists/ekran/Form_Serbest_Liste_Sayfa_Ayarlari.h"
#include "freelists/ekran/SerbestEkranlari.h"
#include "freelists/ekran/serbest_rapor.h"

#include "SerbestListeVerisi.h"
#include "common/durum/Durum.h"
#include "freelists/SerbestMektup.h"
#include "platform/richtext/Rtf.h"
#include "platform/ui/TestDriver.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include "support/TestDonemi.h"

using namespace mvx::serbest;
using mvx::ui::Answer;

namespace {

// Runs `islem` on each modal window that opens while `tetik` runs (the innermost first).
void modallarla(const std::function<void()>& tetik, const std::function<void(QWidget*)>& islem) {
  // `tetik` is expected to block inside a dialog's own event loop, so the window is reached from a
  // timer that this loop keeps serving. A window that stays open is handed to `islem` again at
  // each tick, so `islem` must close it or be harmless when repeated.
  QTimer t;
  t.setInterval(10);
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) islem(m);
  });
  t.start();
  tetik();
  t.stop();
}

class SerbestEkranlarTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    mvx::test::serbestListeVerisiKur(durum().BordroDb);
    mvx::test::testDonemi().Ay = 3;
    depo = std::make_unique<SerbestListeDeposu>(serbestListeDbAc(serbestListeDosyasi(klasor())), true);
  }
  void TearDown() override {
    // The store was built on the "SbtListe" database, so it is released before that connection is
    // closed by name, and both go before the fixture's own clean-up.
    depo.reset();
    mvx::db::Database::close(QStringLiteral("SbtListe"));
    ProgramFixture::TearDown();
  }
  std::unique_ptr<SerbestListeDeposu> depo;
};

TEST_F(SerbestEkranlarTest, AyarlarHazirladaSaklanirSonrakiAcilistaGelir) {
  const Listeleme& liste = SerbestEkranlari::ornekListe();
  {
    Form_Serbest_Liste_Sayfa_Ayarlari f(nullptr, liste, depo.get(), QStringLiteral("Adres"));
    EXPECT_EQ(f.ozellikler(), DokumOzellikleri{});
    EXPECT_EQ(f.findChild<QComboBox*>(QStringLiteral("Cmb_Kagit_Turu"))->currentText(), QStringLiteral("Dar Form"));
    auto* sol = f.findChild<QLineEdit*>(QStringLiteral("Txt_Sol_Bosluk"));
    // A lone comma is no number and disables the button; "12,5" enables it again and is later read
    // as 12.5, with the comma as the decimal sign.
    sol->setText(QStringLiteral(","));
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("Cmd_Hazirla"))->isEnabled());
    sol->setText(QStringLiteral("12,5"));
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("Cmd_Hazirla"))->isEnabled());
    f.findChild<QComboBox*>(QStringLiteral("Cmb_Kagit_Turu"))->setCurrentText(QStringLiteral("A4"));
    f.findChild<QLineEdit*>(QStringLiteral("Txt_Ust_Baslik"))->setText(u"O'NUN LİSTESİ"_qs);
    f.findChild<QCheckBox*>(QStringLiteral("Chk_Cerceve"))->setChecked(false);
    QString etiket;
    // The click does not return while the preview is open, so the callback copies the label out
    // and then rejects the preview. `etiket` stays empty if no preview came up.
    modallarla([&] { f.Cmd_Hazirla_Click(); },
               [&](QWidget* m) {
                 if (auto* o = qobject_cast<Form_Serbest_Liste*>(m)) {
                   etiket = o->sayfaEtiketi();
                   o->reject();
                 }
               });
    EXPECT_EQ(etiket, QStringLiteral("Sayfa : 1 / 1"));
    EXPECT_EQ(f.sonAyar().solBosluk, 12.5);
    EXPECT_EQ(f.sonAyar().sayfaCinsi, QStringLiteral("A4"));
    EXPECT_FALSE(f.sonAyar().cerceve);
  }
  // Stored under "Adres" and asked for as "ADRES": the settings are found in another letter case,
  // and the margin comes back as typed, "12,5", not as a number.
  Form_Serbest_Liste_Sayfa_Ayarlari g(nullptr, liste, depo.get(), QStringLiteral("ADRES"));
  EXPECT_EQ(g.ozellikler().solBosluk, QStringLiteral("12,5"));
  EXPECT_EQ(g.ozellikler().ustBaslik, u"O'NUN LİSTESİ"_qs);
  EXPECT_EQ(g.findChild<QComboBox*>(QStringLiteral("Cmb_Kagit_Turu"))->currentText(), QStringLiteral("A4"));
  // The lines are not stored: each opening starts with all three.
  EXPECT_TRUE(g.findChild<QCheckBox*>(QStringLiteral("Chk_Cerceve"))->isChecked());
}

TEST_F(SerbestEkranlarTest, GenisListeSigdirilirKenarlarSatirBirakmazsaReddedilir) {
  Listeleme genis = SerbestEkranlari::ornekListe();
  genis.genislikler = {40, 40, 40, 40};  // 2 × 160 + 8.4 mm on a 190 mm page
  Form_Serbest_Liste_Sayfa_Ayarlari f(nullptr, genis, depo.get(), QString());
  // Holds the row count of the preview's engine, not a ratio; it stays 0 if the preview never
  // opened.
  double oran = 0;
  modallarla([&] { f.Cmd_Hazirla_Click(); },
             [&](QWidget* m) {
               if (auto* s = qobject_cast<Form_Serbest_Liste_Secim*>(m)) {
                 s->findChild<QRadioButton*>(QStringLiteral("Op_Sigdir"))->setChecked(true);
                 s->Cmd_Tamam_Click();
               } else if (auto* o = qobject_cast<Form_Serbest_Liste*>(m)) {
                 oran = o->motor().satirSayisi();
                 o->reject();
               }
             });
  // The ratio is the page width over the needed width: 190 / 328.4, about 0.579.
  EXPECT_DOUBLE_EQ(f.Sig_Orn, 190.0 / (320 + 8.4));
  EXPECT_DOUBLE_EQ(f.sonAyar().sigdirmaOrani, f.Sig_Orn);
  EXPECT_GT(oran, 50);
  // A list that was never saved stores nothing.
  EXPECT_FALSE(depo->dokumOzellikleriOku(QString()));

  // Top and bottom margins of 140 each leave no room for a row, so the click ends in a message. It
  // runs without `modallarla`: if a preview did open here, nothing would close it.
  Form_Serbest_Liste_Sayfa_Ayarlari g(nullptr, SerbestEkranlari::ornekListe(), depo.get(), QString());
  g.findChild<QLineEdit*>(QStringLiteral("Txt_Ust_Bosluk"))->setText(QStringLiteral("140"));
  g.findChild<QLineEdit*>(QStringLiteral("Txt_Alt_Bosluk"))->setText(QStringLiteral("140"));
  answers().answer(Answer::Ok);
  g.Cmd_Hazirla_Click();
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("Kenar boşlukları")));
}

TEST_F(SerbestEkranlarTest, HerSayfaAyriBirYazdirmaIsi) {
  Listeleme uzun = SerbestEkranlari::ornekListe();
  // The first three rows are repeated in turn (i % 3 gives 0, 1, 2, 0, ...), so the sample list
  // must have at least three rows.
  for (int i = 0; i < 150; ++i) uzun.satirlar.push_back(uzun.satirlar[size_t(i % 3)]);
  SayfaAyari a;
  a.sayfaCinsi = QStringLiteral("A4");
  const SerbestSayfaMotoru motor(uzun, a);
  ASSERT_EQ(motor.sayfaSayisi(), 4);
  const QString klasorYolu = klasor();
  QStringList dosyalar;
  // Gives each print job a PDF file instead of a printer. The running count in the name, starting
  // at 0, keeps the copies of one page from overwriting each other.
  Form_Serbest_Yazdir::yaziciUreticiKoy([&](const QString&, int sayfa) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    dosyalar << QDir(klasorYolu).filePath(QStringLiteral("sayfa%1-%2.pdf").arg(sayfa).arg(dosyalar.size()));
    p->setOutputFileName(dosyalar.last());
    return p;
  });
  {
    Form_Serbest_Yazdir y(nullptr, motor);
    ASSERT_TRUE(y.yaziciVar());
    // The end box already holds the last page, 4. Pages 2, 3 and 4 in two copies each make 6 jobs.
    y.findChild<QLineEdit*>(QStringLiteral("txtBaslangic"))->setText(QStringLiteral("2"));
    EXPECT_EQ(y.findChild<QLineEdit*>(QStringLiteral("txtBitis"))->text(), QStringLiteral("4"));
    y.findChild<QLineEdit*>(QStringLiteral("txtKopya"))->setText(QStringLiteral("2"));
    y.Tamam_Click();
    EXPECT_EQ(y.yazilanIs(), 6);
  }
  // Cleared because the factory refers to this test's local variables and must not outlive them,
  // and because the last part needs the ordinary printer lookup.
  Form_Serbest_Yazdir::yaziciUreticiKoy({});
  ASSERT_EQ(dosyalar.size(), 6);
  for (const QString& d : dosyalar) {
    QFile f(d);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << d.toStdString();
    // The line break in the pattern keeps "/Type /Pages", the PDF's page tree, from being counted,
    // so 1 means a single page in the file.
    EXPECT_EQ(f.readAll().count("/Type /Page\n") + 0, 1) << d.toStdString();
  }

  // The message about a missing printer needs a machine without one. The checks above have already
  // run when the test is skipped here.
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
  answers().answer(Answer::Ok);
  Form_Serbest_Yazdir yok(nullptr, motor);
  EXPECT_FALSE(yok.yaziciVar());
  EXPECT_EQ(answers().messages().back().request.text, u"Sistemde Yüklü Bir Yazıcı Yok."_qs);
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("UYARI"));
}

TEST_F(SerbestEkranlarTest, MektupEkraniAralikOnizlemeVeYazdirma) {
  QTextDocument tasarim;
  QTextCursor c(&tasarim);
  QTextCharFormat kalin;
  kalin.setFontFamilies({QStringLiteral("Liberation Serif")});
  kalin.setFontPointSize(13);
  kalin.setFontWeight(QFont::Bold);
  c.insertText(u"Sayın {02} {03}"_qs, kalin);
  // A false result means saved without an error. The letter must be in the folder before the
  // screen is built.
  ASSERT_FALSE(mektupKaydet(klasor(), u"Duyuru"_qs, tasarim, true));

  const QString ad = serbest_rapor::kAd;
  serbest_rapor f({ad, {}, {true, true, ad}, nullptr});
  EXPECT_EQ(f.CmbRaporAdi()->currentText(), QStringLiteral("Duyuru"));
  EXPECT_EQ(f.rt1()->toPlainText(), u"Sayın {02} {03}"_qs);
  const QByteArray once = mvx::richtext::writeRtf(*f.rt1()->document());

  // F10 in a person box makes the person shown the current one.
  mvx::ui::test::sendKey(f.findChild<QLineEdit*>(QStringLiteral("w_ogr_adi")), Qt::Key_F10);
  EXPECT_EQ(durum().AktifPersonelNo, 1);
  EXPECT_EQ(durum().AktifPersonelAdi, u"Ayşe"_qs);
  EXPECT_EQ(durum().AktifPersonelSoyadi, u"ÖZTÜRK"_qs);

  // The first click replaces {02} and {03} with the current person's name and surname. The second
  // must bring back the design with its placeholders and formatting, which the RTF taken earlier
  // proves.
  f.CmdGoster_Click();
  EXPECT_TRUE(f.onizlemede());
  EXPECT_EQ(f.rt1()->toPlainText(), u"Sayın Ayşe ÖZTÜRK"_qs);
  f.CmdGoster_Click();
  EXPECT_EQ(mvx::richtext::writeRtf(*f.rt1()->document()), once);

  ASSERT_EQ(f.vaSpread1().maxRows(), 3);
  f.CmdYaz_Click();
  EXPECT_TRUE(f.panelAcik());
  // A range that runs backwards, 3 to 1, marks nothing: the cells stay empty, whereas the valid
  // range 2 to 3 writes "0" into row 1 and "1" into row 2.
  f.findChild<QLineEdit*>(QStringLiteral("w_baslangic"))->setText(QStringLiteral("3"));
  f.findChild<QLineEdit*>(QStringLiteral("w_bitis"))->setText(QStringLiteral("1"));
  f.Command3_Click();
  for (int r = 1; r <= 3; ++r) EXPECT_TRUE(f.vaSpread1().text(r, 1).isEmpty());
  f.findChild<QLineEdit*>(QStringLiteral("w_baslangic"))->setText(QStringLiteral("2"));
  f.findChild<QLineEdit*>(QStringLiteral("w_bitis"))->setText(QStringLiteral("3"));
  f.Command3_Click();
  EXPECT_EQ(f.vaSpread1().text(1, 1), QStringLiteral("0"));
  EXPECT_EQ(f.vaSpread1().text(2, 1), QStringLiteral("1"));

  f.Cmd_Isaretli_Click();
  f.sirala(2);  // Soyadı Adı
  // A flag that the preview appeared, not a page number.
  int sayfa = 0;
  modallarla([&] { f.Command5_Click(); },
             [&](QWidget* m) {
               if (m->windowTitle().contains(QStringLiteral("Serbest Raporlama"))) {
                 sayfa = 1;
                 m->close();
               }
             });
  EXPECT_EQ(sayfa, 1);
  // Person 1, ÖZTÜRK, comes last: the printout follows the grid's order after sorting by surname,
  // not the person numbers.
  EXPECT_EQ(f.sonYazdirilanlar(), (QList<qint64>{2, 3, 1}));
  f.Command1_Click();
  EXPECT_FALSE(f.panelAcik());
}

}  // namespace
