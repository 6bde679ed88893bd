// The transfer notice: a person's load, the year's tax base, the three layouts and the move into the
// receiving institution.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "TopluOrtami.h"
#include "bulk/NakilBildirimi.h"
#include "bulk/ekran/Form_Per_Nakil_Bildirimi.h"
#include "common/CakismaDenetimi.h"
#include "platform/report/Golden.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "support/BaskaKullanici.h"
#include "support/BelgeDenetimi.h"
#include "support/HataMesaji.h"

namespace mvx::test {
namespace {

using namespace NakilBildirimi;

// Seeds one person, number 7, into the payroll database and reads her back through KisiYukle. The
// seeded values are chosen so that each expected box text below can be worked out from them by
// hand.
class NakilBildirimiTest : public TopluOrtami {
 protected:
  // The base SetUp must run first, because the statements here write into the database it
  // provides. Rows of month 3 are the ones the loading tests read, while the other months exist to
  // show what is counted and what is left out.
  void SetUp() override {
    TopluOrtami::SetUp();
    // The 20 is multiplied by the years of seniority: with the 30 years seeded below it gives 600,
    // which the loaded box shows capped at 500.
    bordro().execute("UPDATE Sabit_Bilgiler SET Sb_Kurum_Il = 'ANKARA', Sb_Kurum_Ilce = 'ÇANKAYA', Sb_Kidem_Aylik_Puani = 20, "
                     "Sb_CocukSayisiOtomatik = 0 WHERE Sb_Ay = 3");
    // The sick leave days, 6 and 4, load as their sum 10. The extra base of 500,00 joins the
    // year's tax base. Per_Mebsis_No is empty on purpose, so the printed notice falls back to the
    // institution's registration number K-77.
    tabloyaSatirEkle(bordro(), "Personel_Genel",
                     {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"Per_Ad", "ZEYNEP"}, {"Per_Soyad", "YILDIZ"}, {"Per_Gorev", "ÖĞRETMEN"},
                      {"Per_Derece", 3}, {"Per_Kademe", 2}, {"Per_Muktesep_Derece", 2}, {"Per_Muktesep_Kademe", 1},
                      {"Per_KidemYili", 30}, {"Per_Kurulus_Sicil_No", "K-77"}, {"Per_Mebsis_No", ""},
                      {"Per_TcKimlikNo", "12345678950"}, {"Per_Vergi_No", "1234567890"}, {"Per_Med_Hal", "Evli"},
                      {"Per_AileYardim", true}, {"Per_Es_Durumu", 1}, {"Per_CocukSayisi", 2}, {"Per_CocukSayisi_0_6", 1},
                      {"Per_CocukSayisi_7_18", 1}, {"Per_Toplam_Rapor_Gun", 6}, {"Per_Bu_Ay_Rapor_Gun", 4},
                      {"Per_Sendika_Adi", "EĞİTİM-İŞ"}, {"Per_Sendika_No", "S-1"}, {"Per_EkMatrah_Plus", 500.0},
                      {"Per_Nafaka", 750.0}, {"Per_NafakaDaireKodu", "123456"}, {"Per_NafakaDairesi", "ANKARA 3. AİLE"},
                      {"Per_NafakaDosyaNo", "2024/77"}, {"Per_NafakaKarsiSaymanlikNo", "06.01"},
                      {"Per_YabanciDil_Gosterge", "A"}, {"Per_YabanciDil_Gosterge3", "B"}});
    // Four equal bases make a wrong month range visible: up to March the sum is 30000, with April
    // it would be 40000. Dues stand in February alone, so the loader has to go back past March's
    // zero to find them.
    for (int ay = 1; ay <= 4; ++ay)
      tabloyaSatirEkle(bordro(), "Personel_Aylik_Hesap", {{"Per_Sira_No", 7}, {"Per_Ay", ay}, {"Per_AylikGVmatrahi", 10000.0},
                                                           {"Per_SendikaAidati", ay == 2 ? 150.0 : 0.0}});
    // This 900 lies in month 99 and has to stay out of the tax base. If it were added, the
    // expected 30500 would read 31400.
    tabloyaSatirEkle(bordro(), "Ekders_Hesaplari", {{"Per_Sira_No", 7}, {"Per_Ay", 99}, {"GelirVergisiMatrahi", 900.0}});
    // Her rows of the other months she was paid in.
    mvx::test::Fikstur(bordro()).execute("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_TcKimlikNo) SELECT "
                     "Per_Sira_No, m.ay, Per_Ad, Per_Soyad, Per_TcKimlikNo FROM Personel_Genel, (SELECT 1 AS ay UNION ALL "
                     "SELECT 2 UNION ALL SELECT 4) m WHERE Per_Sira_No = 7 AND Per_Ay = 3");
  }
  KurumBilgisi kurum() { return KurumBilgisiOku(durum().donem); }
  // KisiYukle gives an empty result for a number without a row, and this helper dereferences it
  // unchecked. Call it only for a number that has a row in the fixture's month.
  Kutular yukle(qint32 no = 7) { return *KisiYukle(durum().donem, no, kurum()); }
};

// Each expectation can be derived from the rows in SetUp. The box texts do not share one number
// format: the dues carry two decimals (150,00), while the tax base and the alimony are plain
// (30500, 750). A change of format shows up here.
TEST_F(NakilBildirimiTest, APersonIsLoadedWholeWithTheYearsBaseAndTheLastDues) {
  const Kutular k = yukle();
  EXPECT_EQ(k["txt_Adi_Soyadi"], "ZEYNEP YILDIZ");
  // The degree is padded to two digits and the step is not: 3 and 2 give 03/2.
  EXPECT_EQ(k["Txt_DereceKademe_Eski"], "03/2");
  EXPECT_EQ(k["Txt_EDereceKademe_Eski"], "02/1");
  // 20 points times 30 years is 600; the result stops at 500.
  EXPECT_EQ(k["Txt_Kidem_Gosterge"], "500");
  EXPECT_EQ(k["Txt_Hizmet_Suresi"], "30");
  // Months 1..3 and the personnel row's extra base; April and the December part of the extra
  // lessons do not count.
  EXPECT_EQ(k["Txt_Vergi_Toplami"], "30500");
  // March's dues are zero, so the amount comes from February, the latest month up to March in
  // which she paid any.
  EXPECT_EQ(k["txtSendikaTutari"], "150,00");
  EXPECT_EQ(k["Txt_Aile_Durumu"], "Evli,  Aile Yardımı Alıyor, 1 Çocuk(0-6), 1 Çocuk(7-18), Çocuk Yardımı Alıyor.");
  // The language goes with the column that holds the grade: the A of the first column prints as
  // English, the B of Per_YabanciDil_Gosterge3 as French. Each entry brings its own trailing
  // blank.
  EXPECT_EQ(k["Txt_Yabanci_Dil"], "(İngilizce/A Seviyesi)(Fransızca/B Seviyesi) ");  // the last keeps its blank
  // 6 days in total and 4 of this month are added up.
  EXPECT_EQ(k["Txt_Saglik_Raporu"], "10");
  EXPECT_EQ(k["Txt_Lojman_Tazminati"], "Yararlanmıyor");
  EXPECT_EQ(k["txtKesilecekTutar_3"], "750");
  // The alimony frame the garnishment entry stored on the row.
  EXPECT_EQ(k["txtDaireKodu_3"], "123456");
  EXPECT_EQ(k["txtIcraDairesi_3"], "ANKARA 3. AİLE");
  EXPECT_EQ(k["txtDosyaNo_3"], "2024/77");
  // No assignment date is stored, so the box gets the empty date mask. The same mask must later be
  // written to a date column as null.
  EXPECT_EQ(k["Txt_Atama_Tarihi"], "__.__.____");
  // A number without a row yields an empty result, not a set of blank boxes, so the caller can
  // tell the two apart.
  EXPECT_FALSE(KisiYukle(durum().donem, 99, kurum()));
}

TEST_F(NakilBildirimiTest, TheFamilyLanguageAndSeniorityTexts) {
  // The 3, 1 and 2 passed last do not appear in this text, unlike in the loaded person's, whose
  // counts are printed. The two blanks after the family allowance are part of the expected text,
  // so a tidied separator would fail here.
  EXPECT_EQ(AileDurumu("Evli", true, 2, 3, 1, 2), "Evli,  Aile Yardımı Alıyor,  Çocuk Yardımı Almıyor.");
  EXPECT_EQ(AileDurumu("Bekar", false, 0, 0, 0, 0), "Bekar,  Aile Yardımı Almıyor, Çocuk Yardımı Almıyor.");
  EXPECT_EQ(YabanciDil({}, Para()), "Yararlanmıyor");
  // 20 x 10 = 200 is below the limit and passes unchanged; 20 x 30 = 600 is cut to 500. The two
  // cases lie on either side of the cap.
  EXPECT_EQ(KidemGostergesi(20, 10), "200");
  EXPECT_EQ(KidemGostergesi(20, 30), "500");
}

// When no month holds any dues the box stays a bare 0, not 0,00: the two-decimal format belongs to
// an amount that was found.
TEST_F(NakilBildirimiTest, WithoutDuesTheBoxKeepsZero) {
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Aylik_Hesap SET Per_SendikaAidati = 0");
  EXPECT_EQ(yukle()["txtSendikaTutari"], "0");
}

// The last dues are her own: in January number 7 was another person's, who paid 320,00 then; her
// February 150,00 is the last of hers, never the number's earlier holder's January.
TEST_F(NakilBildirimiTest, TheLastDuesAreThePersonsOwnNotTheNumbersEarlierHolders) {
  // A pay row knows its person by number and month alone. Whose it is can be told from the
  // Personel_Genel row of the same month, so changing the name and identity number there hands
  // April to someone else.
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Genel SET Per_Ad = 'BAŞKA', Per_Soyad = 'KİŞİ', "
                                       "Per_TcKimlikNo = '98765432100' WHERE Per_Sira_No = 7 AND Per_Ay = 4");
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Aylik_Hesap SET Per_SendikaAidati = 320 WHERE Per_Sira_No = 7 AND Per_Ay = 4");
  // The period is copied, so moving it to April leaves the fixture's own period at March for the
  // checks further down.
  Donem nisan = durum().donem;
  nisan.Ay = 4;
  // In April the number is the other person's: his own 320,00.
  EXPECT_EQ(MatrahGetir(nisan, 7).sendikaTutari, "320,00");
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Genel SET Per_Ad = 'BAŞKA', Per_Soyad = 'KİŞİ', "
                                       "Per_TcKimlikNo = '98765432100' WHERE Per_Sira_No = 7 AND Per_Ay = 1");
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Aylik_Hesap SET Per_SendikaAidati = 320 WHERE Per_Sira_No = 7 AND Per_Ay = 1");
  // With February emptied, the 320,00 of January is the one amount left under number 7 up to
  // March. A search by number alone would return it; the expected 0 shows that the owner of each
  // month is compared as well.
  mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Aylik_Hesap SET Per_SendikaAidati = 0 WHERE Per_Sira_No = 7 AND Per_Ay = 2");
  // In March the number is hers: January was the other person's, February holds no dues of hers.
  EXPECT_EQ(yukle()["txtSendikaTutari"], "0");
}

// One box text with the results of both rules, so that the day rule and the sick leave rule are
// checked on the same inputs.
struct KuralDurumu {
  const char* kutu;
  const char* gun;
  const char* rapor;
};
TEST_F(NakilBildirimiTest, TheDaysAndSickLeaveRules) {
  // The limit is above 7, not from 7 on: 10 gets the note about the cut, 7 does not. The rules
  // part ways at zero, where the day rule prints nothing and the sick leave rule keeps the 0. An
  // empty box stays empty in both.
  for (const KuralDurumu& d : {KuralDurumu{"10", "10 Gün", "10 Gün (7 Günü aşan kısmı kesilmiştir)"}, KuralDurumu{"7", "7 Gün", "7 Gün"},
                               KuralDurumu{"0", "", "0"}, KuralDurumu{"", "", ""}}) {
    EXPECT_EQ(GunKurali(d.kutu), d.gun) << d.kutu;
    EXPECT_EQ(RaporKurali(d.kutu), d.rapor) << d.kutu;
  }
  Kutular k;
  // A garnishment ratio is a pair, here 1 and 4 for a quarter. Half a pair counts as no
  // garnishment; once the second part is there the answer turns to yes.
  k["txtKesilecekOran1_1"] = "1";
  EXPECT_EQ(IcraKurali(k), "Yok");  // one ratio part only
  k["txtKesilecekOran2_1"] = "4";
  EXPECT_EQ(IcraKurali(k), "Var (Bilgisi Ekte)");
  // The filled ratio belongs to the first garnishment group and must not turn the alimony answer
  // to yes.
  EXPECT_EQ(NafakaKurali(k), "Yok");
}

// The boxes not stored on her row are filled in by hand, then each layout is built from the same
// Belge. The text dump of each one is compared with a stored copy named after the report, so a
// deliberate change of a layout needs its copy renewed too.
TEST_F(NakilBildirimiTest, TheThreeLayoutsPrintTheBoxesOnOnePage) {
  Belge b;
  b.kutular = yukle();
  b.kutular["txtKurumAdi"] = "ANKARA VALİLİĞİ İL MİLLİ EĞİTİM MÜDÜRLÜĞÜ";
  b.kutular["txtYeniGorevYeri"] = "İKİNCİ OKUL ANKARA/KEÇİÖREN";
  b.kutular["Txt_Yillik_Izin"] = "12";
  b.kutular["txtDipNot"] = "Personelin maaşı Mart ayı sonuna kadar ödenmiştir.";
  b.kurumAdi = "BİRİNCİ OKUL";
  b.kurum = kurum();
  for (ListeTipi tip : {ListeTipi::NakilBildirimi, ListeTipi::NakilBildirimi2, ListeTipi::MuhasebeYonetmeligi}) {
    auto r = NakilLayout(tip, b);
    r->run();
    SCOPED_TRACE(r->name().toStdString());
    BelgeyiDenetle(*r);
    ASSERT_EQ(r->document().count(), 1);
    const rpt::GoldenResult g =
        rpt::compareGolden(r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(r->name()));
    EXPECT_TRUE(g.ok) << g.message.toStdString();
    // Her Mebsis number is empty, so the registration number is printed. The heading checked next
    // has to change together with the value.
    EXPECT_EQ(r->ctl("TxtKurumSicilNo").text, "K-77");
    EXPECT_EQ(r->ctl("txtBaslikSicilNo").text, "Kurum Sicil No :");
  }
  // Once a Mebsis number exists it takes the place of the registration number, and both the
  // heading and the value switch.
  b.kutular["txt_Mebsis"] = "987654";
  auto r = NakilLayout(ListeTipi::NakilBildirimi, b);
  r->run();
  EXPECT_EQ(r->ctl("txtBaslikSicilNo").text, "Mebsis No :");
  EXPECT_EQ(r->ctl("TxtKurumSicilNo").text, "987654");
  EXPECT_EQ(r->ctl("txtKidemYili").text, "Muhasebe KBS sisteminde kayıtlı");
  // With say2000i off, the second layout is expected to print the dues in brackets after the
  // union's name, taken from the two boxes.
  b.say2000i = false;
  r = NakilLayout(ListeTipi::NakilBildirimi2, b);
  r->run();
  EXPECT_EQ(r->ctl("txtSendikaAdi").text, "EĞİTİM-İŞ (150,00)");
}

// A 2026 notice is under the minimum-wage exemption, as the payrolls decide (2022 on): no private
// expense refund is paid, so the notice prints no private-expense group unless the officer typed an
// amount in it; a notice of a year before the exemption keeps the group.
TEST_F(NakilBildirimiTest, From2022TheNoticePrintsThePrivateExpenseGroupOnlyForATypedAmount) {
  Belge b;
  b.kutular = yukle();
  b.kurumAdi = "BİRİNCİ OKUL";
  b.kurum = kurum();
  // The expectations below hold for a year under the exemption. If the fixture's year were moved
  // before 2022, this stops the test with a clear cause.
  ASSERT_EQ(durum().donem.yil(), 2026);
  // Collects the text items of the finished pages, not the report's controls, so a group counts as
  // printed only when its text has reached a page.
  const auto metinler = [](const rpt::Document& d) {
    QStringList l;
    for (int i = 0; i < d.count(); ++i)
      for (const rpt::Item& item : d.page(i).items)
        if (const rpt::TextItem* t = item.asText()) l << t->text;
    return l;
  };
  for (ListeTipi tip : {ListeTipi::NakilBildirimi, ListeTipi::NakilBildirimi2}) {
    SCOPED_TRACE(int(tip));
    auto r = Yazdir(durum().donem, tip, b, false, 7);
    ASSERT_TRUE(r);
    QStringList l = metinler(r->document());
    EXPECT_FALSE(l.contains("Özel Gider İndirimi Bilgileri"));
    // Searches for the abbreviation inside longer texts as well, so a leftover label of the group
    // is found even after its heading is gone.
    EXPECT_FALSE(l.filter("Ö.G.İ.").size()) << l.filter("Ö.G.İ.").join(u'|').toStdString();
    EXPECT_TRUE(l.contains("ZEYNEP YILDIZ"));
    // An amount the officer typed is printed, never lost.
    Belge yazili = b;
    // Typed with one decimal and no thousands mark, it has to come out as 1.250,50: the amount is
    // read and formatted again, not copied as typed.
    yazili.kutular["txtOgiAldigi"] = "1250,5";
    r = Yazdir(durum().donem, tip, yazili, false, 7);
    l = metinler(r->document());
    EXPECT_TRUE(l.contains("Özel Gider İndirimi Bilgileri"));
    EXPECT_TRUE(l.contains("1.250,50"));
    // A notice of 2021 keeps the group, empty.
    Belge eski = b;
    // The year is set on the Belge and the layout is built directly, because Yazdir is handed the
    // fixture's period, which lies in 2026.
    eski.yil = 2021;
    r = NakilLayout(tip, eski);
    r->run();
    EXPECT_TRUE(metinler(r->document()).contains("Özel Gider İndirimi Bilgileri"));
  }
}

// ---- the move ------------------------------------------------------------------------------------

class NakilAktarimTest : public NakilBildirimiTest {
 protected:
  // Extends the person with what a move carries along: garnishment files, a promotion record and
  // two relatives. The receiving database gets one unrelated person under 57, which makes 58 the
  // next free number in the tests below.
  void SetUp() override {
    NakilBildirimiTest::SetUp();
    hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
    tabloyaSatirEkle(hedef, "Personel_Genel", {{"Per_Sira_No", 57}, {"Per_Ay", 1}, {"Per_Ad", "ESKİ"}});
    // The move is given an institution number, not this handle. The tests open the file again
    // after it to read the result.
    hedef.close();
    // Files: a paid-off one first, then two active ones, an alimony.
    icra(1, "İcra", 500, 500, 100);
    // 100 is still owed on this file. March's 150 below covers it, so it must arrive as finished.
    icra(2, "İcra", 1000, 900, 100);
    // 300 is still owed here. March's 100 leaves 200, less than the commitment of 300, which
    // therefore has to shrink with it.
    icra(3, "İcra", 1000, 700, 300);
    icra(4, "Nafaka", 0, 0, 750);
    tabloyaSatirEkle(bordro(), "Personel_Aylik_Hesap", {{"Per_Sira_No", 7}, {"Per_Ay", 13}});
    // These columns count slots, not file numbers. File 1 is paid off and holds no slot, so
    // Per_Icra1 belongs to file 2 and Per_Icra2 to file 3.
    mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Aylik_Hesap SET Per_Icra1 = 150, Per_Icra2 = 100 WHERE Per_Sira_No = 7 AND Per_Ay = 3");
    tabloyaSatirEkle(bordro(), "Personel_Terfi_Bilgileri", {{"Per_Sira_No", 7}, {"Per_Ad_Soyad", "ZEYNEP YILDIZ"}, {"Per_YDerece", 2}});
    for (int y = 1; y <= 2; ++y)
      tabloyaSatirEkle(bordro(), "Akrabalar", {{"Per_Sira", 7}, {"Per_Yak_Sira", y}, {"Per_Hasta_Adi", QString("ÇOCUK%1").arg(y)},
                                               {"OkulAdi", "LİSE"}});
  }
  // Two values are there to be changed by the move: the 99 taken this month must arrive as 0, and
  // the blanks around the office name must be gone.
  void icra(int no, const char* tip, double toplam, double kesilen, double taahhut) {
    tabloyaSatirEkle(bordro(), "Personel_Icra", {{"Per_Sira_No", 7}, {"Per_Ay", 3}, {"Per_Icra_No", no}, {"Per_icraTipi", tip},
                                                 {"Per_secili", "1"}, {"Per_Toplam_Tutar", toplam}, {"Per_Toplam_Kesilen", kesilen},
                                                 {"Per_Taahhut_Tutari", taahhut}, {"Per_Taksit_Sayisi", 5},
                                                 {"Per_KesilecekOran1", 1}, {"Per_KesilecekOran2", 4},
                                                 {"Per_Bu_Ay_Kesilen", 99.0}, {"Per_Icra_Dairesi", " ANKARA 1. İCRA "}});
  }
  // Joins the amounts in a fixed order: total, deducted so far, commitment, number of instalments,
  // first ratio part, deducted this month, office. A missing row reads as "yok", so it cannot be
  // mistaken for a row of zeros.
  QString icraSatiri(const db::Database& db, qint32 kisi, int no) {
    auto c = db.query("SELECT Per_Toplam_Tutar, Per_Toplam_Kesilen, Per_Taahhut_Tutari, Per_Taksit_Sayisi, Per_KesilecekOran1, "
                      "Per_Bu_Ay_Kesilen, Per_Icra_Dairesi FROM Personel_Icra WHERE Per_Sira_No = ? AND Per_Icra_No = ?",
                      {kisi, no});
    if (!c.next()) return "yok";
    QStringList l;
    for (int i = 0; i < 7; ++i) l << c.value(i).toString();
    return l.join(u'|');
  }
  // Opened and closed by each test around the move. It is a member so that SetUp and the tests can
  // share it.
  db::Database hedef;
};

TEST_F(NakilAktarimTest, ThePersonTakesTheNextNumberThereWithFilesBroughtUpToDate) {
  // The dump is taken before the move and compared afterwards. The move copies the person and must
  // leave the sending database as it was, garnishment files included.
  const QString kaynakOnce = veritabaniDokumu(bordro());
  const Hedef h = YeniKurumHazirla(durum().donem, 2);
  // The highest number there is 57, so she is offered 58. The move itself must then report the
  // same number.
  EXPECT_EQ(h.yeniNo, 58);
  EXPECT_EQ(h.kurumAdi, "İKİNCİ OKUL");
  const Kutular k = yukle();
  const AktarimSonucu s = PersoneliYeniKurumaAktar(durum().donem, YeniKurumHazirla(durum().donem, 2).kurum, 7, k, false);
  EXPECT_EQ(s.yeniNo, 58);
  // Finished files are carried over too, with their amounts at zero, so the count is 4 and not 2.
  EXPECT_EQ(s.icraSatiri, 4);
  EXPECT_EQ(s.akrabaSatiri, 2);
  EXPECT_EQ(veritabaniDokumu(bordro()), kaynakOnce);  // the sending database keeps the person
  hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  EXPECT_EQ(hedef.lookup("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 58").toInt(), 1);  // the month only
  EXPECT_EQ(hedef.lookup("SELECT Per_Geldigi_Kurum_Adi FROM Personel_Genel WHERE Per_Sira_No = 58").toString(), "BİRİNCİ OKUL");
  // Her whole base up to March, 30000 from the pay rows and 500 from the old extra base, becomes
  // the extra base of the new row.
  EXPECT_DOUBLE_EQ(hedef.lookup("SELECT Per_EkMatrah_Plus FROM Personel_Genel WHERE Per_Sira_No = 58").toDouble(), 30500);
  // The box held the empty date mask, which has to be stored as null and not as text or some
  // default date.
  EXPECT_TRUE(hedef.lookup("SELECT Per_NakilAtamaTarihi FROM Personel_Genel WHERE Per_Sira_No = 58").isNull());
  // The paid-off file takes no slot: the first active one takes slot 1 (150), the second slot 2 (100).
  EXPECT_EQ(icraSatiri(hedef, 58, 1), "0|0|0|0|0|0|ANKARA 1. İCRA");
  // 900 + 150 = 1050 reaches the total of 1000, so the file is finished and its amounts,
  // instalments and ratio are cleared.
  EXPECT_EQ(icraSatiri(hedef, 58, 2), "0|0|0|0|0|0|ANKARA 1. İCRA");
  // 700 + 100 = 800 deducted leaves 200, and the commitment falls from 300 to that remainder. The
  // instalments and the ratio stay.
  EXPECT_EQ(icraSatiri(hedef, 58, 3), "1000|800|200|5|1|0|ANKARA 1. İCRA");
  // The alimony has no total to be used up. Its zero total must not be taken for a paid-off file,
  // so the 750 survives.
  EXPECT_EQ(icraSatiri(hedef, 58, 4), "0|0|750|5|1|0|ANKARA 1. İCRA");
  // SetUp gives the promotion record no title, so this one has to come from the post on her month
  // row.
  EXPECT_EQ(hedef.lookup("SELECT Per_YUnvan FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = 58").toString(), "ÖĞRETMEN");
  EXPECT_TRUE(hedef.lookup("SELECT Per_Fiili_Bas_Tar FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = 58").isNull());
  EXPECT_EQ(hedef.lookup("SELECT COUNT(*) FROM Akrabalar WHERE Per_Sira = 58 AND OkulAdi = 'LİSE'").toInt(), 2);
  hedef.close();
}

// The receiving table has the same columns in another order. A copy by position would put the
// school's name into a different column; the check on both OkulAdi and Per_Hasta_Adi would catch
// that.
TEST_F(NakilAktarimTest, RelativesAreCopiedByNameWhateverTheColumnOrder) {
  hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  {
    // The inner braces end this object's life before the database is closed.
    const mvx::test::FiksturKapsami fikstur(hedef);
    mvx::db::moveColumn(hedef, "Akrabalar", "OkulAdi", 1);
  }
  hedef.close();
  PersoneliYeniKurumaAktar(durum().donem, YeniKurumHazirla(durum().donem, 2).kurum, 7, yukle(), false);
  hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  EXPECT_EQ(hedef.lookup("SELECT COUNT(*) FROM Akrabalar WHERE Per_Sira = 58 AND OkulAdi = 'LİSE' AND Per_Hasta_Adi LIKE 'ÇOCUK%'").toInt(), 2);
  hedef.close();
}

TEST_F(NakilAktarimTest, AColumnTheReceivingTableLacksStopsTheMoveAndNothingIsWritten) {
  hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  {
    const mvx::test::FiksturKapsami fikstur(hedef);
    mvx::db::dropColumn(hedef, "Akrabalar", "GelirAciklama");
  }
  // Dumped after the column is dropped, so the comparison at the end sees just what the move
  // wrote.
  const QString once = veritabaniDokumu(hedef);
  hedef.close();
  const QString mesaj = hatasi([&] { PersoneliYeniKurumaAktar(durum().donem, YeniKurumHazirla(durum().donem, 2).kurum, 7, yukle(), false); });
  // The message has to name both the table and the column, otherwise the officer could not tell
  // what differs.
  EXPECT_TRUE(mesaj.contains("Akrabalar") && mesaj.contains("GelirAciklama")) << mesaj.toStdString();
  hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  // The failure concerns the relatives, yet no month row, promotion record or garnishment file may
  // be left behind either: the move is written whole or not at all.
  EXPECT_EQ(veritabaniDokumu(hedef), once);
  hedef.close();
}

// The last argument of the move decides about an identity number already present there: false
// refuses, true lets the move go on. A missing database and a missing choice of institution each
// have their own message.
TEST_F(NakilAktarimTest, AKnownIdentityNumberOrNoDatabaseRefuses) {
  hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  mvx::test::Fikstur(hedef).execute("UPDATE Personel_Genel SET Per_TcKimlikNo = '12345678950' WHERE Per_Sira_No = 57");
  hedef.close();
  EXPECT_TRUE(hatasi([&] { PersoneliYeniKurumaAktar(durum().donem, YeniKurumHazirla(durum().donem, 2).kurum, 7, yukle(), false); }).contains("zaten kayıtlı"));
  // Getting 58 after the refusal also shows that the refused attempt used up no number.
  EXPECT_EQ(PersoneliYeniKurumaAktar(durum().donem, YeniKurumHazirla(durum().donem, 2).kurum, 7, yukle(), true).yeniNo, 58);
  EXPECT_EQ(hatasi([&] { PersoneliYeniKurumaAktar(durum().donem, YeniKurumHazirla(durum().donem, 3).kurum, 7, yukle(), false); }),
            "Personelin Aktarılacağı Kurum Kayıtlı Değil. Personelin Aktarılacağı Kurumu Tekrar Seçiniz...");
  // Institution 0 stands for no choice made, which is told apart from a chosen institution without
  // a database.
  EXPECT_EQ(hatasi([&] { PersoneliYeniKurumaAktar(durum().donem, YeniKurumHazirla(durum().donem, 0).kurum, 7, yukle(), false); }),
            "Personelin Aktarılacağı Yeni Kurumu Seçiniz...");
}

// Every month row of hers is deleted and the boxes are empty. The result reports each part by
// itself, so the missing month row does not hold back the promotion record and the relatives.
TEST_F(NakilAktarimTest, APersonWithoutAMonthRowStillMovesTheRecordAndRelatives) {
  mvx::test::Fikstur(bordro()).execute("DELETE FROM Personel_Genel WHERE Per_Sira_No = 7");
  const AktarimSonucu s = PersoneliYeniKurumaAktar(durum().donem, YeniKurumHazirla(durum().donem, 2).kurum, 7, {}, false);
  EXPECT_FALSE(s.personelSatiri);
  EXPECT_TRUE(s.terfiSatiri);
  EXPECT_EQ(s.akrabaSatiri, 2);
}

TEST_F(NakilBildirimiTest, TheAssignmentSaveMarksTheMonthRowAsLeftByTransfer) {
  Kutular k = yukle();
  k["txtYeniGorevYeri"] = "İKİNCİ OKUL";
  k["Txt_Atama_Tarihi"] = "01.03.2026";
  // The two dates differ on purpose: the stored transfer and transaction dates must both be this
  // leaving date, not the assignment date of 1 March.
  k["Txt_Memuriyet_Ayrilis_Tarihi"] = "15.03.2026";
  // The save takes the person as read from the row, not just a number, so it can tell whether the
  // row is still the same person's.
  const Cakisma::Kisi zeynep = *Cakisma::KisiOku(bordro(), 7, 3);
  EXPECT_TRUE(AtamaKaydet(durum().donem, zeynep, k));
  auto c = bordro().query("SELECT Per_Kadro_Durumu, Per_Tayin_Tarihi, Per_Islem_Tarihi, Per_NakilTebligTarihi, Per_NakilGittigiYer "
                          "FROM Personel_Genel WHERE Per_Sira_No = 7 AND Per_Ay = 3");
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toString(), "03-Naklen Başka Bir Kuruma Geçme");
  EXPECT_EQ(c.value(1).toDate(), QDate(2026, 3, 15));
  EXPECT_EQ(c.value(2).toDate(), QDate(2026, 3, 15));
  // No notification date was typed, so the column stays null.
  EXPECT_TRUE(c.value(3).isNull());
  EXPECT_EQ(c.value(4).toString(), "İKİNCİ OKUL");
  // No row has number 99 in this month. The save then returns false and the caller has to tell the
  // officer.
  Cakisma::Kisi yok = zeynep;
  yok.siraNo = 99;
  EXPECT_FALSE(AtamaKaydet(durum().donem, yok, k));
}

// Writing returns the value that is stored afterwards. An empty box therefore gets the earlier
// text back instead of erasing it, and a missing file reads as empty values.
TEST_F(NakilBildirimiTest, NakilIniKeepsTheStoredValueWhenABoxIsEmptied) {
  EXPECT_EQ(NakilIniOku(klasor()).kurumAdi, "");
  EXPECT_EQ(NakilIniYaz(klasor(), "KURUMADI", "ANKARA VALİLİĞİ"), "ANKARA VALİLİĞİ");
  EXPECT_EQ(NakilIniYaz(klasor(), "PROMASYONDURUMU", "Promosyon alındı"), "Promosyon alındı");
  EXPECT_EQ(NakilIniYaz(klasor(), "KURUMADI", ""), "ANKARA VALİLİĞİ");
  EXPECT_EQ(NakilIniOku(klasor()).kurumAdi, "ANKARA VALİLİĞİ");
  QFile f(klasor() + "/Nakil.ini");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The lookups above would miss a change in the file's layout; the comparison with the stored
  // copy covers its whole text.
  const rpt::GoldenResult g = rpt::compareGolden(QString::fromUtf8(f.readAll()), QStringLiteral(MVX_TEST_DATA_DIR "/golden/Nakil.ini"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
}


// ---- the screen ----------------------------------------------------------------------------------

class NakilEkraniTest : public NakilAktarimTest {
 protected:
  // The flag is the write right. With false the screen can still be opened and printed from, but
  // it may not save.
  static EkranIstegi istek(bool yazma = true) {
    return {Form_Per_Nakil_Bildirimi::kAd, {}, {true, yazma, Form_Per_Nakil_Bildirimi::kAd}, nullptr};
  }
  // An empty text when no message was shown, so a check on it fails cleanly instead of reading
  // from an empty list.
  QString sonMesaj() { return answers().messages().empty() ? QString() : answers().messages().back().request.text; }
  // Types a number into the number box and presses Enter.
  static void numaraGir(ui::test::FormDriver& d, const QString& no) {
    d.typeInto("txtPersonelSiraNo", no);
    d.key(Qt::Key_Return);
  }
  // Reads the sending database. The tests rely on an empty text both for an unmarked row and for a
  // row that is gone.
  QString kadroDurumu() {
    return bordro().lookup("SELECT Per_Kadro_Durumu FROM Personel_Genel WHERE Per_Sira_No = 7 AND Per_Ay = 3").toString();
  }
};

TEST_F(NakilEkraniTest, AnUnknownNumberIsToldAndTheBoxesKeepThePersonShown) {
  Form_Per_Nakil_Bildirimi f(istek());
  ui::test::FormDriver d(&f);
  numaraGir(d, "7");
  EXPECT_EQ(f.kutu("txt_Adi_Soyadi")->text(), "ZEYNEP YILDIZ");
  // Leaving the box again with the same number does not load over what the officer typed.
  f.kutu("txtYeniGorevi")->setText("MÜDÜR YARDIMCISI");
  numaraGir(d, "7");
  EXPECT_EQ(f.kutu("txtYeniGorevi")->text(), "MÜDÜR YARDIMCISI");
  // The answer is laid ready before the key is pressed, because the message comes up and is
  // answered while numaraGir is still running.
  answers().answer(ui::Answer::Ok);
  numaraGir(d, "99");
  EXPECT_EQ(sonMesaj(), kKisiYok);
  EXPECT_EQ(f.kutu("txt_Adi_Soyadi")->text(), "ZEYNEP YILDIZ");
}

// The identity number and the lodging answer show whole in their boxes (they were cut to
// "2345678028" and "ararlanmıyor").
TEST_F(NakilEkraniTest, TheIdentityAndLodgingBoxesShowTheirValuesWhole) {
  Form_Per_Nakil_Bildirimi f(istek());
  ui::test::FormDriver d(&f);
  numaraGir(d, "7");
  // The widths below are measured, so the pending layout work has to be done first.
  ui::test::processEvents();
  for (const char* ad : {"txtKimlikNo", "txtVergiNo", "Txt_Lojman_Tazminati"}) {
    QLineEdit* k = f.kutu(QString::fromLatin1(ad));
    ASSERT_FALSE(k->text().isEmpty()) << ad;
    // The room a line edit needs beside its text: 2 pixels of inner margin and the style's frame
    // width, each on both sides.
    const int kenar = 2 * 2 + 2 * k->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, k);
    EXPECT_GE(k->width() + 1, k->fontMetrics().horizontalAdvance(k->text()) + kenar) << ad << " " << k->text().toStdString();
  }
  EXPECT_EQ(f.kutu("txtKimlikNo")->text(), "12345678950");
  EXPECT_EQ(f.kutu("Txt_Lojman_Tazminati")->text(), "Yararlanmıyor");
}

// A union of a long name and a family of five children show whole, the window still within the
// room of a 1366x768 screen (the family text was cut in its one-line box, the name in its narrow one).
TEST_F(NakilEkraniTest, TheUnionNameAndTheFamilyTextShowWholeOnALaptopScreen) {
  const QString sendika = QStringLiteral("BİRLEŞİK KAMU İŞGÖRENLERİ SENDİKASI GENEL MERKEZİ");
  // Written before the screen is created, so that the load picks it up. The five children are
  // split as 3 and 2, the counts looked for in the text below.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sendika_Adi = ?, Per_Es_Durumu = 1, Per_AileYardim = -1, "
                                  "Per_CocukSayisi_0_6 = 3, Per_CocukSayisi_7_18 = 2, Per_CocukSayisi = 5 "
                                  "WHERE Per_Sira_No = 7 AND Per_Ay = 3"),
                   {sendika});
  Form_Per_Nakil_Bildirimi f(istek());
  ui::test::FormDriver d(&f);
  numaraGir(d, "7");
  ui::test::processEvents();
  QLineEdit* ad = f.kutu("txtSendikaAdi");
  ASSERT_EQ(ad->text(), sendika);
  const int kenar = 2 * 2 + 2 * ad->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, ad);
  EXPECT_GE(ad->width() + 1, ad->fontMetrics().horizontalAdvance(sendika) + kenar);
  const auto* aile = f.findChild<QLabel*>(QStringLiteral("Txt_Aile_Durumu"));
  ASSERT_NE(aile, nullptr) << "the family text is a read-only text of as many lines as it takes";
  EXPECT_TRUE(aile->text().contains(QStringLiteral("3 Çocuk(0-6), 2 Çocuk(7-18)"))) << aile->text().toStdString();
  // Wrapped text needs more height the narrower the label is, so the needed height is asked for at
  // the width it really has.
  EXPECT_GE(aile->height(), aile->heightForWidth(aile->width())) << "every line of it shows";
  EXPECT_EQ(f.kutular().value(QStringLiteral("Txt_Aile_Durumu")), aile->text()) << "and the notice prints it";
  // Leaves 16 pixels of the 1366 and 80 of the 768 for what surrounds the window.
  EXPECT_LE(f.width(), 1350);
  EXPECT_LE(f.height(), 688);
}

TEST_F(NakilEkraniTest, PrintingSavesTheAssignmentOnlyWithTheRightAndAddsTheGarnishmentList) {
  // Declared outside the block because the previewer hands over ownership: the report has to
  // outlive the first screen, and a new one replaces it.
  std::unique_ptr<rpt::Report> onizleme;
  {
    Form_Per_Nakil_Bildirimi f(istek(false));
    ui::test::FormDriver d(&f);
    f.onizleyici = [&](std::unique_ptr<rpt::Report> r) { onizleme = std::move(r); };
    numaraGir(d, "7");
    answers().answer(ui::Answer::Ok);
    f.CMD_YAZDIR_Click();
    EXPECT_EQ(sonMesaj(), ui::kWriteRefusalText);
    ASSERT_TRUE(onizleme);  // the notice still prints
    // The refused right stops the save alone; the row stays unmarked although the notice came out.
    EXPECT_EQ(kadroDurumu(), "");
  }
  Form_Per_Nakil_Bildirimi f(istek());
  ui::test::FormDriver d(&f);
  f.onizleyici = [&](std::unique_ptr<rpt::Report> r) { onizleme = std::move(r); };
  numaraGir(d, "7");
  answers().answer(ui::Answer::Ok);  // the save's note
  f.CMD_YAZDIR_Click();
  EXPECT_EQ(kadroDurumu(), "03-Naklen Başka Bir Kuruma Geçme");
  EXPECT_EQ(sonMesaj(), "ZEYNEP YILDIZ personelinin atama bilgileri kaydedildi; kaydı \"03-Naklen Başka Bir Kuruma "
                        "Geçme\" olarak işaretlendi.");
  ASSERT_TRUE(onizleme);
  // The notice, then the garnishment and alimony list of the person.
  EXPECT_EQ(onizleme->document().count(), 2);
  // Emptied so that the check below can be met only by a new report and not by the one just
  // counted.
  onizleme.reset();
  f.findChild<QCheckBox*>("chkIcraNafaka")->setChecked(false);
  answers().answer(ui::Answer::Ok);
  f.CMD_YAZDIR_Click();
  ASSERT_TRUE(onizleme);
  EXPECT_EQ(onizleme->document().count(), 1);
}

// Another officer moved the person away, or cancelled him so that the next person took his
// number, while the notice was open: the assignment save writes nothing (no row made, the other
// person's row untouched), says so naming him, and the notice is not printed.
TEST_F(NakilEkraniTest, TheAssignmentOfAPersonWhoseRowIsGoneOrAnothersWritesNothingAndSaysSo) {
  // Both cases begin alike, with her rows moved to number 70. In the second, number 7 is then
  // given to CAN ER, and there the message must name the new holder as well.
  for (const bool baskasi : {false, true}) {
    SCOPED_TRACE(baskasi ? "the number is another's" : "the row is gone");
    std::unique_ptr<rpt::Report> onizleme;
    Form_Per_Nakil_Bildirimi f(istek());
    ui::test::FormDriver d(&f);
    f.onizleyici = [&](std::unique_ptr<rpt::Report> r) { onizleme = std::move(r); };
    numaraGir(d, "7");
    ASSERT_EQ(f.kutu("txt_Adi_Soyadi")->text(), "ZEYNEP YILDIZ");
    {
      // The change is made over a connection of its own while the screen already shows the person,
      // and that connection is gone again before printing starts.
      mvx::test::BaskaKullanici baska(bordro());
      mvx::test::Fikstur(baska.db()).execute("UPDATE Personel_Genel SET Per_Sira_No = 70 WHERE Per_Sira_No = 7");
      if (baskasi)
        mvx::test::Fikstur(baska.db()).execute("INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_TcKimlikNo) "
                           "VALUES (7, 3, 'CAN', 'ER', '22222222220')");
    }
    // The screen asks how to go on; No gives up the notice. Exactly one message may appear.
    answers().answer(ui::Answer::No);
    f.CMD_YAZDIR_Click();
    ASSERT_EQ(answers().messages().size(), 1u);
    const QString soru = sonMesaj();
    EXPECT_TRUE(soru.contains("ZEYNEP YILDIZ personelinin MART ayı kaydı artık")) << soru.toStdString();
    EXPECT_EQ(soru.contains("7 numara artık CAN ER personeline ait"), baskasi) << soru.toStdString();
    EXPECT_FALSE(onizleme) << "no notice with an assignment that was not saved";
    // 0 shows that the save did not create a row for the missing person, 1 that CAN ER's row was
    // not doubled.
    EXPECT_EQ(bordro().lookup("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Sira_No = 7 AND Per_Ay = 3").toInt(),
              baskasi ? 1 : 0);
    EXPECT_EQ(kadroDurumu(), "") << "no row made, the other person's row untouched";
    answers().clear();
    // The order matters. Number 7 is cleared first, then she gets it back from 70; the other way
    // round the deletion would take her rows too and the next round would have no one to load.
    mvx::test::Fikstur(bordro()).execute("DELETE FROM Personel_Genel WHERE Per_Sira_No = 7");
    mvx::test::Fikstur(bordro()).execute("UPDATE Personel_Genel SET Per_Sira_No = 7 WHERE Per_Sira_No = 70");
  }
}

TEST_F(NakilEkraniTest, TheMoveToAnInstitutionWithoutADatabaseIsRefusedAndNothingPrints) {
  std::unique_ptr<rpt::Report> onizleme;
  Form_Per_Nakil_Bildirimi f(istek());
  ui::test::FormDriver d(&f);
  f.onizleyici = [&](std::unique_ptr<rpt::Report> r) { onizleme = std::move(r); };
  numaraGir(d, "7");
  f.findChild<QCheckBox*>("chkYeniKurumaAktar")->setChecked(true);
  f.kutu("txtKurumNo")->setText("3");
  // With the move ticked, printing first opens the transfer panel. The move itself waits for the
  // button in that panel.
  f.CMD_YAZDIR_Click();
  EXPECT_TRUE(f.panel("fraAktarim")->isVisible());
  answers().answer(ui::Answer::Ok);
  f.Command4_Click();
  EXPECT_EQ(sonMesaj(), "Personelin Aktarılacağı Kurum Kayıtlı Değil. Personelin Aktarılacağı Kurumu Tekrar Seçiniz...");
  EXPECT_FALSE(onizleme);
  // To the second institution the person moves and the notice prints.
  f.kutu("txtKurumNo")->setText("2");
  // Setting the text from code does not emit this signal in Qt, so it is sent by hand. The screen
  // reacts to it by looking up the next free number.
  emit f.kutu("txtKurumNo")->editingFinished();
  EXPECT_EQ(f.kutu("txtYeniNo")->text(), "58");
  answers().answer(ui::Answer::Ok);  // the assignment save's note
  f.Command4_Click();
  ASSERT_TRUE(onizleme);
  // The panel closes once the move has succeeded; after the refusal above, the institution could
  // still be changed and the button used again.
  EXPECT_FALSE(f.panel("fraAktarim")->isVisible());
  hedef = db::Database::open("Hedef", kurumKlasoru(2) + "/BORDRO.MDB");
  EXPECT_EQ(hedef.lookup("SELECT Per_Ad FROM Personel_Genel WHERE Per_Sira_No = 58").toString(), "ZEYNEP");
  hedef.close();
}

// Every panel of the screen closes with Esc, as its "Kapat" does, and the screen stays open.
TEST_F(NakilEkraniTest, EscClosesEachPanelAndLeavesTheScreenOpen) {
  Form_Per_Nakil_Bildirimi f(istek());
  ui::test::FormDriver d(&f);
  numaraGir(d, "7");
  const std::pair<const char*, const char*> paneller[] = {{"Command1", "fraDigerBilgiler"}, {"cmdDipNot", "fraDipNot"}};
  for (const auto& [dugme, panel] : paneller) {
    QWidget* p = f.panel(QString::fromLatin1(panel));
    ASSERT_NE(p, nullptr) << panel;
    d.click(QString::fromLatin1(dugme));
    ASSERT_TRUE(p->isVisible()) << panel;
    // The key must go to a box inside the panel, and the driver finds boxes by name, so the first
    // visible one that has a name is taken. The search comes after the click, since the boxes of a
    // closed panel are not visible.
    QLineEdit* kutu = nullptr;
    for (QLineEdit* k : p->findChildren<QLineEdit*>())
      if (!kutu && k->isVisible() && !k->objectName().isEmpty()) kutu = k;
    ASSERT_NE(kutu, nullptr) << panel;
    d.focus(kutu->objectName());
    d.key(Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible()) << panel;
    // Esc closes a Qt dialog by default, so this shows that the panel used the key up before it
    // reached the screen.
    EXPECT_TRUE(f.isVisible()) << panel;
  }
}

}  // namespace
}  // namespace mvx::test
