// The pre-information dialog and the bank list's file action: the dialog's rows and its values of
// one run, the checks before anything is asked, the file written, copied and shown.

#include "common/KurumKimligi.h"
#include "bank/ekran/BankaDosyasi.h"
#include "bank/ekran/Form_Disket_Hazirlama_On_Bilgileri.h"
#include "bank/ekran/frmBankaListesi.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Fikstur.h"

#include "bank/ArBankaDisketi.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/PageModel.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "support/FileTestSupport.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace disketislemi_testleri {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using mvx::ui::test::ScopedModalHandler;
using namespace Banka;

// Checks a run of DisketIslemiYap from the stored layout to the finished bank file, along with the
// dialog of values it opens and the folder the bank list offers. The fixture fills is_ with a
// bank, two people and two temporary folders, and desenEkle stores a layout whose field texts come
// from ogeler. A run checks its input, opens the dialog, writes a work file, copies it to the
// target folder and offers to show it. Modal handlers and replies must be in place before the
// call, because the dialogs open inside it.
QString ogeler(std::initializer_list<std::pair<const char*, int>> kodlar, int boy = 9) {
  QString f;
  int i = 0;
  // Ordinals count from 1 in the order given, so the order of the list is the order of the fields
  // in the written line. Each field is right aligned with 0 as its fill, hence the leading zeros
  // in the file.
  for (const auto& [k, g] : kodlar)
    f += OgeYaz(QString::fromLatin1(k), QString::number(++i), g, QStringLiteral("0"), true, boy);
  return f;
}

class DisketIslemiTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK LİSESİ");
    {
      // The chosen institution in the list, with the identity the data check at login gives it.
      mvx::test::FiksturKapsami f(sabit());
      sabit().execute(QStringLiteral("INSERT OR REPLACE INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (1, ?, 1)"),
                      {mvx::test::testDonemi().KurumAdi});
      // Must follow the insert, since the identity is written to institutions already in the
      // table.
      Numaralama::KurumKimlikleriniYaz(sabit());
    }
    is_.banka.bankaKodu = 64;
    is_.banka.bankaVeSube = QStringLiteral("İŞ BANKASI KIZILAY");
    is_.banka.subeKodu = QStringLiteral("0123");
    is_.banka.kurumHesapNo = QStringLiteral("98765");
    is_.banka.subeSiraNo = 4;
    is_.banka.dosyaAdi = QStringLiteral("001.txt");
    DisketKisisi k;
    k.adiSoyadi = QStringLiteral("AYŞE ÖZTÜRK");
    k.odenecek = Para(1500);
    // The same person twice: 2 x 1500 gives the total of 3.000,00 and the count of 2 that the
    // tests expect.
    is_.kisiler = {k, k};
    is_.klasor = hedef_.path();
    is_.geciciKlasor = gecici_.path();
  }
  void desenEkle(int banka) {
    // Both record flags are -1, so the file gets an institution line and a closing result line
    // besides the people's lines. The last value, 2, has amounts written in kuruş without a
    // separator.
    sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                                   "Dsc_PersonelFormati, Dsc_SonucFormati, Dsc_Sonuc_Kaydi, Dsc_KurusIsareti) "
                                   "VALUES (?, -1, ?, ?, ?, -1, 2)"),
                    {banka, ogeler({{"K1", 5}, {"K2", 8}, {"K10", 8}}), ogeler({{"P6", 10}}),
                     ogeler({{"S2", 4}, {"S5", 4}, {"S3", 12}})});
  }
  // The run puts a 1 before the bank's file name, so 001.txt arrives as 1001.txt.
  QString kopya() const { return hedef_.path() + QStringLiteral("/1001.txt"); }

  DisketIslemi is_;
  QTemporaryDir hedef_, gecici_;
};

TEST_F(DisketIslemiTest, TheDialogListsTheLayoutsFieldsAndGivesTheValuesOfOneRun) {
  desenEkle(64);
  OnBilgiBaglami b{is_.banka, 3, QStringLiteral("2026"), QStringLiteral("OKUL"), QString(), QDate(2025, 7, 9)};
  Form_Disket_Hazirlama_On_Bilgileri f(OnBilgileriHazirla(*DisketDeseniOku(sabit(), 64), b));
  FormDriver d(&f);
  EXPECT_TRUE(f.windowTitle().startsWith(u"DİSKET HAZIRLAMA ÖN BİLGİLER"));
  const auto& s = f.grid().sheet();
  // The longest groups set the row count: K1, K2, K10 and S2, S5, S3 have three fields each. A
  // group is a hidden code column, a caption and a value, so the result group takes columns 7, 8
  // and 9.
  EXPECT_EQ(s.maxRows(), 3);
  EXPECT_EQ(s.text(0, 2), u"Kuruma Ait Bilgiler");
  EXPECT_EQ(s.text(0, 11), u"Kuruma Ait Bilgiler2");
  for (int kod : {1, 4, 7, 10}) EXPECT_TRUE(s.isColHidden(kod)) << kod;
  EXPECT_EQ(s.text(3, 2), u"Bordro Tarihi");
  EXPECT_EQ(s.text(3, 3), u"15072025");
  EXPECT_EQ(s.text(1, 8), QString());
  EXPECT_TRUE(s.isLocked(1, 9)) << "S2 is counted by the writer";
  EXPECT_EQ(s.text(2, 8), u"MTRL");
  EXPECT_EQ(s.text(2, 9), u"MTRL");
  EXPECT_FALSE(s.isLocked(2, 9));
  EXPECT_TRUE(s.isLocked(1, 2));
  EXPECT_TRUE(s.isLocked(3, 6)) << "no general field here";

  f.grid().sheet().setText(2, 9, QStringLiteral("ABCD"));
  d.click(QStringLiteral("Cmd_Tamam"));
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // Values are indexed by field number, not by row: S5 stands in row 2 but is read at 5. K2 comes
  // back as its five digits, not yet filled up to the field's width of 8.
  EXPECT_EQ(f.degerler().sonuc[5], u"ABCD");
  EXPECT_EQ(f.degerler().kurum1[2], u"98765");
}

TEST_F(DisketIslemiTest, TheFileIsWrittenCopiedAndShownOnTheControlSheet) {
  desenEkle(64);
  // The dialog is modal and holds up the run, so the handler presses its button from inside and
  // hands back the result.
  ScopedModalHandler h([](QDialog& dialog) {
    FormDriver f(&dialog);
    f.click(QStringLiteral("Cmd_Tamam"));
    return dialog.result();
  });
  answers().answer(Answer::Yes);
  QStringList gorulen;
  const auto sonuc = DisketIslemiYap(durum().donem, is_, nullptr, [&](rpt::Report& r, QWidget*) {
    r.run();
    gorulen = r.document().page(0).text(QStringLiteral("RichEdit1")).split(u'\n');
  });
  ASSERT_TRUE(sonuc.has_value());
  EXPECT_EQ(*sonuc, kopya());
  EXPECT_EQ(h.shown(), QStringList{QStringLiteral("Form_Disket_Hazirlama_On_Bilgileri")});
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            u"Banka disketindeki TOPLAM NET ELE GEÇEN : 3.000,00\nBanka Disketini Ekranda Görmek İster misiniz?"_qs);
  EXPECT_EQ(answers().messages()[0].request.title, u"Mavrolix");
  const QByteArray bayt = mvx::test::readBytes(kopya());
  EXPECT_EQ(bayt.count("\r\n"), 4);
  // S2 in 4 characters gives 0002 for two people, S5 gives MTRL, and S3 in 12 gives 000000300000,
  // which is 3.000,00 in kuruş.
  EXPECT_TRUE(bayt.endsWith("0002MTRL000000300000\r\n"));
  EXPECT_EQ(gorulen.size(), 4);
  EXPECT_EQ(gorulen.last(), u"0002MTRL000000300000");
  // A finished run leaves its target folder stored for the period.
  EXPECT_EQ(BankaDosyaKlasoru(klasor(), Numaralama::DonemKimligi(durum().donem)), hedef_.path());
}

TEST_F(DisketIslemiTest, ClosingTheDialogCancelsTheFile) {
  desenEkle(64);
  ScopedModalHandler h([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_FALSE(DisketIslemiYap(durum().donem, is_, nullptr, [](rpt::Report&, QWidget*) { FAIL(); }).has_value());
  EXPECT_FALSE(QFileInfo::exists(kopya()));
  EXPECT_TRUE(QDir(gecici_.path()).isEmpty());
}

TEST_F(DisketIslemiTest, WhatTheRunNeedsIsCheckedBeforeTheDialogOpens) {
  struct Durum {
    const char* ad;
    std::function<void(DisketIslemi&)> boz;
    QString mesaj;
    QString nerede;  // the screen and field that mend it
  };
  const Durum durumlar[] = {
      {"no layout", [](DisketIslemi& is) { is.banka.bankaKodu = 65; }, kDesenYok,
       QStringLiteral("\"Banka Dosya Formatı Hazırlama\" ekranında")},
      {"no file name", [](DisketIslemi& is) { is.banka.dosyaAdi.clear(); }, kDosyaAdiYok,
       QStringLiteral("\"Banka İsimleri\" (Banka Tanımları) ekranında \"Banka Dosya Adı (E_Mail/Disket)\" sütununa")},
      {"no folder", [](DisketIslemi& is) { is.klasor = QStringLiteral("  "); }, kKlasorYok,
       QStringLiteral("\"Dosyanın Yerini Seç\" kutusuna")},
      {"a folder that is not there", [](DisketIslemi& is) { is.klasor = QStringLiteral("/yok/klasor"); },
       u"Seçilen klasör bulunamadı: "_qs + QDir::toNativeSeparators(QStringLiteral("/yok/klasor")), {}},
      {"Halk Bankası", [](DisketIslemi& is) { is.banka.bankaKodu = 12; },
       QStringLiteral("Halk Bankası için banka dosyası oluşturulmaz"), {}},
  };
  // Only bank 64 is given a layout here. Bank 65 is therefore refused for the missing layout,
  // while bank 12 must still get its own message, so that check cannot wait behind the one for the
  // layout.
  desenEkle(64);
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // ADD_FAILURE is used because FAIL returns without a value and would not compile in a lambda
    // that returns int.
    ScopedModalHandler h([](QDialog&) -> int { ADD_FAILURE() << "no dialog expected"; return QDialog::Rejected; });
    DisketIslemi is = is_;
    d.boz(is);
    answers().answer(Answer::Ok);
    EXPECT_FALSE(DisketIslemiYap(durum().donem, is, nullptr).has_value());
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_TRUE(answers().messages()[0].request.text.startsWith(d.mesaj))
        << answers().messages()[0].request.text.toStdString();
    EXPECT_TRUE(answers().messages()[0].request.text.contains(d.nerede))
        << answers().messages()[0].request.text.toStdString();
    answers().clear();
    EXPECT_FALSE(QFileInfo::exists(kopya()));
  }
}

TEST_F(DisketIslemiTest, ACopyThatFailsIsToldAndTakesItsWorkFileAway) {
  desenEkle(64);
  // This makes the copy itself fail, after the dialog and the work file. A target folder that does
  // not exist would be refused earlier, before the dialog opens.
  ASSERT_TRUE(QDir().mkpath(kopya()));  // a folder where the copy would go
  ScopedModalHandler h([](QDialog& dialog) {
    FormDriver f(&dialog);
    f.click(QStringLiteral("Cmd_Tamam"));
    return dialog.result();
  });
  answers().answer(Answer::Ok);
  EXPECT_FALSE(DisketIslemiYap(durum().donem, is_, nullptr).has_value());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(QStringLiteral("1001.txt")))
      << answers().messages()[0].request.text.toStdString();
  EXPECT_TRUE(QDir(gecici_.path() + QStringLiteral("/4")).isEmpty()) << "the work file is gone";
}

TEST_F(DisketIslemiTest, AValueThatDoesNotFitIsToldAndNoFileIsLeft) {
  desenEkle(64);
  is_.kisiler[1].odenecek = Para(100000000);  // 10000000000 kuruş: 11 digits in a 10-character P6
  // The two people differ in name from here on, so the message can be seen to name the one whose
  // amount is too long.
  is_.kisiler[1].adiSoyadi = QStringLiteral("MEHMET ÇELİK");
  ScopedModalHandler h([](QDialog& dialog) {
    FormDriver f(&dialog);
    f.click(QStringLiteral("Cmd_Tamam"));
    return dialog.result();
  });
  answers().answer(Answer::Ok);
  EXPECT_FALSE(DisketIslemiYap(durum().donem, is_, nullptr).has_value());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(u"MEHMET ÇELİK"));
  EXPECT_FALSE(QFileInfo::exists(kopya()));
}

// A fresh machine without a documents folder: the bank list screen offers a folder that exists
// (the home folder) for the bank file, not one the copy would refuse.
TEST_F(DisketIslemiTest, TheBankListOffersAFolderThatExistsForTheFile) {
  const QString ev = gecici_.path() + QStringLiteral("/ev");
  ASSERT_TRUE(QDir().mkpath(ev));
  const QByteArray eskiEv = qgetenv("HOME"), eskiAyar = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", ev.toUtf8());
  // On Linux Qt looks up the user's folders in the configuration folder, so this has to move along
  // with HOME. Otherwise the real documents folder of the machine could be offered.
  qputenv("XDG_CONFIG_HOME", (ev + QStringLiteral("/.config")).toUtf8());
  QString gosterilen;
  {
    frmBankaListesi f(EkranHaklari{true, true, frmBankaListesi::kListeAdi});
    gosterilen = FormDriver(&f).get<QLineEdit>(QStringLiteral("txtDosyaDizini")).text();
  }
  qputenv("HOME", eskiEv);
  // A null value means the variable was not set at all, which differs from set but empty, so it is
  // removed again.
  if (eskiAyar.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", eskiAyar);
  EXPECT_EQ(gosterilen, ev);
  EXPECT_TRUE(QFileInfo(gosterilen).isDir());
}

}  // namespace disketislemi_testleri
