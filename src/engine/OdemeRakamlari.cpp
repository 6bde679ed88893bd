#include "engine/OdemeRakamlari.h"

#include <exception>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "constants/YillikDegerler.h"

namespace Hesaplama {

RakamKaynagi RakamKaynagi::donemin(const Donem& donem) {
  return {donem.BordroDb, donem.SabitDb, donem.ProgramYolu, donem.KurumNo, donem.yil()};
}

OdemeRakamlari AyinRakamlari(const RakamKaynagi& kaynak, int ay, const QString& is, const Okunanlar& okunan) {
  OdemeRakamlari r;
  r.ay_ = ay;
  r.yil_ = kaynak.yil;
  try {
    std::optional<Sabitler::SabitBilgileri> satir = Sabitler::SabitBilgileriOku(kaynak.bordroDb, ay);
    if (!satir)
      throw IsHatasi(Module_Ortak::AyAdiGetir(ay) + QStringLiteral(" ayının sabit bilgileri oluşturulmamış !"),
                     kRakamRutini);
    r.sabit_ = std::move(*satir);
    r.dilimler_ = GelirVergisiDilimleriniYukle(kaynak.bordroDb, ay);
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kRakamRutini);
  }
  // The yearly values without which nobody can be paid right: the coefficients, the brackets and
  // the values of the year's figures every run reads.
  const auto okur = [&](const QString& sutun) { return okunan.katsayilar.contains(sutun, Qt::CaseInsensitive); };
  QStringList bos;
  if (okunan.yillikDegerler) {
    bos = Sabitler::HesabiEngelleyenBoslar(r.sabit_, kaynak.yil, ay, !r.dilimler_.VergiDilimleriYok);
  } else {
    if (ay >= 1 && ay <= 12)
      for (const Sabitler::YillikSutun* y : Sabitler::BosYillikSutunlar(r.sabit_))
        if (y->gerek == Sabitler::Gerek::Her && okur(QString::fromLatin1(y->sutun))) bos << QString::fromUtf8(y->ad);
    if (okunan.dilimler && r.dilimler_.VergiDilimleriYok) bos << Sabitler::kGelirVergisiDilimleriAdi;
  }
  if (!bos.isEmpty()) throw IsHatasi(Sabitler::EksikYillikDegerMesaji(ay, bos, is), kRakamRutini);
  // A month holding the coefficients of another half-year, neither the program's figures of its
  // own half-year nor typed nor confirmed for it: everyone would be paid at them. Every month, so
  // that no way of making a month (a database made in December, a copy, the year-end) skips it.
  if (ay >= 1 && ay <= 12) {
    const Sabitler::DevirKaynagi devir{kaynak.bordroDb, kaynak.sabitDb, 1, kaynak.programYolu, kaynak.kurumNo,
                                       kaynak.yil};
    QList<Sabitler::DevredilenKatsayi> eski = Sabitler::OnaylanacakKatsayilar(devir, r.sabit_, ay);
    eski.removeIf([&](const Sabitler::DevredilenKatsayi& k) { return !okur(k.sutun); });
    if (!eski.isEmpty()) throw IsHatasi(Sabitler::DevredilenKatsayiRedMesaji(kaynak.yil, ay, eski, is), kRakamRutini);
    r.onayli_ = Sabitler::OnaylanmisDevredilenKatsayilar(devir, r.sabit_, ay);
    r.onayli_.removeIf([&](const Sabitler::DevredilenKatsayi& k) { return !okur(k.sutun); });
  }
  // The rates the law fixes: a stamp-tax or premium rate of 0 is a missing figure, not a choice.
  QStringList oranlar;
  const QStringList bosOranlar = Sabitler::BosYasalOranlar(r.sabit_, kaynak.yil);
  const QStringList bosSutunlar = Sabitler::BosYasalOranSutunlari(r.sabit_, kaynak.yil);
  for (qsizetype i = 0; i < bosOranlar.size(); ++i)
    if (!okunan.oranlar || okunan.oranlar->contains(bosSutunlar[i], Qt::CaseInsensitive)) oranlar << bosOranlar[i];
  if (!oranlar.isEmpty()) throw IsHatasi(Sabitler::EksikYasalOranMesaji(kaynak.yil, ay, oranlar, is), kRakamRutini);
  return r;
}

}  // namespace Hesaplama
