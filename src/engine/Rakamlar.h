#pragma once
// The figures of a month as a payment reads them (Rakamlar), each judged as it is read, and the
// refusal of a figure (RakamReddi). Only the gate of every payment (AyinRakamlari,
// OdemeRakamlari.h) makes figures that judge; see there.

#include <QHash>
#include <QString>
#include <QStringView>
#include <array>
#include <exception>
#include <optional>

#include "common/Hata.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/SabitAlanListesi.h"
#include "constants/SabitBilgileri.h"
#include "constants/YillikDegerler.h"
#include "platform/money/Para.h"

namespace Hesaplama {

struct RakamKaynagi;
class OdemeRakamlari;
class YilinRakamlari;
OdemeRakamlari AyinRakamlari(const RakamKaynagi& kaynak, int ay, const QString& is);
std::optional<OdemeRakamlari> AyinRakamlariVarsa(const RakamKaynagi& kaynak, int ay, const QString& is);
YilinRakamlari YilinRakamlariniOku(const RakamKaynagi& kaynak, const QString& is);

// The routine of every refusal of the gate.
inline const QString kRakamRutini = QStringLiteral("Hesaplama:AySabitleriniYukle");

// The refusal of a figure a payment read: the month cannot be paid. A run that writes person by
// person undoes what it wrote and refuses the whole month.
class RakamReddi : public IsHatasi {
 public:
  explicit RakamReddi(const QString& mesaj) : IsHatasi(mesaj, kRakamRutini) {}
};

// Whether `e` is the refusal of a figure of the month (also once passed on as an IsHatasi of the
// gate's routine).
inline bool RakamReddiMi(const std::exception& e) {
  const auto* h = dynamic_cast<const IsHatasi*>(&e);
  return h && h->rutin() == kRakamRutini;
}

// A figure a payment may not use, and why (the rule it fails).
struct RakamEksigi {
  Sabitler::EksikTuru tur = Sabitler::EksikTuru::YasalOran;
  QString ad;
  std::optional<Sabitler::DevredilenKatsayi> devredilen;  // another half-year's coefficient
};

// A rate typed on a payment's screen in place of the month's figure (the stamp rate of the 4/C
// overtime, severance, the education allowance and the other payments): the payment takes it only
// as judged by the rule of the month's own figure, so a rate of 0 is refused by name as the
// month's would be. The screens start it from the month's figure.
class YazilanOran {
 public:
  // `deger` typed for the column `sutun` (Sb_Damga_Vergisi_Orani) of calendar month `ay` of year
  // `yil`, for the payment `is`; a statutory rate empty or 0 is refused (RakamReddi), saying where
  // it is typed (`yer`: by default the payment's screen).
  static YazilanOran yargila(QStringView sutun, const Para& deger, int yil, int ay, const QString& is,
                             const QString& yer = kEkrandakiKutu);
  static inline const QString kEkrandakiKutu = QStringLiteral("Oranı ekrandaki kutuya yazınız.");
  const Para& deger() const { return deger_; }
  operator const Para&() const { return deger_; }  // NOLINT: a judged rate is the rate

 private:
  explicit YazilanOran(const Para& deger) : deger_(deger) {}
  Para deger_;
};

// The figures of a month as a payment reads them: one accessor for every column of the month's
// constants row, named as the column, which refuses (RakamReddi) a figure its rule does not let a
// payment use. Made by the gate (AyinRakamlari); a month put together by hand (the tests of the
// calculation steps, the benchmarks, the raw loader) starts empty and judges nothing.
class Rakamlar {
 public:
  Rakamlar() = default;

#define MVX_RAKAM(uye) \
  const auto& uye() const { return oku(&Sabitler::SabitBilgileri::uye, u"" #uye); }
  MVX_SABIT_ALANLARI(MVX_RAKAM)
#undef MVX_RAKAM

  int ay() const { return ay_; }
  int yil() const { return yil_; }
  // The payment the figures were handed to, as a refusal names it.
  const QString& is() const { return is_; }

  // The row as it stands, unjudged, for what pays nothing with it: the constants library's notes
  // of carried amounts shown with a run's report. Payment code reads figures through the accessors
  // (RakamGecidiCheckTest lists the few callers).
  const Sabitler::SabitBilgileri& gosterilecekSatir() const { return satir_; }

  // A month put together by hand from `satir`, judging nothing. Nothing that pays calls it
  // (RakamGecidiCheckTest).
  static Rakamlar elleKur(Sabitler::SabitBilgileri satir) {
    Rakamlar r;
    r.satir_ = std::move(satir);
    return r;
  }
  // The row as it stands, for a month put together by hand: what it judged is forgotten. Nothing
  // that pays calls it (RakamGecidiCheckTest).
  Sabitler::SabitBilgileri& elle() {
    eksikler_.clear();
    return satir_;
  }

 private:
  friend OdemeRakamlari AyinRakamlari(const RakamKaynagi& kaynak, int ay, const QString& is);
  friend std::optional<OdemeRakamlari> AyinRakamlariVarsa(const RakamKaynagi& kaynak, int ay, const QString& is);
  friend YilinRakamlari YilinRakamlariniOku(const RakamKaynagi& kaynak, const QString& is);

  // The row `satir` of month `ay` (judged as calendar month `takvimAyi`) of year `yil` for the
  // payment `is`, refusing where they are read the figures `eksikler` (Sabitler::EksikRakamlar)
  // and the coefficients `devredilen` (Sabitler::OnaylanacakKatsayilar): the one rule of the gate,
  // for a month and for the months of a year alike.
  static Rakamlar yargila(Sabitler::SabitBilgileri satir, int ay, int takvimAyi, int yil, const QString& is,
                          const QList<Sabitler::EksikRakam>& eksikler,
                          const QList<Sabitler::DevredilenKatsayi>& devredilen);

  template <class T>
  const T& oku(T Sabitler::SabitBilgileri::*uye, QStringView sutun) const {
    if (!eksikler_.isEmpty()) denetle(sutun);
    return satir_.*uye;
  }
  void denetle(QStringView sutun) const;
  QString mesaj(const QString& sutun, const RakamEksigi& e) const;

  Sabitler::SabitBilgileri satir_;
  int ay_ = 0;
  int takvimAyi_ = 0;  // the calendar month it is judged as (a difference period's base month)
  int yil_ = 0;
  QString is_;
  // The figures refused, by lower-case column.
  QHash<QString, RakamEksigi> eksikler_;
};

// The figures of the calendar months 1..12 of a year, for a payment that reads a figure of another
// month than its own (the minimum wage's tax base of every month before the month, which places
// the month's exemption; a union-payment indicator of an earlier pay month): a figure belongs to
// its month and is judged by that month's rule. Read at once (one query for the year's rows; the
// gate's rule for each month, as AyinRakamlari judges it) by YilinRakamlariniOku, once per run;
// each figure is judged as it is read.
class YilinRakamlari {
 public:
  YilinRakamlari() = default;  // no month: a year put together by hand has none unless given
  // Month `ay` (1..12) of the year; nullptr when it has no constants row (or `ay` is no calendar
  // month).
  const Rakamlar* ay(int ay) const {
    return ay >= 1 && ay <= 12 && aylar_[size_t(ay - 1)] ? &*aylar_[size_t(ay - 1)] : nullptr;
  }
  // A year put together by hand from `satirlar` ([ay - 1]), judging nothing: the raw month loader
  // of the tests and the benchmarks. Nothing that pays calls it (RakamGecidiCheckTest).
  static YilinRakamlari elleKur(const std::array<std::optional<Sabitler::SabitBilgileri>, 12>& satirlar) {
    YilinRakamlari y;
    for (size_t i = 0; i < 12; ++i)
      if (satirlar[i]) y.aylar_[i] = Rakamlar::elleKur(*satirlar[i]);
    return y;
  }

 private:
  friend YilinRakamlari YilinRakamlariniOku(const RakamKaynagi& kaynak, const QString& is);
  std::array<std::optional<Rakamlar>, 12> aylar_;
};

}  // namespace Hesaplama
