#pragma once
// The longest texts real institutions give a document, for every document's longest-figures case:
// a layout that holds its longest amounts must hold these too, at its least type size
// (YaziTabani.h), with nothing cut and nothing over a rule or a neighbour.
//
// A test that takes one of these texts has every document it runs from then on checked for texts
// on the rules of their cells as well (CizgiDenetimi.h, installed by TestMain.cpp), without a line
// of its own.

#include <QString>
#include <gtest/gtest.h>

namespace mvx::test {

// The test that last took one of the texts below.
inline const testing::TestInfo*& UzunMetinAlanTest() {
  static const testing::TestInfo* test = nullptr;
  return test;
}
// Whether the running test took one of the texts below.
inline bool UzunMetinBesleniyor() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return test && test == UzunMetinAlanTest();
}
inline QString UzunMetin(const char16_t* metin) {
  UzunMetinAlanTest() = testing::UnitTest::GetInstance()->current_test_info();
  return QString::fromUtf16(metin);
}

// A name of 31 capitals in three words (first names and surname as the personnel record keeps
// them), wide letters and the Turkish capitals with marks.
inline QString EnUzunAd() { return UzunMetin(u"ABDÜLKERİM MUZAFFER"); }
inline QString EnUzunSoyad() { return UzunMetin(u"KARAOSMANOĞLU"); }
inline QString EnUzunAdSoyad() { return EnUzunAd() + u' ' + EnUzunSoyad(); }

// An institution's name of 40 characters, ending in "LİSESİ" as a school's does.
inline QString EnUzunKurumAdi() { return UzunMetin(u"ŞEHİT MUZAFFER KARAOSMANOĞLU SPOR LİSESİ"); }

// A duty title of the 30 characters the personnel record keeps.
inline QString EnUzunGorev() { return UzunMetin(u"Veri Hazırlama ve Kontrol İşl."); }

// The longest caption of an extra-lesson kind (12 letters).
inline QString EnUzunEkDersTuru() { return UzunMetin(u"Belleticilik"); }

}  // namespace mvx::test
