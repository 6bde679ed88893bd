#pragma once
// What the tests of the deductions, taxes and totals share: amounts from C text, a month made by
// hand, and a fixture on the template databases whose calculations take the period's year and
// month of the case.

#include <QVariantMap>
#include <initializer_list>
#include <utility>

#include "engine/AySabitleri.h"
#include "engine/HesapAdimlari.h"
#include "engine/KisiHesabi.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"

namespace kesinti_test {

inline Para P(const char* c) { return *Para::fromCText(QString::fromLatin1(c)); }

// Brackets as the month's loader orders them: upper bound (0: the open top) and rate.
inline Hesaplama::VergiDilimleri dilimler(std::initializer_list<std::pair<const char*, int>> d) {
  Hesaplama::VergiDilimleri v;
  for (const auto& [sinir, oran] : d) v.Dilimler.push_back({P(sinir), Para(oran)});
  v.VergiDilimleriYok = v.Dilimler.empty();
  return v;
}
// The brackets of 2021, 2022 (first half) and 2025.
inline Hesaplama::VergiDilimleri dilimler2021() {
  return dilimler({{"24000", 15}, {"53000", 20}, {"130000", 27}, {"650000", 35}, {"0", 40}});
}
inline Hesaplama::VergiDilimleri dilimler2022() {
  return dilimler({{"32000", 15}, {"70000", 20}, {"170000", 27}, {"880000", 35}, {"0", 40}});
}
inline Hesaplama::VergiDilimleri dilimler2025() {
  return dilimler({{"158000", 15}, {"330000", 20}, {"1200000", 27}, {"4300000", 35}, {"0", 40}});
}

// A fixture on copies of the templates. `donem(yil, ay)` is the fixture's period with the year
// and month of a case (the rules go by them); `ay` a month made by hand whose brackets and
// constants the case sets.
class KesintiTesti : public mvx::test::SablonluProgram {
 protected:
  Donem donem(int yil, int ay) const {
    Donem d = durum().donem;
    d.CalismaYili = QString::number(yil);
    d.Ay = ay;
    return d;
  }
  static Hesaplama::AyVerileri elAyi(int ay, Hesaplama::VergiDilimleri v) {
    Hesaplama::AyVerileri a;
    a.HesapAyi = ay;
    a.SabitVar = true;
    a.Vergi = std::move(v);
    a.Sabit.elle().Sb_Ay = ay;
    a.Sabit.elle().Sb_SSKAylikHesapla = true;
    a.Sabit.elle().Sb_Maas_Orani = QStringLiteral("1/4");
    a.AktifAyIlkDilimOrani = a.Vergi.Dilimler.empty() ? 0 : int(a.Vergi.Dilimler.front().Oran.toLongBankers());
    return a;
  }
  // Compensation item `sira` (3..10) of month `a`: a fixed amount (letter "T") for a person without
  // a title and grade, counted to the income-tax and the stamp-tax base as `gv` and `dv` say.
  static void tazminatKalemi(Hesaplama::AyVerileri& a, int sira, const char* ad, const char* tutar, bool gv, bool dv) {
    Hesaplama::TazminatTanimi d;
    d.Sb_Taz_Sira = sira;
    d.Sb_Tazminat_Adi = QString::fromUtf8(ad);
    d.Sb_Taz_Tip = QStringLiteral("T");
    d.Sb_Gv_Dahil = gv;
    d.Sb_Dv_Dahil = dv;
    a.Kazanc.TazminatTanimlari[size_t(sira - 1)] = d;
    a.HesapUnvanlari.ekle(QString(), sira, 0, {0, 0, P(tutar)});
  }
  // A calculation of person `no` in month index `ay` (a normal month).
  static Hesaplama::KisiHesabi kisi(int no, int ay, int tur = 0) {
    Hesaplama::KisiHesabi h;
    h.HesapPersonelNo = no;
    h.HesapAyi = ay;
    h.EsasAy = ay > 12 ? 0 : ay;
    h.PersonelTuru = tur;
    h.Personel.Per_Ucretli = tur;
    return h;
  }
  // A row of `tablo` with the columns given.
  void satir(const QString& tablo, const QVariantMap& sutunlar) const {
    mvx::test::tabloyaSatirEkle(bordro(), tablo, sutunlar);
  }
};

}  // namespace kesinti_test
