// The garnishment entry as a user drives it: grid edits count as changes, a ratio that does not
// read as 1/4 is refused and the cell goes back, an IBAN loses its blanks, "Bu Ay Kesilen" follows
// the ticks, the save (with the write right) stores the files and hands the sums to the opener,
// the delete needs the right, asks, deletes by number and keeps the other rows' edits, and leaving
// with unsaved edits asks.
#include "support/Fikstur.h"
#include "EkranSurucusu.h"
#include "KesintiVerisi.h"

#include <QDialog>
#include <QGroupBox>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>

#include "common/CakismaDenetimi.h"
#include "common/durum/Durum.h"
#include "deductions/ekran/FrmIcraGirisi.h"
#include "engine/Icra.h"
#include "deductions/ekran/IcraSendikaEkranlari.h"
#include "personnel/KisiGezgini.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NumberEdit.h"
#include "shell/EkranKaydi.h"
#include "support/BaskaKullanici.h"

namespace frmicragirisi_testleri {

using kesinti_test::hucreyeYaz;
using kesinti_test::isaretiDegistir;
using mvx::test::tlTr;
using mvx::test::tlv;
using mvx::ui::Answer;

// The opener of the entry, told the sums after a save.
class Acan : public QObject {
  Q_OBJECT
 public:
  Q_INVOKABLE void IcraDegerleriniAl(double nafaka, double icra, double toplam, double odenen) {
    degerler = {nafaka, icra, toplam, odenen};
  }
  QList<double> degerler;
};

// Two persons the entry steps through.
class Gezgin : public Personel::KisiGezgini {
 public:
  bool sonraki() override { return no_ < 2 ? (++no_, true) : false; }
  bool onceki() override { return no_ > 1 ? (--no_, true) : false; }
  int siraNo() const override { return no_; }
  QString ad() const override { return {}; }
  QString soyad() const override { return {}; }

 private:
  int no_ = 1;
};

class IcraGirisi : public mvx::test::KesintiVerisi {
 protected:
  void SetUp() override {
    KesintiVerisi::SetUp();
    kisiEkle(1, QStringLiteral("AYŞE"), QStringLiteral("YILMAZ"));
    kisiEkle(2, QStringLiteral("CAN"), QStringLiteral("KAYA"));
    icraEkle(1, 1, 1, Icra::kIcra, true,
             {{"Per_Icra_Dairesi", "ANKARA 1. İCRA"}, {"Per_Toplam_Tutar", tlv("5.000")}, {"Per_Toplam_Kesilen", tlv("1.000")}});
    icraEkle(1, 1, 2, Icra::kIcra, true, {{"Per_Icra_Dairesi", "ANKARA 2. İCRA"}, {"Per_Toplam_Tutar", tlv("3.000")}});
    icraEkle(1, 1, 3, Icra::kNafaka, true, {{"Per_Icra_Dairesi", "AİLE"}, {"Per_Taahhut_Tutari", tlv("400")}});
    sonucEkle(1, 1, {{"Per_Icra1", tlv("250")}, {"Per_Icra2", tlv("150")}});
    icraEkle(2, 1, 1, Icra::kIcra, true, {{"Per_Icra_Dairesi", "İZMİR"}, {"Per_Toplam_Tutar", tlv("100")}});
  }
  QString daireler(int kisi = 1) const {
    return bordro()
        .lookup(QStringLiteral("SELECT group_concat(Per_Icra_No || ':' || Per_Icra_Dairesi, ',') FROM "
                               "(SELECT * FROM Personel_Icra WHERE Per_Sira_No = ? ORDER BY Per_Icra_No)"),
                {kisi})
        .toString();
  }
  mvx::grid::GridView& icra(FrmIcraGirisi& f) { return f.vaIcra()->izgara(); }
};

TEST_F(IcraGirisi, GridEditsAreChangesARatioIsCheckedAndTheSaveReachesTheOpener) {
  Acan acan;
  FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, &acan, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  mvx::grid::Sheet& s = icra(f).sheet();
  ASSERT_EQ(s.maxRows(), 2);
  EXPECT_EQ(s.text(1, 11), "250,00");
  EXPECT_EQ(s.text(2, 11), "150,00");
  EXPECT_EQ(s.text(1, 12), "3.750,00");
  EXPECT_EQ(surucu.get<QLineEdit>("txtBuAyKesilenMiktar0").text(), "400,00");
  // The garnishment total is the files' totals, as the save stores it.
  EXPECT_EQ(surucu.get<QLineEdit>("txtToplamIcraTutari").text(), "8.000,00");

  // "12/4" is refused, the cell goes back; "1/10" is taken.
  answers().answer(Answer::Ok);
  hucreyeYaz(icra(f), 1, 7, QStringLiteral("12/4"));
  EXPECT_EQ(answers().messages().back().request.text, Icra::kOranHatasi);
  EXPECT_EQ(s.text(1, 7), "0/0");
  hucreyeYaz(icra(f), 1, 7, QStringLiteral(" 1 / 10 "));
  EXPECT_EQ(s.text(1, 7), "1/10");
  // An IBAN typed in groups and small letters loses its blanks; the "TR" stays in its own column.
  hucreyeYaz(icra(f), 1, 14, QStringLiteral("tr05 0001 0001 2300 0000 1111 11"));
  EXPECT_EQ(s.text(1, 14), "050001000123000000111111");
  // Unticking the first file moves the second into slot 1.
  isaretiDegistir(icra(f), 1, 1);
  EXPECT_EQ(s.text(1, 11), "");
  EXPECT_EQ(s.text(2, 11), "250,00");
  EXPECT_EQ(s.text(2, 12), "2.750,00");

  answers().answer(Answer::Ok);  // the save's note
  surucu.click("CmdSave");
  EXPECT_EQ(answers().messages().back().request.text,
            "AYŞE YILMAZ personelinin icra ve nafaka bilgileri kaydedildi: 2 icra, 1 nafaka dosyası.");
  EXPECT_EQ(daireler(), "1:ANKARA 1. İCRA,2:ANKARA 2. İCRA,3:AİLE");
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_KesilecekOran2 || '|' || Per_icraibanno || '|' || Per_secili FROM "
                                           "Personel_Icra WHERE Per_Sira_No = 1 AND Per_Icra_No = 1"))
                .toString(),
            "10|TR050001000123000000111111|0");
  EXPECT_EQ(acan.degerler, (QList<double>{400, 0, 8000, 1000}));
  EXPECT_EQ(surucu.get<QLineEdit>("txtToplamIcraTutari").text(), "8.000,00") << "and stays after the save";
  // Saved: leaving asks nothing.
  f.close();
  EXPECT_FALSE(f.isVisible());
}

TEST_F(IcraGirisi, LeavingWithUnsavedGridEditsAsksAndNoKeepsTheStoredFiles) {
  FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, nullptr, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  hucreyeYaz(icra(f), 1, 3, QStringLiteral("DEĞİŞTİ"));
  answers().answer(Answer::No);
  surucu.click("CmdExit");
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kSaveQuestionText);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(daireler(), "1:ANKARA 1. İCRA,2:ANKARA 2. İCRA,3:AİLE");
}

TEST_F(IcraGirisi, MovingToTheNextPersonAsksAndSavesOnYes) {
  Gezgin gezgin;
  FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, nullptr, &gezgin);
  mvx::ui::test::FormDriver surucu(&f);
  hucreyeYaz(icra(f), 2, 3, QStringLiteral("YENİ DAİRE"));
  answers().answer(Answer::Yes).answer(Answer::Ok);  // save, then the save's note
  surucu.click("Cmd_Next");
  EXPECT_EQ(f.Personel_No(), 2);
  EXPECT_EQ(icra(f).sheet().text(1, 3), "İZMİR");
  EXPECT_EQ(daireler(1), "1:ANKARA 1. İCRA,2:YENİ DAİRE,3:AİLE");
}

TEST_F(IcraGirisi, WithoutTheWriteRightNothingIsEditedDeletedOrSaved) {
  FrmIcraGirisi f(kesinti_test::okuyabilir(), 1, 1, nullptr, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  answers().answer(Answer::Ok);
  hucreyeYaz(icra(f), 1, 3, QStringLiteral("DEĞİŞTİ"));
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(icra(f).sheet().text(1, 3), "ANKARA 1. İCRA");
  answers().answer(Answer::Ok).answer(Answer::Ok);
  surucu.click("Command3");
  surucu.click("CmdSave");
  EXPECT_EQ(answers().messages().size(), 3u);
  EXPECT_EQ(daireler(), "1:ANKARA 1. İCRA,2:ANKARA 2. İCRA,3:AİLE");
}

TEST_F(IcraGirisi, DeletingTicksRemovesTheStoredFilesByNumberAndKeepsTheOtherRowsEdits) {
  // Two alimony files that share office, file number and counterpart office.
  icraEkle(1, 1, 4, Icra::kNafaka, false, {{"Per_Icra_Dairesi", "AİLE"}, {"Per_Taahhut_Tutari", tlv("400")}});
  FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, nullptr, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  hucreyeYaz(icra(f), 2, 3, QStringLiteral("DÜZELTİLDİ"));
  f.vaIcra()->satirEkle();  // a new row, ticked: it goes too
  icra(f).sheet().setText(3, 1, QStringLiteral("1"));
  icra(f).sheet().setText(2, 1, QStringLiteral("0"));
  answers().answer(Answer::No);
  surucu.click("Command3");
  EXPECT_EQ(icra(f).sheet().maxRows(), 3) << "No: nothing deleted";
  answers().answer(Answer::Yes);
  surucu.click("Command3");
  EXPECT_EQ(answers().messages().back().request.text, "Dikkat! Seçili icra kayıtları silinecek. Emin misiniz?");
  ASSERT_EQ(icra(f).sheet().maxRows(), 1);
  EXPECT_EQ(icra(f).sheet().text(1, 3), "DÜZELTİLDİ") << "the other row's edit stays";
  EXPECT_EQ(daireler(), "2:ANKARA 2. İCRA,3:AİLE,4:AİLE");
  // The alimony grid: only the ticked one of the two alike files goes.
  f.vaNafaka()->izgara().sheet().setText(1, 1, QStringLiteral("0"));
  f.vaNafaka()->izgara().sheet().setText(2, 1, QStringLiteral("1"));
  answers().answer(Answer::Yes);
  surucu.click("Command4");
  EXPECT_EQ(daireler(), "2:ANKARA 2. İCRA,3:AİLE");
  // The unsaved edit is still asked about.
  answers().answer(Answer::Yes).answer(Answer::Ok);  // save, then the save's note
  f.close();
  EXPECT_EQ(daireler(), "1:DÜZELTİLDİ,2:AİLE");
}

TEST_F(IcraGirisi, TheRegisteredScreenOpensForThePersonAndMonthItIsGiven) {
  IcraSendikaEkranlari::Kaydet();
  ASSERT_TRUE(Ekranlar::Kayitli(QStringLiteral("FrmIcraGirisi")));
  std::unique_ptr<QWidget> w(Ekranlar::Uret({QStringLiteral("FrmIcraGirisi"),
                                             {{QStringLiteral("Personel_No"), 1}, {QStringLiteral("Ay"), 1}},
                                             kesinti_test::yazabilir(), nullptr}));
  auto* f = qobject_cast<FrmIcraGirisi*>(w.get());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Personel_No(), 1);
  EXPECT_EQ(f->windowTitle(), "PERSONEL İCRA BİLGİLERİ DETAYI - OCAK/2026");
  EXPECT_EQ(f->vaNafaka()->izgara().sheet().maxRows(), 1);
}

// The enforcement offices' list is a button away from the files that name them: greyed while its
// screen is not registered, opened over the entry once the program registers it.
TEST_F(IcraGirisi, TheOfficesListOpensFromTheEntry) {
  {
    FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, nullptr, nullptr);
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("cmdIcraDaireleri"))->isEnabled());
  }
  IcraSendikaEkranlari::Kaydet();
  FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, nullptr, nullptr);
  QPushButton* dugme = f.findChild<QPushButton*>(QStringLiteral("cmdIcraDaireleri"));
  ASSERT_TRUE(dugme->isEnabled());
  durum().AcilanFormAdi = QStringLiteral("FrmIcraGirisi");
  QList<QWidget*> sahipler;
  mvx::ui::test::ScopedModalHandler modal([&](QDialog& d) {
    sahipler << d.parentWidget();
    return int(QDialog::Rejected);
  });
  dugme->click();
  EXPECT_EQ(modal.shown(), QStringList{"Frm_IcraDairesi_Tanimlama"});
  EXPECT_EQ(sahipler.value(0), &f);
  EXPECT_EQ(durum().AcilanFormAdi, "FrmIcraGirisi");  // the entry's own, back after the list
}

}  // namespace frmicragirisi_testleri

#include "FrmIcraGirisiTest.moc"

namespace frmicragirisi_testleri {

// User A (a second connection) added a 55.000 TL file while this entry showed the person's files;
// the user here corrects a file and saves. He is asked: No keeps A's file and shows the files as
// stored, Yes writes the entry's files.
TEST_F(IcraGirisi, AFileAnotherUserAddedMeanwhileIsNeverLostWithoutAQuestion) {
  for (const Answer cevap : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(int(cevap));
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Icra WHERE Per_Sira_No = 1 AND Per_Icra_No > 3"));
    FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, nullptr, nullptr);
    mvx::ui::test::FormDriver surucu(&f);
    {
      mvx::test::BaskaKullanici a(bordro());
      mvx::test::Fikstur(a.db()).execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, Per_icraTipi, "
                                    "Per_secili, Per_Icra_Dairesi, Per_Toplam_Tutar) VALUES (1, 1, 4, ?, '1', "
                                    "'İZMİR 3. İCRA', 55000)"),
                     {Icra::kIcra});
    }
    hucreyeYaz(icra(f), 2, 3, QStringLiteral("ANKARA 9. İCRA"));
    answers().answer(cevap);
    if (cevap == Answer::Yes) answers().answer(Answer::Ok);  // the save's note
    surucu.click("CmdSave");
    ASSERT_EQ(answers().messages().size(), cevap == Answer::Yes ? 2u : 1u);
    EXPECT_EQ(answers().messages().front().request.text, Cakisma::kSoru);
    if (cevap == Answer::No) {
      EXPECT_EQ(daireler(), "1:ANKARA 1. İCRA,2:ANKARA 2. İCRA,3:AİLE,4:İZMİR 3. İCRA") << "A's file stays";
      EXPECT_EQ(icra(f).sheet().maxRows(), 3) << "the stored files are shown";
    } else {
      EXPECT_EQ(daireler(), "1:ANKARA 1. İCRA,2:ANKARA 9. İCRA,3:AİLE");
    }
    EXPECT_FALSE(f.findChild<mvx::ui::FormBehavior*>()->isChanged());
    answers().clear();
  }
}

// The alimony frame the transfer notice prints: shown for a person with an alimony file, typed
// and saved with the files into his month row; its monthly amount is the files' sum. A person
// without an alimony file does not see it until he gets one.
TEST_F(IcraGirisi, TheAlimonyFrameShowsForAnAlimonyFileAndIsSavedWithTheFiles) {
  FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, nullptr, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
  auto* panel = f.findChild<QGroupBox*>("fraNafakaKesintiBilgileri");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible()) << "the person has an alimony file";
  EXPECT_EQ(panel->title(), "Nafaka Kesinti Bilgileri");
  EXPECT_EQ(surucu.get<QLineEdit>("MaskNafakaTutari").text(), "400,00");
  EXPECT_TRUE(surucu.get<QLineEdit>("MaskNafakaTutari").isReadOnly()) << "the sum of the files' amounts";
  surucu.typeInto("txtNafakaDaireKodu", "123456");
  surucu.typeInto("txtNafakaDairesi", "ANKARA 3. AİLE");
  surucu.typeInto("txtNafakaDosyaNo", "2025/77");
  surucu.typeInto("txtNafakaKarsiSaymanlikNo", "06.01");
  EXPECT_TRUE(f.findChild<mvx::ui::FormBehavior*>()->isChanged());
  answers().answer(Answer::Ok);  // the save's note
  surucu.click("CmdSave");
  EXPECT_EQ(bordro()
                .lookup(QStringLiteral("SELECT Per_NafakaDaireKodu || '|' || Per_NafakaDairesi || '|' || Per_NafakaDosyaNo "
                                       "|| '|' || Per_NafakaKarsiSaymanlikNo FROM Personel_Genel "
                                       "WHERE Per_Sira_No = 1 AND Per_Ay = 1"))
                .toString(),
            "123456|ANKARA 3. AİLE|2025/77|06.01");
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Nafaka FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1")).toDouble(),
            400);
  EXPECT_EQ(surucu.get<QLineEdit>("txtNafakaDairesi").text(), "ANKARA 3. AİLE") << "read back after the save";

  FrmIcraGirisi ikinci(kesinti_test::yazabilir(), 2, 1, nullptr, nullptr);
  mvx::ui::test::FormDriver s2(&ikinci);
  ikinci.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
  auto* bos = ikinci.findChild<QGroupBox*>("fraNafakaKesintiBilgileri");
  EXPECT_FALSE(bos->isVisible()) << "no alimony file";
  s2.click("Command2");  // a new alimony row
  EXPECT_TRUE(bos->isVisible());
  ikinci.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

// A frame left empty takes the first ticked alimony file's office and numbers when saved, so the
// notice prints the file the officer entered; a frame typed is kept as typed.
TEST_F(IcraGirisi, AnEmptyAlimonyFrameIsSavedWithTheFirstAlimonyFile) {
  icraEkle(2, 1, 2, Icra::kNafaka, false, {{"Per_Icra_Dairesi", "KAPALI DOSYA"}, {"Per_Taahhut_Tutari", tlv("100")}});
  icraEkle(2, 1, 3, Icra::kNafaka, true,
           {{"Per_Icra_DaiKod", "06003"}, {"Per_Icra_Dairesi", "ANKARA 3. AİLE"}, {"Per_Icra_Dosya_No", "2023/412"},
            {"Per_Karsi_Saymanlik_Kodu", "06.01"}, {"Per_Taahhut_Tutari", tlv("4.500")}});
  FrmIcraGirisi f(kesinti_test::yazabilir(), 2, 1, nullptr, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
  EXPECT_EQ(surucu.get<QLineEdit>("txtNafakaDairesi").text(), "");
  answers().answer(Answer::Ok).answer(Answer::Ok);  // the two saves' notes
  surucu.click("CmdSave");
  auto cerceve = [&] {
    return bordro()
        .lookup(QStringLiteral("SELECT Per_NafakaDaireKodu || '|' || Per_NafakaDairesi || '|' || Per_NafakaDosyaNo || '|' "
                               "|| Per_NafakaKarsiSaymanlikNo FROM Personel_Genel WHERE Per_Sira_No = 2 AND Per_Ay = 1"))
        .toString();
  };
  EXPECT_EQ(cerceve(), "06003|ANKARA 3. AİLE|2023/412|06.01");
  EXPECT_EQ(surucu.get<QLineEdit>("txtNafakaDairesi").text(), "ANKARA 3. AİLE") << "shown as stored";
  surucu.typeInto("txtNafakaDosyaNo", "2024/1");
  surucu.click("CmdSave");
  EXPECT_EQ(cerceve(), "06003|ANKARA 3. AİLE|2024/1|06.01");
}

// The frame's monthly amount is what the salary deducts: the ticked alimony files only (a closed
// file of 100,00 beside an open one of 4.500,00 gives 4.500,00, shown, stored and printed on the
// transfer notice). When the files change (the open file closed, the closed one reopened), the
// amount and a frame that named the closed file follow them on the next save.
TEST_F(IcraGirisi, TheAlimonyFrameIsWhatTheSalaryDeductsAndFollowsTheFiles) {
  icraEkle(2, 1, 2, Icra::kNafaka, false,
           {{"Per_Icra_DaiKod", "06001"}, {"Per_Icra_Dairesi", "ANKARA 1. AİLE"}, {"Per_Icra_Dosya_No", "2019/5"},
            {"Per_Karsi_Saymanlik_Kodu", "06.02"}, {"Per_Taahhut_Tutari", tlv("100")}});
  icraEkle(2, 1, 3, Icra::kNafaka, true,
           {{"Per_Icra_DaiKod", "06003"}, {"Per_Icra_Dairesi", "ANKARA 3. AİLE"}, {"Per_Icra_Dosya_No", "2023/412"},
            {"Per_Karsi_Saymanlik_Kodu", "06.01"}, {"Per_Taahhut_Tutari", tlv("4.500")}});
  FrmIcraGirisi f(kesinti_test::yazabilir(), 2, 1, nullptr, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  f.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
  EXPECT_EQ(surucu.get<QLineEdit>("MaskNafakaTutari").text(), "4.500,00") << "the closed file counts for nothing";
  answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);  // the three saves' notes
  surucu.click("CmdSave");
  auto satir = [&] {
    return bordro()
        .lookup(QStringLiteral("SELECT Per_Nafaka || '|' || Per_NafakaDaireKodu || '|' || Per_NafakaDairesi || '|' || "
                               "Per_NafakaDosyaNo || '|' || Per_NafakaKarsiSaymanlikNo FROM Personel_Genel "
                               "WHERE Per_Sira_No = 2 AND Per_Ay = 1"))
        .toString();
  };
  EXPECT_EQ(satir(), "4500|06003|ANKARA 3. AİLE|2023/412|06.01");
  EXPECT_EQ(Hesaplama::NafakaKesintisiHesapla(bordro(), 2, 1), tlTr("4.500,00")) << "what the salary deducts";

  // The open file is closed and the old one reopened.
  mvx::grid::GridView& nafaka = f.vaNafaka()->izgara();
  ASSERT_EQ(nafaka.sheet().text(2, 3), "ANKARA 3. AİLE");
  isaretiDegistir(nafaka, 2, 1);
  isaretiDegistir(nafaka, 1, 1);
  EXPECT_EQ(surucu.get<QLineEdit>("MaskNafakaTutari").text(), "100,00");
  surucu.click("CmdSave");
  EXPECT_EQ(satir(), "100|06001|ANKARA 1. AİLE|2019/5|06.02") << "the frame named the file now closed";
  EXPECT_EQ(Hesaplama::NafakaKesintisiHesapla(bordro(), 2, 1), tlTr("100,00"));

  // A frame typed by the officer is his own and stays.
  surucu.typeInto("txtNafakaDosyaNo", "2019/5-EK");
  surucu.click("CmdSave");
  EXPECT_EQ(satir(), "100|06001|ANKARA 1. AİLE|2019/5-EK|06.02");
}

// The person's month row went while the entry was open (another user deleted it, a transfer moved
// him): the save stores no files of a person who is no longer in the month, and says so; No keeps
// what was typed.
TEST_F(IcraGirisi, ASaveOfAPersonWhoseRowIsGoneStoresNothingAndSaysSo) {
  FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, nullptr, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  hucreyeYaz(icra(f), 2, 3, QStringLiteral("ANKARA 9. İCRA"));
  {
    mvx::test::BaskaKullanici a(bordro());
    mvx::test::Fikstur(a.db()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  }
  answers().answer(Answer::No);
  surucu.click("CmdSave");
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages().back().request.text;
  EXPECT_TRUE(soru.contains("AYŞE YILMAZ personelinin OCAK ayı kaydı artık yok")) << soru.toStdString();
  EXPECT_EQ(daireler(), "1:ANKARA 1. İCRA,2:ANKARA 2. İCRA,3:AİLE") << "nothing written";
  EXPECT_EQ(icra(f).sheet().text(2, 3), "ANKARA 9. İCRA") << "what was typed stays";
  EXPECT_TRUE(f.findChild<mvx::ui::FormBehavior*>()->isChanged());
  f.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

// Another officer cancelled the person while the entry was open and the next person took his
// number: the save stores none of his files under her number and leaves her row's sums as they
// were; the question names him and says whose the number is now.
TEST_F(IcraGirisi, ASaveOfAPersonWhoseNumberWentToAnotherStoresNothingUnderIt) {
  FrmIcraGirisi f(kesinti_test::yazabilir(), 1, 1, nullptr, nullptr);
  mvx::ui::test::FormDriver surucu(&f);
  hucreyeYaz(icra(f), 2, 3, QStringLiteral("ANKARA 9. İCRA"));
  const QString ikincininDosyalari = daireler(2);
  const QVariant ikincininToplami =
      bordro().lookup(QStringLiteral("SELECT Per_Icra_Top FROM Personel_Genel WHERE Per_Sira_No = 2 AND Per_Ay = 1"));
  {
    mvx::test::BaskaKullanici a(bordro());
    for (const char* tablo : {"Personel_Genel", "Personel_Icra"}) {
      mvx::test::Fikstur(a.db()).execute(QStringLiteral("DELETE FROM %1 WHERE Per_Sira_No = 1").arg(QLatin1String(tablo)));
      mvx::test::Fikstur(a.db()).execute(QStringLiteral("UPDATE %1 SET Per_Sira_No = 1 WHERE Per_Sira_No = 2").arg(QLatin1String(tablo)));
    }
  }
  answers().answer(Answer::No);
  surucu.click("CmdSave");
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages().back().request.text;
  EXPECT_NE(soru, Cakisma::kSoru);
  EXPECT_TRUE(soru.contains("AYŞE YILMAZ personelinin OCAK ayı kaydı artık yok")) << soru.toStdString();
  EXPECT_TRUE(soru.contains("1 numara artık CAN KAYA personeline ait")) << soru.toStdString();
  EXPECT_EQ(daireler(), ikincininDosyalari) << "her files as she had them";
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Icra_Top FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1")),
            ikincininToplami);
  f.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

}  // namespace frmicragirisi_testleri
