// The one-by-one SGK web entry without a browser: the application's address, the fields typed
// into its pages, the occupation option and the reading of a record query's answer; the printed
// check list.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/FileTestSupport.h"

#include "declarations/GirisCikisKontrolListesi.h"
#include "declarations/IseGirisCikis.h"
#include "declarations/SgkWebGirisi.h"
#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/Painter.h"

namespace Bildirge::SgkWeb {
// Google Test finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of SorguSonucu. Without it a failed comparison in the query table below would not show the dates
// and the document number in readable form.
void PrintTo(const SorguSonucu& s, std::ostream* os) {
  *os << (s.bulundu ? "found " : "not found ") << s.tarih.toStdString() << " | " << s.evrakTarihi.toStdString() << " | "
      << s.evrakSayisi.toStdString();
}
}  // namespace Bildirge::SgkWeb

namespace sgkwebgirisi_testleri {

using namespace Bildirge;
using namespace Bildirge::SgkWeb;

// ---- the application's address ---------------------------------------------------------------

TEST(SgkWebAdresi, HttpsOnlyAndTheSettingFallsBackToSgk) {
  QString hata;
  // An address that differs from the accepted one only by its scheme is refused, and the message
  // quotes that scheme with its colon, so the user can see what has to be changed.
  EXPECT_FALSE(SunucuAdresiDogrula(QStringLiteral("http://uyg.sgk.gov.tr"), &hata));
  EXPECT_TRUE(hata.contains(QStringLiteral("\"http:\""))) << hata.toStdString();
  // These are in turn an empty text, a host without a scheme, a foreign scheme, a scheme without a
  // host, and the test scheme when the caller has not allowed it.
  for (const char* kotu : {"", "uyg.sgk.gov.tr", "ftp://uyg.sgk.gov.tr", "https://", "mvxtest://yerel"}) {
    // Cleared in each round; otherwise a message left by the previous address would satisfy the
    // check that this one was explained.
    hata.clear();
    EXPECT_FALSE(SunucuAdresiDogrula(QString::fromLatin1(kotu), &hata)) << kotu;
    EXPECT_FALSE(hata.isEmpty()) << kotu;
  }
  // Blanks around the address and the slash at its end are dropped. The slash matters because the
  // page paths are joined to this base, and the expected pages below have a single slash after the
  // host.
  EXPECT_EQ(*SunucuAdresiDogrula(QStringLiteral(" https://uyg.sgk.gov.tr/ "), nullptr),
            QUrl(QStringLiteral("https://uyg.sgk.gov.tr")));
  // The same address was refused in the loop above; it passes here only because its scheme is
  // named in the third argument. Code that leaves that argument out stays limited to https.
  EXPECT_TRUE(SunucuAdresiDogrula(QStringLiteral("mvxtest://yerel"), nullptr, {QStringLiteral("mvxtest")}));

  // The pages are built from the base alone. The two queries share one action and differ only in
  // the jobid value, so mixing them up would ask for entries where leavings are meant.
  const Sayfalar s = SayfaAdresleri(QUrl(QStringLiteral("https://uyg.sgk.gov.tr")));
  EXPECT_EQ(s.oturum.toString(), u"https://uyg.sgk.gov.tr/SigortaliTescil/amp/loginldap");
  EXPECT_EQ(s.giris.toString(), u"https://uyg.sgk.gov.tr/SigortaliTescil/jsp/sigortaliTescil.jsp");
  EXPECT_EQ(s.cikis.toString(), u"https://uyg.sgk.gov.tr/SigortaliTescil/jsp/istenAyrilis.jsp");
  EXPECT_EQ(s.girisSorgu.toString(), u"https://uyg.sgk.gov.tr/SigortaliTescil/amp/sigortaliTescilAction?jobid=sorgulama");
  EXPECT_EQ(s.cikisSorgu.toString(),
            u"https://uyg.sgk.gov.tr/SigortaliTescil/amp/sigortaliTescilAction?jobid=ayrilissorgula");

}

// The address the persons' data go to is never taken from the shared program folder: a
// SGKWEB.INI another copy put there is not read; an override is the user's own setting.
TEST(SgkWebAdresi, AnOverrideIsTheUsersOwnSettingNeverAFileOfTheProgramFolder) {
  QTemporaryDir klasor;
  // The file lies in the same folder as the settings file opened next, and the read after it must
  // still give the built-in address.
  mvx::test::writeBytes(klasor.filePath(QStringLiteral("SGKWEB.INI")), "https://baska.example\r\n");
  QSettings ayarlar(klasor.filePath(QStringLiteral("kullanici.ini")), QSettings::IniFormat);
  EXPECT_EQ(SunucuAdresiOku(ayarlar), QString::fromLatin1(kVarsayilanSunucu));
  // Written with a blank at both ends and read back without them. The test fixes only the result
  // of the pair, not which of the two calls does the trimming.
  SunucuAdresiYaz(ayarlar, QStringLiteral(" https://test.sgk.example "));
  EXPECT_EQ(SunucuAdresiOku(ayarlar), u"https://test.sgk.example");
  // An empty text means going back to the built-in address. The key itself must disappear, which
  // the last check of this test asks for, so that no empty override stays in the user's settings.
  SunucuAdresiYaz(ayarlar, QString());
  EXPECT_EQ(SunucuAdresiOku(ayarlar), QString::fromLatin1(kVarsayilanSunucu));
  EXPECT_FALSE(ayarlar.contains(QStringLiteral("SgkWeb/Sunucu")));
}

// ---- the occupation option -------------------------------------------------------------------

TEST(SgkWebMeslek, TheLaterOfTwoOptionsNeverAShortOne) {
  // One row holds the options of the list, the code looked for and the option expected. An empty
  // expectation means that nothing is chosen.
  struct Durum {
    QStringList secenekler;
    const char* kod;
    const char16_t* beklenen;
  } durumlar[] = {
      {{QString(), QStringLiteral("Öğretmen 2320.01"), QStringLiteral("Usta Öğretici 2320.01"), QStringLiteral("Başka 2330.02")},
       " 2320.01 ", u"Usta Öğretici 2320.01"},
      {{QStringLiteral("Öğretmen 2320.01")}, "2330.02", u""},
      // Six characters or fewer: never chosen, even when they are the code itself.
      {{QStringLiteral("320.01")}, "320.01", u""},
      {{QStringLiteral("2320.01")}, "2320.01", u"2320.01"},
      {{QString()}, "", u""},
  };
  // In the first row the code " 2320.01 " is compared without its blanks. It fits the second and
  // the third option, and the third wins. The last row shows that an empty code does not lead to a
  // choice even when the list has an empty option.
  for (const Durum& d : durumlar)
    EXPECT_EQ(MeslekSecenegi(d.secenekler, QString::fromLatin1(d.kod)), QString::fromUtf16(d.beklenen)) << d.kod;
}

// ---- the fields of the pages -----------------------------------------------------------------

void kisiSatiri(mvx::grid::Sheet& s, const QString& giris, const QString& cikis) {
  // The row has 25 columns and the texts fill the first 24 from column 1 on. Their position
  // decides their meaning, so a value added in the middle would move those after it into wrong
  // columns. The blanks around the identity number are there on purpose: the query fields must
  // come without them.
  s.setMaxRows(1);
  s.setMaxCols(25);
  s.setTexts(1, 1,
             {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral(" 12345678901 "), QStringLiteral("Ayşe"),
              QStringLiteral("Işık"), giris, cikis, QStringLiteral("Hayır"), QStringLiteral("Evet"),
              QStringLiteral("2320.01"), QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"),
              QStringLiteral("1.234,56"), QStringLiteral("5"), QStringLiteral("07-Puantaj kayıtları"),
              QStringLiteral("980,00"), QStringLiteral("0"), QString(), QString(), QStringLiteral("02-Görevli"),
              QStringLiteral("0 - Tüm Sigorta Kolları"), QStringLiteral("01"), QStringLiteral("TC-TÜRKİYE"),
              QStringLiteral("25"), QStringLiteral("30")});
}

// Keeps the order and any repeated name, so comparing its result also checks the order in which
// the fields are listed.
QStringList adlar(const QList<AlanDegeri>& alanlar) {
  QStringList a;
  for (const AlanDegeri& d : alanlar) a.append(d.ad);
  return a;
}

// Gives the value of the first field with this name. A missing field gives "<yok>" and not an
// empty text, because the exit page has fields that must be present and empty, and the two cases
// have to stay apart.
QString deger(const QList<AlanDegeri>& alanlar, const QString& ad) {
  for (const AlanDegeri& d : alanlar)
    if (d.ad == ad) return d.deger;
  return QStringLiteral("<yok>");
}

// One person is laid out twice. The third argument of GirisAlanlari picks the layout, which
// changes the names of the date fields, adds a field and moves another.
TEST(SgkWebAlanlari, EntryPageInBothLayoutsInTheirOrder) {
  mvx::grid::Sheet s(1, 25);
    kisiSatiri(s, QStringLiteral("05.03.2026"), QString());
  // Only the part before the dash counts: "TC-TÜRKİYE" gives "TC".
  EXPECT_EQ(UyrukKodu(s, 1), u"TC");
  // The occupation comes in as the full text of an option, in the form MeslekSecenegi returns. The
  // branch of work is given with blanks around it and must arrive as "85-Eğitim".
  const QList<AlanDegeri> yeni = GirisAlanlari(s, 1, false, QStringLiteral("Öğretmen 2320.01"), QStringLiteral(" 85-Eğitim "));
  EXPECT_EQ(adlar(yeni), QStringList({"tx_IsGirTarGG", "tx_IsGirTarAA", "tx_IsGirTarYY", "sigtur", "cbMeslek",
                                      "csgbiskolukod", "cmb_eskiHukumlu", "cmb_Ozurkod", "cmb_ogrenimDurum",
                                      "30gundenaz", "cbgorev"}));
  // The entry date 05.03.2026 is split into three text fields, 05, 03 and 2026, and the leading
  // zeros stay.
  EXPECT_EQ(yeni.at(0), (AlanDegeri{QStringLiteral("tx_IsGirTarGG"), QStringLiteral("05"), kMetin}));
  EXPECT_EQ(deger(yeni, QStringLiteral("tx_IsGirTarAA")), u"03");
  EXPECT_EQ(deger(yeni, QStringLiteral("tx_IsGirTarYY")), u"2026");
  EXPECT_EQ(deger(yeni, QStringLiteral("cbMeslek")), u"Öğretmen 2320.01");
  EXPECT_EQ(deger(yeni, QStringLiteral("csgbiskolukod")), u"85-Eğitim");
  // The answers go to the page as one letter: the row's "Evet" becomes "E".
  EXPECT_EQ(deger(yeni, QStringLiteral("cmb_eskiHukumlu")), u"E");
  EXPECT_EQ(deger(yeni, QStringLiteral("cmb_Ozurkod")), u"H");
  EXPECT_EQ(deger(yeni, QStringLiteral("cmb_ogrenimDurum")), u"5");
  EXPECT_EQ(deger(yeni, QStringLiteral("cbgorev")), u"02-Görevli");
  // The first three fields are the typed parts of the date, hence the start at 3; from there on
  // the fields are chosen from lists. The name is printed on failure because the index alone would
  // say little.
  for (int i = 3; i < yeni.size(); ++i) EXPECT_EQ(yeni.at(i).tur, kListe) << yeni.at(i).ad.toStdString();

  // In this layout the date fields carry "Tek" in their names, cmb_terormagduru is added and
  // cmb_Ozurkod comes before cmb_eskiHukumlu. The occupation and the branch are passed empty, yet
  // their fields stay in the list.
  const QList<AlanDegeri> tekrar = GirisAlanlari(s, 1, true, QString(), QString());
  EXPECT_EQ(adlar(tekrar), QStringList({"tx_TekIsGirTarGG", "tx_TekIsGirTarAA", "tx_TekIsGirTarYY", "sigtur",
                                        "cbMeslek", "csgbiskolukod", "cmb_terormagduru", "cmb_Ozurkod",
                                        "cmb_eskiHukumlu", "cmb_ogrenimDurum", "30gundenaz", "cbgorev"}));
  EXPECT_EQ(deger(tekrar, QStringLiteral("cmb_terormagduru")), u"H");
}

// The page has two groups of fields: names ending in 1 belong to the month before the notice's
// month, names ending in 2 to the notice's month. The entry date is filled into the group whose
// month and year it matches, or into neither.
TEST(SgkWebAlanlari, ExitPageFillsTheEntryOfThePeriodItFellIn) {
  struct Durum {
    const char* giris;
    int ay;
    bool onceki, bulunulan;
  } durumlar[] = {
      {"10.03.2026", 3, false, true},  // entered in the notice's month
      {"10.02.2026", 3, true, false},  // in the month before it
      {"10.01.2025", 3, false, false},
      {"10.12.2025", 1, false, false},  // January: no month before it in the same year
      {"10.01.2026", 1, false, true},
  };
  // The leaving date and the notice's year are the same in each round; only the entry date and the
  // notice's month change. With month 3, an entry on 10.02.2026 goes to group 1, one on 10.03.2026
  // to group 2, and one on 10.01.2025 to none.
  for (const Durum& d : durumlar) {
    mvx::grid::Sheet s(1, 25);
    kisiSatiri(s, QString::fromLatin1(d.giris), QStringLiteral("20.03.2026"));
    const QList<AlanDegeri> a = CikisAlanlari(s, 1, d.ay, 2026, QStringLiteral("Öğretmen 2320.01"), QStringLiteral("85-Eğitim"));
    const QStringList ad = adlar(a);
    EXPECT_EQ(ad.contains(QStringLiteral("isegirisgun1")), d.onceki) << d.giris;
    EXPECT_EQ(ad.contains(QStringLiteral("istencikgun1")), d.onceki) << d.giris;
    EXPECT_EQ(ad.contains(QStringLiteral("isegirisgun2")), d.bulunulan) << d.giris;
    if (d.onceki) {
      EXPECT_EQ(deger(a, QStringLiteral("isegirisgun1")), u"10");
      EXPECT_EQ(deger(a, QStringLiteral("isegirisay1")), QString::fromLatin1(d.giris).mid(3, 2));
      // The leaving day of the earlier month is listed but empty, since the person left on
      // 20.03.2026. The helper would return "<yok>" if the field were missing, so this check
      // proves that it is there.
      EXPECT_EQ(deger(a, QStringLiteral("istencikgun1")), u"");
    }
    if (d.bulunulan) {
      EXPECT_EQ(deger(a, QStringLiteral("isegirisay2")), QString::fromLatin1(d.giris).mid(3, 2));
    }
  }
  mvx::grid::Sheet s(1, 25);
    kisiSatiri(s, QStringLiteral("10.02.2026"), QStringLiteral("20.03.2026"));
  const QList<AlanDegeri> a = CikisAlanlari(s, 1, 3, 2026, QStringLiteral("Öğretmen 2320.01"), QStringLiteral("85-Eğitim"));
  // The second group has no entry fields here because the entry fell in February. It has no
  // leaving date either, although 20.03.2026 lies in that month; the query fields checked at the
  // end of this test carry that date.
  EXPECT_EQ(adlar(a), QStringList({"belgetur1", "gun1", "heu1", "isegirisgun1", "isegirisay1", "istencikgun1",
                                   "istencikay1", "belgetur2", "gun2", "heu2", "eksikgunsayisi2", "eksikgunnedeni2",
                                   "txtnedenKodu", "cbMeslek", "csgbiskolukod"}));
  // The groups read different columns of the row: group 1 takes 30 days and 980,00, group 2 takes
  // 25 days and 1.234,56. The amounts keep the Turkish separators, unlike those in the declaration
  // XML, where the point marks the decimals.
  EXPECT_EQ(deger(a, QStringLiteral("belgetur1")), u"01");
  EXPECT_EQ(deger(a, QStringLiteral("gun1")), u"30");
  EXPECT_EQ(deger(a, QStringLiteral("heu1")), u"980,00");
  EXPECT_EQ(deger(a, QStringLiteral("gun2")), u"25");
  EXPECT_EQ(deger(a, QStringLiteral("heu2")), u"1.234,56");
  EXPECT_EQ(deger(a, QStringLiteral("eksikgunsayisi2")), u"5");
  // "07-Puantaj kayıtları" is typed as "7"; the leaving reason "04-..." as "4".
  EXPECT_EQ(deger(a, QStringLiteral("eksikgunnedeni2")), u"7");
  EXPECT_EQ(deger(a, QStringLiteral("txtnedenKodu")), u"4");
  EXPECT_EQ(a.last().tur, kListe);

  // The query names the person by the identity number, now without blanks, and by the leaving date
  // in three parts. Whole fields are compared here, so the kind of each is checked together with
  // its name and value.
  const QList<AlanDegeri> sorgu = CikisSorguAlanlari(s, 1);
  EXPECT_EQ(sorgu, (QList<AlanDegeri>{{QStringLiteral("tckno"), QStringLiteral("12345678901"), kMetin},
                                      {QStringLiteral("tx_TekIsCikTarGG"), QStringLiteral("20"), kMetin},
                                      {QStringLiteral("tx_TekIsCikTarAA"), QStringLiteral("03"), kMetin},
                                      {QStringLiteral("tx_TekIsCikTarYY"), QStringLiteral("2026"), kMetin}}));
}

// ---- the record query's answer ---------------------------------------------------------------

TEST(SgkWebSorgu, RecordLinesAndTheLatestRecord) {
  // The answer is plain text. A record line runs its parts together without separators: the
  // record's number, two dates of ten characters and the document number. So
  // "112.03.202615.03.20262026/123" is record 1 with 12.03.2026, 15.03.2026 and 2026/123.
  struct Durum {
    const char* ad;
    QString govde;
    int sinir;
    // An empty pair of braces stands for a result that was not found. The line "1." is different:
    // it counts as a record, so the result is found although its three texts are empty.
    SorguSonucu beklenen;
  } durumlar[] = {
      {"no record", QStringLiteral("T.C. Kimlik No\nKimlik No 12345678901 için kayıt yok\n4 kayıt\n\n"), 28, {}},
      {"blank lines only", QStringLiteral("  \n\t\n"), 28, {}},
      {"one record", QStringLiteral("Sıra Tarih\n112.03.202615.03.20262026/123\n"), 28,
       {true, QStringLiteral("12.03.2026"), QStringLiteral("15.03.2026"), QStringLiteral("2026/123")}},
      {"the later of two", QStringLiteral("112.03.202615.03.2026A-1\r\n201.04.202602.04.2026B-2\n"), 28,
       {true, QStringLiteral("01.04.2026"), QStringLiteral("02.04.2026"), QStringLiteral("B-2")}},
      {"the earlier second line loses", QStringLiteral("101.04.202602.04.2026B-2\n212.03.202615.03.2026A-1\n"), 28,
       {true, QStringLiteral("01.04.2026"), QStringLiteral("02.04.2026"), QStringLiteral("B-2")}},
      // Record 10 has its date one character further right.
      {"a two-digit record number", QStringLiteral("101.02.202602.02.2026A-1\n1005.03.202606.03.2026C-10\n"), 28,
       {true, QStringLiteral("05.03.2026"), QStringLiteral("06.03.2026"), QStringLiteral("C-10")}},
      // A later, earlier-dated record written one character further right leaves the taken
      // record read where its own date was found.
      {"a shifted earlier record", QStringLiteral("112.03.202615.03.2026A-1\n1005.02.202606.02.2026C-10\n"), 28,
       {true, QStringLiteral("12.03.2026"), QStringLiteral("15.03.2026"), QStringLiteral("A-1")}},
      {"a record without its date", QStringLiteral("1.\n"), 28, {true, {}, {}, {}}},
      {"beyond the lines read", QString(QStringLiteral("başlık\n")).repeated(23) + QStringLiteral("112.03.202615.03.2026A\n"),
       23, {}},
      {"within the entry query's lines", QString(QStringLiteral("başlık\n")).repeated(23) + QStringLiteral("112.03.202615.03.2026A\n"),
       28, {true, QStringLiteral("12.03.2026"), QStringLiteral("15.03.2026"), QStringLiteral("A")}},
  };
  // The latest record is chosen by date and not by its place in the text, which is why the
  // two-record rows come in both orders. The line "4 kayıt" begins with a digit and must still not
  // be taken for a record.
  for (const Durum& d : durumlar) EXPECT_EQ(SorguCevabiOku(d.govde, d.sinir), d.beklenen) << d.ad;
}

// ---- the printed check list ------------------------------------------------------------------

QList<KontrolSatiri> kontrolSatirlari() {
  // The members are filled by position, so a change in their order in KontrolSatiri has to be
  // followed here. Persons 12 and 14 were found; 13 was not, but has a date of his own, which the
  // filter must not mistake for a record.
  return {{QStringLiteral("12"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), {}, {}, {}, QStringLiteral("12345678901"),
           QStringLiteral("12.03.2026"), QStringLiteral("15.03.2026"), QStringLiteral("2026/123"), true},
          {QStringLiteral("13"), QStringLiteral("Ömer"), QStringLiteral("Çağlar"), {}, {}, {}, QStringLiteral("23456789012"),
           QStringLiteral("05.03.2026"), {}, {}, false},
          {QStringLiteral("14"), QStringLiteral("Şule"), QStringLiteral("Güneş"), {}, {}, {}, QStringLiteral("34567890123"),
           QStringLiteral("06.03.2026"), QStringLiteral("07.03.2026"), QStringLiteral("2026/124"), true}};
}

// Returns the numbers printed on the list in their printed order. The last two arguments let
// through the persons found and the persons not found.
QStringList basilanlar(const QList<KontrolSatiri>& satirlar, bool olan, bool olmayan) {
  Act_GirisCikisKontrolListesi r(satirlar, true, olan, olmayan);
  // The document is filled by run, so the pages can be read only after it.
  r.run();
  QStringList no;
  // The pages are read one after the other, so the result does not depend on where a page break
  // falls.
  for (int p = 0; p < r.document().count(); ++p) {
    const rpt::Page& sayfa = r.document().page(p);
    for (int i = 0; i < int(sayfa.texts(QStringLiteral("TXT_OGRNO")).size()); ++i)
      no.append(sayfa.text(QStringLiteral("TXT_OGRNO"), i));
  }
  return no;
}

TEST(GirisCikisKontrolListesi, FiltersAskWhetherTheRecordWasFound) {
  EXPECT_EQ(basilanlar(kontrolSatirlari(), true, true), QStringList({"12", "13", "14"}));
  EXPECT_EQ(basilanlar(kontrolSatirlari(), true, false), QStringList({"12", "14"}));
  // A person not found still carries his own date: he is listed as not done all the same.
  EXPECT_EQ(basilanlar(kontrolSatirlari(), false, true), QStringList({"13"}));
  // With both filters off nobody is listed; two empty choices do not mean "show everyone".
  EXPECT_EQ(basilanlar(kontrolSatirlari(), false, false), QStringList());
  QList<KontrolSatiri> hepsi = kontrolSatirlari();
  // Taken by reference, so the change reaches the list itself. With everyone found, asking only
  // for those not found must give an empty list.
  for (KontrolSatiri& s : hepsi) s.bulundu = true;
  EXPECT_EQ(basilanlar(hepsi, false, true), QStringList());
}

TEST(GirisCikisKontrolListesi, LandscapePageOfBothModes) {
  // The mode changes the title, the heading of the date column and the golden file, while the
  // persons stay the same.
  for (const bool giris : {true, false}) {
    Act_GirisCikisKontrolListesi r(kontrolSatirlari(), giris, true, true);
    r.run();
    EXPECT_EQ(r.page().paperSize, rpt::A4);
    EXPECT_EQ(r.page().orientation, rpt::Orientation::Landscape);
    // Stops the test here if the count is wrong, because the next line takes page 0.
    ASSERT_EQ(r.document().count(), 1);
    const rpt::Page& p = r.document().page(0);
    EXPECT_EQ(p.text(QStringLiteral("LBL_BASLIK")), Act_GirisCikisKontrolListesi::Baslik(giris));
    EXPECT_EQ(p.text(QStringLiteral("FLD_TARIH_BASLIK")), giris ? u"İşe Giriş Tarihi" : u"İşten Çıkış Tarihi");
    // The index counts the printed lines from 0, so 1 is the second person. The name and the
    // surname, held apart in the row, are printed as one text.
    EXPECT_EQ(p.text(QStringLiteral("TXT_ADI"), 1), u"Ömer Çağlar");
    EXPECT_EQ(p.text(QStringLiteral("TXT_TKIMLIK_NO"), 2), u"34567890123");
    // Names the texts that are too large for their place; a longer heading or a narrower column
    // would show up here.
    EXPECT_EQ(rpt::textsNotFitting(r.document()), QStringList());
    // Pictures and PDFs for looking at are written only when this environment variable names a
    // folder. An ordinary run skips the block and leaves no files behind.
    if (const QByteArray klasor = qgetenv("MVX_RESIM_KLASORU"); !klasor.isEmpty()) {
      // The factor 0.1 here must be the same as the one given to paintPage below, or the page
      // would be cut off or fill only part of the picture.
      QImage resim(int(p.size.width() * 0.1), int(p.size.height() * 0.1), QImage::Format_RGB32);
      resim.fill(Qt::white);
      QPainter boya(&resim);
      rpt::paintPage(boya, p, 0.1);
      // The painter has to let go of the image before it is saved; otherwise drawing could still
      // be pending.
      boya.end();
      resim.save(QString::fromLocal8Bit(klasor) + QStringLiteral("/Act_GirisCikisKontrolListesi_%1.png").arg(giris ? 1 : 2));
      EXPECT_TRUE(rpt::exportPdf(r.document(), QString::fromLocal8Bit(klasor) +
                                                   QStringLiteral("/Act_GirisCikisKontrolListesi_%1.pdf").arg(giris ? 1 : 2)));
    }
    // The whole page is compared as text with the golden file of its mode. The folder macro is
    // joined to the path while compiling, so it must be defined as a quoted string.
    const rpt::GoldenResult altin = rpt::compareGolden(
        r.document().dump(), QStringLiteral(MVX_BILDIRGE_TEST_KLASORU "/golden/Act_GirisCikisKontrolListesi_%1.txt")
                                 .arg(giris ? QStringLiteral("giris") : QStringLiteral("cikis")));
    EXPECT_TRUE(altin.ok) << altin.message.toStdString();
  }
}

}  // namespace sgkwebgirisi_testleri
