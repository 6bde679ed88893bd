#pragma once
// "YÜK VE KADRO FORMU 1" (arYukveKadroFormu1): the one-page official form of an institution's posts
// by service class and allowance rate. The staff load table counts the occupied posts and passes
// them in; the layout prints them in the "Dolu Kadro" cells and leaves every other cell of the
// form blank for the user. It reads no table.

#include <QDate>
#include <array>
#include <memory>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "platform/report/Report.h"

namespace YukKadroFormu {

// The occupied posts the staff load table counted (0 where nothing was counted).
struct Sayilar {
  std::array<int, 5> sinif{};   // A Genel İdare, B Teknik, C Sağlık, D Eğitim-Öğretim, E Yardımcı
  std::array<int, 15> egitim{}; // table III section A, line by line
  std::array<int, 18> din{};    // table III section B (18: line "d")
  std::array<int, 8> mulki{};   // table III section D
};

// `tarih`: the working date printed under the form.
std::unique_ptr<rpt::Report> arYukveKadroFormu1(const Donem& donem, const Sayilar& sayilar, const mvx::liste::OnayMetinleri& onaylar,
                                                const QDate& tarih);

}  // namespace YukKadroFormu
