// Provinces and districts: the checks of both grids, the save that stores both or nothing, the
// default load from the template, and the screen's rights, province changes and row buttons.

#include <QPushButton>
#include <memory>
#include <gtest/gtest.h>

#include "TanimlarFixture.h"
#include "constants/tanimlar/Form_Il_Ilce.h"
#include "constants/IlIlce.h"
#include "platform/grid/view/GridView.h"
#include "platform/grid/Sheet.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"

namespace {

using mvx::grid::Sheet;
using mvx::ui::Answer;
namespace st = SabitTanimlar;

// A grid of the rows given (provinces: 2 columns, districts: 4).
std::unique_ptr<Sheet> grid(int sutunlar, const QList<QStringList>& satirlar) {
  // Sheet takes rows before columns, the reverse of this function's own parameters.
  auto s = std::make_unique<Sheet>(int(satirlar.size()), sutunlar);
  // Sheet rows and columns count from 1, the list from 0, hence r + 1.
  for (int r = 0; r < satirlar.size(); ++r) s->setTexts(r + 1, 1, satirlar[r]);
  return s;
}
std::unique_ptr<Sheet> ilGridi(const QList<QStringList>& satirlar) { return grid(2, satirlar); }
// The four columns are code, name, points and class, as in {"1", "ALADAĞ", "700", "B"}.
std::unique_ptr<Sheet> ilceGridi(const QList<QStringList>& satirlar) { return grid(4, satirlar); }

struct MukerrerDurumu {
  QStringList kodlar;
  QString mesaj;  // empty: no duplicate
};

class IlKoduDenetimi : public ::testing::TestWithParam<MukerrerDurumu> {};

// Every row gets the same name "İL", so the cases without a duplicate also show that equal names
// are no problem; the code alone decides.
TEST_P(IlKoduDenetimi, FindsTheFirstPairOfEqualCodes) {
  QList<QStringList> satirlar;
  for (const QString& k : GetParam().kodlar) satirlar << QStringList{k, QStringLiteral("İL")};
  const auto iller = ilGridi(satirlar);
  const auto sorun = st::IlKodlariniDenetle(*iller);
  if (GetParam().mesaj.isEmpty()) {
    EXPECT_FALSE(sorun.has_value());
    // Without a duplicate there is no message to look into, and the checks below would read an
    // empty optional.
    return;
  }
  ASSERT_TRUE(sorun.has_value());
  EXPECT_EQ(sorun->text, GetParam().mesaj);
  EXPECT_EQ(sorun->title, QStringLiteral("Uyarı  (Mükerrer kod girişi)"));
  EXPECT_EQ(sorun->icon, mvx::ui::Icon::Critical);
}

// The earliest row that has a twin is reported, with that twin: 1, 2, 1, 2 names rows 1 and 3 and
// does not mention 2 and 4. "06" and "6" count as equal, so the codes are compared as numbers and
// not as text.
INSTANTIATE_TEST_SUITE_P(
    Kodlar, IlKoduDenetimi,
    ::testing::Values(
        MukerrerDurumu{{"1", "2", "3"}, {}},
        MukerrerDurumu{{"1", "2", "1", "2"}, QStringLiteral("1.satırdaki il kodu ile 3.satırdaki il kodu aynı.")},
        MukerrerDurumu{{"7", "3", "3"}, QStringLiteral("2.satırdaki il kodu ile 3.satırdaki il kodu aynı.")},
        MukerrerDurumu{{"", ""}, QStringLiteral("1.satırdaki il kodu ile 2.satırdaki il kodu aynı.")},
        MukerrerDurumu{{"06", "6"}, QStringLiteral("1.satırdaki il kodu ile 2.satırdaki il kodu aynı.")}));

class IlIlceTest : public mvx::test::TanimlarFixture {
 protected:
  // The base set-up has to come first, since sabitDb() is used right after it. Both tables are
  // then emptied, so each test counts only the rows it adds, and the screen tests start from a
  // known first province.
  void SetUp() override {
    TanimlarFixture::SetUp();
    sabitDb().execute(QStringLiteral("DELETE FROM Qoz_Il_Tablo"));
    sabitDb().execute(QStringLiteral("DELETE FROM Qoz_Ilce_Tablo"));
  }
  void ilEkle(int kod, const QString& ad) {
    sabitDb().execute(QStringLiteral("INSERT INTO Qoz_Il_Tablo (Qoz_Il_Kodu, Qoz_Il_Adi) VALUES (?, ?)"), {kod, ad});
  }
  // puan is a QVariant so that a test can store a single blank, the way the save itself stores
  // missing points. The class is fixed to 'A'.
  void ilceEkle(int il, int kod, const QString& ad, const QVariant& puan = QStringLiteral("500")) {
    sabitDb().execute(QStringLiteral("INSERT INTO Qoz_Ilce_Tablo (Qoz_Ilcet_Il_Kodu, Qoz_Ilcet_Ilce_Kodu, "
                                     "Qoz_Ilcet_Ilce_Adi, Qoz_Ilcet_Puan, Qoz_Ilcet_Sinif) VALUES (?, ?, ?, ?, 'A')"),
                      {il, kod, ad, puan});
  }
  qint64 ilSayisi() const { return sayi(sabitDb(), QStringLiteral("SELECT COUNT(*) FROM Qoz_Il_Tablo")); }
  qint64 ilceSayisi() const { return sayi(sabitDb(), QStringLiteral("SELECT COUNT(*) FROM Qoz_Ilce_Tablo")); }
  static EkranHaklari haklar(bool yazma) { return {true, yazma, QStringLiteral("Form_Il_Ilce")}; }
};

// The provinces are replaced as a whole, the districts only for the province passed as the last
// argument. Province 2 has a district that is not in the grid, and it must survive.
TEST_F(IlIlceTest, SaveRewritesTheProvincesAndTheCurrentProvincesDistricts) {
  ilEkle(1, QStringLiteral("ADANA"));
  ilceEkle(1, 1, QStringLiteral("ESKİ"));
  ilceEkle(2, 1, QStringLiteral("BAŞKA İLİN"));
  const auto iller = ilGridi({{"1", "ADANA"}, {"6", "ANKARA"}, {"9", "  "}});
  // The codes are given as 2, 1 on purpose: the save sorts the grid it is handed, which is why
  // this one is not const.
  auto ilceler = ilceGridi({{"2", "SEYHAN", "", ""}, {"1", "ALADAĞ", "700", "B"}});

  // An empty result means that both grids were stored; otherwise it carries the message to show.
  EXPECT_FALSE(st::IlVeIlceleriKaydet(sabitDb(), *iller, *ilceler, 1).has_value());

  const auto kayitliIller = st::IlleriOku(sabitDb());
  ASSERT_EQ(kayitliIller.size(), 2);  // the row without a name is dropped
  EXPECT_EQ(kayitliIller[1].ad, QStringLiteral("ANKARA"));
  const auto ilceler1 = st::IlceleriOku(sabitDb(), 1);
  ASSERT_EQ(ilceler1.size(), 2);
  // ALADAĞ has code 1 and comes first although it was entered second. ESKİ, stored under the same
  // code before, is gone.
  EXPECT_EQ(ilceler1[0].ad, QStringLiteral("ALADAĞ"));
  EXPECT_EQ(ilceler1[1].puan, QString());  // stored as a single blank, shown empty
  // Read straight from the table, because IlceleriOku turns the stored blank into an empty text
  // and would hide it.
  EXPECT_EQ(sabitDb().lookup(QStringLiteral("SELECT Qoz_Ilcet_Puan FROM Qoz_Ilce_Tablo WHERE Qoz_Ilcet_Ilce_Adi = ?"),
                             {QStringLiteral("SEYHAN")}),
            QVariant(QStringLiteral(" ")));
  EXPECT_EQ(st::IlceleriOku(sabitDb(), 2).size(), 1);  // another province's districts stay
  EXPECT_EQ(ilceler->text(1, 2), QStringLiteral("ALADAĞ"));  // the grid stays sorted
}

// Each case breaks one rule: equal province codes with good districts, then good provinces with a
// district lacking its code, then good provinces with district code 3 used twice.
TEST_F(IlIlceTest, AFailedCheckOfEitherGridStoresNothing) {
  ilEkle(1, QStringLiteral("ADANA"));
  ilceEkle(1, 1, QStringLiteral("SEYHAN"));
  struct Durum {
    QList<QStringList> iller;
    QList<QStringList> ilceler;
    QString mesaj;
  };
  const Durum durumlar[] = {
      {{{"1", "ADANA"}, {"1", "ANKARA"}}, {{"1", "YENİ", "", ""}},
       QStringLiteral("1.satırdaki il kodu ile 2.satırdaki il kodu aynı.")},
      {{{"1", "ADANA"}, {"6", "ANKARA"}}, {{"1", "YENİ", "", ""}, {"", "", "", ""}},
       QStringLiteral("İlçe Kodu Girilmemiş Satırlar Var, Lütfen Tam Bilgi Giriniz !")},
      {{{"1", "ADANA"}, {"6", "ANKARA"}}, {{"3", "A", "", ""}, {"1", "B", "", ""}, {"3", "C", "", ""}},
       QStringLiteral("İlçe Kodu Aynı Girilmiş Satırlar Var, Lütfen Doğru Bilgi Giriniz !")},
  };
  for (const Durum& d : durumlar) {
    const auto iller = ilGridi(d.iller);
    auto ilceler = ilceGridi(d.ilceler);
    // The save is given a fresh pair of grids each time, while the database keeps the rows from
    // before the loop, so a case that stored something would also upset the next one.
    const auto sorun = st::IlVeIlceleriKaydet(sabitDb(), *iller, *ilceler, 1);
    ASSERT_TRUE(sorun.has_value()) << d.mesaj.toStdString();
    EXPECT_EQ(sorun->text, d.mesaj);
    // In the last two cases the provinces pass their own check and hold two rows. A count of 1
    // shows that they are not stored when the districts fail.
    EXPECT_EQ(ilSayisi(), 1);
    ASSERT_EQ(st::IlceleriOku(sabitDb(), 1).size(), 1);
    EXPECT_EQ(st::IlceleriOku(sabitDb(), 1)[0].ad, QStringLiteral("SEYHAN"));
  }
}

TEST_F(IlIlceTest, DuplicateDistrictCodesAreFoundAfterSortingTheGrid) {
  // Sorted by code the rows become 2 B, 5 E, 5 F: the equal codes are now neighbours, and E stays
  // ahead of F. The grid keeps this order even though the check fails.
  auto ilceler = ilceGridi({{"5", "E", "", ""}, {"2", "B", "", ""}, {"5", "F", "", ""}});
  ASSERT_TRUE(st::IlceleriDenetle(*ilceler).has_value());
  EXPECT_EQ(ilceler->text(1, 1), QStringLiteral("2"));
  EXPECT_EQ(ilceler->text(2, 2), QStringLiteral("E"));
}

TEST_F(IlIlceTest, DefaultsReplaceBothTablesByTheTemplatesRows) {
  // Code 99 is not among the template's provinces, so a row left over would raise the count to 82.
  ilEkle(99, QStringLiteral("UYDURMA"));
  ilceEkle(99, 1, QStringLiteral("UYDURMA"));
  EXPECT_FALSE(st::IlIlceVarsayilanlariYukle(sabitDb()).has_value());
  EXPECT_EQ(ilSayisi(), 81);
  EXPECT_EQ(sabitDb().lookup(QStringLiteral("SELECT Qoz_Il_Adi FROM Qoz_Il_Tablo WHERE Qoz_Il_Kodu = 6")),
            QVariant(QStringLiteral("ANKARA")));
  EXPECT_EQ(sayi(sabitDb(), QStringLiteral("SELECT COUNT(*) FROM Qoz_Ilce_Tablo WHERE Qoz_Ilcet_Il_Kodu = 99")), 0);
  const auto ankara = st::IlceleriOku(sabitDb(), 6);
  ASSERT_EQ(ankara.size(), 25);
  // Index 4 is the fifth district, with code 5: the list comes in the order of the codes.
  EXPECT_EQ(ankara[4].ad, QStringLiteral("BEYPAZARI"));
  EXPECT_EQ(ankara[4].kod, QStringLiteral("5"));
  EXPECT_EQ(ankara[4].puan, QString());
}

TEST_F(IlIlceTest, DefaultsWithoutATemplateDeleteNothing) {
  ilEkle(1, QStringLiteral("ADANA"));
  ilceEkle(1, 1, QStringLiteral("SEYHAN"));
  // The template is now looked for only in the folder "yok". The load must notice that SABIT.MDX
  // cannot be had before it deletes anything, or both tables would end up empty.
  genelmodule::SablonKlasorleriniAyarla(QStringList{yol(QStringLiteral("yok"))});
  const auto sorun = st::IlIlceVarsayilanlariYukle(sabitDb());
  ASSERT_TRUE(sorun.has_value());
  EXPECT_TRUE(sorun->text.contains(QStringLiteral("SABIT.MDX")));
  EXPECT_EQ(ilSayisi(), 1);
  EXPECT_EQ(ilceSayisi(), 1);
}

// ---- the screen ---------------------------------------------------------------------------------

TEST_F(IlIlceTest, AnEmptyProvinceTableShowsThirtyEmptyRows) {
  Form_Il_Ilce form(haklar(true));
  auto& iller = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread1"));
  EXPECT_EQ(iller.sheet().maxRows(), 30);
  // Row 1 is the current province even when nothing is stored, so the screen has a current row
  // from the start.
  EXPECT_EQ(form.aktifIlSatiri(), 1);
  // The thirty rows are only room for typing; they do not count as a change to save.
  EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("KayitTus"))->isEnabled());
}

TEST_F(IlIlceTest, OpeningShowsTheFirstProvincesDistricts) {
  ilEkle(1, QStringLiteral("ADANA"));
  ilEkle(6, QStringLiteral("ANKARA"));
  // Added before code 1 and with a blank for its points, so the checks below see both the sorting
  // and the blank shown as empty.
  ilceEkle(1, 2, QStringLiteral("SEYHAN"), QStringLiteral(" "));
  ilceEkle(1, 1, QStringLiteral("ALADAĞ"));
  Form_Il_Ilce form(haklar(true));
  const Sheet& ilceler = form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread2"))->sheet();
  ASSERT_EQ(ilceler.maxRows(), 2);
  EXPECT_EQ(ilceler.text(1, 2), QStringLiteral("ALADAĞ"));
  EXPECT_EQ(ilceler.text(2, 3), QString());
  // Red marks the current province. Nothing was clicked here: the first row is chosen on opening.
  EXPECT_EQ(form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread1"))->sheet().foreColor(1, 1), QColor(Qt::red));
}

TEST_F(IlIlceTest, WithoutTheWriteRightNothingIsStoredAndLeavingAsksNothing) {
  ilEkle(1, QStringLiteral("ADANA"));
  Form_Il_Ilce form(haklar(false));
  auto& iller = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread1"));
  form.SatirEkle();  // the keys add rows without testing the right; only a save would store them
  // The new empty row was inserted above ADANA, so row 1 is the one to fill.
  iller.sheet().setTexts(1, 1, {QStringLiteral("6"), QStringLiteral("ANKARA")});
  EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("KayitTus"))->isEnabled());

  // One answer for each refusal to come: the save, the load of the defaults and the row button.
  // They are queued first because each message wants its answer while the call is still running.
  answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
  EXPECT_FALSE(form.Kaydet());
  form.findChild<QPushButton*>(QStringLiteral("CmdDefault"))->click();
  // The button tests the write right, unlike SatirEkle() called directly above, and so it adds to
  // the refusals.
  form.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
  ASSERT_EQ(answers().messages().size(), 3u);
  for (const auto& m : answers().messages()) EXPECT_EQ(m.request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(ilSayisi(), 1);
  // There are unsaved rows, yet closing asks nothing, because a user without the right could not
  // save them anyway. The message count stays at 3.
  EXPECT_TRUE(form.close());
  EXPECT_EQ(answers().messages().size(), 3u);
}

TEST_F(IlIlceTest, ADuplicateCodeKeepsTheSaveButtonEnabled) {
  Form_Il_Ilce form(haklar(true));
  auto& iller = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread1"));
  // The table is empty, so the grid holds only rows without a code. Those count as equal to one
  // another, and rows 1 and 2 are the first such pair.
  form.Satir_Sutun_Ekle(iller);
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.Kaydet());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, QStringLiteral("1.satırdaki il kodu ile 2.satırdaki il kodu aynı."));
  // The row is still unsaved after the refusal, so the user must be able to correct it and press
  // the button again.
  EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("KayitTus"))->isEnabled());
}

TEST_F(IlIlceTest, LeavingAProvinceWithEditedDistrictsAsksOnceAndNoDiscards) {
  ilEkle(1, QStringLiteral("ADANA"));
  ilEkle(6, QStringLiteral("ANKARA"));
  ilceEkle(1, 1, QStringLiteral("SEYHAN"));
  ilceEkle(6, 1, QStringLiteral("ÇANKAYA"));
  Form_Il_Ilce form(haklar(true));
  auto& iller = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread1"));
  auto& ilceler = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread2"));
  ilceler.setActiveCell(1, 1);
  // The row is inserted above the active cell, so the new district is row 1 and SEYHAN moves to
  // row 2.
  form.Satir_Sutun_Ekle(ilceler);  // a district row typed anew
  ilceler.sheet().setTexts(1, 1, {QStringLiteral("2"), QStringLiteral("YÜREĞİR")});

  // Queued before the move, because the question appears inside setActiveCell.
  answers().answer(Answer::No);
  // After No the move goes through: the grid drops YÜREĞİR and loads the districts of ANKARA.
  ASSERT_TRUE(iller.setActiveCell(2, 1));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, QStringLiteral("Değişiklikler Kaydedilsin Mi?"));
  EXPECT_EQ(answers().messages()[0].request.title, QStringLiteral("Değişiklik Yaptınız"));
  EXPECT_EQ(form.aktifIlSatiri(), 2);
  EXPECT_EQ(ilceler.sheet().text(1, 2), QStringLiteral("ÇANKAYA"));
  // ADANA still has one stored district, so the typed one did not reach the table.
  EXPECT_EQ(st::IlceleriOku(sabitDb(), 1).size(), 1);
  // Discarding ends the change: the grids match the database again and there is nothing to save.
  EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("KayitTus"))->isEnabled());
}

TEST_F(IlIlceTest, LeavingAProvinceWhoseDistrictsFailTheirCheckStaysOnIt) {
  ilEkle(1, QStringLiteral("ADANA"));
  ilEkle(6, QStringLiteral("ANKARA"));
  Form_Il_Ilce form(haklar(true));
  auto& iller = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread1"));
  auto& ilceler = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread2"));
  form.Satir_Sutun_Ekle(ilceler);  // an empty district row: no code
  // Yes to the question whether to save, then Ok to the message of the check that fails.
  answers().answer(Answer::Yes).answer(Answer::Ok);
  // setActiveCell answers false because the screen holds the move back. If it went on, loading the
  // other province's districts would wipe out the rows the user still has to correct.
  EXPECT_FALSE(iller.setActiveCell(2, 1));
  EXPECT_EQ(form.aktifIlSatiri(), 1);
  // The first message is the question and the second the reason for the refusal.
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[1].request.text,
            QStringLiteral("İlçe Kodu Girilmemiş Satırlar Var, Lütfen Tam Bilgi Giriniz !"));
  EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("KayitTus"))->isEnabled());
}

TEST_F(IlIlceTest, RowButtonsActOnTheGridLastClickedAndFollowTheCurrentProvince) {
  ilEkle(1, QStringLiteral("ADANA"));
  ilEkle(6, QStringLiteral("ANKARA"));
  ilceEkle(6, 1, QStringLiteral("ÇANKAYA"));
  Form_Il_Ilce form(haklar(true));
  auto& iller = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread1"));
  auto& ilceler = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread2"));
  // Moving within the province grid makes it the one the row buttons act on, and their captions
  // follow.
  iller.setActiveCell(2, 1);
  EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("Command4"))->text(), QStringLiteral("İl Satır &Ekle"));
  form.SatirEkle();  // an empty row above ANKARA: the current province moves down with it
  EXPECT_EQ(iller.sheet().maxRows(), 3);
  // ANKARA went from row 2 to row 3. The current row has to follow it, or the districts shown
  // would be taken for those of the empty row.
  EXPECT_EQ(form.aktifIlSatiri(), 3);
  // The delete acts on the row of the active cell, which is the inserted one, and not on the
  // current province. ANKARA moves back up to row 2.
  form.Satir_Sutun_Sil(iller);  // the empty row goes again
  EXPECT_EQ(form.aktifIlSatiri(), 2);

  // Activating a cell of the district grid switches the buttons over to the districts.
  ilceler.setActiveCell(1, 2);
  EXPECT_FALSE(form.satirTuslariIllerde());
  EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("Command5"))->text(), QStringLiteral("İlçe Satır &Sil"));
  form.SatirSil();
  EXPECT_EQ(ilceler.sheet().maxRows(), 0);
  // A grid without districts is a valid state to save: it removes the stored districts of ANKARA
  // and leaves both provinces.
  EXPECT_TRUE(form.Kaydet());
  EXPECT_EQ(ilceSayisi(), 0);
  EXPECT_EQ(ilSayisi(), 2);
}

TEST_F(IlIlceTest, DefaultsAskFirstAndReloadTheGrids) {
  ilEkle(99, QStringLiteral("UYDURMA"));
  Form_Il_Ilce form(haklar(true));
  answers().answer(Answer::No);
  form.VarsayilanYukle();
  // After No the made-up province is still the only one, so the question comes before any
  // deletion.
  EXPECT_EQ(ilSayisi(), 1);
  answers().answer(Answer::Yes);
  form.VarsayilanYukle();
  // Index 1 is the question of the second call; the one answered with No is at index 0.
  EXPECT_EQ(answers().messages()[1].request.text,
            QStringLiteral("Varsayılan değerler kaydediliyor. Devam etmek istediğinizden emin misiniz?"));
  EXPECT_EQ(ilSayisi(), 81);
  // The table alone is not enough: the grid must show the new rows too, or the next save would
  // write the old ones back.
  EXPECT_EQ(form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread1"))->sheet().maxRows(), 81);
}

}  // namespace

namespace {

TEST_F(IlIlceTest, KeysMoveTheCurrentProvinceAndInsertRows) {
  ilEkle(1, QStringLiteral("ADANA"));
  ilEkle(6, QStringLiteral("ANKARA"));
  ilceEkle(6, 1, QStringLiteral("ÇANKAYA"));
  Form_Il_Ilce form(haklar(true));
  mvx::ui::test::FormDriver surucu(&form);
  auto& iller = *form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread1"));
  iller.setFocus();
  // The focus change has to be processed before the first key is sent, so that the keys reach the
  // province grid.
  mvx::ui::test::processEvents();
  // The arrow key takes the same path as a click: the districts are loaded anew and the red mark
  // moves from row 1 to row 2.
  surucu.key(Qt::Key_Down);
  EXPECT_EQ(form.aktifIlSatiri(), 2);
  EXPECT_EQ(form.findChild<mvx::grid::GridView*>(QStringLiteral("vaSpread2"))->sheet().text(1, 2),
            QStringLiteral("ÇANKAYA"));
  EXPECT_EQ(iller.sheet().foreColor(2, 2), QColor(Qt::red));
  EXPECT_EQ(iller.sheet().foreColor(1, 2), QColor(Qt::black));
  surucu.key(Qt::Key_Insert);
  EXPECT_EQ(iller.sheet().maxRows(), 3);
  EXPECT_EQ(iller.sheet().text(2, 2), QString());
  // The empty row takes row 2 and the cursor stays on it, while the current province moves on with
  // ANKARA to row 3.
  EXPECT_EQ(form.aktifIlSatiri(), 3);
  // Deletes the row under the cursor, which is the empty one, so ANKARA is back in row 2.
  surucu.key(Qt::Key_Delete);
  EXPECT_EQ(iller.sheet().maxRows(), 2);
  EXPECT_EQ(iller.sheet().text(2, 2), QStringLiteral("ANKARA"));
  // Inserting and deleting a row leaves the grid as it was, yet it still counts as a change: the
  // screen remembers that rows were edited and does not compare contents.
  EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("KayitTus"))->isEnabled());
  answers().answer(Answer::No);
  // With the write right, closing over a pending change asks first; No lets the change go.
  form.close();
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Değişiklikler Kaydedilsin Mi?"));
}

}  // namespace
