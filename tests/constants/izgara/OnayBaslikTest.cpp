// Approval blocks and the official heading: filling from the officers, reading back stored
// columns, saving through the month's row, and resetting the lists' approval choices.

#include <QLineEdit>

#include "IzgaraTestDestegi.h"
#include "common/ListeBilgileri.h"
#include "platform/ui/FormBehavior.h"
#include "constants/SabitBilgileri.h"
#include "constants/izgara/OnayBaslik.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using namespace SabitIzgara;

const Yetkililer kYetkililer{QStringLiteral(" Ayşe "), QStringLiteral("Kaya "),   QStringLiteral("Şef"),
                             QStringLiteral("Ali"),    QStringLiteral("Demir"),   QStringLiteral("Müdür"),
                             QStringLiteral("Veli Öz"), QStringLiteral("Kaymakam")};

class OnayBaslikTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::testDonemi().Ay = 3;
  }
  void saymanlikYaz(int ay) {
    Sabitler::SabitBilgileri k;
    k.Sb_Ay = ay;
    k.Sb_Saymanlik_Adi = QStringLiteral("Hasan Can ");
    k.Sb_Saymanlik_Unvani = QStringLiteral("Sayman");
    k.Sb_Kurum_Saymanlik_Adi = QStringLiteral("Merkez Saymanlığı");
    Sabitler::SabitBilgileriYaz(bordro(), k,
                                {QStringLiteral("Sb_Saymanlik_Adi"), QStringLiteral("Sb_Saymanlik_Unvani"),
                                 QStringLiteral("Sb_Kurum_Saymanlik_Adi")});
  }
};

TEST_F(OnayBaslikTest, ApprovalsComeFromTheOfficersAndTheStoredAccountingOffice) {
  saymanlikYaz(3);
  const auto satirlar = OnaylariOlustur(kYetkililer, SaymanlikBilgileriOku(bordro(), 3));
  const std::array<QString, 15> beklenen{"Düzenleyen", "Ayşe Kaya",   "Şef",    "Tahakkuk Amiri", "Ali Demir",
                                         "Müdür",      "İta Amiri",   "Veli Öz", "Kaymakam",      "Sayman",
                                         "Hasan Can",  "Sayman",      "Saymanlık", "Merkez Saymanlığı", ""};
  EXPECT_EQ(satirlar, beklenen);

  const auto bosAy = OnaylariOlustur({}, SaymanlikBilgileriOku(bordro(), 4));
  for (int i : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14}) EXPECT_EQ(bosAy[size_t(i)].trimmed(), "") << i;
}

TEST(ResmiBaslik, BuildsFourLinesAndFitsAFiftyCharacterName) {
  const auto b = ResmiBaslikOlustur(QStringLiteral(" ANKARA "), QStringLiteral("ATATÜRK LİSESİ "));
  EXPECT_EQ(b, (std::array<QString, 4>{"T.C.", "ANKARA VALİLİĞİ", "ATATÜRK LİSESİ MÜDÜRLÜĞÜ", ""}));
  EXPECT_EQ(ResmiBaslikOlustur({}, QString(50, u'A'))[2].size(), kBaslikSatirGenisligi);
}

TEST(ResmiBaslik, ANameThatAlreadyEndsSoIsNotNamedTwice) {
  const auto b = ResmiBaslikOlustur(QStringLiteral("Ankara Valiliği"), QStringLiteral("ÇANKAYA İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ"));
  EXPECT_EQ(b[1], "Ankara Valiliği");
  EXPECT_EQ(b[2], "ÇANKAYA İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ");
}

TEST(OnaySatirlari, ReadBackByFixedPositionsOfTheJoinedColumns) {
  std::array<QString, 15> satirlar;
  for (int i = 0; i < 15; ++i) satirlar[size_t(i)] = QStringLiteral("Satır %1").arg(i);
  const auto sutunlar = OnaySutunlariYaz(satirlar);
  for (const QString& s : sutunlar) EXPECT_EQ(s.size(), 90);
  EXPECT_EQ(OnaySatirlariCoz(sutunlar), satirlar);

  // A shorter third column moves every later line forward by the missing characters.
  auto kisa = sutunlar;
  kisa[2] = kisa[2].left(60);
  const auto kaymis = OnaySatirlariCoz(kisa);
  EXPECT_EQ(kaymis[7], "Satır 7");
  EXPECT_EQ(kaymis[8], "Satır 9") << "block 4 begins where block 3's third line would";
  EXPECT_EQ(kaymis[14], "");
}

TEST_F(OnayBaslikTest, PanelFillsMarksChangedAndSavesThroughTheMonthsRow) {
  saymanlikYaz(3);
  OnayBaslikPaneli panel(izgara_test::yazabilir());
  panel.setKaynak([] { return OnayKaynagi{kYetkililer, QStringLiteral("İZMİR"), QStringLiteral("EGE LİSESİ")}; });
  int degisiklik = 0;
  QObject::connect(&panel, &OnayBaslikPaneli::changed, [&] { ++degisiklik; });

  panel.yukle(3);
  EXPECT_FALSE(panel.degisti()) << "a read is no edit";
  EXPECT_EQ(degisiklik, 0);

  panel.onaylariOlustur();
  panel.resmiBaslikOlustur();
  EXPECT_TRUE(panel.degisti());
  EXPECT_GT(degisiklik, 0);
  EXPECT_EQ(panel.onayKutusu(1)->text(), "Ayşe Kaya");
  EXPECT_EQ(panel.onayKutusu(12)->text(), "Saymanlık");
  EXPECT_EQ(panel.baslikKutusu(1)->text(), "İZMİR VALİLİĞİ");

  Sabitler::AySabitleri degerler;
  degerler.kayit.Sb_Ay = 3;
  panel.kayitVerisi(degerler);
  panel.kayitVerisi(degerler);
  EXPECT_EQ(degerler.sutunlar.size(), 6) << "each column is named once";
  Sabitler::SabitBilgileriYaz(bordro(), degerler.kayit, degerler.sutunlar);

  const auto kayit = Sabitler::SabitBilgileriOku(bordro(), 3);
  ASSERT_TRUE(kayit);
  EXPECT_EQ(kayit->SB_ONAY1, QStringLiteral("Düzenleyen").leftJustified(30) + QStringLiteral("Ayşe Kaya").leftJustified(30) +
                                 QStringLiteral("Şef").leftJustified(30));
  EXPECT_EQ(kayit->SB_BASLIK.size(), 240);
  EXPECT_EQ(kayit->Sb_Saymanlik_Adi, "Hasan Can ") << "other columns stay";

  OnayBaslikPaneli okunan(izgara_test::yazabilir());
  okunan.yukle(3);
  EXPECT_EQ(okunan.onaylar(), panel.onaylar());
  EXPECT_EQ(okunan.baslik(), panel.baslik());
}

TEST_F(OnayBaslikTest, ListApprovalsAreResetOnlyWithTheWriteRight) {
  sabit().execute(QStringLiteral("DELETE FROM ListeBilgileri"));
  for (const char* ad : {"frmBordroListesi", "frmBankaListesi"})
    sabit().execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeOnaySayisi, "
                                   "ListeOnayOrtala, ListeOnay1, ListeOnay2, ListeOnay3, ListeOnay4, ListeOnay5) "
                                   "VALUES (?, 0, 2, 1, ?, ?, ?, ?, ?)"),
                    {QString::fromLatin1(ad), true, false, false, true, false});
  const QString sorgu = QStringLiteral(
      "SELECT COUNT(*) FROM ListeBilgileri WHERE ListeOnaySayisi = 5 AND ListeOnayOrtala = 0 AND ListeOnay1 <> 0 AND "
      "ListeOnay2 <> 0 AND ListeOnay3 <> 0 AND ListeOnay4 <> 0 AND ListeOnay5 <> 0");

  OnayBaslikPaneli okuyan(izgara_test::okuyabilir());
  answers().answer(mvx::ui::Answer::Ok);
  okuyan.onaylariListelereAktar();
  EXPECT_EQ(sayi(sabit(), sorgu), 0);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, mvx::ui::kWriteRefusalText);

  OnayBaslikPaneli yazan(izgara_test::yazabilir());
  yazan.onaylariListelereAktar();
  // The two rows and a row of every standard list that had none (52 distinct names, one of them
  // the bank list's).
  EXPECT_EQ(sayi(sabit(), sorgu), 53);
  EXPECT_EQ(durum().AcilanFormAdi, "Form_Sabit");
  EXPECT_EQ(answers().messages().size(), 1u) << "it asks nothing";
}

TEST_F(OnayBaslikTest, AfterTheResetAFreshInstallationsPayrollPrintsItsApprovals) {
  sabit().execute(QStringLiteral("DELETE FROM ListeBilgileri"));
  const std::array<QString, 5> sutunlar = OnaySutunlariYaz(
      {QStringLiteral("DÜZENLEYEN"), QStringLiteral("Ali Veli"), QStringLiteral("Şef"), QStringLiteral("TAHAKKUK MEMURU"),
       QStringLiteral("Ayşe Kaya"), QStringLiteral("Memur")});
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ?, SB_ONAY2 = ? WHERE Sb_Ay = 3"),
                   {sutunlar[0], sutunlar[1]});
  OnayBaslikPaneli yazan(izgara_test::yazabilir());
  yazan.onaylariListelereAktar();
  const mvx::liste::OnayMetinleri o =
      mvx::liste::ListeBilgisi::onaylariYukle(sabit(), bordro(), QStringLiteral("frmGenelMaasBordrosu"), 3);
  EXPECT_EQ(o.satir(1, 1), "DÜZENLEYEN");
  EXPECT_EQ(o.satir(1, 2), "Ali Veli");
  EXPECT_EQ(o.satir(2, 1), "TAHAKKUK MEMURU");
}

}  // namespace
