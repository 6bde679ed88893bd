// The workbook import as a user drives it: the settings and their files, the detail grid read from
// a real .xlsx, storing the ticked rows under the write right with a note of the rows not stored,
// and leaving with rows read but not stored.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "EkDersOrtami.h"
#include "extralessons/EkDersExcelAktarimi.h"
#include "extralessons/ekran/Frm_Excel_Ekders_Aktarimi.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/TestDriver.h"
#include "platform/xlsx/Workbook.h"

namespace {

using mvx::test::s;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

EkranIstegi excelIstegi(bool yazma = true) {
  EkranIstegi i;
  i.formAdi = Frm_Excel_Ekders_Aktarimi::kAd;
  i.haklar = {true, yazma, Frm_Excel_Ekders_Aktarimi::kAd};
  return i;
}

// Kinds 1 "Gündüz" and 2 "Gece" of January 2025; person 1 AHMET / YILMAZ with 9 stored hours of
// kind 1 and a result.
class EkDersExcelEkraniTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);
    tanimYaz(2025, 1, 1, s("Gündüz"));
    tanimYaz(2025, 1, 2, s("Gece"), QStringLiteral("P"), 150);
    koduKullan(1, 1);
    koduKullan(1, 2);
    kisiYaz(1, 2, {{"Per_Ad", s("AHMET")}, {"Per_Soyad", s("YILMAZ")}});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) VALUES (1, 1, 1, 9)"));
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, SaatToplami) VALUES (1, 1, 9)"));
    // Row 4 AHMET YILMAZ: GN 3 GC 2 in total; on 1 January GN 1, on 2 January GN 2 and GC 2 (two
    // groups a day).
    // Row 5 nobody of the month.
    kitapYaz({
        {4, s("AHMET YILMAZ"), {{4, 3}, {5, 2}, {7, 1}, {9, 2}, {10, 2}}},
        {5, s("VELİ KAYA"), {{4, 6}}},
    });
  }
  QString kitapYolu() const { return yol(QStringLiteral("kbs.xlsx")); }
  // A workbook row: its row, the name in column 1 and numbers by column.
  struct Satir {
    int satir;
    QString ad;
    QList<QPair<int, double>> sayilar;
  };
  // The workbook the screen reads, its first sheet holding `satirlar`.
  void kitapYaz(const QList<Satir>& satirlar) const {
    mvx::xlsx::Workbook kitap;
    mvx::xlsx::Worksheet& w = kitap.sheet();
    w = mvx::xlsx::Worksheet(QStringLiteral("Worksheet1"));
    for (const Satir& r : satirlar) {
      w.setText(r.satir, 1, r.ad);
      for (const auto& [sutun, deger] : r.sayilar) w.setNumber(r.satir, sutun, deger);
    }
    ASSERT_TRUE(kitap.save(kitapYolu()));
  }
  static void karsilik(Frm_Excel_Ekders_Aktarimi& f, int satir, const QString& tur) {
    f.karsilikIzgarasi()->sheet().setText(satir, 5, tur);
  }
  // The workbook's first column taken as "01-Gündüz" hours, the other two as none, and its totals read.
  void toplamlariGetir(Frm_Excel_Ekders_Aktarimi& f, FormDriver& d) const {
    karsilik(f, 1, s("01-Gündüz"));
    f.karsilikIzgarasi()->sheet().setText(2, 3, QStringLiteral("0"));
    f.karsilikIzgarasi()->sheet().setText(3, 3, QStringLiteral("0"));
    d.get<QLineEdit>(QStringLiteral("TXT_BILGI")).setText(kitapYolu());
    d.get<QRadioButton>(QStringLiteral("OPT_TOPLAM")).setChecked(true);
    d.click(QStringLiteral("CMD_BILGILERI_GETIR"));
  }
  qint64 saat(int kodu) const {
    return sayi(bordro(), QStringLiteral("SELECT COALESCE(SUM(SaatToplami), 0) FROM Ekders_Detaylari WHERE Per_Ay = 1 AND "
                                         "Per_Sira_No = 1 AND Kodu = ?"),
                {kodu});
  }
};

TEST_F(EkDersExcelEkraniTest, TheSettingsShowTheirDefaultsAndSurviveKapat) {
  {
    Frm_Excel_Ekders_Aktarimi f(excelIstegi());
    FormDriver d(&f);
    EXPECT_EQ(f.windowTitle(),
              s("KBS SİSTEMİNDEN ALINAN EXCEL DOSYASINDAN BORDRO PROGRAMINA EK DERS SAATLERİ AKTARIMI - OCAK/2025"));
    const mvx::grid::Sheet& k = f.kolonIzgarasi()->sheet();
    EXPECT_EQ(k.text(1, 1), s(" Alınacak Çalışma Sayfası No"));
    EXPECT_EQ(k.text(1, 2), "Worksheet1");
    EXPECT_EQ(k.text(2, 2), "4");
    EXPECT_EQ(k.text(5, 2), "7");
    const mvx::grid::Sheet& m = f.karsilikIzgarasi()->sheet();
    EXPECT_EQ(m.text(0, 1), s("Ek Dets Adı"));
    EXPECT_EQ(m.text(3, 1), s(" Hafta Sonu"));
    EXPECT_EQ(m.text(2, 2), "GC");
    EXPECT_EQ(m.text(1, 4), "4");
    EXPECT_EQ(m.format(1, 5).items, QStringList({s("01-Gündüz"), s("02-Gece")}));
    // No kind chosen: no day columns.
    EXPECT_EQ(f.detayIzgarasi()->sheet().maxCols(), Frm_Excel_Ekders_Aktarimi::kIlkGun);

    d.click(QStringLiteral("CMD_KOLON_AYARLARI"));
    EXPECT_TRUE(d.find(QStringLiteral("FRA_EXCEL_DOSYASI"))->isVisible());
    f.kolonIzgarasi()->sheet().setText(2, 2, QStringLiteral("5"));
    karsilik(f, 1, s("02-Gece"));
    d.click(QStringLiteral("CMD_EXCEL_DOSYASI_KAPAT"));
    EXPECT_FALSE(d.find(QStringLiteral("FRA_EXCEL_DOSYASI"))->isVisible());
  }
  Frm_Excel_Ekders_Aktarimi f(excelIstegi());
  EXPECT_EQ(f.kolonIzgarasi()->sheet().text(2, 2), "5");
  EXPECT_EQ(f.karsilikIzgarasi()->sheet().text(1, 5), s("02-Gece"));
  // The day columns of the one mapped group: the day, the month and its code, days tinted by turns.
  const mvx::grid::Sheet& g = f.detayIzgarasi()->sheet();
  EXPECT_EQ(g.maxCols(), Frm_Excel_Ekders_Aktarimi::kIlkGun + 31);
  EXPECT_EQ(g.text(0, 9), "01 01 GN");
  EXPECT_EQ(g.text(0, 10), "02 01 GN");

  // A file that is not ours reads as missing: the defaults.
  QFile yabanci(yol(Module_EkDers::kExcelKolonlariDosyasi));
  ASSERT_TRUE(yabanci.open(QIODevice::WriteOnly));
  yabanci.write("\xD0\xCF\x11\xE0 binary grid");
  yabanci.close();
  Frm_Excel_Ekders_Aktarimi f2(excelIstegi());
  EXPECT_EQ(f2.kolonIzgarasi()->sheet().text(2, 2), "4");
}

TEST_F(EkDersExcelEkraniTest, TheTickedMatchedRowsAreStoredAndTheOthersNamed) {
  Frm_Excel_Ekders_Aktarimi f(excelIstegi());
  FormDriver d(&f);
  karsilik(f, 1, s("01-Gündüz"));
  karsilik(f, 2, s("02-Gece"));
  f.karsilikIzgarasi()->sheet().setText(3, 3, QStringLiteral("0"));  // no weekend group in this workbook
  // No file chosen.
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_BILGILERI_GETIR"));
  EXPECT_EQ(answers().messages().back().request.text, s("EXCEL DOSYASINI SEÇİNİZ."));

  d.get<QLineEdit>(QStringLiteral("TXT_BILGI")).setText(kitapYolu());
  d.click(QStringLiteral("CMD_BILGILERI_GETIR"));
  const mvx::grid::Sheet& g = f.detayIzgarasi()->sheet();
  ASSERT_EQ(g.maxRows(), 2);
  EXPECT_EQ(g.text(1, 2), s("AHMET"));
  EXPECT_EQ(g.text(1, 3), s("YILMAZ"));
  EXPECT_EQ(g.text(1, 4), "1");
  EXPECT_EQ(g.text(1, 8), "5");
  EXPECT_EQ(g.text(0, 11), "02 01 GN");
  EXPECT_EQ(g.text(1, 11), "2");
  EXPECT_EQ(g.text(1, 12), "2");
  EXPECT_EQ(g.backColor(1, 9), QColor(226, 248, 254)) << "the first day";
  EXPECT_EQ(g.backColor(1, 10), QColor(226, 248, 254));
  EXPECT_EQ(g.backColor(1, 11), QColor(222, 254, 201));
  EXPECT_EQ(g.text(2, 4), "0");
  EXPECT_EQ(saat(1), 9) << "nothing stored before Kaydet";

  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().back().request.text,
            s("1 kişinin ek ders saatleri kaydedildi.\n\nKaydedilmeyenler:\nExcel satır 5 (VELİ KAYA): personel "
              "bulunamadı."));
  EXPECT_EQ(saat(1), 3);
  EXPECT_EQ(saat(2), 2);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 1")), 3);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari WHERE Per_Sira_No = 1")), 0)
      << "the result goes until the month is calculated again";
}

TEST_F(EkDersExcelEkraniTest, RowsAreStoredTheWayTheyWereRead) {
  Frm_Excel_Ekders_Aktarimi f(excelIstegi());
  FormDriver d(&f);
  karsilik(f, 1, s("01-Gündüz"));
  karsilik(f, 2, s("02-Gece"));
  f.karsilikIzgarasi()->sheet().setText(3, 3, QStringLiteral("0"));
  d.get<QLineEdit>(QStringLiteral("TXT_BILGI")).setText(kitapYolu());
  // Read as totals, then the day-by-day choice: the totals are stored, no day rows.
  d.get<QRadioButton>(QStringLiteral("OPT_TOPLAM")).setChecked(true);
  d.click(QStringLiteral("CMD_BILGILERI_GETIR"));
  d.get<QRadioButton>(QStringLiteral("OPT_PUANTAJ")).setChecked(true);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().back().request.text,
            s("1 kişinin ek ders saatleri kaydedildi.\n\nKaydedilmeyenler:\nExcel satır 5 (VELİ KAYA): personel "
              "bulunamadı."));
  EXPECT_EQ(saat(1), 3);
  EXPECT_EQ(saat(2), 2);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri WHERE Per_Sira_No = 1")), 0);
}

// A teacher listed once per course: both rows' hours are his, stored once, and the note counts
// persons.
TEST_F(EkDersExcelEkraniTest, APersonListedTwiceIsPaidBothRowsAndCountedOnce) {
  kitapYaz({
      {4, s("AHMET YILMAZ"), {{4, 3}, {5, 2}}},
      {5, s("VELİ KAYA"), {{4, 6}}},
      {6, s("AHMET YILMAZ"), {{4, 5}}},
  });
  Frm_Excel_Ekders_Aktarimi f(excelIstegi());
  FormDriver d(&f);
  karsilik(f, 1, s("01-Gündüz"));
  karsilik(f, 2, s("02-Gece"));
  f.karsilikIzgarasi()->sheet().setText(3, 3, QStringLiteral("0"));
  d.get<QLineEdit>(QStringLiteral("TXT_BILGI")).setText(kitapYolu());
  d.get<QRadioButton>(QStringLiteral("OPT_TOPLAM")).setChecked(true);
  d.click(QStringLiteral("CMD_BILGILERI_GETIR"));
  ASSERT_EQ(f.detayIzgarasi()->sheet().maxRows(), 3);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().back().request.text,
            s("1 kişinin ek ders saatleri kaydedildi.\n\nKaydedilmeyenler:\nExcel satır 5 (VELİ KAYA): personel "
              "bulunamadı."));
  EXPECT_EQ(saat(1), 8) << "3 and 5 hours of his two rows";
  EXPECT_EQ(saat(2), 2);
}

// Hours beyond 40 a week over the period (177 in January) are stored only when the officer says
// so, asked once naming the persons; "Hayır" names them among the rows not stored.
TEST_F(EkDersExcelEkraniTest, HoursBeyondTheWeeklyBoundAreStoredOnlyWhenTheOfficerSaysSo) {
  kitapYaz({
      {4, s("AHMET YILMAZ"), {{4, 744}}},
  });
  Frm_Excel_Ekders_Aktarimi f(excelIstegi());
  FormDriver d(&f);
  toplamlariGetir(f, d);
  ASSERT_EQ(f.detayIzgarasi()->sheet().maxRows(), 1);
  answers().answer(Answer::No).answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  ASSERT_GE(answers().messages().size(), 2u);
  const auto& m = answers().messages();
  EXPECT_EQ(m[m.size() - 2].request.text,
            s("Haftada en çok 40 saat ek ders olabilir; bu dönemde (31 gün) en çok 177 saat. Şu kişilerin saatleri bunu "
              "aşıyor:\nExcel satır 4 (AHMET YILMAZ): 744 saat\n\nSaatler doğru mu? Yine de kaydedilsin mi?"));
  EXPECT_EQ(m.back().request.text,
            s("0 kişinin ek ders saatleri kaydedildi.\n\nKaydedilmeyenler:\nExcel satır 4 (AHMET YILMAZ): haftada 40 saati "
              "aşan saatler onaylanmadı, kaydedilmedi."));
  EXPECT_EQ(saat(1), 9) << "the earlier hours stay";

  answers().answer(Answer::Yes).answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().back().request.text, s("1 kişinin ek ders saatleri kaydedildi."));
  EXPECT_EQ(saat(1), 744);
}

TEST_F(EkDersExcelEkraniTest, DaysThatDoNotAddUpToTheTotalsAreNamedAndKeepTheEarlierHours) {
  // AHMET YILMAZ: GN 4 in total, but 1 + 2 on the days.
  kitapYaz({
      {4, s("AHMET YILMAZ"), {{4, 4}, {7, 1}, {9, 2}}},
  });
  Frm_Excel_Ekders_Aktarimi f(excelIstegi());
  FormDriver d(&f);
  karsilik(f, 1, s("01-Gündüz"));
  karsilik(f, 2, s("02-Gece"));
  f.karsilikIzgarasi()->sheet().setText(3, 3, QStringLiteral("0"));
  d.get<QLineEdit>(QStringLiteral("TXT_BILGI")).setText(kitapYolu());
  d.click(QStringLiteral("CMD_BILGILERI_GETIR"));
  ASSERT_EQ(f.detayIzgarasi()->sheet().maxRows(), 1);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().back().request.text,
            s("0 kişinin ek ders saatleri kaydedildi.\n\nKaydedilmeyenler:\nExcel satır 4 (AHMET YILMAZ): gün saatlerinin "
              "toplamı toplam saatlerle tutmuyor (GN: günler 3, toplam 4)."));
  EXPECT_EQ(saat(1), 9);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari WHERE Per_Sira_No = 1")), 1);

  // Day by day without a column for the day block: nothing is read.
  f.kolonIzgarasi()->sheet().setText(5, 2, QStringLiteral("0"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_BILGILERI_GETIR"));
  EXPECT_EQ(answers().messages().back().request.text,
            s("Gün bazında aktarım için \"Puantaj Başlangıç\" kolon numarasını giriniz ya da \"Toplam Saatler "
              "Aktarılsın\" seçeneğini seçiniz."));
}

// A row the reader unticked (a total of 2,5 hours) and a row the officer unticked: the save names
// each with its reason instead of storing nothing without a word.
TEST_F(EkDersExcelEkraniTest, EveryRowNotStoredIsNamedWithItsReason) {
  kitapYaz({
      {4, s("AHMET YILMAZ"), {{4, 2.5}}},
      {5, s("VELİ KAYA"), {{4, 6}}},
  });
  Frm_Excel_Ekders_Aktarimi f(excelIstegi());
  FormDriver d(&f);
  toplamlariGetir(f, d);
  mvx::grid::Sheet& g = f.detayIzgarasi()->sheet();
  ASSERT_EQ(g.maxRows(), 2);
  EXPECT_FALSE(g.isTicked(1, 1)) << "the reader unticks the row it cannot store";
  g.setTicked(2, 1, false);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().back().request.text,
            s("0 kişinin ek ders saatleri kaydedildi.\n\nKaydedilmeyenler:\nExcel satır 4 (AHMET YILMAZ): saatler tam sayı "
              "olmalıdır (GN toplamı 2,5).\nExcel satır 5: işaretli değil."));
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Warning);
  EXPECT_EQ(saat(1), 9) << "the earlier hours stay";
}

// A person's rows are judged together: GN 10 on one row and GN -4 on another refuse both (the
// reader unticks the second), named together, and his earlier 9 hours stay; a negative total says so.
TEST_F(EkDersExcelEkraniTest, APersonsRowTheReaderRefusedRefusesHisOtherRows) {
  kitapYaz({
      {4, s("AHMET YILMAZ"), {{4, 10}}},
      {5, s("AHMET YILMAZ"), {{4, -4}}},
  });
  Frm_Excel_Ekders_Aktarimi f(excelIstegi());
  FormDriver d(&f);
  toplamlariGetir(f, d);
  mvx::grid::Sheet& g = f.detayIzgarasi()->sheet();
  ASSERT_EQ(g.maxRows(), 2);
  EXPECT_TRUE(g.isTicked(1, 1));
  EXPECT_FALSE(g.isTicked(2, 1));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().back().request.text,
            s("0 kişinin ek ders saatleri kaydedildi.\n\nKaydedilmeyenler:\nExcel satır 4 ve 5 (AHMET YILMAZ): aynı "
              "kişinin satırları birlikte kaydedilir; biri kaydedilemiyor: Excel satır 5 (AHMET YILMAZ): saat eksi "
              "olamaz (GN toplamı -4)."));
  EXPECT_EQ(saat(1), 9) << "his earlier hours stay";
}

// KAYIT is one unit of work: the database failing at the second person keeps nothing of the save,
// the first person's earlier hours and result included, and the officer is told so by name.
TEST_F(EkDersExcelEkraniTest, ASaveTheDatabaseFailsAtOnePersonKeepsNothingAndSaysSo) {
  kisiYaz(2, 2, {{"Per_Ad", s("VELİ")}, {"Per_Soyad", s("KAYA")}});
  mvx::test::Fikstur(bordro()).execute(
      QStringLiteral("CREATE TRIGGER dur BEFORE INSERT ON Ekders_Detaylari WHEN NEW.Per_Sira_No = 2 "
                     "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
  Frm_Excel_Ekders_Aktarimi f(excelIstegi());
  FormDriver d(&f);
  toplamlariGetir(f, d);
  const mvx::grid::Sheet& g = f.detayIzgarasi()->sheet();
  ASSERT_EQ(g.maxRows(), 2);
  ASSERT_EQ(g.text(2, 4), "2") << "VELİ KAYA is found";
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  const mvx::ui::MessageRequest& m = answers().messages().back().request;
  EXPECT_TRUE(m.text.startsWith(
      s("Ek ders saatleri kaydedilemedi; hiçbir kişinin saatleri değişmedi.\n\nExcel satır 5 (VELİ KAYA): ")))
      << m.text.toStdString();
  EXPECT_EQ(m.icon, mvx::ui::Icon::Critical);
  EXPECT_EQ(saat(1), 9) << "AHMET YILMAZ's earlier hours stay";
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari WHERE Per_Sira_No = 1")), 1)
      << "and his result";
  EXPECT_FALSE(bordro().inTransaction());
}

TEST_F(EkDersExcelEkraniTest, WithoutTheWriteRightNothingIsStoredAndLeavingUnstoredRowsAsks) {
  Frm_Excel_Ekders_Aktarimi f(excelIstegi(false));
  FormDriver d(&f);
  karsilik(f, 1, s("01-Gündüz"));
  d.get<QRadioButton>(QStringLiteral("OPT_TOPLAM")).setChecked(true);
  d.get<QLineEdit>(QStringLiteral("TXT_BILGI")).setText(kitapYolu());
  answers().answer(Answer::Ok);  // the groups without a kind are named first
  d.click(QStringLiteral("CMD_BILGILERI_GETIR"));
  EXPECT_EQ(answers().messages().back().request.text,
            s("Gece, Hafta Sonu için ek ders bordro karşılığı seçilmemiş; bu saatler aktarılmayacak."));
  ASSERT_EQ(f.detayIzgarasi()->sheet().maxRows(), 2);
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_KAYIT"));
  EXPECT_EQ(answers().messages().back().request.text, s("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
  EXPECT_EQ(saat(1), 9);

  answers().answer(Answer::No);
  d.click(QStringLiteral("CMD_CIKIS"));
  EXPECT_EQ(answers().messages().back().request.text,
            s("Excel dosyasından alınan bilgiler kaydedilmedi. Çıkmak istiyor musunuz?"));
  EXPECT_TRUE(f.isVisible()) << "No keeps the screen open";
  answers().answer(Answer::Yes);
  d.click(QStringLiteral("CMD_CIKIS"));
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
