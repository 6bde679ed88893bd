// The rules of the constants editor that need no window: the field table's bindings, the
// conversions between stored values and field texts, the entry filters, the copy question and
// report, the month change.

#include <gtest/gtest.h>

#include <QSet>

#include "constants/ekran/RakamKutusu.h"
#include "constants/ekran/SabitEkranAlanlari.h"

namespace {

using namespace SabitEkran;
using Sabitler::SabitBilgileri;

const Alan& alan(const char* ad) {
  const Alan* a = AlanBul(QString::fromUtf8(ad));
  if (!a) throw std::runtime_error(ad);
  return *a;
}

TEST(SabitEkranAlanlari, EveryFieldColumnIsAColumnOfTheRecordAndNoColumnIsShownTwice) {
  const QStringList sutunlar = KaydedilenSutunlar();
  QSet<QString> gorulen;
  for (const QString& s : sutunlar) {
    EXPECT_NE(Sabitler::SabitAlaniBul(s), nullptr) << s.toStdString();
    EXPECT_FALSE(gorulen.contains(s.toLower())) << s.toStdString();
    gorulen.insert(s.toLower());
  }
  QSet<QString> kontroller;
  for (const Alan& a : Alanlar()) {
    EXPECT_FALSE(kontroller.contains(QString::fromUtf8(a.kontrol))) << a.kontrol;
    kontroller.insert(QString::fromUtf8(a.kontrol));
  }
}

TEST(SabitEkranAlanlari, ValuesGoIntoTheirFieldsAndBackUnchanged) {
  struct Durum {
    const char* kontrol;
    QString metin;
  } durumlar[] = {
      {"w_maas_katsayisi", QStringLiteral("0,354507")},   {"w_taban_aylik_katsayi", QStringLiteral("4,66206")},
      {"w_taban_aylik_gosterge", QStringLiteral("1500")}, {"W_Ilksan", QStringLiteral("1,5")},
      {"w_ita_adi", QStringLiteral("AYŞE YILMAZ")},       {"TxtTayinBedelleri_3", QStringLiteral("7")},
      {"chkSSKEskiYontem", QStringLiteral("1")},          {"chkSGKMatrahtanHesapla", QStringLiteral("1")},
      {"txtMutemetPersonelNo", QStringLiteral("123")},    {"W_SSK_Oran_11", QStringLiteral("2,25")},
  };
  for (const auto& d : durumlar) {
    SabitBilgileri k;
    MetniAta(k, alan(d.kontrol), d.metin);
    EXPECT_EQ(GosterilenMetin(k, alan(d.kontrol)), d.metin) << d.kontrol;
  }
}

TEST(SabitEkranAlanlari, DisplayAndStoreRulesOfSingleColumns) {
  SabitBilgileri k;
  EXPECT_EQ(GosterilenMetin(k, alan("txtKismiZamanliSaatSiniri")), QStringLiteral("6"));
  k.Sb_Sifirlama_Katsayisi = Para::fromDoubleBankers(0.5);
  EXPECT_EQ(GosterilenMetin(k, alan("w_sifirlama_katsayisi")), QStringLiteral("1"));
  EXPECT_EQ(GosterilenMetin(k, alan("w_sifirlama_katsayisi_Liste")), QStringLiteral("1"));
  MetniAta(k, alan("w_sifirlama_katsayisi_Liste"), QStringLiteral("0,5"));
  EXPECT_EQ(k.Sb_Sifirlama_Katsayisi_Liste, Para(1000));
  MetniAta(k, alan("w_mutemet_Unvani"), QStringLiteral("  MÜDÜR  "));
  EXPECT_EQ(k.Sb_Mutemet_Unvani, QStringLiteral("MÜDÜR"));
  // A tick kept in a whole-number column is a tick of the record.
  MetniAta(k, alan("chkSSKEskiYontem"), QStringLiteral("1"));
  EXPECT_TRUE(k.Sb_SSKEskiHesaplama);
  EXPECT_EQ(GosterilenMetin(k, alan("chkSSKEskiYontem")), QStringLiteral("1"));
  MetniAta(k, alan("chkSSKEskiYontem"), QStringLiteral("0"));
  EXPECT_FALSE(k.Sb_SSKEskiHesaplama);
}

TEST(SabitEkranAlanlari, APointThatIsNoThousandsMarkIsMisread) {
  struct Durum {
    const char* kontrol;
    const char* metin;
    bool yanlis;
  } durumlar[] = {
      {"W_Ilksan", "12.5", true},           {"W_Ilksan", "12,5", false},
      {"W_Rapor_Siniri", "1.234", true},    {"txtKismiZamanliSaatUcreti", "1.234,50", false},
      {"txtKismiZamanliSaatUcreti", "0.75", true}, {"w_ita_adi", "A.B.", false},
      {"W_Ilksan", "", false},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(YanlisOkunur(alan(d.kontrol), QString::fromUtf8(d.metin)), d.yanlis) << d.kontrol << " " << d.metin;
}

TEST(RakamKutusu, KeysAcceptedByKind) {
  using T = RakamKutusu::Tur;
  struct Durum {
    T tur;
    const char* mevcut;
    const char* yazilan;
    bool kabul;
  } durumlar[] = {
      {T::Sayi, "", "7", true},        {T::Sayi, "12", ",", true},      {T::Sayi, "", "a", false},
      {T::Sayi, "1", ".", false},      {T::Ondalik, "12", ",", true},   {T::Ondalik, "12.5", ",", false},
      {T::Ondalik, "12.5", "3", true}, {T::Ondalik, "", "-", false},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(RakamKutusu::KabulEder(d.tur, QString::fromUtf8(d.mevcut), QString::fromUtf8(d.yazilan)), d.kabul)
        << d.mevcut << " + " << d.yazilan;
}

TEST(SabitEkranKurallari, TheMonthCopyQuestionListsEveryMonthWithItsSeparator) {
  EXPECT_EQ(AylaraAktarimSorusu({2, 3}),
            QStringLiteral("Şubat, Mart,  Ayına Aktarım Yapılacaktır.\nDevam Etmek İstiyor musunuz?"));
  EXPECT_EQ(AyBasligi(15), QStringLiteral("Fark 3"));
}

TEST(SabitEkranKurallari, TheReportNamesEveryTargetWithItsOutcome) {
  Sabitler::AktarimRaporu r{{2, Sabitler::HedefDurumu::Yapildi, {}},
                            {13, Sabitler::HedefDurumu::Hata, QStringLiteral("kilitli")}};
  EXPECT_EQ(AktarimRaporuMetni(r, false), QStringLiteral("ŞUBAT: aktarıldı\nFARK 1: AKTARILAMADI (kilitli)"));
  EXPECT_EQ(AktarimRaporuMetni({{7, Sabitler::HedefDurumu::Yapildi, {}}}, true, {{7, QStringLiteral("ATATÜRK LİSESİ")}}),
            QStringLiteral("7 - ATATÜRK LİSESİ: aktarıldı"));
}

TEST(SabitEkranKurallari, ThePartTimeHourlyWageNeedsAnHourLimit) {
  EXPECT_EQ(KismiZamanliSaatUcreti(Para(1200), Para(6)), Para(200));
  EXPECT_FALSE(KismiZamanliSaatUcreti(Para(1200), Para()).has_value());
  EXPECT_EQ(IsKoluKodu(QStringLiteral("03-Ticaret")), 3);
  EXPECT_EQ(IsKoluKodu(QString()), 0);
}

}  // namespace
