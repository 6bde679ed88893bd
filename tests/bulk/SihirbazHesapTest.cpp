// The wizard's extra-lesson chain over the real services of January 2025: the month's calculation
// with the SGK adjustment written back, the two declaration files, the premium list, the payroll,
// the chart and the payment order gathered once per copy, a failing row named while the run goes
// on, and a user without the write right refused. Figures are worked by hand from the official
// 2025 figures of the extra-lesson fixture (30 hours of 140 points: 4,252.74 gross).

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "../extralessons/EkDersOrtami.h"
#include "bulk/ekran/Frm_TopluIslemlerSihirbazi.h"
#include "common/Okuyucular.h"
#include "platform/report/Export.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"

namespace mvx::test {
namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
namespace S = TopluIslemlerSihirbazi;
using F = Frm_TopluIslemlerSihirbazi;

class SihirbazHesapTest : public EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    // January 2025 as a calendar month, the workplace's 23-digit registration number.
    sabitYaz(1, true, {{"Sb_SSK_Isyeri_Sicil_No", "12345678901234567890112"}});
    tanimYaz(2025, 1, 1, QStringLiteral("Gündüz"));
    koduKullan(1, 1);
    secenekler({});
    // Three normal-insured hourly teachers and one retired, 30 hours each.
    for (int no : {1, 2, 3, 4}) {
      kisiYaz(no, no == 4 ? 3 : 2);
      mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) "
                                      "VALUES (1, ?, 1, 30)"),
                       {no});
    }
    // The simplified menu of the extra-lesson schools in use: the declarations take the
    // extra-lesson pay.
    durum().SadeMenuKullan = true;
    // The declarations visit the institution through its database of the working year.
    ASSERT_TRUE(QFile::link(QFileInfo(bordro().filePath()).absolutePath(), QStringLiteral("%1/%2/2025").arg(klasor()).arg(kKurumNo)));
    durum().AcilanFormAdi = S::kAd;
    S::HesapServisleriniKaydet();
  }

  static EkranIstegi istek(bool yazma = true) { return {S::kAd, {}, {true, yazma, S::kAd}, nullptr}; }

  // Ticks only `satirlar` (row -> copies; the copies of rows 1 and 2 are not used).
  static void sec(F& f, const QMap<int, int>& satirlar) {
    for (int r = 1; r <= S::kSatirSayisi; ++r) f.listeler().setText(r, F::sSec, satirlar.contains(r) ? "1" : "0");
    for (auto it = satirlar.begin(); it != satirlar.end(); ++it)
      if (it.key() > 2) f.listeler().setText(it.key(), F::sNusha, QString::number(it.value()));
  }

  // Runs the wizard over `satirlar`; the texts of the gathered pages, one string a page.
  // `mesaj`: the run ends with its report (the SGK totals, a failure).
  QStringList calistir(const QMap<int, int>& satirlar, bool yazma = true, QStringList* hatalar = nullptr,
                       bool mesaj = true, bool oncekiAy = false) {
    F f(istek(yazma));
    FormDriver d(&f);
    sec(f, satirlar);
    d.get<QCheckBox>("CHK_ONCEKI_DONEM").setChecked(oncekiAy);
    f.onizleyici = [](rpt::Report&, QWidget*) {};
    if (mesaj) answers().answer(Answer::Ok);
    f.CMD_CALISTIR_Click();
    if (hatalar) *hatalar = f.hatalar();
    xmlNormal_ = d.get<QLineEdit>("TXT_XML_NORMAL").text();
    xmlEmekli_ = d.get<QLineEdit>("TXT_XML_EMEKLI").text();
    for (int r = 1; r <= S::kSatirSayisi; ++r) yapildi_[r] = f.listeler().text(r, F::sYapildi);
    QStringList sayfalar;
    if (const rpt::Report* t = f.toplanan())
      for (int i = 0; i < t->document().count(); ++i) sayfalar << t->document().page(i).allTexts().join(u'|');
    if (const QString k = qEnvironmentVariable("MVX_BELGE_PDF"); !k.isEmpty() && f.toplanan())
      rpt::exportPdf(f.toplanan()->document(), k + QStringLiteral("/TopluIslemler.pdf"));
    return sayfalar;
  }
  Para tutar(const QString& sql, int no) const { return MGenel::NullToCurrency(bordro().lookup(sql, {no})); }
  QString mesaj() { return answers().messages().back().request.text; }

  QString xmlNormal_, xmlEmekli_;
  QMap<int, QString> yapildi_;
};

TEST_F(SihirbazHesapTest, TheCalculationPaysEveryListedPersonAndTheSgkDifferenceIsWrittenBack) {
  QStringList hatalar;
  calistir({{1, 0}}, true, &hatalar);
  EXPECT_EQ(hatalar, QStringList());
  EXPECT_EQ(yapildi_[1], "1");
  // 140 points x 1.012556 = 141.75784 an hour; 30 hours 4,252.7352 -> 4,252.74. The person's
  // premiums 9 % old-age and 5 % health, 14 % together 595.38 (health 212.64, old-age 382.74); the
  // income tax and the stamp duty lie under the minimum wage's exemption: 4,252.74 - 595.38 =
  // 3,657.36 net.
  EXPECT_EQ(tutar("SELECT UcretToplami FROM Ekders_Hesaplari WHERE Per_Ay = 1 AND Per_Sira_No = ?", 2), tl("4252.74"));
  EXPECT_EQ(tutar("SELECT SGK_YaslilikPrimiKisi FROM Ekders_Hesaplari WHERE Per_Ay = 1 AND Per_Sira_No = ?", 2), tl("382.74"));
  EXPECT_EQ(tutar("SELECT SGK_SaglikPrimiKisi FROM Ekders_Hesaplari WHERE Per_Ay = 1 AND Per_Sira_No = ?", 2), tl("212.64"));
  EXPECT_EQ(tutar("SELECT NetTutar FROM Ekders_Hesaplari WHERE Per_Ay = 1 AND Per_Sira_No = ?", 2), tl("3657.36"));
  EXPECT_EQ(sayi(bordro(), "SELECT count(*) FROM Ekders_Hesaplari WHERE Per_Ay = 1"), 4);
  // The three normal-insured persons: each pays short-term 95.69, old-age 467.79 + 382.74 and
  // health 318.96 + 212.64, 1,477.82; the payroll 4,433.46. SGK on the summed base 12,758.22:
  // short-term 2.25 % 287.06, old-age 11 % 1,403.40 + 9 % 1,148.24, health 7.5 % 956.87 + 5 % 637.91,
  // and no unemployment premium (document kind 13): 4,433.48. The two kuruş go to the first person.
  const QString m = mesaj();
  EXPECT_TRUE(m.contains("Ücretli Personel(Normal SSK): bordro 4.433,46, SGK 4.433,48; SGK tutarları yazıldı: "
                         "bordro 4.433,48, SGK 4.433,48"))
      << m.toStdString();
  EXPECT_FALSE(m.contains("uygulanmayan fark")) << m.toStdString();
  // The retired one: support premium 22.5 % 956.87 and 7.5 % 318.96, short-term 95.69: both 1,371.52.
  EXPECT_TRUE(m.contains("Ücretli Personel(Emekli SSK): bordro 1.371,52, SGK 1.371,52; tutarlar tutuyor.")) << m.toStdString();
  const char* primler =
      "SELECT sum(SGK_KisaVadeliDevlet + SGK_YaslilikPrimiDevlet + SGK_YaslilikPrimiKisi + SGK_SaglikPrimiDevlet + "
      "SGK_SaglikPrimiKisi) FROM Ekders_Hesaplari WHERE Per_Ay = 1 AND Per_Sira_No = ?";
  EXPECT_EQ(tutar(primler, 1), tl("1477.84"));
  EXPECT_EQ(tutar(primler, 2), tl("1477.82"));
  EXPECT_EQ(durum().AcilanFormAdi, S::kAd);
}

TEST_F(SihirbazHesapTest, BothDeclarationFilesAreWrittenAndTheBoxesShowTheirPaths) {
  QStringList hatalar;
  calistir({{1, 0}, {2, 0}}, true, &hatalar);
  EXPECT_EQ(hatalar, QStringList());
  EXPECT_EQ(xmlNormal_, QDir::toNativeSeparators(yol("E_BILDIRGE_Normal.XML")));
  EXPECT_EQ(xmlEmekli_, QDir::toNativeSeparators(yol("E_BILDIRGE_Emekli.XML")));
  for (const auto& [dosya, var, yok] : {std::tuple{xmlNormal_, QList<int>{1, 2, 3}, QList<int>{4}},
                                        std::tuple{xmlEmekli_, QList<int>{4}, QList<int>{1, 2, 3}}}) {
    QFile f(QDir::fromNativeSeparators(dosya));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << dosya.toStdString();
    const QByteArray icerik = f.readAll();
    EXPECT_TRUE(icerik.startsWith("<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>"));
    for (int no : var) EXPECT_TRUE(icerik.contains(QByteArray("1000000000") + QByteArray::number(no))) << no;
    for (int no : yok) EXPECT_FALSE(icerik.contains(QByteArray("1000000000") + QByteArray::number(no))) << no;
  }
  // No preview for the calculation and the files alone.
  EXPECT_EQ(yapildi_[2], "1");
}

TEST_F(SihirbazHesapTest, TheGatheredPreviewHoldsEachListOncePerCopy) {
  calistir({{1, 0}});
  // Each list alone, one copy.
  QMap<int, QStringList> tek;
  for (int r : {3, 4, 5, 6}) {
    QStringList hatalar;
    tek[r] = calistir({{r, 1}}, true, &hatalar, false);
    EXPECT_EQ(hatalar, QStringList()) << r;
    EXPECT_FALSE(tek[r].isEmpty()) << r;
  }
  EXPECT_TRUE(tek[3].first().contains("SGK PRİM LİSTESİ"));
  EXPECT_TRUE(tek[4].first().contains("EKDERS ÜCRET BORDROSU"));
  EXPECT_TRUE(tek[6].first().contains("ÖDEME EMRİ BELGESİ"));
  const QMap<int, int> nusha{{3, 2}, {4, 3}, {5, 1}, {6, 2}};
  QStringList beklenen;
  for (auto it = nusha.begin(); it != nusha.end(); ++it)
    for (int k = 0; k < it.value(); ++k) beklenen << tek[it.key()];
  QMap<int, int> hepsi = nusha;
  hepsi.insert(1, 0);
  hepsi.insert(2, 0);
  const QStringList sayfalar = calistir(hepsi);
  ASSERT_EQ(sayfalar.size(), beklenen.size());
  EXPECT_EQ(sayfalar, beklenen);
}

TEST_F(SihirbazHesapTest, ThePremiumListNamesThePreviousMonthWhenAsked) {
  calistir({{1, 0}});
  for (const auto& [oncekiAy, donem] : {std::pair{false, "OCAK/2025"}, std::pair{true, "ARALIK/2024"}}) {
    const QStringList sayfalar = calistir({{3, 1}}, true, nullptr, false, oncekiAy);
    ASSERT_EQ(sayfalar.size(), 1);
    EXPECT_TRUE(sayfalar.first().contains(donem)) << sayfalar.first().toStdString();
  }
}

TEST_F(SihirbazHesapTest, ListsWithNothingToPrintAppendNothing) {
  // Nothing calculated yet: no insured pay, no payroll rows, no voucher lines.
  QStringList hatalar;
  const QStringList sayfalar = calistir({{3, 2}, {4, 2}, {5, 2}, {6, 2}}, true, &hatalar, false);
  EXPECT_EQ(hatalar, QStringList());
  EXPECT_EQ(sayfalar, QStringList());
  for (int r : {3, 4, 5, 6}) EXPECT_EQ(yapildi_[r], "1") << r;
}

TEST_F(SihirbazHesapTest, AFailingRowIsNamedInRedAndTheRunGoesOn) {
  // A month without its constants cannot be calculated.
  bordro().execute("DELETE FROM Sabit_Bilgiler WHERE Sb_Ay = 1");
  QStringList hatalar;
  calistir({{1, 0}, {3, 1}, {5, 1}}, true, &hatalar);
  ASSERT_EQ(hatalar.size(), 1) << hatalar.join('\n').toStdString();
  EXPECT_TRUE(hatalar.first().startsWith("EK DERS HESAPLA: ")) << hatalar.first().toStdString();
  EXPECT_EQ(yapildi_[1], "0");
  EXPECT_EQ(yapildi_[3], "1");
  EXPECT_EQ(yapildi_[5], "1");
  EXPECT_TRUE(mesaj().contains("Yapılamayan işlemler:\nEK DERS HESAPLA: ")) << mesaj().toStdString();
}

TEST_F(SihirbazHesapTest, AUserWithoutTheWriteRightIsRefusedTheCalculationAndTheFiles) {
  QStringList hatalar;
  calistir({{1, 0}, {2, 0}, {5, 1}}, false, &hatalar);
  EXPECT_EQ(hatalar, (QStringList{"EK DERS HESAPLA: " + mvx::ui::kWriteRefusalText,
                                  "SGK EBİLDİRGE XML: " + mvx::ui::kWriteRefusalText}));
  EXPECT_EQ(sayi(bordro(), "SELECT count(*) FROM Ekders_Hesaplari"), 0);
  EXPECT_FALSE(QFile::exists(yol("E_BILDIRGE_Normal.XML")));
  EXPECT_EQ(xmlNormal_, QString());
  EXPECT_EQ(yapildi_[5], "1");  // a list still prints
}

}  // namespace
}  // namespace mvx::test
