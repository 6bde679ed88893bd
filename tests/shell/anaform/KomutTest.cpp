// The dispatcher of the menu-tree window: rights, the screen and its values, month conditions,
// the report and designer trees, errors.

#include <QDir>
#include <stdexcept>

#include "AnaformFixture.h"
#include "common/VeritabaniAc.h"
#include "platform/ui/MenuTree.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "schema/Sablonlar.h"
#include "schema/VeriKontrolu.h"
#include "schema/VeriYukle.h"
#include "shell/rapor/RaporAgaci.h"
#include "support/TestDonemi.h"

namespace mvx::test {
namespace {

using mvx::ui::Icon;

// Adds nothing to the common fixture; it gives these tests a suite name of their own, while the
// table-driven tests further down need fixtures that take a parameter.
class KomutTest : public AnaformFixture {};

TEST_F(KomutTest, AUserWithoutRowsIsRefusedEveryItemOfEveryTree) {
  // Every way out is watched: screens are registered so that an opening would be recorded, and the
  // designer hook counts its calls. Without this, zero openings at the end would prove little.
  tumEkranlariKaydet();
  AnaPencereBaglantilari b;
  int dizaynSayisi = 0;
  b.dizaynIslemi = [&](const QString&, QWidget*) { ++dizaynSayisi; };
  durum().AktifKullanici = kAli;
  anaform& p = pencereAc(b);
  int beklenen = 0;
  for (int k = 0; k < Haklar::kAgacSayisi; ++k) {
    for (QTreeWidgetItem* g : girisler(p.agac(k))) {
      const QString metin = g->text(0);
      answers().answer(mvx::ui::Answer::Ok);
      p.KomutCalistir(k, metin);
      ++beklenen;
      // The expected count rises by one with each command, so both a missing message and a second
      // one stop the test at the entry concerned. It has to be an ASSERT because the next line
      // reads the last message.
      ASSERT_EQ(int(answers().messages().size()), beklenen) << metin.toStdString();
      const auto& m = answers().messages().back().request;
      EXPECT_EQ(m.text, "--" + metin + "--\nBu programa giriş yetkiniz yok! Lütfen sistem yetkilisi ile görüşün.");
      EXPECT_EQ(m.title, "Mavrolix");
      EXPECT_EQ(m.icon, Icon::Warning);
      EXPECT_FALSE(durum().AktifGirisHakki);
    }
  }
  // Guards against trees that were never filled: with no entries the loops would run zero times
  // and the checks inside them would pass unseen.
  EXPECT_GT(beklenen, 150);
  EXPECT_TRUE(acilanlar_.empty());
  EXPECT_EQ(dizaynSayisi, 0);
}

TEST_F(KomutTest, AGrantedRightOpensTheScreenModelessWithItsRights) {
  tumEkranlariKaydet();
  // The two flags are entry and write permission, in that order; the checks below expect giris
  // true and yazma false.
  hakYaz(kAli, QStringLiteral("Nakit Fişi (Terfi)"), true, false);
  durum().AktifKullanici = kAli;
  // Set to true beforehand so that the check further down shows the command switching it off, not
  // merely finding it off.
  durum().TopluKurumModu = true;
  anaform& p = pencereAc();
  p.KomutCalistir(5, QStringLiteral("Nakit Fişi (Terfi)"));

  ASSERT_EQ(acilanlar_.size(), 1u);
  const AcilanEkran& a = acilanlar_[0];
  EXPECT_EQ(a.istek.formAdi, "frmGenelNakitFisi");
  EXPECT_EQ(a.istek.ozellikler.value("bytSSK"), QVariant(0));
  EXPECT_TRUE(a.istek.haklar.giris);
  EXPECT_FALSE(a.istek.haklar.yazma);
  // The name that goes with the rights is not the form name. Several menu entries share
  // frmGenelNakitFisi and are told apart by this name and by bytSSK: "Terfi" with 0 here,
  // "SozlesmeliMemur" with 2 and "EkDersSSK" with 1 in the table below.
  EXPECT_EQ(a.istek.haklar.acilanFormAdi, "Terfi");
  EXPECT_EQ(a.istek.sahip, &p);
  // Older screens read the program-wide copies.
  EXPECT_EQ(durum().AcilanFormAdi, "Terfi");
  EXPECT_TRUE(durum().AktifGirisHakki);
  EXPECT_FALSE(durum().AktifYazmaHakki);
  EXPECT_FALSE(durum().TopluKurumModu);

  ASSERT_TRUE(a.ekran);
  // A widget with a parent is normally drawn inside it. The screen must be a window of its own and
  // still belong to p, so that Qt deletes it with p if it has not been closed before.
  EXPECT_TRUE(a.ekran->isWindow());
  EXPECT_EQ(a.ekran->parentWidget(), &p);
  EXPECT_TRUE(a.ekran->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_TRUE(a.ekran->isVisible());
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(KomutTest, AScreenKeepsItsRightsWhenALaterCommandRuns) {
  tumEkranlariKaydet();
  hakYaz(kAli, QStringLiteral("Maaş Bordrosu"), true, true);
  hakYaz(kAli, QStringLiteral("Net Ücret Listesi"), true, false);
  durum().AktifKullanici = kAli;
  anaform& p = pencereAc();
  p.KomutCalistir(3, QStringLiteral("Maaş Bordrosu"));
  p.KomutCalistir(3, QStringLiteral("Net Ücret Listesi"));
  ASSERT_EQ(acilanlar_.size(), 2u);
  EXPECT_TRUE(acilanlar_[0].ekran);  // still open
  // The rights travel with each request. After the second command the program-wide copy says no
  // writing, yet the first screen's request must still say yes; a screen reading the copy late
  // would get the rights of its successor.
  EXPECT_TRUE(acilanlar_[0].istek.haklar.yazma);
  EXPECT_FALSE(acilanlar_[1].istek.haklar.yazma);
  EXPECT_FALSE(durum().AktifYazmaHakki);
}

// One row of the screen table: the command given by tree and text, the active month it runs in,
// and the form, rights name and at most one property it must produce. An entry with several
// properties to check takes several rows.
struct EkranDurumu {
  int agac;
  const char16_t* metin;
  int aktifAy;
  const char16_t* formAdi;
  const char16_t* acilanFormAdi;
  const char* ozellik;  // nullptr: none checked
  // Compared only when ozellik is set; rows without a property leave it as an invalid QVariant.
  QVariant deger;
};

class KomutEkranTest : public AnaformFixture, public ::testing::WithParamInterface<EkranDurumu> {};

// No user or right is set here, so the rows depend on the fixture's initial user being allowed
// everything they name. A refusal would show up as an empty acilanlar_ together with a message.
TEST_P(KomutEkranTest, OpensTheScreenWithItsValues) {
  const EkranDurumu& d = GetParam();
  tumEkranlariKaydet();
  mvx::test::testDonemi().Ay = d.aktifAy;
  anaform& p = pencereAc();
  // Must be in place before the command, since a modal screen is shown and ended inside
  // KomutCalistir. The handler answers for the user with Accepted.
  ui::test::ScopedModalHandler modal([](QDialog&) { return int(QDialog::Accepted); });
  p.KomutCalistir(d.agac, QString::fromUtf16(d.metin));
  // On failure the number of messages is printed: zero points to a command that was ignored, one
  // or more to a refusal or an error.
  ASSERT_EQ(acilanlar_.size(), 1u) << answers().messages().size();
  const EkranIstegi& istek = acilanlar_[0].istek;
  EXPECT_EQ(istek.formAdi, QString::fromUtf16(d.formAdi));
  EXPECT_EQ(istek.haklar.acilanFormAdi, QString::fromUtf16(d.acilanFormAdi));
  EXPECT_EQ(durum().AcilanFormAdi, QString::fromUtf16(d.acilanFormAdi));
  if (d.ozellik) {
    EXPECT_EQ(istek.ozellikler.value(QString::fromLatin1(d.ozellik)), d.deger);
  }
  // Whether the screen is modal is taken from the command table instead of being repeated in each
  // row. The result is dereferenced below, so a text that is not found has to end the test here.
  const Kabuk::MenuKomutu* k = Kabuk::MenuKomutuBul(d.agac, QString::fromUtf16(d.metin));
  ASSERT_NE(k, nullptr);
  // A modal screen has been shown and closed again; a modeless one stays.
  EXPECT_EQ(modal.shown().size(), k->modal ? 1 : 0);
  EXPECT_EQ(bool(acilanlar_[0].ekran), !k->modal);
  EXPECT_TRUE(answers().messages().empty());
}

// Several rows sit on a boundary. "Fark Maaş" opens Form_Fark_Hesabi in month 14 but frmFarkMaas
// in month 3; "Normal Maaş" is still accepted in 12 and "Ay Sonu İşlemi" in 11, the counterparts
// of the refusals in the second table. The E_Beyanname entry appears three times, once for each
// property checked, and its BORDRO_YIL of 2026 ties the row to the year of the test period.
INSTANTIATE_TEST_SUITE_P(
    Tablo, KomutEkranTest,
    ::testing::Values(
        EkranDurumu{0, u"Kurum E-Mailleri", 1, u"frmKrmTopluEmailGirisi", u"frmKrmTopluEmailGirisi", "bytIslemTipi", 0},
        EkranDurumu{0, u"Kurum Meb Okul Kodu İşleme", 1, u"frmKrmTopluEmailGirisi", u"frmKrmTopluEmailGirisi",
                    "bytIslemTipi", 2},
        EkranDurumu{0, u"Görev Tanımları Değişikliği", 1, u"frmTopluBilgiDegistirme", u"frmTopluBilgiDegistirme",
                    "IslemKodu", QStringLiteral("Görev")},
        EkranDurumu{1, u"Bağımsız Emekli Kesenekleri İşleme", 1, u"frmEmekliKesintileriBagimsiz",
                    u"frmEmekliKesintileriBagimsiz", nullptr, {}},
        EkranDurumu{2, u"Normal Maaş", 12, u"Form_Maas_Hesabi", u"Form_Maas_Hesabi", nullptr, {}},
        EkranDurumu{2, u"Fark Maaş", 14, u"Form_Fark_Hesabi", u"Form_Fark_Hesabi", nullptr, {}},
        EkranDurumu{2, u"Fark Maaş", 3, u"frmFarkMaas", u"frmFarkMaas", nullptr, {}},
        EkranDurumu{2, u"Yurt İçi Geçici Görev Yolluğu", 1, u"Form_Yolluk", u"Form_Yolluk", "GECICI_GOREV_YOLLUGU", true},
        EkranDurumu{2, u"Yurt İçi Sürekli Görev Yolluğu", 1, u"Form_Yolluk", u"Form_Yolluk", "GECICI_GOREV_YOLLUGU",
                    false},
        EkranDurumu{3, u"Nakit Fişi (Sözleşmeli Memur)", 1, u"frmGenelNakitFisi", u"SozlesmeliMemur", "bytSSK", 2},
        EkranDurumu{3, u"Maaş Bordrosu (Sözleşmeli Memur)", 1, u"frmSozlesmeliMemurMaasBordrosu",
                    u"frmSozlesmeliMmemurMaasBordrosu", nullptr, {}},
        EkranDurumu{3, u"Maaş Bordrosu (İşkur Geçici Personel)", 1, u"frmSozlesmeliMaasBordrosu",
                    u"frmSozlesmeliMaasBordrosu", "PersonelTuru", 11},
        EkranDurumu{3, u"Diğer Kesinti Listesi", 1, u"frm_OzelKesintiListesi", u"frm_OzelKesintiListesi", "KesintiTuru",
                    QStringLiteral("DİĞER")},
        EkranDurumu{3, u"Diğer Listeler", 1, u"frmKrmDigerListeler", u"frmKrmDigerListeler", nullptr, {}},
        EkranDurumu{4, u"E_Beyanname XML (Bordro ve 3308)", 7, u"Frm_EBeyanname_Bordro_3308",
                    u"Frm_EBeyanname_Bordro_3308", "BORDRO_AY", 7},
        EkranDurumu{4, u"E_Beyanname XML (Bordro ve 3308)", 7, u"Frm_EBeyanname_Bordro_3308",
                    u"Frm_EBeyanname_Bordro_3308", "BORDRO_YIL", 2026},
        EkranDurumu{4, u"E_Beyanname XML (Bordro ve 3308)", 7, u"Frm_EBeyanname_Bordro_3308",
                    u"Frm_EBeyanname_Bordro_3308", "EO_YILI", QString()},
        EkranDurumu{6, u"Yeni Yıla Aktarım İşlemi", 12, u"frmKrmYilSonuIslemi", u"frmKrmYilSonuIslemi", nullptr, {}},
        EkranDurumu{9, u"Ay Sonu İşlemi", 11, u"frmKrmAySonuIslemi", u"frmKrmAySonuIslemi", nullptr, {}},
        EkranDurumu{10, u"Ek Ders Haftalık Program", 1, u"Frm_EkdersHaftalikProgram", u"frm_EkdersHaftalikProgram",
                    nullptr, {}},
        EkranDurumu{10, u"Nakit Fişi (SSK)", 1, u"frmGenelNakitFisi", u"EkDersSSK", "bytSSK", 1}));

// A command in a month it does not accept. With mesaj set, the user is told why; with nullptr, the
// command must end silently.
struct AyDurumu {
  int agac;
  const char16_t* metin;
  int aktifAy;
  const char16_t* mesaj;  // nullptr: nothing at all
};

class AyKosuluTest : public AnaformFixture, public ::testing::WithParamInterface<AyDurumu> {};

TEST_P(AyKosuluTest, RefusesOrIgnoresOutsideItsMonths) {
  const AyDurumu& d = GetParam();
  tumEkranlariKaydet();
  mvx::test::testDonemi().Ay = d.aktifAy;
  anaform& p = pencereAc();
  // An answer is prepared only for rows that expect a message box, so the silent rows leave none
  // unused.
  if (d.mesaj) answers().answer(mvx::ui::Answer::Ok);
  p.KomutCalistir(d.agac, QString::fromUtf16(d.metin));
  EXPECT_TRUE(acilanlar_.empty());
  if (!d.mesaj) {
    EXPECT_TRUE(answers().messages().empty());
    return;
  }
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, QString::fromUtf16(d.mesaj));
}

// The year-end rows depend on the tree as well as the month. In month 12 the month-end command
// points to "Yıl Sonu İşlemi" in tree 9 but to "Yeni Yıla Aktarım İşlemi" in tree 6, while month
// 13 gets a different text, because nothing follows it into a new year. The two Ekders rows of
// tree 10 cover the silent case.
INSTANTIATE_TEST_SUITE_P(
    Tablo, AyKosuluTest,
    ::testing::Values(
        AyDurumu{2, u"Normal Maaş", 14, u"Lütfen Ay Seçiminden OCAK ile ARALIK Arasındaki Aylardan Birini Seçiniz!\n"},
        AyDurumu{2, u"Kıstel Maaş", 22, u"Lütfen Ay Seçiminden OCAK ile ARALIK Arasındaki Aylardan Birini Seçiniz!\n"},
        AyDurumu{4, u"Yıllık Emeklilik Bordrosu", 13, u"Lütfen Aktif Ay olarak 1-12 Arasındaki Aylardan birini Seçiniz !"},
        AyDurumu{9, u"Fark Maaşlar", 14, u"Lütfen Aktif Ay olarak 1-12 Arasındaki Aylardan birini Seçiniz !"},
        // December goes on through the year-end, each tree naming its own command.
        AyDurumu{9, u"Ay Sonu İşlemi", 12,
                 u"ARALIK ayından sonra yeni yıl başlar: ARALIK ayının bilgileri yeni yılın OCAK ayına "
                 u"\"Yıl Sonu İşlemi\" ile aktarılır."},
        AyDurumu{6, u"Yeni Aya Aktarım İşlemi", 12,
                 u"ARALIK ayından sonra yeni yıl başlar: ARALIK ayının bilgileri yeni yılın OCAK ayına "
                 u"\"Yeni Yıla Aktarım İşlemi\" ile aktarılır."},
        AyDurumu{6, u"Yeni Aya Aktarım İşlemi", 13,
                 u"Ay sonu işlemi yalnız OCAK ile KASIM arasındaki aylardan yapılabilir."},
        AyDurumu{9, u"Yıl Sonu İşlemi", 11, u"Yıl sonu işlemi yalnız ARALIK ayında yapılabilir."},
        AyDurumu{10, u"Ekders Bordrosu", 13, nullptr},
        AyDurumu{10, u"Ekders Çizelgesi", 15, nullptr}));

TEST_F(KomutTest, TheMonthMessageOfTheCalculationScreensIsAnError) {
  // Month 14 lies outside 1 to 12, which "Normal Maaş" requires. The resulting box carries its own
  // title and the Critical icon, unlike the refusal for a missing right, which is a Warning titled
  // "Mavrolix".
  mvx::test::testDonemi().Ay = 14;
  tumEkranlariKaydet();
  answers().answer(mvx::ui::Answer::Ok);
  pencereAc().KomutCalistir(2, QStringLiteral("Normal Maaş"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.title, "UYARI");
  EXPECT_EQ(answers().messages()[0].request.icon, Icon::Critical);
}

TEST_F(KomutTest, LongTextsAndApostrophesAreLookedUpSafely) {
  tumEkranlariKaydet();
  const QString uzun = QStringLiteral("Asgari Geçim İndiriminden Yararlanacak Çocuk Sayısı ve Eş Durumu Listesi");
  const QString tirnakli = QStringLiteral("Nuvex web Bordro'dan Ek Ders Bilgilerini Al");
  // The user name and one of the item texts both contain an apostrophe, which would end a quoted
  // SQL text early if it were placed there unescaped. Both take part in the search for the right.
  const QString kullanici = QStringLiteral("o'neil");
  // The right is stored under the first 50 of the text's 72 characters, ending in "Sayıs", whereas
  // the command below receives the full text. The lookup must therefore shorten the text the same
  // way, or the right would not be found.
  hakYaz(kullanici, uzun.left(50), true, false);
  hakYaz(kullanici, tirnakli, true, true);
  durum().AktifKullanici = kullanici;
  anaform& p = pencereAc();
  p.KomutCalistir(3, uzun);
  p.KomutCalistir(6, tirnakli);
  ASSERT_EQ(acilanlar_.size(), 2u) << mesajlar().join(" | ").toStdString();
  EXPECT_EQ(acilanlar_[0].istek.formAdi, "frmasgarigecimcocuksayisi");
  EXPECT_EQ(acilanlar_[1].istek.formAdi, "frmwebBordroEkDersImport");
  EXPECT_TRUE(acilanlar_[1].istek.haklar.yazma);
}

TEST_F(KomutTest, ATextOfTheWrongTreeOpensNothing) {
  tumEkranlariKaydet();
  // A report node may carry any name; it never opens another tree's screen.
  pencereAc().KomutCalistir(8, QStringLiteral("Nakit Fişi"));
  EXPECT_TRUE(acilanlar_.empty());
}

TEST_F(KomutTest, ReportNodesRunWithTheReportTreeTitlesRight) {
  std::vector<QString> calisanlar;
  bool calisiyor = false;
  AnaPencereBaglantilari b;
  b.raporAgaciYukle = [](QTreeWidget* agac) {
    // The hook is declared with the general QTreeWidget, but addGroup and addEntry belong to
    // MenuTree. The cast holds as long as the window passes its own menu tree.
    auto* t = static_cast<mvx::ui::MenuTree*>(agac);
    QTreeWidgetItem* grup = t->addGroup(QStringLiteral("Listeler"), QStringLiteral("MG0000000001"));
    // The last argument is the tag, the report number that raporCalistir reads back through tagOf;
    // the text before it is what KomutCalistir is given.
    t->addEntry(grup, QStringLiteral("12 - Personel Listesi"), QStringLiteral("MR12"), QStringLiteral("12"));
    t->addEntry(grup, QStringLiteral("0 - Bozuk"), QStringLiteral("MR0"), QStringLiteral("0"));
  };
  b.raporCalistir = [&](QTreeWidgetItem* d, QWidget*) { calisanlar.push_back(mvx::ui::MenuTree::tagOf(d)); };
  b.dizaynCalisiyor = [&] { return calisiyor; };
  durum().AktifKullanici = kAli;
  anaform& p = pencereAc(b);
  p.Aktiflestir();

  answers().answer(mvx::ui::Answer::Ok);
  p.KomutCalistir(8, QStringLiteral("12 - Personel Listesi"));
  EXPECT_TRUE(calisanlar.empty());
  ASSERT_EQ(answers().messages().size(), 1u);  // no right on "Serbest Listeler"

  // The right is written while the window is open and must count for the very next command, so a
  // result remembered from the refusal above would fail the test.
  hakYaz(kAli, QStringLiteral("Serbest Listeler"), true, false);
  p.KomutCalistir(8, QStringLiteral("12 - Personel Listesi"));
  // Of the four commands after the grant, just the first may run. The others are a node tagged 0,
  // a group heading, and a proper report while dizaynCalisiyor returns true. All three are passed
  // over without a message, which is why the count stays at 1.
  p.KomutCalistir(8, QStringLiteral("0 - Bozuk"));
  p.KomutCalistir(8, QStringLiteral("Listeler"));
  calisiyor = true;
  p.KomutCalistir(8, QStringLiteral("12 - Personel Listesi"));
  EXPECT_EQ(calisanlar, std::vector<QString>{QStringLiteral("12")});
  EXPECT_EQ(answers().messages().size(), 1u);
}

TEST_F(KomutTest, TheShippedDesignsUnderOtherReportsAreShownAndRunFromTheReportTree) {
  // The program folder's design template as shipped: its standard designs belong to no group.
  Sema::VarsayilanVeriKlasorunuAyarla(QStringLiteral(MVX_VERI_KLASORU));
  {
    // The block's end closes the template database, so it is complete and released before the
    // report tree is loaded from it.
    const mvx::db::ScopedDatabase sablon(QStringLiteral("RaporSablonu"), yol(QStringLiteral("Rapor.mdx")), mvx::db::OpenMode::Create);
    Sema::RaporTemelTablolar(sablon.db());
    Sema::RaporSablonVerileri(sablon.db());
  }
  // Has to be set before Aktiflestir, as RaporAgaci::Yukle looks for the template in these
  // folders.
  genelmodule::SablonKlasorleriniAyarla(QStringList{klasor()});  // the test folder stands for the installation
  std::vector<QString> calisanlar;
  AnaPencereBaglantilari b;
  b.raporAgaciYukle = RaporAgaci::Yukle;
  b.raporCalistir = [&](QTreeWidgetItem* d, QWidget*) { calisanlar.push_back(mvx::ui::MenuTree::tagOf(d)); };
  hakYaz(kAli, QStringLiteral("Serbest Listeler"), true, false);
  durum().AktifKullanici = kAli;
  anaform& p = pencereAc(b);
  p.Aktiflestir();
  ui::test::showActive(&p);
  // Brings the report tree to the front. Item rectangles are needed further down, and Qt gives
  // none for items that are not displayed.
  p.renkbelirle(Haklar::kRaporAgaci);
  mvx::ui::MenuTree* agac = p.agac(Haklar::kRaporAgaci);
  ASSERT_TRUE(agac->isVisible());
  QTreeWidgetItem* diger = agac->findKey(QStringLiteral("MGD"));
  // The folder list is program-wide. It is unset as soon as the tree is loaded, ahead of the
  // ASSERT that could end the test.
  genelmodule::SablonKlasorleriniAyarla(std::nullopt);
  ASSERT_NE(diger, nullptr);
  EXPECT_EQ(diger->text(0), QStringLiteral("Diğer Raporlar"));
  // The group must already be open: the children of a collapsed group have an empty rectangle and
  // could not be double-clicked.
  EXPECT_TRUE(diger->isExpanded());
  ASSERT_EQ(diger->childCount(), 2);
  // Each design is there to be seen and a double-click runs it.
  std::vector<QString> beklenen;
  for (int i = 0; i < diger->childCount(); ++i) {
    QTreeWidgetItem* z = diger->child(i);
    const QRect yer = agac->visualItemRect(z);
    ASSERT_FALSE(yer.isEmpty()) << z->text(0).toStdString();
    EXPECT_FALSE(z->isDisabled());
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // tree widget itself.
    ui::test::mouseDoubleClick(agac->viewport(), Qt::LeftButton, yer.center());
    beklenen.push_back(mvx::ui::MenuTree::tagOf(z));
  }
  // Comparing the whole lists shows that each double-click ran its own design exactly once, in the
  // order shown.
  EXPECT_EQ(calisanlar, beklenen);
  EXPECT_EQ(beklenen.size(), 2u);
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(KomutTest, DesignerOperationsGetTheirCaption) {
  QStringList islemler;
  AnaPencereBaglantilari b;
  b.dizaynIslemi = [&](const QString& islem, QWidget* sahip) {
    islemler << islem;
    EXPECT_NE(sahip, nullptr);
  };
  anaform& p = pencereAc(b);
  // The entry's text is handed to the designer hook unchanged; it is the hook's only clue to which
  // operation was chosen.
  p.KomutCalistir(7, QStringLiteral("Rapor Aktar"));
  EXPECT_EQ(islemler, QStringList{QStringLiteral("Rapor Aktar")});
}

TEST_F(KomutTest, AnErrorWhileOpeningEndsInTheUnexpectedErrorMessage) {
  // Registered directly, not through ekranKaydet, so this screen is not entered in acilanlar_. The
  // single entry counted at the end is therefore the second screen, opened after the failure.
  Ekranlar::Kaydet(QStringLiteral("frmKidemListesi"), [](const EkranIstegi&) -> QWidget* {
    throw std::runtime_error("bozuk ekran");
  });
  ekranKaydet(QStringLiteral("frmLojmanKesintiListesi"));
  anaform& p = pencereAc();
  answers().answer(mvx::ui::Answer::Ok);
  p.KomutCalistir(3, QStringLiteral("Kıdem Listesi"));
  ASSERT_EQ(answers().messages().size(), 1u);
  // A std::runtime_error carries no error number, hence code 0; its what() text follows on the
  // second line.
  EXPECT_EQ(answers().messages()[0].request.text, "Beklemedik hata. Hata Kodu 0\nbozuk ekran");
  EXPECT_EQ(answers().messages()[0].request.title, "Hata Mesajı");
  EXPECT_EQ(answers().messages()[0].request.icon, Icon::Critical);
  // The window stays usable.
  p.KomutCalistir(3, QStringLiteral("Lojman Kesinti Listesi"));
  EXPECT_EQ(acilanlar_.size(), 1u);
}

TEST_F(KomutTest, AScreenThatRefusesToOpenLeavesNothingBehind) {
  // Returning nullptr is a screen's way of declining. Unlike an exception it must pass without a
  // message.
  Ekranlar::Kaydet(QStringLiteral("frmKidemListesi"), [](const EkranIstegi&) -> QWidget* { return nullptr; });
  anaform& p = pencereAc();
  p.KomutCalistir(3, QStringLiteral("Kıdem Listesi"));
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_TRUE(p.findChildren<QWidget*>(QStringLiteral("frmKidemListesi")).isEmpty());
}

}  // namespace
}  // namespace mvx::test

namespace mvx::test {
namespace {

TEST_F(KomutTest, AModalScreenThatIsNoDialogIsHostedByOneThatEndsWithIt) {
  ekranKaydet(QStringLiteral("frmDevamsizlikGirisi"));  // a plain widget
  anaform& p = pencereAc();
  bool icinde = false;
  // Neither Rejected (0) nor Accepted (1), so the check on sonuc also fails if the handler is
  // never called.
  int sonuc = -1;
  ui::test::ScopedModalHandler modal([&](QDialog& d) {
    QWidget* ekran = d.findChild<QWidget*>(QStringLiteral("frmDevamsizlikGirisi"));
    icinde = ekran != nullptr;
    // The result is set to Accepted first so that the Rejected read afterwards can only come from
    // closing the inner screen. The order of these steps is the test: set, close, read.
    d.setResult(QDialog::Accepted);
    if (ekran) ekran->close();
    sonuc = d.result();
    return sonuc;
  });
  p.KomutCalistir(1, QStringLiteral("İşkur Personel Devamsızlık İşleme"));
  EXPECT_EQ(modal.shown().size(), 1);
  EXPECT_TRUE(icinde);
  EXPECT_EQ(sonuc, int(QDialog::Rejected));
  ASSERT_EQ(acilanlar_.size(), 1u);
  EXPECT_FALSE(acilanlar_[0].ekran);  // gone with its host
}

TEST_F(KomutTest, AGreyedEntryIgnoresADoubleClick) {
  durum().AktifKullanici = kAli;  // would be refused, were the entry run at all
  anaform& p = pencereAc();
  p.Aktiflestir();
  hakYaz(kAli, QStringLiteral("Maaş Listeleri"), true, false);
  // Activated a second time so that the window takes in the right written since the first call.
  // The right names "Maaş Listeleri", and the first entry of tree 3 must come out greyed.
  p.Aktiflestir();
  ui::test::showActive(&p);
  p.renkbelirle(3);
  QTreeWidgetItem* giris = girisler(p.agac(3)).front();
  ASSERT_TRUE(giris->isDisabled());
  // Had the entry run, ali would have received a refusal, so an empty message list means the
  // double-click never reached the dispatcher.
  ui::test::mouseDoubleClick(p.agac(3)->viewport(), Qt::LeftButton, p.agac(3)->visualItemRect(giris).center());
  EXPECT_TRUE(answers().messages().empty());
}

}  // namespace
}  // namespace mvx::test

namespace mvx::test {
namespace {

TEST_F(KomutTest, ThePayrollDatabaseIsOpenedWhenClosedAndLeftOpenForTheScreensOtherwise) {
  tumEkranlariKaydet();
  anaform& p = pencereAc();
  // A second handle to the open database. If the command closed and reopened it, this copy would
  // no longer be open or no longer equal the program's handle.
  const mvx::db::Database ekranin = durum().BordroDb;  // a screen's handle
  p.KomutCalistir(3, QStringLiteral("Kıdem Listesi"));
  EXPECT_TRUE(ekranin.isOpen());
  EXPECT_TRUE(durum().BordroDb == ekranin);

  genelmodule::CloseBordroDb();
  p.KomutCalistir(3, QStringLiteral("Kefalet Listesi"));
  EXPECT_TRUE(durum().BordroDb.isOpen());

  // Another year's database is replaced by the working period's.
  ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("1/2025"))));
  // Creates the other year's file under a separate connection name, which is closed again before
  // the command has to open the same file as the payroll database.
  mvx::db::Database::open(QStringLiteral("YeniYil"), yol(QStringLiteral("1/2025/BORDRO.MDB")), mvx::db::OpenMode::Create)
      .execute(QStringLiteral("CREATE TABLE T (A LONG)"));
  mvx::db::Database::close(QStringLiteral("YeniYil"));
  // The date and the year text both move to 2025 while the 2026 database is still open. This is
  // the third case: being open is not enough, the file must also belong to the working period.
  mvx::test::testDonemi().CalismaTarihi = QDate(2025, 12, 31);
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2025");
  p.KomutCalistir(3, QStringLiteral("Kefalet Listesi"));
  EXPECT_TRUE(durum().BordroDb.filePath().contains(QStringLiteral("/1/2025/")));
}

}  // namespace
}  // namespace mvx::test
