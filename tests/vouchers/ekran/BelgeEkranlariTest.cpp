// The accounting-document screens as a user drives them: what each button and box does, what is
// asked, what is saved and what is printed.

#include "support/Fikstur.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "payrolls/ArGenelMaasIcmalBordrosu.h"
#include "platform/grid/view/GridView.h"
#include "platform/io/FileSystem.h"
#include "platform/report/Report.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranKaydi.h"
#include "support/FileTestSupport.h"
#include "support/IzgaraSurucusu.h"
#include "support/SablonluProgram.h"
#include "vouchers/DigerMasraflarFisi.h"
#include "vouchers/SaymanlikIslemFisi.h"
#include "vouchers/ekran/Form_Per_Tahakkuk_Bildirimi.h"
#include "vouchers/ekran/Form_Tahakkuk_Evraki_Teslim_Ayrinti.h"
#include "vouchers/ekran/Frm_Harcama_Talimati.h"
#include "vouchers/ekran/Frm_Nakit_Bilgileri.h"
#include "vouchers/ekran/HarcamaEkranlari.h"
#include "vouchers/ekran/frmDigerMasraflarNakitFisi.h"
#include "vouchers/ekran/frmGenelIcmal.h"
#include "vouchers/ekran/frmSaymanlikIslemFisi.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

const EkranHaklari kYazabilir{true, true, {}};

// Types the text into the active cell as a user does: the first character opens the cell's editor,
// the rest go to it, Enter ends the editing.
void hucreyeYaz(mvx::grid::GridView& g, const QString& metin) {
  mvx::ui::test::processEvents();  // the editor of an earlier edit goes
  mvx::ui::test::typeText(&g, metin.left(1));
  for (QLineEdit* editor : g.viewport()->findChildren<QLineEdit*>())
    if (editor->isVisible()) mvx::ui::test::typeText(editor, metin.mid(1));
  mvx::ui::test::sendKey(&g, Qt::Key_Return);
}
const EkranHaklari kOkur{true, false, {}};

class BelgeEkranlariTest : public mvx::test::SablonluProgram {
 protected:
  static constexpr int kAy = 6;
  void SetUp() override {
    SablonluProgram::SetUp();
    bordro().execute(QStringLiteral("PRAGMA synchronous = OFF"));
    mvx::test::testDonemi().Ay = kAy;
    mvx::test::testDonemi().CalismaTarihi = QDate(kYil, kAy, 30);
    mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
  }
  void kisi(int no, int ucretli, const QString& ad) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Ucretli, "
                                    "Per_BES_Sirketi) VALUES (?, ?, ?, 'KAYA', ?, 0)"),
                     {no, kAy, ad, ucretli});
  }
  void maas(int no, double gelir, double net) {
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_GelirlerToplami, "
                                    "Per_Net) VALUES (?, ?, ?, ?)"),
                     {no, kAy, gelir, net});
  }
  QString sabitDegeri(const char* sutun, int ay = kAy) {
    return bordro()
        .lookup(QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(QLatin1String(sutun)), {ay})
        .toString();
  }
  // The layout a screen shows, run and kept.
  struct Basilan {
    QString ad;
    QStringList metinler;
    void operator()(rpt::Report& r, QWidget*) {
      r.run();
      ad = r.name();
      for (int i = 0; i < r.document().count(); ++i) metinler << r.document().page(i).allTexts();
    }
  };
};

// ---- voucher header constants ------------------------------------------------------------------

TEST_F(BelgeEkranlariTest, TheHeaderConstantsAreSavedByF2AndOnClosingWhenAsked) {
  Frm_Nakit_Bilgileri f(kYazabilir);
  FormDriver d(&f);
  d.typeInto(QStringLiteral("txtBirimKodu"), QStringLiteral("777"));
  d.key(Qt::Key_F2);
  EXPECT_EQ(sabitDegeri("Sb_BirimKodu"), "777");
  EXPECT_EQ(durum().donem.GenelParametreler->txtBirimKodu, "777");  // renewed at once

  d.typeInto(QStringLiteral("txtVergiDairesi"), QStringLiteral("Kavaklıdere"));
  answers().answer(Answer::Yes);
  d.key(Qt::Key_Escape);
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kSaveQuestionText);
  EXPECT_EQ(sabitDegeri("Sb_VergiDairesi"), "Kavaklıdere");
}

TEST_F(BelgeEkranlariTest, TheHeaderConstantsNeedTheRightAndAMonthWithConstants) {
  {
    Frm_Nakit_Bilgileri f(kOkur);
    FormDriver d(&f);
    d.typeInto(QStringLiteral("txtBirimKodu"), QStringLiteral("888"));
    answers().answer(Answer::Ok);
    d.key(Qt::Key_F2);
    EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
    d.key(Qt::Key_Escape);  // without the right nothing is asked on leaving
    EXPECT_NE(sabitDegeri("Sb_BirimKodu"), "888");
  }
  mvx::test::testDonemi().Ay = 14;
  Frm_Nakit_Bilgileri f(kYazabilir);
  FormDriver d(&f);
  d.typeInto(QStringLiteral("txtBirimKodu"), QStringLiteral("999"));
  answers().answer(Answer::Ok);
  d.key(Qt::Key_F2);
  EXPECT_TRUE(answers().messages().back().request.text.contains("FARK 2"));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Sabit_Bilgiler WHERE Sb_Ay = 14")), 0);
  answers().answer(Answer::No);
  d.key(Qt::Key_Escape);
}

// ---- other-expenses voucher --------------------------------------------------------------------

TEST_F(BelgeEkranlariTest, TheOtherExpensesVoucherFromItsFirstUseToItsPrint) {
  {
    frmDigerMasraflarNakitFisi f(kYazabilir);
    Basilan basilan;
    f.setOnizleyici(std::ref(basilan));
    FormDriver d(&f);
    // No state file: the defaults fill the empty voucher without a question.
    EXPECT_TRUE(answers().messages().empty());
    auto& g = d.get<mvx::grid::GridView>(QStringLiteral("vaSpread1")).sheet();
    EXPECT_EQ(g.text(1, 18), "Personel İlaç Gideri");
    d.typeInto(QStringLiteral("txtFaturaTutarı"), QStringLiteral("1180"));
    d.typeInto(QStringLiteral("Txt_KDV_Orani"), QStringLiteral("18"));
    d.typeInto(QStringLiteral("Txt_Damga_Vergisi_Orani"), QStringLiteral("7,59"));
    d.typeInto(QStringLiteral("Txt_Gelir_Vergisi_Orani"), QStringLiteral("20"));
    answers().answer(Answer::Ok).answer(Answer::Ok);  // each double quote typed is refused
    d.typeInto(QStringLiteral("Txt_Alacaklinin_Adi"), QStringLiteral("AYŞE \"ÖZ\" TÜRK"));
    EXPECT_EQ(answers().messages().back().request.text, "Bu alana çift tırnak (\") yazılamaz.");
    EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("Txt_Alacaklinin_Adi")).text(), "AYŞE ÖZ TÜRK");
    d.click(QStringLiteral("cmdHesapla"));
    EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtBorcToplam")).text(), "2.603,59");
    EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtKesintiToplami")).text(), "243,59");
    EXPECT_EQ(g.text(5, 17), "936,41");
    d.key(Qt::Key_F7);
    EXPECT_EQ(basilan.ad, "ArNakitFisi2004");
    EXPECT_TRUE(basilan.metinler.contains("936,41"));
    EXPECT_TRUE(DigerMasraflar::DosyaVar(klasor(), 1));  // written before the print
    d.key(Qt::Key_Escape);
  }
  // Reopened: no question, the texts and rates of the last use, no amount.
  frmDigerMasraflarNakitFisi f(kYazabilir);
  FormDriver d(&f);
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("Txt_Alacaklinin_Adi")).text(), "AYŞE ÖZ TÜRK");
  EXPECT_EQ(d.get<mvx::ui::NumberEdit>(QStringLiteral("Txt_Damga_Vergisi_Orani")).amount(), *Para::fromCText(u"7.59"));
  EXPECT_EQ(d.get<mvx::grid::GridView>(QStringLiteral("vaSpread1")).sheet().text(1, 16), "");
  d.key(Qt::Key_Escape);
}

// The first use loads only what is missing: the month's stamp-duty rate stays in its box (the
// defaults' 6 would overwrite it); the button "Varsayılanları Yükle" still asks before it
// overwrites the voucher.
TEST_F(BelgeEkranlariTest, TheFirstUseOfTheOtherExpensesVoucherLoadsWhatIsMissingWithoutAQuestion) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Damga_Vergisi_Orani = 7.59"));
  frmDigerMasraflarNakitFisi f(kYazabilir);
  FormDriver d(&f);
  EXPECT_TRUE(answers().messages().empty());
  const auto& damga = d.get<mvx::ui::NumberEdit>(QStringLiteral("Txt_Damga_Vergisi_Orani"));
  EXPECT_EQ(damga.amount(), *Para::fromCText(u"7.59"));
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("chkButceGideriToplami")).isChecked());
  const auto& g = d.get<mvx::grid::GridView>(QStringLiteral("vaSpread1")).sheet();
  EXPECT_EQ(g.text(5, 18), "Verile Gönderme Emri Hesabı");
  EXPECT_EQ(g.text(1, 1), "702");

  answers().answer(Answer::Ok);
  d.click(QStringLiteral("cmdVarsayilanlar"));
  EXPECT_EQ(answers().messages().at(0).request.text, "Varsayılanları yüklemek istediğinizden emin misiniz?");
  EXPECT_EQ(damga.amount(), Para(6));
  d.key(Qt::Key_Escape);
}

TEST_F(BelgeEkranlariTest, APastedLineBreakStaysOutOfTheBoxesAndCellsAndTheFileKeepsItsRecords) {
  frmDigerMasraflarNakitFisi f(kYazabilir);
  Basilan basilan;
  f.setOnizleyici(std::ref(basilan));
  FormDriver d(&f);
  // A name copied from a spreadsheet cell ends with a line break; one copied from two cells holds one.
  d.focus(QStringLiteral("Txt_Alacaklinin_Adi"));
  QApplication::clipboard()->setText(QStringLiteral("AYŞE ÖZ\r\nTÜRK\r\n"));
  d.key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("Txt_Alacaklinin_Adi")).text(), "AYŞE ÖZTÜRK");
  auto& izgara = d.get<mvx::grid::GridView>(QStringLiteral("vaSpread1"));
  mvx::test::hucreyeYapistir(izgara, 1, 18, QStringLiteral("Personel\nİlaç Gideri\r\n"));
  EXPECT_EQ(izgara.sheet().text(1, 18), "Personelİlaç Gideri");
  d.typeInto(QStringLiteral("txtFaturaTutarı"), QStringLiteral("1180"));
  d.click(QStringLiteral("cmdHesapla"));
  d.key(Qt::Key_F7);  // the print writes the file first
  const QByteArray dosya = mvx::test::readBytes(yol(QStringLiteral("DNO1.dat")));
  EXPECT_EQ(dosya.count("\r\n"), DigerMasraflar::kKayitSayisi) << "one line per record";
  EXPECT_TRUE(dosya.startsWith("\"AYŞE ÖZTÜRK\"\r\n"));
  d.key(Qt::Key_Escape);
}

TEST_F(BelgeEkranlariTest, TheAllowanceModeOpensFromItsOpenerAndKeepsNoState) {
  HarcamaEkranlari::Kaydet();
  EkranIstegi istek{QStringLiteral("frmDigerMasraflarNakitFisi"),
                    {{QStringLiteral("dblBrut"), 1000.0}, {QStringLiteral("dblDamga"), 7.59}, {QStringLiteral("dblNet"), 1.0}},
                    kYazabilir,
                    nullptr};
  std::unique_ptr<QWidget> w(Ekranlar::Uret(istek));
  auto* f = dynamic_cast<frmDigerMasraflarNakitFisi*>(w.get());
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->odenekModu());
  FormDriver d(f);
  EXPECT_FALSE(d.get<QPushButton>(QStringLiteral("cmdHesapla")).isEnabled());
  EXPECT_EQ(d.get<mvx::grid::GridView>(QStringLiteral("vaSpread1")).sheet().text(5, 17), "992,41");
  EXPECT_EQ(d.get<mvx::grid::GridView>(QStringLiteral("vaSpread1")).sheet().text(1, 18), "Personel Ödeneği");
  d.key(Qt::Key_Escape);
  EXPECT_FALSE(DigerMasraflar::DosyaVar(klasor(), 1));
}

// ---- treasury voucher --------------------------------------------------------------------------

TEST_F(BelgeEkranlariTest, TheTreasuryVoucherAdvancesTheTickedNetPay) {
  kisi(1, 0, QStringLiteral("ALİ"));
  kisi(2, 1, QStringLiteral("VELİ"));
  maas(1, 1500, 1200.5);
  maas(2, 1000, 800);
  frmSaymanlikIslemFisi f(kYazabilir);
  Basilan basilan;
  f.setOnizleyici(std::ref(basilan));
  FormDriver d(&f);
  auto& g = d.get<mvx::grid::GridView>(QStringLiteral("vaSpread1")).sheet();
  EXPECT_EQ(g.text(1, 1), "171");  // the standard lines without a question
  EXPECT_EQ(g.text(1, 16), "2000,50");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtAlacakToplam")).text(), "2.000,50");
  d.click(QStringLiteral("cmdIsaretsiz"));
  d.click(QStringLiteral("cmdHesapla"));
  EXPECT_EQ(g.text(1, 16), "");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("txtBorcToplam")).text(), "0,00");
  d.click(QStringLiteral("cmdIsaretli"));
  d.click(QStringLiteral("cmdHesapla"));
  d.typeInto(QStringLiteral("Txt_Duzenleme_Nedeni_1"), QStringLiteral("Haziran avansı"));
  d.key(Qt::Key_F7);
  EXPECT_EQ(basilan.ad, "ArSaymanlikIslemFisi");
  EXPECT_TRUE(basilan.metinler.contains("2.000,50"));
  EXPECT_TRUE(basilan.metinler.contains("Haziran avansı"));
  d.key(Qt::Key_Escape);
  SaymanlikFisi::Fis okunan;
  ASSERT_TRUE(SaymanlikFisi::Text_Oku(klasor(), 1, okunan));
  EXPECT_EQ(okunan.neden1, "Haziran avansı");
}

// ---- spending order ----------------------------------------------------------------------------

TEST_F(BelgeEkranlariTest, TheSpendingOrderCalculatesPrintsAndKeepsItsLayouts) {
  kisi(1, 2, QStringLiteral("ALİ"));
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, TahakkukToplami, GelirVergisi, "
                                  "NetTutar) VALUES (?, 1, 1000, 100, 900)"),
                   {kAy});
  std::unique_ptr<Frm_Harcama_Talimati> f(Frm_Harcama_Talimati::Ac(kYazabilir));
  ASSERT_TRUE(f);
  Basilan basilan;
  f->setOnizleyici(std::ref(basilan));
  FormDriver d(f.get());
  EXPECT_EQ(f->talimat().sekme(), 2);
  d.click(QStringLiteral("CMD_HESAPLA"));
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_BRUT_TUTAR_2")).text(), "1.000,00");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_NET_TUTAR_2")).text(), "900,00");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_BNET_TUTAR_2")).text(), "900,00");
  d.click(QStringLiteral("CMD_YAZDIR"));
  EXPECT_EQ(basilan.ad, "AR_Harcama_Talimati");
  EXPECT_TRUE(basilan.metinler.contains("Ders Ücretleri Karşılığında Görevlendirilenlerin Ücretleri"));

  // An amount typed into a line: a text that is no amount is refused and the cell gets its amount
  // back; an amount is shown in its form and the totals follow.
  auto& g = d.get<mvx::grid::GridView>(QStringLiteral("SPR_DETAY_2"));
  g.setFocus();
  g.setActiveCell(1, 4);
  answers().answer(Answer::Ok);
  hucreyeYaz(g, QStringLiteral("12x"));
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_EQ(answers().messages().back().request.text, "Lütfen geçerli bir tutar giriniz.");
  EXPECT_EQ(g.sheet().text(1, 4), "1.000,00");
  g.setFocus();
  g.setActiveCell(1, 4);
  hucreyeYaz(g, QStringLiteral("1500,5"));
  EXPECT_EQ(g.sheet().text(1, 4), "1.500,50");
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_BRUT_TUTAR_2")).text(), "1.500,50");

  // A kind box: "Fazla Mesai" stands alone and shows its tab.
  d.click(QStringLiteral("Chk_FMesai"));
  EXPECT_FALSE(d.get<QCheckBox>(QStringLiteral("chk_EkDers")).isChecked());
  EXPECT_EQ(f->talimat().sekme(), 6);
  EXPECT_EQ(d.get<QListWidget>(QStringLiteral("SSTAB_DETAY")).currentRow(), 6);

  // "Standart Yükle" asks first; No changes nothing.
  f->talimat().detay(6).setText(1, 2, QStringLiteral("Kendi metnim"));
  answers().answer(Answer::No);
  d.click(QStringLiteral("CMD_STANDART_YUKLE"));
  EXPECT_EQ(f->talimat().detay(6).text(1, 2), "Kendi metnim");
  d.click(QStringLiteral("CMD_KAYDET"));
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("1/HARCAMA_TALIMATI6.SS3"))));
  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.click(QStringLiteral("CMD_STANDART_YUKLE"));
  EXPECT_EQ(answers().messages().back().request.text, "STANDART DEĞERLER YÜKLENMİŞTİR.");
  EXPECT_EQ(f->talimat().detay(6).text(1, 2), "657-4/C Sözleşmeli Personel Fazla Mesaileri");
  EXPECT_FALSE(QFile::exists(yol(QStringLiteral("1/HARCAMA_TALIMATI6.SS3"))));

  // The document information needs the write right.
  f->talimat().onay().setText(1, 2, QStringLiteral("Ali KAYA"));
  d.click(QStringLiteral("CMD_BELGE_BILGILERI_KAYDET"));
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("1/HARCAMA_TALIMATI_ONAY.SS3"))));
}

TEST_F(BelgeEkranlariTest, ACallersPresetOpensCalculated) {
  kisi(1, 0, QStringLiteral("ALİ"));
  Harcama::OnAyar a;
  a.grup = 1;
  a.tur = Harcama::Tur::EOdenegi;
  a.yollukTutari = Para(1000);
  a.yollukDamga = *Para::fromCText(u"7.59");
  std::unique_ptr<Frm_Harcama_Talimati> f(Frm_Harcama_Talimati::Ac(kYazabilir, a));
  ASSERT_TRUE(f);
  FormDriver d(f.get());
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("Chk_EOdenegi")).isChecked());
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_NET_TUTAR_7")).text(), "992,41");
}

// ---- general summary -----------------------------------------------------------------------------

TEST_F(BelgeEkranlariTest, TheGeneralSummaryListsTheGroupAndPrintsItsSummary) {
  kisi(1, 0, QStringLiteral("ALİ"));
  kisi(2, 2, QStringLiteral("VELİ"));
  maas(1, 1500, 1200);
  frmGenelIcmal f(kYazabilir);
  Basilan basilan;
  f.setOnizleyici(std::ref(basilan));
  FormDriver d(&f);
  EXPECT_EQ(f.liste().personel().maxRows(), 1);
  QComboBox& tur = d.get<QComboBox>(QStringLiteral("cmb_PersonelTuru"));
  EXPECT_FALSE(d.get<QCheckBox>(QStringLiteral("Chk_FazlaMesai")).isVisible());
  tur.setCurrentIndex(1);
  emit tur.activated(1);
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("Chk_FazlaMesai")).isVisible());
  EXPECT_EQ(f.liste().personel().text(1, 1), "2");
  d.get<QCheckBox>(QStringLiteral("Chk_FazlaMesai")).setChecked(true);
  tur.setCurrentIndex(2);
  emit tur.activated(2);
  EXPECT_FALSE(d.get<QCheckBox>(QStringLiteral("Chk_FazlaMesai")).isChecked());
  tur.setCurrentIndex(0);
  emit tur.activated(0);
  d.key(Qt::Key_F7);
  EXPECT_EQ(basilan.ad, "ArGenelMaasIcmalBordrosu");
}

// ---- accrual notice and hand-over list -------------------------------------------------------------

TEST_F(BelgeEkranlariTest, TheAccrualNoticePrintsWhatItsBoxesHold) {
  kisi(1, 2, QStringLiteral("ALİ"));
  maas(1, 1500, 1200);
  Form_Per_Tahakkuk_Bildirimi f(kYazabilir, false);
  Basilan basilan;
  f.setOnizleyici(std::ref(basilan));
  FormDriver d(&f);
  d.click(QStringLiteral("CMD_HESAPLA"));
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_PERSONEL_SAYISI_3")).text(), "1");
  EXPECT_EQ(d.get<mvx::ui::NumberEdit>(QStringLiteral("TXT_TAHAKKUK_TUTARI_3")).amount(), Para(1500));
  d.typeInto(QStringLiteral("TXT_NET_TUTAR_3"), QStringLiteral("1199,99"));
  d.click(QStringLiteral("Chkyeniliste"));
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("Chkyeniliste")).isChecked());
  d.click(QStringLiteral("chkYonetmelik"));
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("chkYonetmelik")).isChecked());
  EXPECT_FALSE(d.get<QCheckBox>(QStringLiteral("Chkyeniliste")).isChecked());
  d.key(Qt::Key_F7);
  EXPECT_EQ(basilan.ad, "Act_Per_TahakkukY");
  EXPECT_TRUE(basilan.metinler.contains("1.199,99"));
}

TEST_F(BelgeEkranlariTest, TheHandOverListAndTheFreeDocument) {
  kisi(1, 0, QStringLiteral("ALİ"));
  maas(1, 1500, 1200);
  std::unique_ptr<Form_Tahakkuk_Evraki_Teslim_Ayrinti> f(Form_Tahakkuk_Evraki_Teslim_Ayrinti::Ac(kYazabilir));
  ASSERT_TRUE(f);
  Basilan basilan;
  f->setOnizleyici(std::ref(basilan));
  FormDriver d(f.get());
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TxtGiderinTertibi")).text(), "MAAŞ");
  d.key(Qt::Key_F7);
  EXPECT_EQ(basilan.ad, "Act_Tahakkuk_Ev_Tes");
  EXPECT_TRUE(basilan.metinler.contains("1.500,00"));
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("GIDERTER"))));

  d.click(QStringLiteral("Cmd_Diger_Tahakkuk"));
  auto& b = d.get<mvx::grid::GridView>(QStringLiteral("vaSpread1")).sheet();
  EXPECT_EQ(b.maxRows(), 20);
  b.setMaxRows(20);
  b.clear();
  b.setText(1, 3, QStringLiteral("KIRTASİYE"));
  b.setText(1, 5, QStringLiteral("250,50"));
  d.click(QStringLiteral("Cmd_Yazdir"));
  EXPECT_EQ(b.text(20, 5), "250,50");
  EXPECT_TRUE(basilan.metinler.contains("KIRTASİYE"));
  d.click(QStringLiteral("Cmd_SCikis"));
}

}  // namespace

namespace {

// "Çıkış (Esc)": Esc closes the hand-over list also while its grid of persons has the focus (the
// hidden free-document panel's own "Çıkış (Esc)" does not hold the key); while a cell is being
// edited, Esc ends that edit only; with the panel shown, Esc closes the panel first.
TEST_F(BelgeEkranlariTest, EscClosesTheHandOverListUnlessACellIsBeingEdited) {
  kisi(1, 0, QStringLiteral("ALİ"));
  maas(1, 1500, 1200);
  {
    std::unique_ptr<Form_Tahakkuk_Evraki_Teslim_Ayrinti> f(Form_Tahakkuk_Evraki_Teslim_Ayrinti::Ac(kYazabilir));
    ASSERT_TRUE(f);
    FormDriver d(f.get());
    auto& kisiler = d.get<mvx::grid::GridView>(QStringLiteral("Sp_Personel"));
    ASSERT_EQ(kisiler.sheet().maxRows(), 1);
    mvx::ui::test::mouseClick(kisiler.viewport(), Qt::LeftButton, kisiler.visualRect(kisiler.model()->index(0, 1)).center());
    mvx::ui::test::processEvents();
    ASSERT_TRUE(kisiler.hasFocus());
    mvx::ui::test::sendKey(QApplication::focusWidget(), Qt::Key_Escape);
    mvx::ui::test::processEvents();
    EXPECT_FALSE(f->isVisible()) << "closed with the grid in focus";
  }
  {
    std::unique_ptr<Form_Tahakkuk_Evraki_Teslim_Ayrinti> f(Form_Tahakkuk_Evraki_Teslim_Ayrinti::Ac(kYazabilir));
    ASSERT_TRUE(f);
    FormDriver d(f.get());
    d.click(QStringLiteral("Cmd_Diger_Tahakkuk"));
    auto& belge = d.get<mvx::grid::GridView>(QStringLiteral("vaSpread1"));
    belge.setFocus();
    ASSERT_TRUE(belge.setActiveCell(1, 3));
    mvx::ui::test::typeText(&belge, QStringLiteral("K"));
    mvx::ui::test::processEvents();
    ASSERT_TRUE(belge.editMode()) << "a cell is being edited";
    mvx::ui::test::sendKey(QApplication::focusWidget(), Qt::Key_Escape);
    mvx::ui::test::processEvents();
    EXPECT_FALSE(belge.editMode());
    EXPECT_TRUE(belge.isVisible());
    EXPECT_TRUE(f->isVisible()) << "Esc in a cell ends the edit only";
    // The panel's own "Çıkış (Esc)" closes the panel, then the screen's closes the screen.
    mvx::ui::test::sendKey(QApplication::focusWidget(), Qt::Key_Escape);
    mvx::ui::test::processEvents();
    EXPECT_FALSE(belge.isVisible());
    EXPECT_TRUE(f->isVisible());
    mvx::ui::test::sendKey(QApplication::focusWidget() ? QApplication::focusWidget() : f.get(), Qt::Key_Escape);
    mvx::ui::test::processEvents();
    EXPECT_FALSE(f->isVisible());
  }
}

}  // namespace
