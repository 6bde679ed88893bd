// The institution selection: the grid and search list, OK (saving the list, opening the payroll
// database, the month-bound objects), the refusals, İptal and closing, and cancelling from the form.

#include "support/Fikstur.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/ekran/VeritabaniAcma.h"
#include "GirisFixture.h"
#include "platform/grid/view/GridView.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;

class KurumSecimTest : public mvx::test::GirisFixture {
 protected:
  void SetUp() override {
    GirisFixture::SetUp();
    durum().KurumSecimKomutu = QStringLiteral("ILK GIRIS");
    Kabuk::DonemKancasiEkle([this](Donem&, DonemOlayi olay) { olaylar_.push_back(olay); });
  }
  // The payroll database of institution 1 in force, as after an earlier selection.
  void birinciKurumdaCalis() {
    kurumlarYaz({QStringLiteral("A"), QStringLiteral("B")});
    mvx::test::testDonemi().KurumNo = 1;
    mvx::test::testDonemi().KurumAdi = QStringLiteral("A");
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    ASSERT_TRUE(genelmodule::OpenBordroDb());
    genelmodule::CloseBordroDb();  // closed while the selection is open
    durum().KurumSecimKomutu = QStringLiteral("OKUL DEGISTIR KOMUTU");
  }
  static void sec(Form_Kurum_Secim& form, int satir) {
    ASSERT_TRUE(form.spOkul().setActiveCell(satir, 1));
    form.CmdTamam_Click();
  }
  struct Secili {
    int no;
    QString adi, grup;
    bool operator==(const Secili&) const = default;
  };
  static Secili secili() { return {durum().AktifKurumNo, durum().AktifKurumAdi, durum().AktifGorevGrubu}; }

  std::vector<DonemOlayi> olaylar_;
};

TEST_F(KurumSecimTest, TheFirstInstitutionIsTypedIntoRowOne) {
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  mvx::grid::Sheet& tablo = form.spOkul().sheet();
  EXPECT_EQ(tablo.maxRows(), Form_Kurum_Secim::kBosSatirSayisi);
  EXPECT_EQ(tablo.text(0, 1), "KURUM ADI");
  tablo.setText(1, 1, QStringLiteral("  Atatürk İlkokulu "));
  sec(form, 1);

  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(answers().messages().size(), 0u);
  EXPECT_EQ(okullar(), QStringList{"1:Atatürk İlkokulu"});
  EXPECT_TRUE(sabit().lookup("SELECT GorevGrubu FROM Okullar WHERE OkulNo = 1").isNull());
  EXPECT_EQ(secili(), (Secili{1, "Atatürk İlkokulu", "1"}));
  EXPECT_TRUE(QFile::exists(yol("1/2026/BORDRO.MDB")));
  EXPECT_TRUE(durum().BordroDb.isOpen());
  EXPECT_EQ(mvx::test::readBytes(yol("wr.txt")), " 1 \r\n");
  EXPECT_EQ(olaylar_, std::vector<DonemOlayi>{DonemOlayi::KurumSecildi});
}

TEST_F(KurumSecimTest, TheGridShowsEveryInstitutionAtItsNumberWithEmptyRowsBelow) {
  kurumlarYaz({QStringLiteral("A"), QStringLiteral("B")});
  mvx::test::Fikstur(sabit()).execute("INSERT INTO Okullar (OkulNo, OkulAdi, GorevGrubu) VALUES (4, ' D ', 3)");
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  const mvx::grid::Sheet& tablo = form.spOkul().sheet();
  EXPECT_EQ(tablo.maxRows(), 4 + Form_Kurum_Secim::kBosSatirSayisi);
  EXPECT_EQ((QStringList{tablo.text(1, 1), tablo.text(2, 1), tablo.text(3, 1), tablo.text(4, 1)}),
            (QStringList{"A", "B", "", "D"}));

  auto& arama = surucu.get<QComboBox>("Cmb_Arama");
  ASSERT_EQ(arama.count(), 3);
  EXPECT_EQ(arama.itemText(2), "D" + QString(200, u' ') + "4");
  arama.setCurrentIndex(2);
  emit arama.activated(2);
  EXPECT_EQ(form.spOkul().activeRow(), 4);

  sec(form, 4);
  EXPECT_EQ(secili(), (Secili{4, "D", "3"}));
}

TEST_F(KurumSecimTest, ALongNameIsCutToFiftyCharacters) {
  const QString uzun = QString(49, u'A') + QStringLiteral("BCDEF");
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  form.spOkul().sheet().setText(1, 1, uzun);
  sec(form, 1);
  EXPECT_EQ(form.spOkul().sheet().text(1, 1), uzun.left(50));
  EXPECT_EQ(okullar(), QStringList{"1:" + uzun.left(50)});
  EXPECT_EQ(durum().AktifKurumAdi, uzun.left(50));
}

TEST_F(KurumSecimTest, AnEmptyRowIsRefusedAndABlankedNameIsNotSaved) {
  birinciKurumdaCalis();
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  form.spOkul().sheet().setText(2, 1, QString());
  answers().answer(Answer::Ok);
  sec(form, 2);

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, "Programa Girebilmek İçin Lütfen Bir Kurum Seçiniz");
  EXPECT_EQ(answers().messages()[0].request.title, "AÇIKLAMA");
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_TRUE(form.isEnabled());
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B"}));
  EXPECT_TRUE(olaylar_.empty());
}

TEST_F(KurumSecimTest, WhenThePayrollDatabaseIsGivenUpTheEarlierInstitutionStays) {
  birinciKurumdaCalis();
  genelmodule::SablonKlasorleriniAyarla(QStringList{});  // no template: institution 2 cannot be made
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  answers().answer(Answer::Cancel);
  sec(form, 2);

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith("Kurumun Bordro Bilgilerini Okurken Hata Oluştu"));
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.isEnabled());
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
  EXPECT_FALSE(durum().BordroDb.isOpen());
  EXPECT_TRUE(olaylar_.empty());

  // Giving the change up opens the payroll database of the institution in force again.
  answers().answer(Answer::Yes);
  form.cmdIptal_Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(durum().BordroDb.isOpen());
  EXPECT_EQ(QFileInfo(durum().BordroDb.filePath()).absolutePath(), QFileInfo(yol("1/2026")).absoluteFilePath());
}

TEST_F(KurumSecimTest, APayrollFileThatIsNoDatabaseGetsTheFormatMessageAndStaysAsItWas) {
  birinciKurumdaCalis();
  dosyaYaz("2/2026/BORDRO.MDB", "bozuk dosya");
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  answers().answer(Answer::Ok);
  sec(form, 2);

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith("Veri Tabanı Format Hatası."));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
  EXPECT_EQ(mvx::test::readBytes(yol("2/2026/BORDRO.MDB")), "bozuk dosya");
}

// Renaming an institution is the administrator's; any user adds new ones.
struct AdDegisikligi {
  const char* kullanici;
  QStringList okullar;   // after OK
  size_t mesajSayisi;    // the message that changed names were not saved
};

class KurumAdiTest : public KurumSecimTest, public ::testing::WithParamInterface<AdDegisikligi> {};

TEST_P(KurumAdiTest, RenamesAreSavedForTheAdministratorOnly) {
  kurumlarYaz({QStringLiteral("A"), QStringLiteral("B")});
  durum().AktifKullanici = QString::fromUtf8(GetParam().kullanici);
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  mvx::grid::Sheet& tablo = form.spOkul().sheet();
  tablo.setText(1, 1, QStringLiteral("A YENİ"));
  tablo.setText(3, 1, QStringLiteral("C"));
  if (GetParam().mesajSayisi) answers().answer(Answer::Ok);
  sec(form, 3);

  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(okullar(), GetParam().okullar);
  ASSERT_EQ(answers().messages().size(), GetParam().mesajSayisi);
  if (GetParam().mesajSayisi) {
    EXPECT_TRUE(answers().messages()[0].request.text.contains("kaydedilmedi"));
  }
  EXPECT_EQ(secili(), (Secili{3, "C", "1"}));
}

INSTANTIATE_TEST_SUITE_P(Kullanicilar, KurumAdiTest,
                         ::testing::Values(AdDegisikligi{"nuvex", {"1:A YENİ", "2:B", "3:C"}, 0},
                                           AdDegisikligi{"memur", {"1:A", "2:B", "3:C"}, 1}));

TEST_F(KurumSecimTest, AnOrdinaryUserCannotCancelAnInstitution) {
  kurumlarYaz({QStringLiteral("A"), QStringLiteral("B")});
  durum().AktifKullanici = QStringLiteral("memur");
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  EXPECT_FALSE(surucu.get<QPushButton>("cmdKurumSil").isEnabled());
  EXPECT_FALSE(surucu.get<QPushButton>("cmdKurumIptal").isEnabled());
}

TEST_F(KurumSecimTest, CancellingFromTheFormRenumbersTheListAndTheInstitutionInForce) {
  kurumlarYaz({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  mvx::test::testDonemi().KurumNo = 3;
  mvx::test::testDonemi().KurumAdi = QStringLiteral("C");
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  ASSERT_TRUE(form.spOkul().setActiveCell(2, 1));
  form.cmdKurumSil_Click();
  auto& cerceve = surucu.get<QGroupBox>("fraUyari");
  EXPECT_TRUE(cerceve.isVisible());
  EXPECT_EQ(surucu.get<QLabel>("lblUyari").text(),
            "(2) No'lu kurum iptal edilerek, bu kuruma ait tüm bilgiler silinecektir...");

  answers().answer(Answer::No);
  form.cmdKurumIptal_Click();
  EXPECT_EQ(okullar().size(), 3);

  answers().answer(Answer::Yes);
  form.cmdKurumIptal_Click();
  EXPECT_FALSE(cerceve.isVisible());
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:C"}));
  EXPECT_EQ(form.spOkul().sheet().text(2, 1), "C");
  EXPECT_EQ(form.spOkul().sheet().maxRows(), 2 + Form_Kurum_Secim::kBosSatirSayisi);
  EXPECT_EQ(surucu.get<QComboBox>("Cmb_Arama").count(), 2);
  EXPECT_EQ(secili(), (Secili{2, "C", ""}));
}

// İptal: a first entry ends the program, a change is given up; No stays.
struct SecimIptali {
  const char* komut;
  Answer cevap;
  const char* soru;
  bool programBiter;
  bool kapanir;
};

class KurumSecimIptalTest : public KurumSecimTest, public ::testing::WithParamInterface<SecimIptali> {};

TEST_P(KurumSecimIptalTest, TheQuestionAndItsAnswer) {
  const SecimIptali& p = GetParam();
  birinciKurumdaCalis();
  durum().KurumSecimKomutu = QString::fromUtf8(p.komut);
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  answers().answer(p.cevap);
  if (p.programBiter) {
    EXPECT_THROW(form.cmdIptal_Click(), mvx::ui::ProgramEndRequested);
    EXPECT_FALSE(durum().SabitDb.isOpen());
  } else {
    form.cmdIptal_Click();
  }
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& istek = answers().messages()[0].request;
  EXPECT_EQ(istek.text, QString::fromUtf8(p.soru));
  EXPECT_EQ(istek.title, "UYARI");
  EXPECT_EQ(istek.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_EQ(istek.defaultAnswer, Answer::No);
  if (!p.programBiter) {
    EXPECT_EQ(form.isVisible(), !p.kapanir);
  }
  if (QString::fromUtf8(p.komut) != "ILK GIRIS") {
    EXPECT_TRUE(durum().KurumSecimKomutu.isEmpty());
  }
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, KurumSecimIptalTest,
    ::testing::Values(SecimIptali{"ILK GIRIS", Answer::Yes, "Programdan çıkmak istiyor musunuz ?", true, true},
                      SecimIptali{"ILK GIRIS", Answer::No, "Programdan çıkmak istiyor musunuz ?", false, false},
                      SecimIptali{"OKUL DEGISTIR KOMUTU", Answer::Yes,
                                  "Kurum değiştirmekten vazgeçmek istiyor musunuz?", false, true},
                      SecimIptali{"OKUL DEGISTIR KOMUTU", Answer::No,
                                  "Kurum değiştirmekten vazgeçmek istiyor musunuz?", false, false}));

TEST_F(KurumSecimTest, ClosingWithoutAnInstitutionInForceIsRefused) {
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  answers().answer(Answer::Ok);
  form.close();
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, "Lütfen Bir Okul Seçiniz veya Giriniz!");

  mvx::test::testDonemi().KurumNo = 1;
  mvx::test::testDonemi().KurumAdi = QStringLiteral("A");
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(durum().AktifKurumAdi, "A");
}

TEST_F(KurumSecimTest, EnterInTheGridActsAsOk) {
  kurumlarYaz({QStringLiteral("A")});
  Form_Kurum_Secim form;
  mvx::ui::test::FormDriver surucu(&form);
  surucu.focus("spOkul");
  ASSERT_TRUE(form.spOkul().setActiveCell(1, 1));
  surucu.key(Qt::Key_Return);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(secili(), (Secili{1, "A", "1"}));
}

}  // namespace
