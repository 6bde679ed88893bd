// The free-list screen as the user drives it: new lists named, saved, refused under a taken name,
// listed and sorted; the rights and the questions of saving, deleting and leaving.
#include "freelists/ekran/Form_Serbest_Personel_Listeleme.h"

#include "SerbestListeVerisi.h"
#include "common/durum/Durum.h"
#include "freelists/ekran/SerbestEkranlari.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedFileDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranAcici.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include "support/TestDonemi.h"

using namespace mvx::serbest;
using mvx::ui::Answer;

namespace {

class SerbestListeEkraniTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    mvx::test::serbestListeVerisiKur(durum().BordroDb);
    mvx::test::testDonemi().Ay = 3;
  }
  void TearDown() override {
    // The form goes before the base clean-up, since it works on the fixture's data. Deleting a
    // null pointer does nothing, so a test that opened no form passes here too.
    delete form;
    ProgramFixture::TearDown();
  }
  // Replaces the form, so references to the earlier one are no longer valid. Delete-on-close is
  // turned off because the fixture owns the form: otherwise a test that closes it would leave
  // `form` pointing at a freed object for the next `delete`.
  Form_Serbest_Personel_Listeleme& ac(bool yazma = true) {
    delete form;
    const QString ad = Form_Serbest_Personel_Listeleme::kAd;
    form = new Form_Serbest_Personel_Listeleme({ad, {}, {true, yazma, ad}, nullptr});
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    return *form;
  }
  // Adds the catalogue field of that name with ">".
  void alanEkle(const QString& ad) {
    // Rows count from 1 and the first match is taken, so for a name found twice, such as Sira_No,
    // it is the first table's field. FAIL ends only this helper; the test itself goes on.
    for (int r = 1; r <= form->vaSpread2().maxRows(); ++r)
      if (form->vaSpread2().text(r, 1) == ad) {
        form->vaSpread2_Click(1, r);
        form->Command3_Click();
        return;
      }
    FAIL() << "no catalogue field " << ad.toStdString();
  }
  // The new list's row is the last of the grid, and its name is written straight into the cell.
  // `ac()` must have opened the form before.
  void yeniListe(const QString& ad, const QStringList& alanlar) {
    form->Cmd_Yeni_Click();
    const int r = form->vaSpread1().maxRows();
    form->vaSpread1().setText(r, 1, ad);
    for (const QString& a : alanlar) alanEkle(a);
  }
  QString sonMesaj() { return answers().messages().empty() ? QString() : answers().messages().back().request.text; }

  Form_Serbest_Personel_Listeleme* form = nullptr;
};

TEST_F(SerbestListeEkraniTest, YeniListeKaydedilirAyniAdHarfBuyuklugundenBagimsizReddedilir) {
  ac();
  yeniListe(u"maaş listesi"_qs, {"Soyad", "Tutar"});
  // 30 for Soyad plus 8 for Tutar.
  EXPECT_EQ(form->satirGenisligi(), QStringLiteral("38"));
  form->Cmd_Kaydet_Click();
  EXPECT_EQ(form->Aktif_Liste_Adi, u"maaş listesi"_qs);
  SerbestListeDeposu depo(form->Db_Listeler, true);
  EXPECT_EQ(depo.listeAlanlari(u"maaş listesi"_qs).size(), 2);

  // Differs from the stored name only by capitals and outer spaces. The refusal empties the name
  // cell and leaves the stored list alone.
  yeniListe(u" MAAŞ LİSTESİ "_qs, {"Ad"});
  answers().answer(Answer::Ok);
  form->Cmd_Kaydet_Click();
  EXPECT_EQ(sonMesaj(), u"MAAŞ LİSTESİ Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!"_qs);
  EXPECT_EQ(form->vaSpread1().text(form->vaSpread1().maxRows(), 1), QString());
  // The first list kept its fields.
  EXPECT_EQ(depo.listeAlanlari(u"maaş listesi"_qs).size(), 2);
  EXPECT_EQ(depo.listeAdlari().size(), 1);
}

TEST_F(SerbestListeEkraniTest, IkinciYeniListeTamamlanmadanReddedilir) {
  ac();
  // The row opened here is still unnamed and unsaved, so the second click only shows the message
  // and adds no row.
  form->Cmd_Yeni_Click();
  const int satir = form->vaSpread1().maxRows();
  answers().answer(Answer::Ok);
  form->Cmd_Yeni_Click();
  EXPECT_EQ(sonMesaj(), u"Lütfen Yeni Liste Oluşturma İşlemini Tamamlayıp Tekrar Deneyiniz!"_qs);
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Dikkat"));
  EXPECT_EQ(form->vaSpread1().maxRows(), satir);
}

TEST_F(SerbestListeEkraniTest, ListeAlinirSiralanirYetkisizKaydedilmez) {
  ac();
  yeniListe(QStringLiteral("Adres"), {"Sira_No", "Soyad"});
  form->Cmd_Kaydet_Click();
  // The list was saved by a form with the right to write and is now opened by one without it.
  ac(false);
  ASSERT_EQ(form->vaSpread1().maxRows(), 1);
  form->vaSpread1_Click(1, 1);
  // `Cmd_Goster_Click` brings the chosen list's definition into the editor; the similarly named
  // `cmdGoster_Click` then fills the result grid with the persons. The order matters, as the
  // second works from the first one's definition.
  form->Cmd_Goster_Click();
  ASSERT_EQ(form->tanim().satirlar().size(), 2);
  form->cmdGoster_Click();
  ASSERT_EQ(form->vaSpread4().maxRows(), 3);
  EXPECT_EQ(form->vaSpread4().text(0, 2), QStringLiteral("Soyad"));
  // The direction is set for column 2 before the column is chosen, since choosing it sorts the
  // grid and writes "1" into row 2 of that column.
  form->Sp_Siralama().setText(1, 2, QStringLiteral("Azalan"));
  form->Sp_Siralama_Secim(2);
  EXPECT_EQ(form->Sp_Siralama().text(2, 2), QStringLiteral("1"));
  EXPECT_EQ(form->vaSpread4().text(1, 2), u"ÖZTÜRK"_qs);
  EXPECT_EQ(form->vaSpread4().text(3, 2), u"ÇELİK"_qs);

  answers().answer(Answer::Ok);
  form->Cmd_Kaydet_Click();
  EXPECT_EQ(sonMesaj(), kYetkiYokMesaji);
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Mavrolix"));
  answers().answer(Answer::Ok);
  form->Cmd_Sil_Click();
  EXPECT_EQ(SerbestListeDeposu(form->Db_Listeler, true).listeAdlari(), QStringList{QStringLiteral("Adres")});
}

TEST_F(SerbestListeEkraniTest, SilmeSorusuVeKaydedilmemisDegisiklikSorusu) {
  ac();
  yeniListe(QStringLiteral("Adres"), {"Soyad"});
  form->Cmd_Kaydet_Click();
  answers().answer(Answer::No);
  form->Cmd_Sil_Click();
  EXPECT_EQ(sonMesaj(), u"Bu Listeyi Gerçekten Silmek İstiyor musunuz?"_qs);
  EXPECT_EQ(form->vaSpread1().maxRows(), 1);

  // A field added and not saved: leaving asks; Cancel stays, No leaves.
  alanEkle(QStringLiteral("Ad"));
  answers().answer(Answer::Cancel);
  EXPECT_FALSE(form->close());
  answers().answer(Answer::No);
  EXPECT_TRUE(form->close());
  // The stored list still has its one field, so answering No dropped the added "Ad".
  EXPECT_EQ(SerbestListeDeposu(mvx::db::Database::connection(QStringLiteral("SbtListe")), true)
                .listeAlanlari(QStringLiteral("Adres"))
                .size(),
            1);

  ac();
  form->vaSpread1_Click(1, 1);
  answers().answer(Answer::Yes);
  form->Cmd_Sil_Click();
  EXPECT_EQ(form->vaSpread1().maxRows(), 0);
  EXPECT_TRUE(SerbestListeDeposu(form->Db_Listeler, true).listeAdlari().isEmpty());
}

TEST_F(SerbestListeEkraniTest, HerEtkinlesmedeFormOdagiAlir) {
  // Opened from the main window as the menu opens it, the form takes the focus; each time the user
  // comes back to it from the main window the focus is in the form again, on the control that
  // last had it.
  QWidget ana;
  auto* alan = new QLineEdit(&ana);
  (new QVBoxLayout(&ana))->addWidget(alan);
  mvx::ui::test::showActive(&ana);
  alan->setFocus();
  // Registers the screens so that `EkranAc` can open this one by its name.
  SerbestEkranlari::Kaydet();
  const QString ad = Form_Serbest_Personel_Listeleme::kAd;
  ASSERT_EQ(Kabuk::EkranAc(ad, {}, {true, true, ad}, false, &ana), Kabuk::AcilisSonucu::Acildi);
  mvx::ui::test::processEvents();
  // A QPointer turns null by itself if the form is destroyed, unlike a plain pointer.
  QPointer<Form_Serbest_Personel_Listeleme> acilan = ana.findChild<Form_Serbest_Personel_Listeleme*>();
  ASSERT_TRUE(acilan);
  auto odakFormda = [&] {
    QWidget* odak = QApplication::focusWidget();
    return odak && (odak == acilan || acilan->isAncestorOf(odak));
  };
  EXPECT_EQ(QApplication::activeWindow(), acilan.data());
  EXPECT_TRUE(odakFormda());

  QPushButton* yeni = acilan->findChild<QPushButton*>(QStringLiteral("Cmd_Yeni"));
  ASSERT_TRUE(yeni);
  // The second round catches a form that takes the focus only the first time it is activated
  // again.
  for (int tur = 0; tur < 2; ++tur) {
    SCOPED_TRACE(tur);
    yeni->setFocus();
    mvx::ui::test::showActive(&ana);
    // The main window must really have taken the focus, or the check after the return would prove
    // nothing.
    EXPECT_EQ(QApplication::focusWidget(), alan);
    mvx::ui::test::showActive(acilan);
    EXPECT_TRUE(odakFormda());
    EXPECT_EQ(QApplication::focusWidget(), yeni);
  }
  acilan->close();
  // Lets work deferred by `close()` run while `ana`, the form's parent, still exists.
  mvx::ui::test::processEvents();
}


// The sheet's save dialog starts in the user's own folder, never in the program folder every user
// shares (the program's current folder, where a dialog given no folder would start).
TEST_F(SerbestListeEkraniTest, TheSheetsSaveDialogStartsOutsideTheProgramFolder) {
  ac();
  yeniListe(QStringLiteral("Adres"), {"Sira_No", "Soyad"});
  form->Cmd_Kaydet_Click();
  form->vaSpread1_Click(1, 1);
  form->Cmd_Goster_Click();
  form->cmdGoster_Click();
  ASSERT_GT(form->vaSpread4().maxRows(), 0);
  // Stands in for the real file dialog. The scripted answer is a cancel, as only the recorded
  // request is of interest.
  mvx::ui::ScriptedFileDialogs dosyalar;
  dosyalar.cancel();
  form->Cmd_Excel_Click();
  ASSERT_EQ(dosyalar.calls().size(), 1u);
  EXPECT_FALSE(dosyalar.calls()[0].request.directory.isEmpty());
  EXPECT_NE(QDir(dosyalar.calls()[0].request.directory), QDir(klasor()));
}

}  // namespace
