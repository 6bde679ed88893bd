// A sample list built from the pattern over a small personnel table: a surety list whose form
// prepares its lines in a hidden print grid (page groups of 27 lines) and whose layout prints
// them with group totals, a running total and the list's approval blocks. Run without a window
// and through the list form, offscreen.
#include "support/Fikstur.h"
#include "common/ekran/ListeFormu.h"
#include "common/ListeMotoru.h"
#include "common/NumaraKusagi.h"
#include "common/ListeRaporu.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "platform/db/UnitOfWork.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/ProgressPicture.h"
#include "platform/ui/TestDriver.h"
#include "support/ProgramFixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include "support/TestDonemi.h"

using namespace mvx::liste;
using mvx::grid::Sheet;

namespace {

constexpr int kGrup = 27;
constexpr int kKisi = 60;

// Persons 1..60 of month 1; surnames run backwards, so "Soyadı Adı" reverses the list.
// Person 5 has no surety and is not printed.
QString ad(int no) { return QStringLiteral("AD%1").arg(no, 2, 10, QLatin1Char('0')); }
QString soyad(int no) { return QStringLiteral("SOYAD%1").arg(kKisi + 1 - no, 2, 10, QLatin1Char('0')); }
Para kefalet(int no) { return no == 5 ? Para() : Para::fromTenThousandths(no * 102500); }  // 10,25 x no

// The print grid's columns.
enum BilgiSutunu { bNo = 1, bAd, bVergiNo, bTutar, bGrup };

class OrnekKefaletRaporu : public ListeRaporu {
 public:
  OrnekKefaletRaporu(const Sheet& bilgi, const OnayMetinleri& onaylar)
      : ListeRaporu(QStringLiteral("ArOrnekKefaletList")), bilgi_(bilgi), onaylar_(onaylar) {
    tabloyuOku(&bilgi);
    setGrupSutunu(bGrup);
    page().margins = {1440, 500, 1000, 500};
    pageHeader().height = 900;
    pageHeader().addLabel(QStringLiteral("lblListName"), {0, 0, 6000, 300}, QStringLiteral("KEFALET LİSTESİ"));
    pageHeader().addText(QStringLiteral("TxtDai"), {0, 300, 6000, 300});
    pageHeader().addText(QStringLiteral("TxtPagecount"), {7000, 0, 1000, 300}).summaryType =
        rpt::SummaryType::PageNumber;
    auto [gh, gf] = sayfaGrubuEkle();
    gh.height = 0;
    gh.onFormat = [this] { grupToplami_ = Para(); };
    detail().height = 300;
    detail().addText(QStringLiteral("fldSira"), {0, 0, 600, 300});
    detail().addText(QStringLiteral("fldAd"), {700, 0, 3000, 300});
    detail().addText(QStringLiteral("fldVergiNo"), {3800, 0, 1500, 300});
    detail().addText(QStringLiteral("fldTutar"), {5400, 0, 1500, 300});
    detail().onAfterPrint = [this] {
      const Para tutar = MGenel::NullToCurrency(bilgi_.text(satir(), bTutar));
      grupToplami_ += tutar;
      genelToplam_ += tutar;
    };
    gf.height = 1300;
    gf.addLabel(QStringLiteral("Field11"), {0, 0, 2000, 300}, QStringLiteral("Satır Toplamları"));
    gf.addText(QStringLiteral("fldGrupToplami"), {2100, 0, 1500, 300});
    gf.addText(QStringLiteral("Field18"), {5400, 0, 1500, 300});
    for (int slot = 1; slot <= 2; ++slot)
      for (int s = 1; s <= 3; ++s)
        gf.addText(QStringLiteral("LblOnay%1%2").arg(slot).arg(s), {(slot - 1) * 4000, 300 + s * 300, 3500, 300});
    gf.onFormat = [this] {
      // The footer is formatted after the next row was fetched: the sums come from the details
      // printed, never from the current row.
      ctl(QStringLiteral("fldGrupToplami")).text = MGenel::FormatAmount(QVariant::fromValue(grupToplami_));
      ctl(QStringLiteral("Field18")).text = MGenel::FormatAmount(QVariant::fromValue(genelToplam_));
    };
  }

 protected:
  void listeBasladi() override {
    grupToplami_ = genelToplam_ = Para();
    ctl(QStringLiteral("TxtDai")).text = durum().AktifKurumAdi;
    for (int slot = 1; slot <= 2; ++slot)
      for (int s = 1; s <= 3; ++s)
        ctl(QStringLiteral("LblOnay%1%2").arg(slot).arg(s)).text = onaylar_.satir(slot, s);
  }
  bool satirDoldur(int satir) override {
    ctl(QStringLiteral("fldSira")).text = QString::number(basilanSayisi() + 1);
    ctl(QStringLiteral("fldAd")).text = bilgi_.text(satir, bAd);
    ctl(QStringLiteral("fldVergiNo")).text = bilgi_.text(satir, bVergiNo);
    ctl(QStringLiteral("fldTutar")).text = MGenel::FormatAmount(bilgi_.text(satir, bTutar));
    return true;
  }

 private:
  const Sheet& bilgi_;
  const OnayMetinleri& onaylar_;
  Para grupToplami_, genelToplam_;
};

class OrnekKefaletListesi : public ListeMotoru {
 public:
  OrnekKefaletListesi() : ListeMotoru(QStringLiteral("frmOrnekKefaletListesi"), 4) {}

  // The period whose persons it lists, and the column holding each row's person number: the
  // pattern takes the persons as listed before personelleriOku and prints only while each ticked
  // person still holds his number.
  const Donem& donem() const override { return durum().donem; }
  std::optional<int> kisiSutunu() const override { return 1; }

 protected:
  void personelleriOku() override {
    Sheet& s = personel();
    s.setMaxRows(0);
    s.setMaxCols(6);
    s.setTexts(0, 1, {"No", "Personel Adı Soyadı", "Görevi", "Seç", "Vergi No", "soyadi adi"});
    mvx::db::Cursor c = durum().BordroDb.query(
        QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Vergi_No FROM Personel_Genel "
                       "WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
        {durum().AktifAy});
    while (c.next()) {
      const int r = secim().satirEkle();
      s.setTexts(r, 1, {c.value(0).toString(), c.value(1).toString() + u' ' + c.value(2).toString(),
                        c.value(3).toString()});
      s.setText(r, 5, c.value(4).toString());
      s.setText(r, 6, c.value(2).toString() + u' ' + c.value(1).toString());
    }
  }

 protected:
  void satirlariHazirla(ListeIlerleme& ilerleme) override {
    YazdirmaTablosu yazdirma(bilgi(), bGrup, kGrup);
    yazdirma.temizle();
    const QList<int> satirlar = secim().isaretliSatirlar();
    int sira = 0;
    for (int satir : satirlar) {
      const QString no = personel().text(satir, 1);
      ++sira;
      ilerleme.kisi(ListeIlerleme::metin(int(satirlar.size()), sira, no, personel().text(satir, 2)),
                    double(sira) / satirlar.size());
      const Para tutar = MGenel::NullToCurrency(durum().BordroDb.lookup(
          QStringLiteral("SELECT Per_Kefalet FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = ?"),
          {durum().AktifAy, no.toInt()}));
      if (tutar <= Para()) continue;  // nothing to print: no line, no place in a group
      yazdirma.satirEkle();
      yazdirma.yaz(bNo, no);
      yazdirma.yaz(bAd, personel().text(satir, 2));
      yazdirma.yaz(bVergiNo, personel().text(satir, 5));
      yazdirma.tutarEkle(bTutar, tutar);
    }
  }
  std::unique_ptr<rpt::Report> raporOlustur(ListeIlerleme& ilerleme) override {
    auto rapor = std::make_unique<OrnekKefaletRaporu>(bilgi(), onaylar());
    rapor->setIlerleme(&ilerleme, bNo, bAd);
    return rapor;
  }
};

class OrnekListe : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    mvx::test::testDonemi().KurumAdi = QStringLiteral("ÖRNEK LİSESİ");
    durum().BordroDb.executeScript(QStringLiteral(
        "CREATE TABLE Personel_Genel (Per_Sira_No LONG, Per_Ay SHORT, Per_Ad TEXT(30) COLLATE TR, "
        "Per_Soyad TEXT(30) COLLATE TR, Per_Gorev TEXT(30) COLLATE TR, Per_Vergi_No TEXT(10), Per_Kefalet CURRENCY, "
        "Per_TcKimlikNo TEXT(11));"
        "CREATE TABLE Sabit_Bilgiler (Sb_Ay SHORT, SB_ONAY1 TEXT(90), SB_ONAY2 TEXT(90), SB_ONAY3 TEXT(90), "
        "SB_ONAY4 TEXT(90), SB_ONAY5 TEXT(90))"));
    durum().SabitDb.executeScript(QStringLiteral(
        "CREATE TABLE ListeBilgileri (ListeAdi TEXT(50) COLLATE TR, ListeAltSira SHORT, ListeNushaSayisi SHORT, "
        "ListeIsaretli BYTE, ListeOnay1 YESNO, ListeOnay2 YESNO, ListeOnay3 YESNO, ListeOnay4 YESNO, ListeOnay5 YESNO)"));
    mvx::db::UnitOfWork yukleme(durum().BordroDb);
    for (int no = kKisi; no >= 1; --no)  // stored out of order: the loader orders them
      mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("INSERT INTO Personel_Genel VALUES (?, 1, ?, ?, 'Memur', ?, ?, NULL)"),
                               {no, ad(no), soyad(no), QStringLiteral("10000000%1").arg(no, 2, 10, QLatin1Char('0')),
                                QVariant::fromValue(kefalet(no))});
    mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("INSERT INTO Personel_Genel VALUES (99, 2, 'BAŞKA', 'AY', '', '', 5, NULL)"));
    mvx::test::Fikstur(durum().BordroDb).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler VALUES (1, ?, ?, '', '', '')"),
                             {QStringLiteral("DÜZENLEYEN").leftJustified(30) + QStringLiteral("AYŞE KAYA"),
                              QStringLiteral("TAHAKKUK MEMURU").leftJustified(30) + QStringLiteral("ALİ VELİ")});
    yukleme.commit();
    durum().SabitDb.execute(QStringLiteral("INSERT INTO ListeBilgileri VALUES ('frmOrnekKefaletListesi', 0, 1, 1, "
                                           "-1, 0, 0, -1, 0)"));
  }

  // The expected run after "Soyadı Adı" and the range 3..60: persons 58 down to 1 without 5.
  static QList<int> basilacaklar() {
    QList<int> nolar;
    for (int no = kKisi - 2; no >= 1; --no)
      if (no != 5) nolar << no;
    return nolar;
  }
  static QString tutarMetni(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

  void denetle(const rpt::Document& doc) {
    const QList<int> nolar = basilacaklar();
    ASSERT_EQ(nolar.size(), 57);
    ASSERT_EQ(doc.count(), 3) << "27 + 27 + 3 lines, every group on a page of its own";
    Para genel;
    int sira = 0;
    for (int p = 0; p < 3; ++p) {
      const rpt::Page& sayfa = doc.page(p);
      const int satirlar = p < 2 ? kGrup : 3;
      ASSERT_EQ(sayfa.texts("fldAd").size(), size_t(satirlar)) << "page " << p + 1;
      Para grup;
      for (int i = 0; i < satirlar; ++i, ++sira) {
        const int no = nolar[sira];
        EXPECT_EQ(sayfa.text("fldSira", i), QString::number(sira + 1));
        EXPECT_EQ(sayfa.text("fldAd", i), ad(no) + u' ' + soyad(no));
        EXPECT_EQ(sayfa.text("fldTutar", i), tutarMetni(kefalet(no)));
        grup += kefalet(no);
      }
      genel += grup;
      EXPECT_EQ(sayfa.text("lblListName"), "KEFALET LİSTESİ");
      EXPECT_EQ(sayfa.text("TxtDai"), "ÖRNEK LİSESİ");
      EXPECT_EQ(sayfa.text("TxtPagecount"), QString::number(p + 1));
      EXPECT_EQ(sayfa.text("Field11"), "Satır Toplamları");
      EXPECT_EQ(sayfa.text("fldGrupToplami"), tutarMetni(grup)) << "page " << p + 1;
      EXPECT_EQ(sayfa.text("Field18"), tutarMetni(genel)) << "running total, page " << p + 1;
      // Blocks 1 and 4 are ticked: block 1 in the first position, block 4 (empty) in the second.
      EXPECT_EQ(sayfa.text("LblOnay11"), "DÜZENLEYEN");
      EXPECT_EQ(sayfa.text("LblOnay12"), "AYŞE KAYA");
      EXPECT_EQ(sayfa.text("LblOnay21"), "");
    }
    EXPECT_EQ(doc.page(0).text("fldGrupToplami"), tutarMetni(Para::fromTenThousandths(102500 * (58 + 32) * 27 / 2)));
  }
};

}  // namespace

TEST_F(OrnekListe, RunsWithoutAWindowTicksSortsRangesAndPrintsPageGroupsOf27) {
  OrnekKefaletListesi liste;
  liste.personelYukle();
  ASSERT_EQ(liste.personel().maxRows(), kKisi) << "only the active month's persons";
  EXPECT_EQ(liste.personel().text(1, 1), "1");
  EXPECT_EQ(liste.secim().isaretliSayisi(), kKisi) << "the loader ticks every row";

  liste.secim().sirala(6);  // "Soyadı Adı"
  EXPECT_EQ(liste.personel().text(1, 1), "60");
  liste.secim().araligiUygula("3", "60", ListeSecimi::KilitliHucre::Atla);
  EXPECT_EQ(liste.secim().isaretliSayisi(), 58);

  KayitliIlerleme ilerleme;
  std::unique_ptr<rpt::Report> rapor = liste.calistir(ilerleme);
  ASSERT_TRUE(rapor);
  EXPECT_EQ(liste.isaretliSayisi(), 58);
  EXPECT_EQ(liste.bilgi().maxRows(), 57);
  EXPECT_EQ(liste.bilgi().text(28, bGrup), "2");
  EXPECT_EQ(ilerleme.kisiMetni, "") << "the person bar is cleared after the run";
  denetle(rapor->document());

  // The print grid's totals by read-back agree with what the layout summed.
  YazdirmaTablosu okunan(liste.bilgi(), bGrup, kGrup);
  EXPECT_EQ(rapor->document().page(1).text("fldGrupToplami"), tutarMetni(okunan.grupToplami(2, bTutar)));
  EXPECT_EQ(rapor->document().page(2).text("Field18"), tutarMetni(okunan.toplam(bTutar)));

  // A second run prints the same document.
  const QString ilk = rapor->document().dump();
  EXPECT_EQ(liste.calistir(ilerleme)->document().dump(), ilk);
}

// A list acts on the persons it shows. Another program cancels person 2 after the list was read
// (3 and on move up by one): the print makes nothing for the holders of the numbers now and names
// the ticked persons who moved; read anew, each person keeps his tick (person 4, unticked, is 3
// now and stays unticked) and the print is every ticked person's own. The pattern does this for
// every list: the sample declares only its number column.
TEST_F(OrnekListe, APrintAfterAnotherProgramMovedThePersonsMakesNothingAndTheListReadAnewKeepsEachTick) {
  OrnekKefaletListesi liste;
  ListeFormu form(liste, QStringLiteral("KEFALET LİSTESİ"));
  int onizlenen = 0;
  QStringList basilan;
  form.setOnizleyici([&](rpt::Report& rapor, QWidget*) {
    ++onizlenen;
    rapor.run();
    for (int p = 0; p < rapor.document().count(); ++p)
      for (const rpt::TextItem* t : rapor.document().page(p).texts("fldAd")) basilan << t->text;
  });
  liste.personel().setText(4, 4, "0");  // person 4 unticked
  for (int r = 7; r <= kKisi; ++r) liste.personel().setText(r, 4, "0");
  {
    const mvx::db::Database& db = durum().BordroDb;
    mvx::db::UnitOfWork is(db);
    const Numaralama::YazmaTuru tasima(db, Numaralama::Birim::NumaraTasima);
    db.execute(QStringLiteral("DELETE FROM Personel_Genel WHERE Per_Sira_No = 2 AND Per_Ay = 1"));
    db.execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sira_No = Per_Sira_No - 1 WHERE Per_Sira_No > 2 AND Per_Ay = 1"));
    Numaralama::Yukselt(db);
    is.commit();
  }
  answers().answer(mvx::ui::Answer::Ok);
  form.listeAl();
  EXPECT_EQ(onizlenen, 0) << "nothing was printed";
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString uyari = answers().messages().front().request.text;
  EXPECT_EQ(answers().messages().front().request.title, QStringLiteral("Uyarı"));
  for (int no : {2, 3, 5, 6})
    EXPECT_TRUE(uyari.contains(QStringLiteral("%1 - %2 %3").arg(no).arg(ad(no), soyad(no)))) << uyari.toStdString();
  EXPECT_TRUE(uyari.contains(QStringLiteral("3 - AD03 SOYAD58: şimdi 2 numarada"))) << uyari.toStdString();
  EXPECT_FALSE(uyari.contains(QStringLiteral("4 - AD04"))) << "person 4 was not ticked";
  EXPECT_TRUE(uyari.contains(QStringLiteral("yeniden ekrana getirildi"))) << uyari.toStdString();
  answers().clear();

  QStringList isaretler;
  for (int r = 1; r <= 6; ++r) isaretler << liste.personel().text(r, 1) + u':' + liste.personel().text(r, 4);
  EXPECT_EQ(isaretler, (QStringList{"1:1", "2:1", "3:0", "4:1", "5:1", "6:0"}));
  form.listeAl();
  EXPECT_EQ(onizlenen, 1);
  // Person 5 has no surety to print.
  EXPECT_EQ(basilan, (QStringList{ad(1) + u' ' + soyad(1), ad(3) + u' ' + soyad(3), ad(6) + u' ' + soyad(6)}));
}

TEST_F(OrnekListe, AListCancelledWhilePreparingShowsNothing) {
  OrnekKefaletListesi liste;
  liste.personelYukle();
  KayitliIlerleme ilerleme;
  ilerleme.iptalEt();
  EXPECT_EQ(liste.calistir(ilerleme), nullptr);
}

TEST_F(OrnekListe, TheFormTicksSortsAndPrintsThroughThePreview) {
  OrnekKefaletListesi liste;
  ListeFormu form(liste, QStringLiteral("KEFALET LİSTESİ"));
  form.siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), 1);
  QRadioButton* op4 = form.siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), 6);
  form.aralikKutulariEkle(QStringLiteral("txtBaslangic"), QStringLiteral("txtBitis"), ListeSecimi::KilitliHucre::Atla);
  int onizlenen = 0;
  QString dokum;
  bool ilerlemeGorunur = false;
  form.setOnizleyici([&](rpt::Report& rapor, QWidget* sahip) {
    ++onizlenen;
    EXPECT_EQ(sahip, &form);
    ilerlemeGorunur = form.ilerleme()->isVisible();
    rapor.run();
    dokum = rapor.document().dump();
    denetle(rapor.document());
  });

  mvx::ui::test::FormDriver surucu(&form);
  EXPECT_EQ(durum().AcilanFormAdi, "frmOrnekKefaletListesi");
  EXPECT_EQ(form.windowTitle(), "KEFALET LİSTESİ - OCAK/2026");
  EXPECT_FALSE(surucu.get<QPushButton>("cmdOnay").isEnabled()) << "no approval dialog given";
  mvx::grid::GridView& tablo = surucu.get<mvx::grid::GridView>("vspPersonel");
  Sheet& s = tablo.sheet();
  ASSERT_EQ(&s, &liste.personel());

  surucu.click("Cmd_Isaretsiz");
  EXPECT_EQ(liste.secim().isaretliSayisi(), 0);
  surucu.click("Cmd_Isaretli");
  EXPECT_EQ(liste.secim().isaretliSayisi(), kKisi);

  // Space flips the active row's tick and moves to column 1 of the next row.
  tablo.setFocus();
  tablo.setActiveCell(2, 3);
  surucu.key(Qt::Key_Space);
  EXPECT_EQ(s.text(2, 4), "0");
  EXPECT_EQ(tablo.activeRow(), 3);
  EXPECT_EQ(tablo.activeCol(), 1);
  surucu.key(Qt::Key_Space);
  EXPECT_EQ(s.text(3, 4), "0");

  // A click on the header of column 2 sorts by name; the ticks go with their persons.
  QHeaderView* baslik = tablo.horizontalHeader();
  mvx::ui::test::mouseClick(baslik->viewport(), Qt::LeftButton,
                            QPoint(baslik->sectionViewportPosition(1) + 5, baslik->height() / 2));
  EXPECT_EQ(s.text(1, 2), "AD01 SOYAD60");
  EXPECT_EQ(s.text(2, 4), "0");
  // The header of the tick column does not sort.
  s.setText(1, 4, "0");
  mvx::ui::test::mouseClick(baslik->viewport(), Qt::LeftButton,
                            QPoint(baslik->sectionViewportPosition(3) + 5, baslik->height() / 2));
  EXPECT_EQ(s.text(1, 4), "0");

  // The sort option, then the range boxes (positions 3..60), then F7.
  op4->click();
  EXPECT_EQ(s.text(1, 1), "60");
  surucu.typeInto("txtBaslangic", "3");
  surucu.typeInto("txtBitis", "60");
  EXPECT_EQ(liste.secim().isaretliSayisi(), 58);
  surucu.key(Qt::Key_F7);
  EXPECT_EQ(onizlenen, 1);
  EXPECT_TRUE(ilerlemeGorunur) << "the progress frame shows while the list runs";
  EXPECT_FALSE(form.ilerleme()->isVisible());
  EXPECT_EQ(form.ilerleme()->kisiEtiketi()->text(), "");
  EXPECT_FALSE(dokum.isEmpty());
}
