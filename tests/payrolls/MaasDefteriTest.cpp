// The salary ledger: which rows enter which month under the options, the cells of the twelve
// months, the person block, and the page as printed.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include "SonucVerisi.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "payrolls/ArMaasDefteri.h"
#include "payrolls/MaasDefteri.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Painter.h"
#include "support/BelgeDenetimi.h"
#include "support/UzunMetinler.h"

namespace {

using namespace MaasDefteri;

class MaasDefteriTest : public mvx::test::SonucVerisi {
 protected:
  void SetUp() override {
    SonucVerisi::SetUp();
    ayAyarla(3);
    kisiEkle(40000, 3, QStringLiteral("ALİ"), QStringLiteral("KAYA"),
             {{"Per_Gorev", "ÖĞRETMEN"}, {"Per_Derece", 1}, {"Per_Kademe", 4}, {"Per_Gosterge", 1320},
              {"Per_Vergi_No", "1234567890"}, {"Per_Kurulusa_Ilk_Giris_Tarihi", QDate(2010, 9, 1)},
              {"Per_Gorev_Yeri_Okul", "MERKEZ"}});
    kisiEkle(2, 3, QStringLiteral("AYŞE"), QStringLiteral("O'NEIL"), {{"Per_Vergi_No", "999"}, {"Per_Gorev_Yeri_Okul", "ŞUBE"}});
    kisiEkle(7, 2, QStringLiteral("GİDEN"), QStringLiteral("KİŞİ"));  // not in March: not listed
    satirEkle(QStringLiteral("Personel_Terfi_Bilgileri"), {{"Per_Sira_No", 40000}, {"Per_Terfi_Tar_Fiili", "01.09.2026"}});
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
              {{"Per_Sira_No", 40000}, {"Per_Ay", 1}, {"Per_TabanAylik", 10000}, {"Per_Tutar", 20000},
               {"Per_SendikaYardimi", 500}, {"Per_GelirlerToplami", 32150.25}, {"Per_KesintilerToplami", 1375},
               {"Per_Net", 30775.25}, {"Per_VergiIadesi", 1000}, {"Per_VergiIadesi_DamgaVergisi", 7.59},
               {"Per_SaglikPrimiDevlet", 1200}, {"Per_AileYardimi", 300}, {"Per_CocukYardimi", 150.25},
               {"Per_Nafaka", 100}, {"Per_LojmanKesintisi", 50}, {"Per_AskerlikBorcu", 25}});
    satirEkle(QStringLiteral("Personel_Kistel"), {{"Per_Sira_No", 40000}, {"Per_Ay", 1}, {"Per_Tutar", 5000}, {"Per_GelirlerToplami", 5000}, {"Per_Net", 5000}});
    farkEkle(3, 2, QStringLiteral("Mart farkı"));
    farkEkle(3, 3, QStringLiteral("İkinci fark"));
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
              {{"Per_Sira_No", 40000}, {"Per_Ay", 14}, {"Per_Tutar", 700}, {"Per_GelirlerToplami", 700},
               {"Per_GelirVergisi", 50}, {"Per_KesintilerToplami", 50}, {"Per_Net", 650}});
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 40000}, {"Per_Ay", 15}, {"Per_Tutar", 999},
                                                       {"Per_GelirlerToplami", 999}, {"Per_Net", 999}});
    satirEkle(QStringLiteral("Personel_Terfii"),
              {{"Per_Sira_No", 40000}, {"Per_Ay", 3}, {"Per_Tutar", 400}, {"Per_Emeklilik_20", 80}, {"Per_Toplam", 540},
               {"Per_KesintiToplami", 80}, {"Per_Net", 460}, {"Per_SaglikPrimiDevlet", 60}});
    satirEkle(QStringLiteral("Ekders_Hesaplari"),
              {{"Per_Sira_No", 40000}, {"Per_Ay", 2}, {"TahakkukToplami", 3000}, {"UcretToplami", 2800},
               {"GelirVergisi", 450}, {"DamgaVergisi", 22.77}, {"IcraKesintisi", 100}, {"KesintiToplami", 572.77},
               {"NetTutar", 2427.23}, {"AsgariGecimIndirimi", 200}});
    satirEkle(QStringLiteral("Ekders_Hesaplari"), {{"Per_Sira_No", 40000}, {"Per_Ay", 99}, {"TahakkukToplami", 55}});
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"), {{"Per_Sira_No", 2}, {"Per_Ay", 1}, {"Per_Tutar", 111}, {"Per_GelirlerToplami", 111}, {"Per_Net", 111}});
  }

  std::unique_ptr<rpt::Report> yazdir(MaasDefteriListesi& liste) {
    mvx::liste::KayitliIlerleme ilerleme;
    return liste.calistir(ilerleme);
  }
  static MaasDefteri::Secenekler hepsi() {
    MaasDefteri::Secenekler s;
    s.maas = s.terfi = s.ekders = s.fark = true;
    s.farkNolari = {2};
    return s;
  }
};

TEST_F(MaasDefteriTest, ListsThePersonsOfTheMonth) {
  MaasDefteriListesi liste(durum().donem);
  liste.personelYukle();
  const mvx::grid::Sheet& t = liste.personel();
  ASSERT_EQ(t.maxRows(), 2);
  EXPECT_EQ(t.text(1, 1), "2");
  EXPECT_EQ(t.text(1, 2), "AYŞE O'NEIL");
  EXPECT_EQ(t.text(1, 6), "O'NEIL AYŞE");
  EXPECT_EQ(t.text(2, 1), "40000");
  EXPECT_EQ(t.countTicked(3), 2);
  liste.secim().sirala(6);  // "Soyadı Adı"
  EXPECT_EQ(t.text(1, 1), "40000");
  liste.secim().sirala(4, 7);  // "Görev Yeri", then the number
  EXPECT_EQ(t.text(1, 7), "MERKEZ");
  liste.secim().sirala(4);  // "Personel No" as a number
  EXPECT_EQ(t.text(2, 1), "40000");
}

TEST_F(MaasDefteriTest, TheOptionsChooseTheRowsOfAMonth) {
  struct Durum {
    const char* ad;
    MaasDefteri::Secenekler secenekler;
    QString ocakAylik, martAylik, martTahakkuk;
  };
  MaasDefteri::Secenekler kistel;
  kistel.maas = false;
  kistel.kistel = true;
  MaasDefteri::Secenekler ikisi;
  ikisi.kistel = true;
  MaasDefteri::Secenekler fark3 = hepsi();
  fark3.farkNolari = {3};
  MaasDefteri::Secenekler farkSeciliDegil = hepsi();
  farkSeciliDegil.fark = false;
  const Durum durumlar[] = {
      {"normal", MaasDefteri::Secenekler{}, "20.000,00", "", ""},
      {"kistel", kistel, "5.000,00", "", ""},
      {"ikisi", ikisi, "25.000,00", "", ""},
      // Period 2 belongs to March: its row goes to the March line; the promotion is added there.
      {"hepsi", hepsi(), "20.000,00", "1.100,00", "1.240,00"},
      {"fark 3", fark3, "20.000,00", "1.399,00", "1.539,00"},
      {"fark yok", farkSeciliDegil, "20.000,00", "400,00", "540,00"},
  };
  for (const Durum& d : durumlar) {
    const MaasDefteri::Kisi k = KisiOku(durum().donem, 40000, d.secenekler, {{2, 3}, {3, 3}});
    auto metin = [&](int ay, const char* alan) {
      return MGenel::FormatAmount(QVariant::fromValue(k.aylar[size_t(ay - 1)].tutarlar.value(QString::fromUtf8(alan))));
    };
    EXPECT_EQ(metin(1, "fldGelirAylikTutar"), d.ocakAylik) << d.ad;
    EXPECT_EQ(metin(3, "fldGelirAylikTutar"), d.martAylik) << d.ad;
    EXPECT_EQ(metin(3, "fldGelirTahakkukToplami"), d.martTahakkuk) << d.ad;
  }
}

TEST_F(MaasDefteriTest, PrintsTwelveMonthsPerPerson) {
  MaasDefteriListesi liste(durum().donem);
  liste.personelYukle();
  liste.secenekler() = hepsi();
  std::unique_ptr<rpt::Report> rapor = yazdir(liste);
  ASSERT_TRUE(rapor);
  const rpt::Document& belge = rapor->document();
  ASSERT_EQ(belge.count(), 2);
  const rpt::Page& ali = belge.page(1);
  EXPECT_EQ(ali.size, QSize(19788, 15989));
  struct Hucre {
    const char* alan;
    const char* metin;
  };
  const Hucre hucreler[] = {
      {"fldGenelAdSoyad", "ALİ KAYA"}, {"fldGenelUnvani", "ÖĞRETMEN"}, {"fldGenelGosterge", "1320"},
      {"fldGenelBaslayisTarihi", "01.09.2010"}, {"fldGenelSayNo", "1234567890"}, {"fldGenelTerfiTarihi", "01.09.2026"},
      {"fldGenelKonutYardimi", ""},
      // January: the salary alone (the partial month is not chosen).
      {"fldGelirAy1", "OCAK"}, {"fldGelirTabanAylik1", "10.000,00"}, {"fldGelirAylikTutar1", "20.000,00"},
      {"fldGelirIkinciGorevAyligi1", "500,00"}, {"fldGelirAileCocukYardimi1", "450,25"},
      {"fldGelirDevletTasarrufKatkisi1", "1.200,00"}, {"SPD1", "1.200,00"}, {"fldKesintiDiger1", "175,00"},
      {"fldKesintiOdenmesiGereken1", "30.775,25"}, {"fldVergiIadesiTutari1", "1.000,00"},
      {"fldVergiIadesiDamgaVer1", "7,59"}, {"fldVergiIadesiNetOdenen1", "992,41"},
      // February: extra lessons, wage − deductions = net; their allowance is a refund without stamp duty.
      {"fldEkDersAy2", "ŞUBAT"}, {"fldEkDersTopUcr2", "3.000,00"}, {"fldEkDersKesToplam2", "572,77"},
      {"fldEkDersEleGecen2", "2.427,23"}, {"fldEkDersIcra2", "100,00"}, {"fldVergiIadesiTutari2", "200,00"},
      {"fldVergiIadesiDamgaVer2", ""}, {"fldVergiIadesiNetOdenen2", "200,00"},
      // March: period 2 and the promotion; the promotion changes neither the base salary nor the
      // premiums of the deduction table.
      {"fldGelirAylikTutar3", "1.100,00"}, {"fldGelirTabanAylik3", ""}, {"fldGelirDevletceVerilen3", "80,00"},
      {"fldGelirDevletTasarrufKatkisi3", "60,00"}, {"SPD3", ""}, {"fldKesintiYuzde20Devlet3", "80,00"},
      {"fldKesintiOdenmesiGereken3", "1.110,00"},
      {"fldGelirAy12", "ARALIK"}, {"fldGelirAy13", ""}, {"fldKesintiAy16", ""},
  };
  for (const Hucre& h : hucreler) EXPECT_EQ(ali.text(QString::fromUtf8(h.alan)), QString::fromUtf8(h.metin)) << h.alan;
  // The second person's page starts empty: nothing of the first is carried over.
  const rpt::Page& ayse = belge.page(0);
  EXPECT_EQ(ayse.text(QStringLiteral("fldGenelAdSoyad")), "AYŞE O'NEIL");
  EXPECT_EQ(ayse.text(QStringLiteral("fldGelirAylikTutar1")), "111,00");
  for (const char* alan : {"fldGelirTabanAylik1", "fldEkDersTopUcr2", "fldGenelTerfiTarihi", "fldVergiIadesiTutari1"})
    EXPECT_EQ(ayse.text(QString::fromUtf8(alan)), "") << alan;
  // Every amount of the fixture's rows has its column and each total is what its row's amounts
  // sum, so nothing is left for "DİĞER ÖDEMELER" and "BAŞKA KESİNTİLER" in any month.
  for (int sayfa : {0, 1})
    for (int ay = 1; ay <= 16; ++ay)
      for (const char* kalan : {"fldGelirDigerOdemeler", "fldKesintiBaskaKesintiler"}) {
        const QString alan = QString::fromUtf8(kalan) + QString::number(ay);
        EXPECT_EQ(belge.page(sayfa).text(alan), "") << alan.toStdString() << " on page " << sayfa;
      }
  EXPECT_EQ(rpt::numbersNotFitting(belge), QStringList());
  // A caption wraps between its words at its own size: the service-debt column is as wide as
  // "BORÇLANMASI" needs at 6 points, the signature column giving up the room.
  const rpt::TextItem* borc = ali.texts(QStringLiteral("lblfldKesintiHizmetBorclanmasi")).front();
  EXPECT_EQ(borc->text, "HİZMET BORÇLANMASI");
  EXPECT_EQ(borc->font.size, 6);
  EXPECT_EQ(borc->fit, rpt::Fit::Whole);
  EXPECT_EQ(rpt::wrapLines(borc->font, borc->text, borc->rect.width()), (QStringList{"HİZMET", "BORÇLANMASI"}));
  const rpt::TextItem* imza = ali.texts(QStringLiteral("lblKesintiImza")).front();
  EXPECT_EQ(imza->rect.right(), ali.texts(QStringLiteral("lblGelirAylar")).front()->rect.left() + 19188 - 1)
      << "the deduction table keeps its width";
  mvx::test::belgeyiBirak(belge, QStringLiteral("ArMaasDefteri"));
  const rpt::GoldenResult g =
      rpt::compareGolden(belge.dump(1), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArMaasDefteri.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// A teacher whose additional indicator comes from the duty's allowances (1600) beside his own
// stored 0: the person block prints the grades and indicators of the month's result, beside the
// "EK GÖSTERGE TUTARI" it paid, as the payrolls do; without a result of the month, the record's.
TEST_F(MaasDefteriTest, ThePersonBlockPrintsTheIndicatorsTheMonthWasPaidWith) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Derece = 3, Per_Kademe = 2, Per_Gosterge = 1155, "
                                  "Per_EkGosterge = 0, Per_Muktesep_Derece = 3, Per_Muktesep_Kademe = 2, "
                                  "Per_Muktesep_Gos = 1155, Per_Muktesep_EkGos = 0 WHERE Per_Sira_No = 2"));
  satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
            {{"Per_Sira_No", 2}, {"Per_Ay", 3}, {"Per_EkTutar", 1500}, {"Per_GelirlerToplami", 1500}, {"Per_Net", 1500},
             {"Per_FiiliDerece", 3}, {"Per_FiiliKademe", 3}, {"Per_FiiliGosterge", 1180}, {"Per_FiiliEkGosterge", 1600},
             {"Per_EmekliDerece", 2}, {"Per_EmekliKademe", 1}, {"Per_EmekliGosterge", 1215},
             {"Per_EmekliEkGosterge", 1600}});
  MaasDefteriListesi liste(durum().donem);
  liste.personelYukle();
  std::unique_ptr<rpt::Report> rapor = yazdir(liste);
  ASSERT_TRUE(rapor);
  const rpt::Page& ayse = rapor->document().page(0);
  ASSERT_EQ(ayse.text(QStringLiteral("fldGenelAdSoyad")), "AYŞE O'NEIL");
  EXPECT_EQ(ayse.text(QStringLiteral("fldGelirEkGostergeTutari3")), "1.500,00");
  const std::pair<const char*, const char*> basilan[] = {
      {"fldGenelKadroDerece", "3"},      {"fldGenelKadroKademe", "3"},      {"fldGenelGosterge", "1180"},
      {"fldGenelEkGosterge", "1600"},    {"fldGenelMuktesepDerece", "2"},  {"fldGenelMuktesepKademe", "1"},
      {"fldGenelMuktesepGosterge", "1215"}, {"fldGenelMuktesepEkGosterge", "1600"}};
  for (const auto& [alan, metin] : basilan) EXPECT_EQ(ayse.text(QString::fromLatin1(alan)), metin) << alan;
  // No result of March with its indicators: the record's.
  EXPECT_EQ(rapor->document().page(1).text(QStringLiteral("fldGenelGosterge")), "1320");
}

// The longest a page prints: the longest real name and duty in the person block, six-digit amounts
// in every month of the income table (a seven-digit month where the table's sum runs). Every text
// whole at 6 points at the least, nothing over its box or a neighbour.
TEST_F(MaasDefteriTest, TheLongestTextsAndFiguresPrintWholeAtSixPoints) {
  kisiEkle(9, 3, mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad(),
           {{"Per_Gorev", mvx::test::EnUzunGorev()}, {"Per_OgrenimDurumu", QStringLiteral("Yüksek Lisans (Tezli)")},
            {"Per_Vergi_No", "12345678901"}, {"Per_Emekli_Sicil_No", "12345678901"}});
  for (int ay = 1; ay <= 3; ++ay)
    satirEkle(QStringLiteral("Personel_Aylik_Hesap"),
              {{"Per_Sira_No", 9}, {"Per_Ay", ay}, {"Per_TabanAylik", 99999.99}, {"Per_Tutar", 99999.99},
               {"Per_GelirlerToplami", 199999.98}, {"Per_GelirVergisi", 98765.43}, {"Per_KesintilerToplami", 98765.43},
               {"Per_Net", 101234.55}});
  MaasDefteriListesi liste(durum().donem);
  liste.personelYukle();
  std::unique_ptr<rpt::Report> rapor = yazdir(liste);
  ASSERT_TRUE(rapor);
  mvx::test::BelgeyiDenetle(*rapor, rpt::Custom, 6);
  const rpt::Document& belge = rapor->document();
  int sayfa = -1;
  for (int i = 0; i < belge.count(); ++i)
    if (belge.page(i).text(QStringLiteral("fldGenelAdSoyad")) == mvx::test::EnUzunAdSoyad()) sayfa = i;
  ASSERT_GE(sayfa, 0);
  EXPECT_EQ(belge.page(sayfa).text(QStringLiteral("fldGenelUnvani")), mvx::test::EnUzunGorev());
  EXPECT_EQ(belge.page(sayfa).text(QStringLiteral("fldKesintiOdenmesiGereken2")), "101.234,55");
  EXPECT_EQ(rpt::numbersNotFitting(belge), QStringList());
  EXPECT_EQ(rpt::textsOverprinting(belge), QStringList());
}

TEST_F(MaasDefteriTest, ExtraLessonMonthsShowOnlyWhenChosen) {
  MaasDefteriListesi liste(durum().donem);
  liste.personelYukle();
  std::unique_ptr<rpt::Report> rapor = yazdir(liste);
  EXPECT_EQ(rapor->document().page(1).text(QStringLiteral("fldEkDersAy2")), "");
  EXPECT_EQ(rapor->document().page(1).text(QStringLiteral("fldEkDersTopUcr2")), "");
}

TEST_F(MaasDefteriTest, TheExportIsNamedByTheActiveMonth) {
  EXPECT_EQ(MaasDefteri::AktarmaAdi(durum().donem), "MARTMaas_Defteri");
  ayAyarla(1);
  EXPECT_EQ(MaasDefteri::AktarmaAdi(durum().donem), "OCAKMaas_Defteri");
}

TEST_F(MaasDefteriTest, AnUnreadableTableIsReportedNotPrinted) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DROP TABLE Personel_Terfii"));
  MaasDefteriListesi liste(durum().donem);
  liste.personelYukle();
  liste.secenekler() = hepsi();
  try {
    yazdir(liste);
    FAIL() << "no error";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.rutin(), "ArMaasDefteri:General(GelirTopla)");
  }
}

}  // namespace
