// The pre-information of a bank file run: which fields the layout lists, their captions and
// proposed values, and the values a run takes from them.

#include "bank/DisketOnBilgileri.h"

#include <gtest/gtest.h>

namespace {

using namespace Banka;

// Builds an item text with ordinals counted from 1, each item four wide, filled with blanks and
// left-aligned. `boy` must be the length with which the record will be read: ten for bank 1's
// person record, otherwise nine.
QString ogeler(std::initializer_list<const char*> kodlar, int boy = 9) {
  QString f;
  int i = 0;
  for (const char* k : kodlar) f += OgeYaz(QString::fromLatin1(k), QString::number(++i), 4, QStringLiteral(" "), false, boy);
  return f;
}

// Today (9 July 2025) and the period (March 2026) differ in month and year, so a value taken from
// the wrong one shows. The payment kind has blanks at both ends to show that they are removed.
OnBilgiBaglami baglam() {
  OnBilgiBaglami b;
  b.banka.subeKodu = QStringLiteral("0123");
  b.banka.kurumHesapNo = QStringLiteral("98765");
  b.banka.firmaKodu = QStringLiteral("F77");
  b.ay = 3;
  b.yil = QStringLiteral("2026");
  b.kurumAdi = QStringLiteral("ATATÜRK LİSESİ");
  b.odemeTuru = QStringLiteral("  MAAŞ ");
  b.bugun = QDate(2025, 7, 9);
  return b;
}

QStringList metinler(const QList<OnBilgiAlani>& l) {
  QStringList s;
  for (const OnBilgiAlani& a : l) s << a.baslik + u'=' + a.deger;
  return s;
}

TEST(OnBilgiler, TheLayoutsFieldsWithTheirCaptionsAndProposedValues) {
  DisketDeseni d;
  d.kurumKaydi = d.sonucKaydi = true;
  d.kurumFormati = ogeler({"K1", "K2", "K10"});
  d.sonucFormati = ogeler({"S2", "S5"});
  const OnBilgiler b = OnBilgileriHazirla(d, baglam());
  // The longest list gives the row count: three institution fields against two result fields.
  EXPECT_EQ(b.satirSayisi(), 3);
  // The proposed payroll date is the 15th of today's month, 15072025, and does not follow the
  // period, which is March 2026.
  EXPECT_EQ(metinler(b.kurum1),
            (QStringList{u"Kurum Şube Kodu=0123"_qs, u"Kurum Hesap Numarası=98765"_qs, u"Bordro Tarihi=15072025"_qs}));
  ASSERT_EQ(b.sonuc.size(), 2);
  // S2 has no caption or proposed value and cannot be edited; S5 uses its proposed value as its
  // caption too.
  EXPECT_EQ(b.sonuc[0], (OnBilgiAlani{2, QString(), QString(), true}));
  EXPECT_EQ(b.sonuc[1], (OnBilgiAlani{5, QStringLiteral("MTRL"), QStringLiteral("MTRL"), false}));
  EXPECT_TRUE(b.genel.isEmpty());
  EXPECT_TRUE(b.kurum2.isEmpty());
}

TEST(OnBilgiler, EveryInstitutionFieldsCaptionAndValue) {
  const OnBilgiBaglami b = baglam();
  QStringList l;
  for (int no = 1; no <= 15; ++no) l << KurumOnBilgisi(no, b).baslik + u'=' + KurumOnBilgisi(no, b).deger;
  // Fields 3 to 5 are today's day, month and year; 6 to 8 are the 15th with the month and year of
  // the period. Days and months have no leading zero. Numbers 14 and 15 give empty texts and no
  // error.
  EXPECT_EQ(l, (QStringList{u"Kurum Şube Kodu=0123"_qs, u"Kurum Hesap Numarası=98765"_qs, u"İşlem Günü=9"_qs,
                            u"İşlem Ayı=7"_qs, u"İşlem Yılı=2025"_qs, u"Ödeme Günü=15"_qs, u"Ödeme Ayı=3"_qs,
                            u"Ödeme Yılı=2026"_qs, u"Kurum Adı=ATATÜRK LİSESİ"_qs, u"Bordro Tarihi=15072025"_qs,
                            u"ÖDEME TÜRÜ=MAAŞ"_qs, u"Banka Firma Kodu=F77"_qs, u"AÇIKLAMA="_qs, u"="_qs, u"="_qs}));
  QStringList s;
  for (int no = 1; no <= 15; ++no) s << SonucOnBilgisi(no).deger;
  EXPECT_EQ(s, (QStringList{"WW", "", "", "XX", "MTRL", "TRY", "DHN", "0", "2", "TRL", "", "", "", "", "YTL"}));
  EXPECT_TRUE(SonucOnBilgisi(9).saltOkunur) << "S9 is always 2: shown, not typed";
  EXPECT_TRUE(SonucOnBilgisi(11).saltOkunur);
  EXPECT_FALSE(SonucOnBilgisi(5).saltOkunur);
}

TEST(OnBilgiler, RowsPerUseAndTheLaterRowsValueStored) {
  DisketDeseni d;
  d.bankaNo = 5;
  d.kurumKaydi = d.sonucKaydi = true;
  d.genelFormatBilgileri = GenelTanimlariYaz({{3, {QStringLiteral("VERGİ NO"), 10}}, {7, {QStringLiteral("DEKONT"), 4}}});
  d.kurumFormati = ogeler({"K9", "G3", "K9"});
  d.kurumFormati2 = ogeler({"K9", "K1", "K2", "K3", "G3", "G7"});
  // Institution fields in the person record join the first record's list, and those in the result
  // record join the second's. So K13 becomes the third row of kurum1 and K6 the fifth of kurum2.
  d.personelFormati = ogeler({"P1", "G7", "K13"});
  d.sonucFormati = ogeler({"S5", "K6"});
  OnBilgiler b = OnBilgileriHazirla(d, baglam());
  EXPECT_EQ(b.satirSayisi(), 5) << "the second record's list is the longest: four and the result's K6";
  EXPECT_EQ(metinler(b.genel), (QStringList{u"VERGİ NO="_qs, u"VERGİ NO="_qs, u"DEKONT="_qs, u"DEKONT="_qs}));
  EXPECT_EQ(b.kurum1.size(), 3);  // K9, K9 and the person record's K13
  EXPECT_EQ(b.kurum2.size(), 5);

  // Stands for the user's typing. Rows 0 and 1 of kurum1 are both K9, and rows 0 and 1 of the
  // general list are both G3.
  b.kurum1[0].deger = QStringLiteral("İLK");
  b.kurum1[1].deger = QStringLiteral("SONRAKİ");
  b.kurum2[0].deger = QStringLiteral("İKİNCİ KAYIT");
  b.genel[0].deger = QStringLiteral("111");
  b.genel[1].deger = QStringLiteral("222");
  // The rows are turned into values indexed by field number, so rows of the same field meet in one
  // place and the last one stays.
  const DisketDegerleri v = OnBilgiDegerleri(b);
  EXPECT_EQ(v.kurum1[9], u"SONRAKİ") << "a field used twice: the later row";
  EXPECT_EQ(v.kurum2[9], u"İKİNCİ KAYIT") << "one value per institution record";
  EXPECT_EQ(v.genel[3], u"222") << "a general field in two records: the later row for both";
  EXPECT_EQ(v.kurum2[6], u"15");
  // K1 is used only in the second record, so its value is in kurum2 and not here.
  EXPECT_TRUE(v.kurum1[1].isEmpty()) << "fields the layout does not use stay empty";
  EXPECT_EQ(v.sonuc[5], u"MTRL");
}

TEST(OnBilgiler, BankOnesPersonItemsAreReadInTenCharacters) {
  DisketDeseni d;
  d.personelFormati = ogeler({"P1", "G2", "P2"}, 10);
  d.genelFormatBilgileri = GenelTanimlariYaz({{2, {QStringLiteral("ŞUBE"), 3}}});
  d.bankaNo = 1;
  EXPECT_EQ(metinler(OnBilgileriHazirla(d, baglam()).genel), QStringList{u"ŞUBE="_qs});
  // The three items make 30 characters. Cut in nines, the second piece begins one place early with
  // "0G2", which is no general code, and the third with " 0P".
  d.bankaNo = 5;  // read as 9-character items the text holds no general field
  EXPECT_TRUE(OnBilgileriHazirla(d, baglam()).genel.isEmpty());
}

TEST(OnBilgiler, AHeadlessRunTakesTheProposedValues) {
  DisketDeseni d;
  d.kurumKaydi = true;
  d.kurumFormati = ogeler({"K11", "K10", "K7", "K8"});
  // Goes from layout to values in one call, without rows to edit. The results are the same
  // proposals as above: the trimmed payment kind, the 15th of today's month, and the period's
  // month and year.
  const DisketDegerleri v = OnerilenDegerler(d, baglam());
  EXPECT_EQ(v.kurum1[11], u"MAAŞ");
  EXPECT_EQ(v.kurum1[10], u"15072025");
  EXPECT_EQ(v.kurum1[7], u"3");
  EXPECT_EQ(v.kurum1[8], u"2026");
}

}  // namespace
