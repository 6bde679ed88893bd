// The import screen driven as the user drives it: an archive picked and unpacked, read into the
// staging database after the question, the institutions listed, the apply panel and its run.

#include "support/Fikstur.h"
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "exchange/IlerlemeGozlemi.h"
#include "exchange/TestVerisi.h"
#include "exchange/WebBordroHazirlik.h"
#include "exchange/ekran/frmInternetPersonelKontrol.h"
#include "exchange/ekran/EpostaEkranlari.h"
#include "exchange/ekran/frmNuvexInternetBilgiAl.h"
#include "platform/grid/view/GridView.h"
#include <QLabel>
#include <QListWidget>
#include "platform/archive/ZipFixture.h"
#include "schema/WebBordroDb.h"
#include "support/BelgeDenetimi.h"
#include "support/IzgaraSurucusu.h"
#include "platform/report/viewer/ReportViewer.h"
#include "runs/ekran/Form_Per_Maas_Ayrinti.h"
#include "support/SablonluProgram.h"
#include "platform/ui/TestDriver.h"
#include <QHeaderView>

using mvx::ui::Answer;

namespace {

class ImportEkrani : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (1, 'ATATÜRK İLKOKULU', '700100')"));
    // The template is found in the program folder.
    ASSERT_TRUE(kopyala(QString::fromLatin1(Sema::kWebBordroSablonu), yol(QStringLiteral("WebBordro.mdx"))));
    arsiv = arsivKlasoru.filePath(QStringLiteral("Okul123.zip"));
    ASSERT_TRUE(mvx::test::makeZip(arsiv, {{"Okul123_0.Xml", mvx::test::fileBytes(mvx::test::exchangeVerisi(QStringLiteral("Kurumlar.xml")))},
                                           {"Okul123_2.Xml", mvx::test::fileBytes(mvx::test::exchangeVerisi(QStringLiteral("Personeller.xml")))}}));
  }
  std::unique_ptr<frmNuvexInternetBilgiAl> ac(bool yazma = true) {
    return std::make_unique<frmNuvexInternetBilgiAl>(EkranIstegi{frmNuvexInternetBilgiAl::kAd, {}, {true, yazma, {}}, nullptr});
  }
  // The archive read into the staging database; this month's payroll holds one person, Ayşe Öztürk (7).
  void arsiviOkuBordrodaTekKisiBirak() {
    {
      auto f = ac();
      f->arsiviAc(arsiv);
      answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
      f->cmdBilgileriAl_Click();
      f->bekle();
    }
    const int ay = durum().AktifAy;
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Ay = ?"), {ay});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_TcKimlikNo, Per_Ad, "
                                     "Per_Soyad, Per_Sinifi) VALUES (7, ?, '12345678901', 'Ayşe', 'Öztürk', 5)"),
                     {ay});
  }
  QTemporaryDir arsivKlasoru;
  QString arsiv;
};

// The two staged institutions of the archive whose MEB codes no institution has.
const QString kMebNotu = QStringLiteral(
    "Kurumlar MEB kodlarıyla eşleştirilir. Şu kurumların MEB kodu sistemdeki hiçbir kurumun MEB okul koduyla "
    "eşleşmedi; kodları \"Kurum Meb Okul Kodu İşleme\" ekranında girilene kadar listelenmez ve karşılaştırılmaz:\n"
    "Ali & Veli <Ortaokulu> (MEB kodu 700200)\nBilinmeyen Okul (MEB kodu 999999)");

// A reading uses the unpacked data sets up; pressing the step again unpacks the chosen archive
// again and reads it.
TEST_F(ImportEkrani, OkumaIkinciKezDeCalisir) {
  auto f = ac();
  f->arsiviAc(arsiv);
  for (int kez = 1; kez <= 2; ++kez) {
    answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
    f->cmdBilgileriAl_Click();
    f->bekle();
    EXPECT_TRUE(answers().messages().back().request.title.isEmpty()) << kez;
    EXPECT_EQ(answers().messages().back().request.text, kMebNotu) << kez;
    EXPECT_EQ(f->kurumlar().maxRows(), 1) << kez;
  }
}

// With the screen where the codes are typed registered, the note offers it.
TEST_F(ImportEkrani, MebKoduEslesmeyenKurumlarIcinEkranSunulur) {
  EpostaEkranlari::Kaydet();
  auto f = ac();
  f->arsiviAc(arsiv);
  answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::No);
  f->cmdBilgileriAl_Click();
  f->bekle();
  const auto& soru = answers().messages().back().request;
  EXPECT_EQ(soru.text, kMebNotu + QStringLiteral("\n\n\"Kurum Meb Okul Kodu İşleme\" ekranı açılsın mı?"));
  EXPECT_EQ(soru.buttons, mvx::ui::Buttons::YesNo);
}

TEST_F(ImportEkrani, ArsivOkunurKurumlarListelenirUygulanir) {
  auto f = ac();
  EXPECT_EQ(f->kurumlar().maxRows(), 0);   // no staging yet
  f->arsiviAc(arsiv);
  EXPECT_EQ(f->dosyalar().text(1, 2), u"Kurumlar");
  EXPECT_EQ(f->dosyalar().text(2, 2), u"Personeller");

  answers().answer(Answer::Ok);   // "Aktarım İşlemi Başlatılsın mı?"
  answers().answer(Answer::Ok);   // the skipped persons
  answers().answer(Answer::Ok);   // the institutions whose MEB code matches none
  f->cmdBilgileriAl_Click();
  f->bekle();
  ASSERT_GE(answers().messages().size(), 3u);
  EXPECT_EQ(answers().messages()[0].request.text,
            u"Aktarım İşlemi Başlatılsın mı?\nDevam etmek istediğinizden emin misiniz?");
  EXPECT_EQ(answers().messages()[0].request.buttons, mvx::ui::Buttons::OkCancel);
  EXPECT_TRUE(answers().messages()[1].request.text.startsWith(QStringLiteral("Aktarılamayan kayıtlar (2):")));
  EXPECT_EQ(answers().messages()[2].request.text, kMebNotu);
  ASSERT_EQ(f->kurumlar().maxRows(), 1);
  EXPECT_EQ(f->kurumlar().text(1, frmNuvexInternetBilgiAl::kAdi), u"ATATÜRK İLKOKULU");
  EXPECT_EQ(f->kurumlar().text(1, frmNuvexInternetBilgiAl::kKurumId), u"501");

  // The apply panel hides the exit button; its run writes the ticked institution.
  f->findChild<QPushButton*>(QStringLiteral("cmdAktar"))->click();
  EXPECT_FALSE(f->aktarimPaneli()->isHidden());
  EXPECT_TRUE(f->cikisDugmesi()->isHidden());
  answers().answer(Answer::Ok);
  f->Command2_Click();
  f->bekle();
  EXPECT_EQ(answers().messages().back().request.text, u"Aktarım tamamlanmıştır !");
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT OkulEmailAdresi FROM Okullar WHERE OkulNo = 1")).toString(),
            u"ataturk@meb.k12.tr");
  f->Command1_Click();
  EXPECT_TRUE(f->aktarimPaneli()->isHidden());
  EXPECT_FALSE(f->cikisDugmesi()->isHidden());

  // Opened again, the grid comes from the staging left on disk.
  auto g = ac();
  EXPECT_EQ(g->kurumlar().maxRows(), 1);
}

// The busy frame has three bars under their design captions; while reading, the institution bar
// counts the institutions under "Kurum Bilgileri Aktarılıyor" and the selection bar the persons
// under "Personel Bilgileri Aktarılıyor".
TEST_F(ImportEkrani, OkumaKurumlariVePersonelleriKendiCubuklarindaSayar) {
  auto f = ac();
  using Cubuk = mvx::test::IlerlemeGozlemi::Cubuk;
  mvx::test::IlerlemeGozlemi gozlem(f.get());
  ASSERT_TRUE(gozlem.var());
  for (const auto& [ad, tasarim] : {std::pair{"lblKurumIsmi", u"Kurum Bilgisi"}, std::pair{"lblSecimIsmi", u"Seçim Bilgisi"},
                                    std::pair{"lblPersonelIsmi", u"Personel Bilgisi"}}) {
    auto* e = f->findChild<QLabel*>(QLatin1String(ad));
    ASSERT_NE(e, nullptr) << ad;
    EXPECT_EQ(e->text(), tasarim);
  }
  f->arsiviAc(arsiv);
  answers().answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
  f->cmdBilgileriAl_Click();
  f->bekle();
  ASSERT_FALSE(gozlem.cizimler.isEmpty());
  const auto son = gozlem.cizimler.back();
  ASSERT_EQ(son.size(), 3);
  EXPECT_EQ(son[0], (Cubuk{QStringLiteral("Kurum Bilgileri Aktarılıyor"), QStringLiteral("Kayıt Sayısı = 3")}));
  // Two of the four persons have no valid identity number: the two stored are counted.
  EXPECT_EQ(son[1], (Cubuk{QStringLiteral("Personel Bilgileri Aktarılıyor"), QStringLiteral("Kayıt Sayısı = 2")}));
  EXPECT_EQ(son[2].etiket, u"");
}

TEST_F(ImportEkrani, YazmaHakkiYoksaOkumaVeUygulamaReddedilir) {
  auto f = ac(false);
  f->arsiviAc(arsiv);
  answers().answer(Answer::Ok);
  f->cmdBilgileriAl_Click();
  answers().answer(Answer::Ok);
  f->Command2_Click();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[0].request.icon, mvx::ui::Icon::Warning);
  EXPECT_FALSE(QFileInfo::exists(WebBordro::StagingYolu(klasor())));
}

TEST_F(ImportEkrani, BozukArsivUnzipUnsuccesful) {
  mvx::test::writeFileBytes(arsiv, "bozuk");
  auto f = ac();
  answers().answer(Answer::Ok);
  f->arsiviAc(arsiv);
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(QStringLiteral("Unzip Unsuccesful")));
  EXPECT_EQ(f->dosyalar().text(1, 2), u"");
  // Reading then finds no data set, and says so.
  answers().answer(Answer::Ok).answer(Answer::Ok);
  f->cmdBilgileriAl_Click();
  f->bekle();
  EXPECT_EQ(answers().messages().back().request.text, u"Dosya Formatı geçerli değil!");
  EXPECT_EQ(answers().messages().back().request.title, u"HATALI DOSYA!");
}

TEST_F(ImportEkrani, KarsilastirmaKurumKisiVeFarklar) {
  arsiviOkuBordrodaTekKisiBirak();
  frmInternetPersonelKontrol k(EkranIstegi{frmInternetPersonelKontrol::kAd, {}, {true, false, {}}, nullptr});
  EXPECT_TRUE(durum().TopluKurumModu);
  k.KurumListesiniDoldur();
  k.bekle();
  const auto& kurumlar = k.vspKurumlar()->sheet();
  ASSERT_EQ(kurumlar.maxRows(), 1);
  EXPECT_EQ(kurumlar.text(1, frmInternetPersonelKontrol::kFark), u"0");
  EXPECT_EQ(kurumlar.text(1, frmInternetPersonelKontrol::kKurumId), u"501");
  const auto& kisiler = k.vspPersonel()->sheet();
  ASSERT_EQ(kisiler.maxRows(), 1);
  EXPECT_EQ(kisiler.text(1, frmInternetPersonelKontrol::kPerNo), u"7");
  ASSERT_GE(k.lstFarklar()->count(), 1);
  EXPECT_EQ(k.lstFarklar()->item(0)->text(), u"Soyadı değişmiş");
  // While an institution is browsed its period is in force; the working one again afterwards.
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

// The comparison says which institutions its MEB-code matching leaves out, and that a person
// without a payroll row is entered on the personnel form.
TEST_F(ImportEkrani, KarsilastirmaEslesmeyenKurumlariVeYeniAtamayiSoyler) {
  arsiviOkuBordrodaTekKisiBirak();
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TcKimlikNo = '99999999999'"));
  frmInternetPersonelKontrol k(EkranIstegi{frmInternetPersonelKontrol::kAd, {}, {true, false, {}}, nullptr});
  k.KurumListesiniDoldur();
  k.bekle();
  ASSERT_EQ(k.vspKurumlar()->sheet().maxRows(), 1);
  ASSERT_EQ(k.vspPersonel()->sheet().maxRows(), 1);
  EXPECT_EQ(k.vspPersonel()->sheet().text(1, frmInternetPersonelKontrol::kPerNo), u"");
  EXPECT_EQ(k.lblDurum()->text(),
            kMebNotu + QStringLiteral("\n\nBordro numarası olmayan kişiler yeni atamadır: Tolvek.Net'ten alınan bilgiler "
                                      "personel kaydı oluşturmaz; bu kişileri \"PERSONEL BİLGİLERİ GİRİŞİ\" ekranından "
                                      "giriniz."));
}

TEST_F(ImportEkrani, KarsilastirmaKontrolDosyasiYoksaBosVeNedeniYazar) {
  frmInternetPersonelKontrol k(EkranIstegi{frmInternetPersonelKontrol::kAd, {}, {true, false, {}}, nullptr});
  k.KurumListesiniDoldur();
  EXPECT_EQ(k.vspKurumlar()->sheet().maxRows(), 0);
  EXPECT_TRUE(k.lblDurum()->text().startsWith(QStringLiteral("Kontrol dosyası bulunamadı.")));
}

// Two institutions of an earlier staging: the grid lists them by MEB code, all ticked; the space
// bar walks down the ticks, the header of the number or the name sorts, the others do not.
TEST_F(ImportEkrani, KurumIzgarasiBoslukVeBaslikSiralamasi) {
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (2, 'ZAFER ORTAOKULU', '700050')"));
  ASSERT_TRUE(WebBordro::KlasorleriHazirla(klasor()));
  ASSERT_TRUE(kopyala(sablonYolu(QString::fromLatin1(Sema::kWebBordroSablonu)), WebBordro::StagingYolu(klasor())));
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), WebBordro::StagingYolu(klasor()));
    st.execute(QStringLiteral("INSERT INTO Kurumlar (KURUMID, MEBKodu) VALUES (501, '700100')"));
    st.execute(QStringLiteral("INSERT INTO Kurumlar (KURUMID, MEBKodu) VALUES (499, '700050')"));
  }
  mvx::db::Database::close(QStringLiteral("test_st"));
  auto f = ac();
  auto& s = f->kurumlar();
  auto* izgara = f->findChild<mvx::grid::GridView*>(QStringLiteral("vspKurumlar"));
  ASSERT_NE(izgara, nullptr);
  ASSERT_EQ(s.maxRows(), 2);
  EXPECT_EQ(s.text(1, frmNuvexInternetBilgiAl::kAdi), u"ZAFER ORTAOKULU");
  EXPECT_EQ(s.text(1, frmNuvexInternetBilgiAl::kSec), u"1");
  EXPECT_EQ(s.text(2, frmNuvexInternetBilgiAl::kSec), u"1");

  // Space flips the active row's tick and moves to the first column of the next row.
  mvx::test::isaretiDegistir(*izgara, 1, frmNuvexInternetBilgiAl::kAdi);
  EXPECT_EQ(s.text(1, frmNuvexInternetBilgiAl::kSec), u"0");
  EXPECT_EQ(izgara->activeRow(), 2);
  EXPECT_EQ(izgara->activeCol(), 1);
  mvx::ui::test::sendKey(izgara, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  mvx::ui::test::processEvents();
  EXPECT_EQ(s.text(2, frmNuvexInternetBilgiAl::kSec), u"0");
  mvx::test::isaretiDegistir(*izgara, 2, frmNuvexInternetBilgiAl::kSec);
  EXPECT_EQ(s.text(2, frmNuvexInternetBilgiAl::kSec), u"1");

  // The header: the name sorts (the ticks go with their rows), the number sorts back; the tick
  // and id columns do not sort.
  QHeaderView* baslik = izgara->horizontalHeader();
  const auto tikla = [&](int sutun) {
    mvx::ui::test::mouseClick(baslik->viewport(), Qt::LeftButton,
                              QPoint(baslik->sectionViewportPosition(sutun - 1) + 5, baslik->height() / 2));
  };
  tikla(frmNuvexInternetBilgiAl::kAdi);
  EXPECT_EQ(s.text(1, frmNuvexInternetBilgiAl::kAdi), u"ATATÜRK İLKOKULU");
  EXPECT_EQ(s.text(1, frmNuvexInternetBilgiAl::kSec), u"1");
  EXPECT_EQ(s.text(2, frmNuvexInternetBilgiAl::kSec), u"0");
  tikla(frmNuvexInternetBilgiAl::kKurumId);
  EXPECT_EQ(s.text(1, frmNuvexInternetBilgiAl::kKurumId), u"501");
  tikla(frmNuvexInternetBilgiAl::kNo);
  EXPECT_EQ(s.text(1, frmNuvexInternetBilgiAl::kNo), u"1");
  EXPECT_EQ(s.text(1, frmNuvexInternetBilgiAl::kSec), u"1");
  tikla(frmNuvexInternetBilgiAl::kSec);
  EXPECT_EQ(s.text(1, frmNuvexInternetBilgiAl::kNo), u"1");

  // "Tümü İşaretsiz" and "Tümü İşaretli".
  f->findChild<QPushButton*>(QStringLiteral("Cmd_Isaretsiz"))->click();
  EXPECT_EQ(s.countTicked(frmNuvexInternetBilgiAl::kSec), 0);
  f->findChild<QPushButton*>(QStringLiteral("Cmd_Isaretli"))->click();
  EXPECT_EQ(s.countTicked(frmNuvexInternetBilgiAl::kSec), 2);
}

// Two differing institutions: a header click sorts the institution grid and leaves the persons
// and their items as they were; a person picked afterwards is still compared within the
// institution whose persons are listed; Enter on the institution grid moves to the persons.
TEST_F(ImportEkrani, KarsilastirmaBaslikSiralamasiYukluKurumuKorur) {
  arsiviOkuBordrodaTekKisiBirak();
  // The first institution as number 9; the archive's second becomes known as number 10, later
  // in the service's order but first by name, with one new person.
  const QString dokuz = klasor() + QStringLiteral("/9/") + durum().CalismaYili;
  ASSERT_TRUE(QDir().mkpath(dokuz));
  ASSERT_TRUE(QFile::copy(bordroYolu(), dokuz + QStringLiteral("/BORDRO.MDB")));
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("UPDATE Okullar SET OkulNo = 9 WHERE OkulNo = 1"));
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulMebsisNo) VALUES (10, 'AKASYA ORTAOKULU', '700200')"));
  const QString ikinci = klasor() + QStringLiteral("/10/") + durum().CalismaYili;
  ASSERT_TRUE(QDir().mkpath(ikinci));
  ASSERT_TRUE(bordroKopyala(ikinci + QStringLiteral("/BORDRO.MDB")));
  {
    const auto st = mvx::db::Database::open(QStringLiteral("test_st"), WebBordro::StagingYolu(klasor()));
    st.execute(QStringLiteral("INSERT INTO Personeller (PERSONELID, KURUMID, Adi, Soyadi, TCKimlikNo) "
                              "VALUES (22222222222, 502, 'Ali', 'Kaya', '22222222222')"));
  }
  mvx::db::Database::close(QStringLiteral("test_st"));

  frmInternetPersonelKontrol k(EkranIstegi{frmInternetPersonelKontrol::kAd, {}, {true, false, {}}, nullptr});
  // The first showing lists the institutions.
  mvx::ui::test::showActive(&k);
  mvx::ui::test::processEvents();
  k.bekle();
  const auto& kurumlar = k.vspKurumlar()->sheet();
  ASSERT_EQ(kurumlar.maxRows(), 2);
  EXPECT_EQ(kurumlar.text(1, frmInternetPersonelKontrol::kAdi), u"ATATÜRK İLKOKULU");
  const auto& kisiler = k.vspPersonel()->sheet();
  ASSERT_EQ(kisiler.maxRows(), 1);
  EXPECT_EQ(kisiler.text(1, frmInternetPersonelKontrol::kPerAd), u"Ayşe O'Brien");
  ASSERT_GE(k.lstFarklar()->count(), 1);
  const QString ilkFark = k.lstFarklar()->item(0)->text();
  // Browsing another institution never moves the program to it: a screen open beside this one
  // keeps saving into the working institution.
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_TRUE(durum().BordroDb.filePath().endsWith(QStringLiteral("/1/%1/BORDRO.MDB").arg(durum().CalismaYili)))
      << durum().BordroDb.filePath().toStdString();

  QHeaderView* baslik = k.vspKurumlar()->horizontalHeader();
  mvx::ui::test::mouseClick(baslik->viewport(), Qt::LeftButton,
                            QPoint(baslik->sectionViewportPosition(frmInternetPersonelKontrol::kAdi - 1) + 5,
                                   baslik->height() / 2));
  EXPECT_EQ(kurumlar.text(1, frmInternetPersonelKontrol::kAdi), u"AKASYA ORTAOKULU");
  ASSERT_EQ(kisiler.maxRows(), 1);
  EXPECT_EQ(kisiler.text(1, frmInternetPersonelKontrol::kPerAd), u"Ayşe O'Brien");
  ASSERT_GE(k.lstFarklar()->count(), 1);
  EXPECT_EQ(k.lstFarklar()->item(0)->text(), ilkFark);
  // The person picked again: still compared within the institution whose persons are listed.
  k.FarklariGoster(1);
  ASSERT_GE(k.lstFarklar()->count(), 1);
  EXPECT_EQ(k.lstFarklar()->item(0)->text(), ilkFark);
  // The number's header sorts by value: 9 before 10.
  mvx::ui::test::mouseClick(baslik->viewport(), Qt::LeftButton,
                            QPoint(baslik->sectionViewportPosition(frmInternetPersonelKontrol::kNo - 1) + 5,
                                   baslik->height() / 2));
  EXPECT_EQ(kurumlar.text(1, frmInternetPersonelKontrol::kNo), u"9");
  mvx::ui::test::mouseClick(baslik->viewport(), Qt::LeftButton,
                            QPoint(baslik->sectionViewportPosition(frmInternetPersonelKontrol::kAdi - 1) + 5,
                                   baslik->height() / 2));

  // Enter on the institution grid: the persons' grid takes the focus.
  k.vspKurumlar()->setFocus();
  mvx::ui::test::processEvents();
  mvx::ui::test::sendKey(k.vspKurumlar(), Qt::Key_Return);
  mvx::ui::test::processEvents();
  EXPECT_TRUE(k.vspPersonel()->hasFocus());
  // Selecting the new institution lists its new person.
  k.PersonelListesiniDoldur(1);
  int ali = 0;
  for (int r = 1; r <= kisiler.maxRows(); ++r)
    if (kisiler.text(r, frmInternetPersonelKontrol::kPerAd) == u"Ali Kaya") ali = r;
  ASSERT_NE(ali, 0);
  EXPECT_EQ(kisiler.text(ali, frmInternetPersonelKontrol::kPerNo), u"");
}

// "Değişen Bilgiler Listesi": the change rows of every listed person gathered on the worker and
// shown in the change list's preview.
TEST_F(ImportEkrani, DegisenBilgilerListesiYazdirilir) {
  arsiviOkuBordrodaTekKisiBirak();
  frmInternetPersonelKontrol k(EkranIstegi{frmInternetPersonelKontrol::kAd, {}, {true, false, {}}, nullptr});
  mvx::ui::test::showActive(&k);
  mvx::ui::test::processEvents();
  k.bekle();
  ASSERT_EQ(k.vspKurumlar()->sheet().maxRows(), 1);

  int sayfa = 0;
  QTimer kapatici;
  kapatici.setInterval(5);
  QObject::connect(&kapatici, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<rpt::ReportViewer*>(w); v && v->isVisible() && !v->report()->isRunning()) {
        kapatici.stop();
        sayfa = v->report()->document().count();
        mvx::test::BelgeyiDenetle(*v->report());   // A4 unless the page settings name another paper
        v->close();
      }
  });
  kapatici.start();
  k.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  k.bekle();
  mvx::ui::test::processEvents();
  EXPECT_GE(sayfa, 1);
  const auto& b = k.vspBilgi();
  ASSERT_GE(b.maxRows(), 1);
  EXPECT_EQ(b.text(1, 1), u"ATATÜRK İLKOKULU");
  EXPECT_EQ(b.text(1, 4), u"Ayşe O'Brien");
  EXPECT_EQ(b.text(1, 5), u"Soyadı değişmiş");
  EXPECT_EQ(b.text(1, 6), u"Öztürk");
  EXPECT_EQ(b.text(1, 7), u"O'Brien");
  // The listed institution's persons are shown again afterwards.
  EXPECT_EQ(k.vspPersonel()->sheet().maxRows(), 1);

  // Enter on the persons' grid opens the person's results over the screen.
  QString acilan;
  QTimer sonucKapatici;
  sonucKapatici.setInterval(5);
  QObject::connect(&sonucKapatici, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d != &k) {
      sonucKapatici.stop();
      acilan = d->objectName();
      d->reject();
    }
  });
  sonucKapatici.start();
  k.vspPersonel()->setFocus();
  mvx::ui::test::processEvents();
  mvx::ui::test::sendKey(k.vspPersonel(), Qt::Key_Return);
  mvx::ui::test::processEvents();
  EXPECT_EQ(acilan, u"Form_Per_Maas_Ayrinti");

  // Esc leaves the screen as its exit button does.
  mvx::ui::test::sendKey(k.vspPersonel(), Qt::Key_Escape);
  mvx::ui::test::processEvents();
  EXPECT_FALSE(k.isVisible());
}

}  // namespace
