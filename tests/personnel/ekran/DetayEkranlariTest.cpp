// The screens the entry form opens for a person, driven offscreen: the relatives beyond one screen
// of rows, the tax bases typed into the grid, and the personnel picker that returns its choice.

#include "support/Fikstur.h"
#include <QApplication>
#include <QGroupBox>
#include <gtest/gtest.h>

#include "PersonelEkranHaklari.h"
#include "personnel/Akrabalar.h"
#include "personnel/FiiliItibari.h"
#include "personnel/PersonelFixture.h"
#include "personnel/ekran/Form_Personel_Matrahlar.h"
#include "personnel/ekran/Form_Yakin_Bilgi.h"
#include "personnel/ekran/FrmFiiliItibari.h"
#include "personnel/ekran/frmPersonelSecimi.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranKaydi.h"
#include "support/BaskaKullanici.h"
#include "support/TestDonemi.h"

namespace detayekranlari_testleri {

using namespace Personel;
using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using mvx::ui::test::ScopedModalHandler;
using personel_test::s;

using personel_test::haklar;

Akraba akraba(int i) {
  Akraba a;
  a.Per_Hasta_Adi = QStringLiteral("ÇOCUK%1").arg(i);
  a.Per_HastaSAdi = s("ÖZTÜRK");
  a.Per_Yakinligi = kCocugu;
  a.Per_Dogum_Tar = QDate(2010, 1, 1).addDays(i);
  return a;
}

class DetayEkranlariTest : public personel_test::PersonelFixture {
 protected:
  void SetUp() override {
    PersonelFixture::SetUp();
    ekle(kisi(1, 1, s("AYŞE"), s("ÖZTÜRK")));
    ekle(kisi(2, 1, s("MEHMET"), s("ÇELİK")));
  }
  void TearDown() override {
    Secimler::PersonelSeciciKaydet({});
    PersonelFixture::TearDown();
  }
  // Types a value into a grid cell as a user does.
  static void hucreyeYaz(FormDriver& f, const QString& grid, int satir, int sutun, const QString& metin) {
    auto& g = f.get<GridView>(grid);
    f.focus(grid);
    g.setActiveCell(satir, sutun);
    for (const QChar c : metin) f.type(QString(c));  // the first key opens the cell's editor
    f.key(Qt::Key_Return);
  }
};

TEST_F(DetayEkranlariTest, TheRelativesGridShowsAndSavesEveryRelativeBeyondFortyRows) {
  QList<Akraba> l;
  for (int i = 1; i <= 45; ++i) l << akraba(i);
  AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 1, l);

  Form_Yakin_Bilgi form(haklar(), 1, nullptr);
  FormDriver f(&form);
  auto& g = f.get<GridView>(QStringLiteral("vaSpread1"));
  ASSERT_GT(g.sheet().maxRows(), 45) << "every relative and an empty row to type the next one";
  EXPECT_EQ(g.sheet().text(45, 1), QStringLiteral("ÇOCUK45"));

  hucreyeYaz(f, QStringLiteral("vaSpread1"), 45, 1, QStringLiteral("SON"));
  hucreyeYaz(f, QStringLiteral("vaSpread1"), 46, 1, QStringLiteral("YENİ"));
  hucreyeYaz(f, QStringLiteral("vaSpread1"), 46, 2, QStringLiteral("ÖZTÜRK"));
  EXPECT_GT(g.sheet().maxRows(), 46) << "the grid grows with the rows typed at its end";
  ASSERT_TRUE(form.Kaydet());

  const QList<Akraba> kayitli = AkrabalariOku(bordro(), 1);
  ASSERT_EQ(kayitli.size(), 46);
  EXPECT_EQ(kayitli.at(0).Per_Hasta_Adi, QStringLiteral("ÇOCUK1"));
  EXPECT_EQ(kayitli.at(44).Per_Hasta_Adi, QStringLiteral("SON"));
  EXPECT_EQ(kayitli.at(45).Per_Hasta_Adi, QStringLiteral("YENİ"));
}

// The relatives' frame is titled as what it holds and names the person; Tab goes from cell to
// cell along the row (and on to the next row), Shift+Tab back, so a relative is typed in one go.
TEST_F(DetayEkranlariTest, TheRelativesFrameNamesThePersonAndTabMovesWithinTheGrid) {
  Form_Yakin_Bilgi form(haklar(), 1, nullptr);
  FormDriver f(&form);
  auto* cerceve = form.findChild<QGroupBox*>(QStringLiteral("fraYakinlar"));
  ASSERT_NE(cerceve, nullptr);
  EXPECT_EQ(cerceve->title(), QStringLiteral("Personel Yakınları: 1 - AYŞE ÖZTÜRK"));
  for (const QGroupBox* g : form.findChildren<QGroupBox*>())
    EXPECT_NE(g->title(), QStringLiteral("Bireysel Emeklilik Bilgileri"));

  auto& g = f.get<GridView>(QStringLiteral("vaSpread1"));
  // The name and surname columns hold a name before one is typed (they do not widen afterwards).
  for (int sutun : {0, 1})
    EXPECT_GT(g.columnWidth(sutun), g.fontMetrics().horizontalAdvance(QStringLiteral("AYŞE NUR")) + 8) << sutun;
  f.focus(QStringLiteral("vaSpread1"));
  g.setActiveCell(1, 1);
  for (const QChar c : QStringLiteral("ALİ")) f.type(QString(c));  // the first key opens the cell's editor
  f.key(Qt::Key_Tab);
  EXPECT_EQ(g.activeRow(), 1);
  EXPECT_EQ(g.activeCol(), 2) << "Tab goes on to the next cell";
  EXPECT_TRUE(g.hasFocus() || g.isAncestorOf(QApplication::focusWidget())) << "and stays in the grid";
  for (const QChar c : QStringLiteral("ÖZTÜRK")) f.type(QString(c));
  f.key(Qt::Key_Tab);
  EXPECT_EQ(g.activeCol(), 3);
  f.key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(g.activeCol(), 2) << "Shift+Tab goes back";
  EXPECT_EQ(g.sheet().text(1, 1), QStringLiteral("ALİ"));
  EXPECT_EQ(g.sheet().text(1, 2), QStringLiteral("ÖZTÜRK"));
  // The row's last cell goes on to the next row's first.
  g.setActiveCell(1, g.sheet().maxCols());
  f.key(Qt::Key_Tab);
  EXPECT_EQ(g.activeRow(), 2);
  EXPECT_EQ(g.activeCol(), 1);

  // The next person's relatives are titled with him.
  ASSERT_TRUE(form.Kaydet());
  EXPECT_EQ(AkrabalariOku(bordro(), 1).value(0).Per_HastaSAdi, QStringLiteral("ÖZTÜRK"));
  Form_Yakin_Bilgi ikinci(haklar(), 2, nullptr);
  EXPECT_EQ(ikinci.findChild<QGroupBox*>(QStringLiteral("fraYakinlar"))->title(),
            QStringLiteral("Personel Yakınları: 2 - MEHMET ÇELİK"));
}

TEST_F(DetayEkranlariTest, DeletingARelativeRemovesOnlyThatOneAndKeepsTheOtherEdits) {
  AkrabalariKaydet(bordro(), Numaralama::Yukle(bordro()), 1, {akraba(1), akraba(2), akraba(3)});
  Form_Yakin_Bilgi form(haklar(), 1, nullptr);
  FormDriver f(&form);
  hucreyeYaz(f, QStringLiteral("vaSpread1"), 3, 1, QStringLiteral("DÜZELTİLDİ"));
  f.get<GridView>(QStringLiteral("vaSpread1")).setActiveCell(2, 1);
  answers().answer(Answer::Yes).answer(Answer::Ok);  // the question, then "Kayıt Başarıyla Silindi !"
  f.click(QStringLiteral("Cmd_Delete"));
  QStringList adlar;
  for (const Akraba& a : AkrabalariOku(bordro(), 1)) adlar << a.Per_Hasta_Adi;
  EXPECT_EQ(adlar, (QStringList{QStringLiteral("ÇOCUK1"), QStringLiteral("ÇOCUK3")}));
  EXPECT_TRUE(form.findChild<mvx::ui::FormBehavior*>()->isChanged());
  EXPECT_EQ(f.get<GridView>(QStringLiteral("vaSpread1")).sheet().text(2, 1), QStringLiteral("DÜZELTİLDİ"));
  ASSERT_TRUE(form.Kaydet());
  adlar.clear();
  for (const Akraba& a : AkrabalariOku(bordro(), 1)) adlar << a.Per_Hasta_Adi;
  EXPECT_EQ(adlar, (QStringList{QStringLiteral("ÇOCUK1"), QStringLiteral("DÜZELTİLDİ")}));
}

TEST_F(DetayEkranlariTest, AnExtraTaxBaseTypedIntoAMonthIsSavedOnThatMonthOnly) {
  Form_Personel_Matrahlar form(haklar(), 1, nullptr);
  FormDriver f(&form);
  hucreyeYaz(f, QStringLiteral("Sp_Matrahlar"), 1, 2, QStringLiteral("1250,50"));
  hucreyeYaz(f, QStringLiteral("Sp_Matrahlar"), 1, 3, QStringLiteral("250,50"));
  EXPECT_DOUBLE_EQ(f.get<GridView>(QStringLiteral("Sp_Matrahlar")).sheet().number(1, 9), 1000.0) << "the row's total";
  ASSERT_TRUE(form.Kaydet());
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_EkMatrah_Plus FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1")).toDouble(),
            1250.5);
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_EkMatrah_Minus FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1")).toDouble(),
            250.5);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 2 AND "
                                          "IFNULL(Per_EkMatrah_Plus, 0) <> 0")),
            0);
}

// The person's row of the month went while the bases were open: nothing is written, the screen
// says so and keeps what was typed (No).
TEST_F(DetayEkranlariTest, TheTaxBasesOfAPersonWhoseRowIsGoneAreNotSavedAndTheScreenSaysSo) {
  Form_Personel_Matrahlar form(haklar(), 1, nullptr);
  FormDriver f(&form);
  hucreyeYaz(f, QStringLiteral("Sp_Matrahlar"), 1, 2, QStringLiteral("1250,50"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1"));
  answers().answer(Answer::No);
  EXPECT_FALSE(form.Kaydet());
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages().back().request.text;
  EXPECT_TRUE(soru.contains(QStringLiteral("AYŞE ÖZTÜRK personelinin OCAK ayı kaydı artık yok"))) << soru.toStdString();
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 1")), 0);
  EXPECT_EQ(f.get<GridView>(QStringLiteral("Sp_Matrahlar")).sheet().text(1, 2), QStringLiteral("1250,50"));
  EXPECT_TRUE(form.findChild<mvx::ui::FormBehavior*>()->isChanged());
  form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

// Another officer cancelled the person while the bases were open and the next person took the
// number: her extra base is not written over his row; the screen names her and him.
TEST_F(DetayEkranlariTest, TheTaxBasesOfAPersonWhoseNumberWentToAnotherAreNotWrittenOverHim) {
  Form_Personel_Matrahlar form(haklar(), 1, nullptr);
  FormDriver f(&form);
  hucreyeYaz(f, QStringLiteral("Sp_Matrahlar"), 1, 2, QStringLiteral("1250,50"));
  {
    mvx::test::BaskaKullanici baska(bordro());
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 1"));
    mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sira_No = 1 WHERE Per_Sira_No = 2"));
  }
  answers().answer(Answer::No);
  EXPECT_FALSE(form.Kaydet());
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages().back().request.text;
  EXPECT_TRUE(soru.contains(QStringLiteral("AYŞE ÖZTÜRK personelinin OCAK ayı kaydı artık yok"))) << soru.toStdString();
  EXPECT_TRUE(soru.contains(QStringLiteral("1 numara artık MEHMET ÇELİK personeline ait"))) << soru.toStdString();
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 1 AND "
                                          "IFNULL(Per_EkMatrah_Plus, 0) <> 0")),
            0);
  form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

// The same refused save answered Yes (read anew): the screen reads her bases where she is now and the
// next save is hers; gone from the month, it shows nobody, names her and writes nothing over him.
struct MatrahKaymasi {
  const char* ad;
  const char* tasi;         // another user's move, after the bases were loaded
  int simdikiNo;            // her number afterwards (0: gone)
  const char* mesaj;        // the message after the reading anew (empty: none)
};

void PrintTo(const MatrahKaymasi& k, std::ostream* os) { *os << k.ad; }

class MatrahYenidenOkuma : public DetayEkranlariTest, public ::testing::WithParamInterface<MatrahKaymasi> {};

TEST_P(MatrahYenidenOkuma, ReadAnewTheBasesAreHersWhereverSheIsAndNeverAnotherPersons) {
  const MatrahKaymasi& k = GetParam();
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_EkMatrah_Plus = 777 WHERE Per_Sira_No = 1"));
  Form_Personel_Matrahlar form(haklar(), 1, nullptr);
  FormDriver f(&form);
  hucreyeYaz(f, QStringLiteral("Sp_Matrahlar"), 1, 2, QStringLiteral("1250,50"));
  {
    mvx::test::BaskaKullanici baska(bordro());
    mvx::test::FiksturKapsami fikstur(baska.db());
    for (const QString& sql : QString::fromUtf8(k.tasi).split(u';')) baska.db().execute(sql);
  }
  answers().answer(Answer::Yes);  // read anew
  if (*k.mesaj) answers().answer(Answer::Ok);
  EXPECT_FALSE(form.Kaydet());
  EXPECT_EQ(form.PerNo(), k.simdikiNo);
  const auto& izgara = f.get<GridView>(QStringLiteral("Sp_Matrahlar")).sheet();
  // Her base of 777 where she is; nobody's where she is gone (not MEHMET ÇELİK's).
  EXPECT_EQ(izgara.text(1, 2), k.simdikiNo ? QStringLiteral("777,00") : QString());
  if (*k.mesaj) {
    ASSERT_EQ(answers().messages().size(), 2u);
    const QString mesaj = answers().messages().back().request.text;
    EXPECT_TRUE(mesaj.contains(QString::fromUtf8(k.mesaj))) << mesaj.toStdString();
  } else {
    EXPECT_EQ(answers().messages().size(), 1u);
  }
  // The next save is hers, or nothing at all.
  hucreyeYaz(f, QStringLiteral("Sp_Matrahlar"), 1, 2, QStringLiteral("1000"));
  EXPECT_EQ(form.Kaydet(), k.simdikiNo > 0);
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT IFNULL(Per_EkMatrah_Plus, 0) FROM Personel_Genel WHERE Per_Ad = ? "
                                           "AND Per_Ay = 1"),
                            {s("MEHMET")})
                .toDouble(),
            0.0);
  if (k.simdikiNo) {
    EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_EkMatrah_Plus FROM Personel_Genel WHERE Per_Sira_No = ? AND "
                                             "Per_Ay = 1"),
                              {k.simdikiNo})
                  .toDouble(),
              1000.0);
  }
  form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

INSTANTIATE_TEST_SUITE_P(
    Kaymalar, MatrahYenidenOkuma,
    ::testing::Values(
        MatrahKaymasi{"Tasindi",
                      "UPDATE Personel_Genel SET Per_Sira_No = 3 WHERE Per_Sira_No = 1;"
                      "UPDATE Personel_Genel SET Per_Sira_No = 1 WHERE Per_Sira_No = 2",
                      3, ""},
        MatrahKaymasi{"Gitti",
                      "DELETE FROM Personel_Genel WHERE Per_Sira_No = 1;"
                      "UPDATE Personel_Genel SET Per_Sira_No = 1 WHERE Per_Sira_No = 2",
                      0, "1 - AYŞE ÖZTÜRK: bu ayda artık kayıtlı değil; 1 numara şimdi MEHMET ÇELİK personelinin"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST_F(DetayEkranlariTest, ThePickerReturnsThePersonChosenAndNothingWhenClosed) {
  frmPersonelSecimi::Kaydet();
  ASSERT_TRUE(Secimler::PersonelSeciciVar());
  {
    ScopedModalHandler h([](QDialog& d) {
      FormDriver f(&d);
      f.get<GridView>(QStringLiteral("vspPersonel")).setActiveCell(2, 1);
      f.click(QStringLiteral("cmdSec"));
      return d.result();
    });
    EXPECT_EQ(Secimler::PersonelSec({}, nullptr), std::optional<long>(2));
  }
  {
    ScopedModalHandler h([](QDialog& d) {
      FormDriver f(&d);
      f.click(QStringLiteral("cmdCikis"));
      return d.result();
    });
    EXPECT_EQ(Secimler::PersonelSec({}, nullptr), std::nullopt);
  }
}

TEST_F(DetayEkranlariTest, TheServiceIncreaseListsAPersonOnceAndSavesOnlyWithTheWriteRight) {
  ekle(kisi(1, 2, s("AYŞE"), s("KAYA")));  // renamed in the next month
  mvx::test::testDonemi().Ay = 2;
  {
    FrmFiiliItibari form({true, true, QStringLiteral("FrmFiiliItibari")});
    FormDriver f(&form);
    ASSERT_EQ(form.Satirlar().size(), 2);
    EXPECT_EQ(form.Satirlar().at(0).adSoyad, s("AYŞE KAYA")) << "the latest name";
    hucreyeYaz(f, QStringLiteral("Sp_Fiili_Itibari"), 1, 3, QStringLiteral("4"));
    answers().answer(Answer::Ok);  // "Değişiklikler kaydedildi."
    ASSERT_TRUE(form.Kaydet());
    EXPECT_EQ(FiiliItibariOku(durum().donem).at(0).fiiliAy, 4);
  }
  FrmFiiliItibari form({true, false, QStringLiteral("FrmFiiliItibari")});
  FormDriver f(&form);
  hucreyeYaz(f, QStringLiteral("Sp_Fiili_Itibari"), 1, 3, QStringLiteral("7"));
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.Kaydet());
  EXPECT_EQ(FiiliItibariOku(durum().donem).at(0).fiiliAy, 4);
  form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

}  // namespace detayekranlari_testleri
