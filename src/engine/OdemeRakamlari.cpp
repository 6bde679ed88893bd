#include "engine/OdemeRakamlari.h"

#include <algorithm>
#include <exception>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "constants/YillikDegerler.h"

namespace Hesaplama {

RakamKaynagi RakamKaynagi::donemin(const Donem& donem) {
  return {donem.BordroDb, donem.SabitDb, donem.ProgramYolu, donem.KurumNo, donem.yil()};
}

std::optional<Para> AyinDamgaOrani(const Donem& donem) {
  try {
    return Para::fromDoubleBankers(double(AyinRakamlari(donem, donem.Ay)->Sb_Damga_Vergisi_Orani()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

YazilanOran YazilanDamgaOrani(const Donem& donem, const Para& deger, const QString& is) {
  return YazilanOran::yargila(u"Sb_Damga_Vergisi_Orani", deger, donem.yil(), donem.Ay, is);
}

int TakvimAyi(const mvx::db::Database& bordroDb, int ay) {
  if (ay >= 1 && ay <= 12) return ay;
  if (ay <= 12 || ay > Sabitler::kSonAy) return 0;
  const QVariant esas = bordroDb.lookup(
      QStringLiteral("SELECT Sb_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Fark_Ay = ? ORDER BY Sb_Kacinci, rowid LIMIT 1"),
      {ay - 12});
  const int a = esas.isValid() ? esas.toInt() : 0;
  return a >= 1 && a <= 12 ? a : 0;
}

// ---- the figures, judged as they are read ---------------------------------------------------------

QString Rakamlar::mesaj(const QString& sutun, const RakamEksigi& e) const {
  Q_UNUSED(sutun);
  if (e.devredilen) return Sabitler::DevredilenKatsayiRedMesaji(yil_, takvimAyi_, {*e.devredilen}, is_);
  if (e.tur == Sabitler::EksikTuru::YillikDeger) return Sabitler::EksikYillikDegerMesaji(ay_, {e.ad}, is_);
  return Sabitler::EksikYasalOranMesaji(yil_, ay_, {e.ad}, is_);
}

void Rakamlar::denetle(QStringView sutun) const {
  const auto i = eksikler_.constFind(sutun.toString().toLower());
  if (i != eksikler_.cend()) throw RakamReddi(mesaj(i.key(), *i));
}

YazilanOran YazilanOran::yargila(QStringView sutun, const Para& deger, int yil, int ay, const QString& is,
                                 const QString& yer) {
  const QString ad = Sabitler::YasalOranAdi(sutun, yil);
  if (!ad.isEmpty() && deger <= Para()) throw RakamReddi(Sabitler::YazilanYasalOranMesaji(yil, ay, ad, is, yer));
  return YazilanOran(deger);
}

// ---- the gate -----------------------------------------------------------------------------------------

const VergiDilimleri& OdemeRakamlari::dilimler() const {
  if (dilimler_.VergiDilimleriYok)
    throw RakamReddi(Sabitler::EksikYillikDegerMesaji(ay(), {Sabitler::kGelirVergisiDilimleriAdi}, rakamlar_.is()));
  return dilimler_;
}

void OdemeRakamlari::maasHesabiIcinDenetle() const {
  QStringList bos = yillikBoslar_;
  if (dilimler_.VergiDilimleriYok) bos << Sabitler::kGelirVergisiDilimleriAdi;
  if (!bos.isEmpty()) throw RakamReddi(Sabitler::EksikYillikDegerMesaji(ay(), bos, rakamlar_.is()));
  yasalOranlariDenetle();
  if (!devredilen_.isEmpty())
    throw RakamReddi(Sabitler::DevredilenKatsayiRedMesaji(yil(), takvimAyi_, devredilen_, rakamlar_.is()));
}

void OdemeRakamlari::yasalOranlariDenetle(std::initializer_list<Sabitler::YasalOranTuru> turler) const {
  QStringList bos;
  for (const Sabitler::EksikRakam& e : yasalBoslar_)
    if (turler.size() == 0 || std::find(turler.begin(), turler.end(), e.oranTuru) != turler.end()) bos << e.ad;
  if (!bos.isEmpty()) throw RakamReddi(Sabitler::EksikYasalOranMesaji(yil(), ay(), bos, rakamlar_.is()));
}

OdemeRakamlari AyinRakamlari(const RakamKaynagi& kaynak, int ay, const QString& is) {
  std::optional<OdemeRakamlari> r = AyinRakamlariVarsa(kaynak, ay, is);
  if (!r)
    throw IsHatasi(Module_Ortak::AyAdiGetir(ay) + QStringLiteral(" ayının sabit bilgileri oluşturulmamış !"),
                   kRakamRutini);
  return std::move(*r);
}

Rakamlar Rakamlar::yargila(Sabitler::SabitBilgileri satir, int ay, int takvimAyi, int yil, const QString& is,
                           const QList<Sabitler::EksikRakam>& eksikler,
                           const QList<Sabitler::DevredilenKatsayi>& devredilen) {
  Rakamlar k;
  k.satir_ = std::move(satir);
  k.ay_ = ay;
  k.takvimAyi_ = takvimAyi;
  k.yil_ = yil;
  k.is_ = is;
  for (const Sabitler::EksikRakam& e : eksikler) k.eksikler_.insert(e.sutun.toLower(), RakamEksigi{e.tur, e.ad, std::nullopt});
  for (const Sabitler::DevredilenKatsayi& d : devredilen) {
    RakamEksigi& e = k.eksikler_[d.sutun.toLower()];
    if (!e.ad.isEmpty()) continue;  // empty besides: named as the empty value it is
    e = RakamEksigi{Sabitler::EksikTuru::YillikDeger, d.ad, d};
  }
  return k;
}

namespace {
Sabitler::DevirKaynagi devirKaynagi(const RakamKaynagi& kaynak) {
  return {kaynak.bordroDb, kaynak.sabitDb, 1, kaynak.programYolu, kaynak.kurumNo, kaynak.yil};
}
}  // namespace

std::optional<OdemeRakamlari> AyinRakamlariVarsa(const RakamKaynagi& kaynak, int ay, const QString& is) {
  OdemeRakamlari r;
  std::optional<Sabitler::SabitBilgileri> satir;
  try {
    satir = Sabitler::SabitBilgileriOku(kaynak.bordroDb, ay);
    if (!satir) return std::nullopt;
    r.dilimler_ = GelirVergisiDilimleriniYukle(kaynak.bordroDb, ay);
    // A difference period is judged as the calendar month it re-pays.
    r.takvimAyi_ = TakvimAyi(kaynak.bordroDb, ay);
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRakamRutini);
  }
  // The figures no payment may use as they stand: the yearly values a run cannot do without and
  // the statutory rates (each refused where it is read), ...
  const QList<Sabitler::EksikRakam> eksikler = Sabitler::EksikRakamlar(*satir, kaynak.yil, r.takvimAyi_);
  // A statutory rate the year's figures give is named with the empty yearly values by a salary
  // run, and with the statutory rates by a payer that checks only those of its insurances.
  for (const Sabitler::EksikRakam& e : eksikler)
    if (e.yasalOran) r.yasalBoslar_ << e;
  r.yillikBoslar_ = Sabitler::HesabiEngelleyenBoslar(*satir, kaynak.yil, r.takvimAyi_, true);
  // ... and the coefficients of another half-year, neither the program's figures of the month's own
  // half-year nor typed nor confirmed for it: everyone would be paid at them. Every month, so that
  // no way of making a month (a database made in December, a copy, the year-end) skips it.
  if (r.takvimAyi_ >= 1) {
    const Sabitler::DevirKaynagi devir = devirKaynagi(kaynak);
    r.devredilen_ = Sabitler::OnaylanacakKatsayilar(devir, *satir, r.takvimAyi_);
    r.onayli_ = Sabitler::OnaylanmisDevredilenKatsayilar(devir, *satir, r.takvimAyi_);
  }
  r.rakamlar_ = Rakamlar::yargila(std::move(*satir), ay, r.takvimAyi_, kaynak.yil, is, eksikler, r.devredilen_);
  return r;
}

YilinRakamlari YilinRakamlariniOku(const RakamKaynagi& kaynak, const QString& is) {
  YilinRakamlari y;
  std::array<std::optional<Sabitler::SabitBilgileri>, 12> satirlar;
  std::optional<Sabitler::SabitBilgileri> gecenAralik;
  try {
    satirlar = Sabitler::YilinSabitBilgileriOku(kaynak.bordroDb);
    // The last month of the half-year before, by which a carried coefficient is told: December of
    // the year before for January to June (read once), June for July to December.
    if (std::any_of(satirlar.begin(), satirlar.begin() + 6, [](const auto& s) { return s.has_value(); }))
      gecenAralik = Sabitler::OncekiYariYilinSonAyi(kaynak.bordroDb, kaynak.programYolu, kaynak.kurumNo, kaynak.yil, 1);
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRakamRutini);
  }
  const Sabitler::DevirKaynagi devir = devirKaynagi(kaynak);
  const std::optional<Sabitler::SabitBilgileri> haziran = satirlar[5];
  for (int ay = 1; ay <= 12; ++ay) {
    std::optional<Sabitler::SabitBilgileri>& satir = satirlar[size_t(ay - 1)];
    if (!satir) continue;
    const QList<Sabitler::EksikRakam> eksikler = Sabitler::EksikRakamlar(*satir, kaynak.yil, ay);
    const QList<Sabitler::DevredilenKatsayi> devredilen =
        Sabitler::OnaylanacakKatsayilar(devir, *satir, ay, ay <= 6 ? gecenAralik : haziran);
    y.aylar_[size_t(ay - 1)] = Rakamlar::yargila(std::move(*satir), ay, ay, kaynak.yil, is, eksikler, devredilen);
  }
  return y;
}

}  // namespace Hesaplama
