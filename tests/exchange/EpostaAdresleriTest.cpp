// The address list through its real form: the rows of each kind, a save after a re-sort, the
// school code cut at 15, one unit of work, the write right.

#include "support/Fikstur.h"
#include "exchange/ekran/frmKrmTopluEmailGirisi.h"

#include "common/durum/Durum.h"
#include "common/GridProcedures.h"
#include "common/NumaraKusagi.h"
#include "platform/db/Database.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/FormBehavior.h"
#include "support/SablonluProgram.h"

#include <QPushButton>
#include <gtest/gtest.h>

using mvx::ui::Answer;

namespace {

class EpostaAdresleri : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    const auto& db = durum().SabitDb;
    mvx::test::Fikstur(db).execute(QStringLiteral("DELETE FROM Okullar"));
    db.execute(QStringLiteral("DELETE FROM BankaSubeleri"));
    for (const auto& [no, ad, eposta, kod] :
         {std::tuple{1, "ZİYA GÖKALP LİSESİ", "ziya@meb.k12.tr", "111"}, {2, "ATATÜRK İLKOKULU", "", ""},
          {3, "ÇINAR ORTAOKULU", "cinar@meb.k12.tr", "333"}})
      mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulEmailAdresi, OkulMebsisNo) VALUES (?,?,?,?)"),
                 {no, QString::fromUtf8(ad), QString::fromUtf8(eposta), QString::fromUtf8(kod)});
    for (const auto& [no, kod, ad, sube, eposta] :
         {std::tuple{5, 12, "HALK BANKASI", "MERKEZ", "halk@banka.com"}, {2, 10, "ZİRAAT BANKASI", "ÇARŞI", ""},
          {7, 10, "ZİRAAT BANKASI", "KALE", "kale@ziraat.com"}})
      db.execute(QStringLiteral("INSERT INTO BankaSubeleri (BankaSiraNo, BankaKodu, BankaAdi, BankaSubesi, "
                                "BankaEmailAdresi) VALUES (?,?,?,?,?)"),
                 {no, kod, QString::fromUtf8(ad), QString::fromUtf8(sube), QString::fromUtf8(eposta)});
  }
  static EkranHaklari haklar(bool yazma = true) { return {true, yazma, QString()}; }
  // Another copy cancels ATATÜRK (2): ÇINAR moves from 3 to 2.
  static void ataturkIptalEdilir() {
    const auto& db = durum().SabitDb;
    Numaralama::KurumBirimi is(db);
    db.execute(QStringLiteral("DELETE FROM Okullar WHERE OkulNo = 2"));
    db.execute(QStringLiteral("UPDATE Okullar SET OkulNo = 2 WHERE OkulNo = 3"));
    Numaralama::Yukselt(db);
    is.commit();
  }
  QString okul(int no, const char* sutun) const {
    return durum().SabitDb.lookup(QStringLiteral("SELECT %1 FROM Okullar WHERE OkulNo = ?").arg(QLatin1String(sutun)),
                                  {no}).toString();
  }
  QStringList sutun(const frmKrmTopluEmailGirisi& f, int c) const {
    QStringList out;
    for (int r = 1; r <= f.vspKurumlar().maxRows(); ++r) out << f.vspKurumlar().text(r, c);
    return out;
  }
};

}  // namespace

TEST_F(EpostaAdresleri, EachKindListsItsRowsWithOnlyTheValueEditable) {
  frmKrmTopluEmailGirisi kurum(0, haklar());
  EXPECT_TRUE(kurum.windowTitle().startsWith(QStringLiteral("KURUMLARA TOPLU EMAİL ADRESİ İŞLEME")));
  EXPECT_EQ(sutun(kurum, 2), (QStringList{QStringLiteral("ATATÜRK İLKOKULU"), QStringLiteral("ÇINAR ORTAOKULU"),
                                          QStringLiteral("ZİYA GÖKALP LİSESİ")}));
  EXPECT_EQ(sutun(kurum, 3), (QStringList{QString(), QStringLiteral("cinar@meb.k12.tr"), QStringLiteral("ziya@meb.k12.tr")}));
  EXPECT_EQ(kurum.vspKurumlar().text(0, 3), QStringLiteral("E-Mail Adresi"));
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(kurum.vspKurumlar().isLocked(1, c), c != 3) << c;
  EXPECT_TRUE(durum().TopluKurumModu);

  frmKrmTopluEmailGirisi banka(1, haklar());
  EXPECT_TRUE(banka.windowTitle().startsWith(QStringLiteral("BANKALARA TOPLU EMAİL ADRESİ İŞLEME")));
  EXPECT_EQ(banka.vspKurumlar().text(0, 2), QStringLiteral("Banka Adı"));
  EXPECT_EQ(sutun(banka, 1), (QStringList{QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("5")}));
  EXPECT_EQ(sutun(banka, 2).at(0), QStringLiteral("ZİRAAT BANKASI ÇARŞI"));

  frmKrmTopluEmailGirisi meb(2, haklar());
  EXPECT_TRUE(meb.windowTitle().startsWith(QStringLiteral("KURUMLARA MEB OKUL KODU İŞLEME")));
  EXPECT_EQ(meb.vspKurumlar().text(0, 3), QStringLiteral("Meb Okul Kodu"));
  EXPECT_EQ(sutun(meb, 3), (QStringList{QString(), QStringLiteral("333"), QStringLiteral("111")}));
}

TEST_F(EpostaAdresleri, SaveWritesEachRowToItsOwnRecordAfterAResort) {
  frmKrmTopluEmailGirisi f(2, haklar());
  int kaydedildi = 0;
  QObject::connect(&f, &frmKrmTopluEmailGirisi::Kaydedildi, [&] { ++kaydedildi; });
  mvx::grid::Sheet& s = f.vspKurumlar();
  genelmodule::SortGrid(s, 1);  // as a click on the "No" header
  ASSERT_EQ(s.text(1, 1), QStringLiteral("1"));
  s.setText(1, 3, QStringLiteral("  12345678901234567890 "));
  s.setText(2, 3, QStringLiteral("O'NEIL-22"));
  s.setText(3, 3, QString());
  answers().answer(Answer::Ok);
  ASSERT_TRUE(f.Yazdir_Click());
  EXPECT_EQ(okul(1, "OkulMebsisNo"), QStringLiteral("123456789012345"));
  EXPECT_EQ(okul(2, "OkulMebsisNo"), QStringLiteral("O'NEIL-22"));
  EXPECT_EQ(okul(3, "OkulMebsisNo"), QString());
  EXPECT_EQ(okul(1, "OkulEmailAdresi"), QStringLiteral("ziya@meb.k12.tr"));  // the other column stays
  EXPECT_EQ(kaydedildi, 1);
  // The save ends with its note.
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.title, QStringLiteral("Kayıt"));
  EXPECT_EQ(answers().messages().at(0).request.text, QStringLiteral("3 adres kaydedildi."));
}

// Another user cancels ATATÜRK İLKOKULU (number 2) while the list is open: ÇINAR ORTAOKULU moves
// from 3 to 2. The save writes ÇINAR's new address on nobody else and does not erase the address
// ÇINAR has under its new number: it is named as passed over; ZİYA, still at 1, is written; a row
// the user did not change is not written at all.
TEST_F(EpostaAdresleri, AnInstitutionWhoseNumberMovedSinceTheListWasReadIsNamedNotWritten) {
  frmKrmTopluEmailGirisi f(0, haklar());
  mvx::grid::Sheet& s = f.vspKurumlar();  // by name: ATATÜRK, ÇINAR, ZİYA
  ASSERT_EQ(s.text(2, 2), QStringLiteral("ÇINAR ORTAOKULU"));
  s.setText(2, 3, QStringLiteral("yeni@cinar.k12.tr"));
  s.setText(3, 3, QStringLiteral("yeni@ziya.k12.tr"));
  ataturkIptalEdilir();
  answers().answer(Answer::Ok);
  ASSERT_TRUE(f.Yazdir_Click());
  EXPECT_EQ(okul(2, "OkulEmailAdresi"), QStringLiteral("cinar@meb.k12.tr"));
  EXPECT_EQ(okul(3, "OkulEmailAdresi"), QString());
  EXPECT_EQ(okul(1, "OkulEmailAdresi"), QStringLiteral("yeni@ziya.k12.tr"));
  ASSERT_EQ(answers().messages().size(), 1u);
  const mvx::ui::MessageRequest& not_ = answers().messages().at(0).request;
  EXPECT_EQ(not_.title, QStringLiteral("Kayıt"));
  EXPECT_EQ(not_.icon, mvx::ui::Icon::Warning);
  EXPECT_TRUE(not_.text.startsWith(QStringLiteral("1 adres kaydedildi."))) << not_.text.toStdString();
  EXPECT_TRUE(not_.text.contains(QStringLiteral("ÇINAR ORTAOKULU (3): ÇINAR ORTAOKULU kurumu şimdi 2 numarada.")))
      << not_.text.toStdString();
  // The list is read anew: ÇINAR under its new number.
  EXPECT_EQ(sutun(f, 1), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
}

// Only the moved institution's address was changed: the note begins with what was refused and
// why, never with "no address changed", and says how to go on.
TEST_F(EpostaAdresleri, ASaveOfOnlyAMovedInstitutionSaysWhatWasRefusedAndWhy) {
  frmKrmTopluEmailGirisi f(0, haklar());
  mvx::grid::Sheet& s = f.vspKurumlar();  // by name: ATATÜRK, ÇINAR, ZİYA
  ASSERT_EQ(s.text(2, 2), QStringLiteral("ÇINAR ORTAOKULU"));
  s.setText(2, 3, QStringLiteral("yeni@cinar.k12.tr"));
  ataturkIptalEdilir();
  answers().answer(Answer::Ok);
  ASSERT_TRUE(f.Yazdir_Click());
  EXPECT_EQ(okul(2, "OkulEmailAdresi"), QStringLiteral("cinar@meb.k12.tr"));
  ASSERT_EQ(answers().messages().size(), 1u);
  const mvx::ui::MessageRequest& not_ = answers().messages().at(0).request;
  EXPECT_EQ(not_.icon, mvx::ui::Icon::Warning);
  EXPECT_TRUE(not_.text.startsWith(QStringLiteral("Değiştirdiğiniz adresler kaydedilmedi: kurum listesi siz bu listeyi "
                                                  "açtıktan sonra başka bir kullanıcı tarafından değiştirildi")))
      << not_.text.toStdString();
  EXPECT_FALSE(not_.text.contains(QStringLiteral("Değiştirilen adres olmadığından"))) << not_.text.toStdString();
  EXPECT_TRUE(not_.text.contains(QStringLiteral("ÇINAR ORTAOKULU (3): ÇINAR ORTAOKULU kurumu şimdi 2 numarada.")))
      << not_.text.toStdString();
  EXPECT_TRUE(not_.text.contains(QStringLiteral("yeniden giriniz"))) << not_.text.toStdString();
}

// A failing row leaves every record as it was; the form says so and stays open with the edits.
TEST_F(EpostaAdresleri, AFailedSaveWritesNothing) {
  durum().SabitDb.execute(QStringLiteral(
      "CREATE TRIGGER ret BEFORE UPDATE ON Okullar WHEN NEW.OkulEmailAdresi = 'hata' BEGIN SELECT RAISE(ABORT, 'ret'); END"));
  frmKrmTopluEmailGirisi f(0, haklar());
  mvx::grid::Sheet& s = f.vspKurumlar();
  s.setText(1, 3, QStringLiteral("yeni@meb.k12.tr"));  // ATATÜRK, written first
  s.setText(3, 3, QStringLiteral("hata"));             // ZİYA, refused
  answers().answer(Answer::Ok);
  EXPECT_FALSE(f.Yazdir_Click());
  EXPECT_EQ(answers().messages().at(0).request.icon, mvx::ui::Icon::Critical);
  EXPECT_EQ(okul(2, "OkulEmailAdresi"), QString());
  EXPECT_EQ(s.text(1, 3), QStringLiteral("yeni@meb.k12.tr"));
}

TEST_F(EpostaAdresleri, AReadOnlyUserSavesNothing) {
  frmKrmTopluEmailGirisi f(1, haklar(false));
  f.vspKurumlar().setText(1, 3, QStringLiteral("yeni@ziraat.com"));
  answers().answer(Answer::Ok);
  EXPECT_FALSE(f.Yazdir_Click());
  EXPECT_EQ(answers().messages().at(0).request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(durum().SabitDb.lookup(QStringLiteral("SELECT BankaEmailAdresi FROM BankaSubeleri WHERE BankaSiraNo = 2")).toString(),
            QString());
}

// Enter or the down arrow moves to the value of the next row; on the last row it stays.
TEST_F(EpostaAdresleri, EnterMovesToTheNextRowsValue) {
  frmKrmTopluEmailGirisi f(0, haklar());
  mvx::ui::test::showActive(&f);
  f.grid()->setActiveCell(1, 2);
  f.grid()->setFocus();
  mvx::ui::test::sendKey(f.grid(), Qt::Key_Return);
  EXPECT_EQ(f.grid()->activeRow(), 2);
  EXPECT_EQ(f.grid()->activeCol(), 3);
  mvx::ui::test::sendKey(f.grid(), Qt::Key_Down);
  EXPECT_EQ(f.grid()->activeRow(), 3);
  EXPECT_EQ(f.grid()->activeCol(), 3);
}
