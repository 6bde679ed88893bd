// The texts of the SGK codes for the tax administration's spreadsheet import.

#include <gtest/gtest.h>

#include "declarations/BeyannameMetinleri.h"

namespace beyannamemetinleri_testleri {

using namespace MODULE_BORDRO_3308;

// Each row carries a pointer to the converter it tests, so one loop covers four functions with the
// same signature.
TEST(BeyannameMetinleri, KodlarMetneCevrilir) {
  struct Durum {
    QString (*cevir)(const QString&);
    const char* kod;
    const char* metin;
  };
  // Unknown, empty and non-numeric codes give an empty text and no error. Document type 7 reads
  // the same with or without its leading zero, but the accrual reason is matched exactly: "A" has
  // a text, "a" and " B" have none.
  const Durum durumlar[] = {
      {&BelgeTuruMetni, "13", "AY.SİG.PRİM İŞSİZ.HARİÇ"},
      {&BelgeTuruMetni, "7", "ÇIRAK/STAJYER ÖĞRENCİ"},
      {&BelgeTuruMetni, "07", "ÇIRAK/STAJYER ÖĞRENCİ"},
      {&BelgeTuruMetni, "3", ""},
      {&IstenCikisNedeniMetni, "04", "BELİRSİZ SÜRELİ İŞ SÖZL. İŞVEREN TARAFINDAN FESHİ"},
      {&IstenCikisNedeniMetni, "06", ""},
      {&IstenCikisNedeniMetni, "07", ""},
      {&IstenCikisNedeniMetni, "35", "6495SK NEDENIYLE DEVLET MEMURLUĞUNA GEÇIŞ"},
      {&IstenCikisNedeniMetni, "40", "696 KHK İLE KAMU İŞÇİLİĞİNE GEÇİLMEMESİ"},
      {&EksikGunNedeniMetni, "01", "İSTİRAHAT"},
      {&EksikGunNedeniMetni, "02", ""},
      {&EksikGunNedeniMetni, "14", ""},
      {&EksikGunNedeniMetni, "29", "PANDEMİ ÜCRETSİZ İZİN(4857 GEÇ. 10. MD) VE DİĞER"},
      {&EksikGunNedeniMetni, "", ""},
      {&EksikGunNedeniMetni, "ab", ""},
      {&TahakkukNedeniMetni, "A", "Yasal süresinde verilme"},
      {&TahakkukNedeniMetni, "a", ""},
      {&TahakkukNedeniMetni, " B", ""},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(d.cevir(QString::fromUtf8(d.kod)), QString::fromUtf8(d.metin)) << d.kod;
}

// Zero, a null value and a text that is no number all give a bare "0" without decimals. Other
// amounts get two decimals, a comma and dots between thousands, so 1234567.891 becomes
// 1.234.567,89.
TEST(BeyannameMetinleri, TutarMetni) {
  EXPECT_EQ(TutarMetni(0), u"0");
  EXPECT_EQ(TutarMetni(QVariant()), u"0");
  EXPECT_EQ(TutarMetni(QStringLiteral("yok")), u"0");
  EXPECT_EQ(TutarMetni(1234.5), u"1.234,50");
  EXPECT_EQ(TutarMetni(0.5), u"0,50");
  EXPECT_EQ(TutarMetni(1234567.891), u"1.234.567,89");
}

}  // namespace beyannamemetinleri_testleri
