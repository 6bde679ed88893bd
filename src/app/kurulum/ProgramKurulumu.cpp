#include "app/kurulum/ProgramKurulumu.h"

#include <memory>

#include "bank/ekran/BankaListeEkranlari.h"
#include "bulk/ekran/TopluEkranlari.h"
#include "bank/ekran/BankaTanimEkranlari.h"
#include "bulk/GelirVergisiMatrahi.h"
#include "closing/SabitAktar.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/DonemKancalari.h"
#include "common/durum/Durum.h"
#include "common/durum/ProgramDonemi.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/Komut.h"
#include "constants/DevredilenTutarlar.h"
#include "constants/ekran/SabitEkranlari.h"
#include "constants/katsayi/KatsayiEkranlari.h"
#include "constants/tanimlar/GorevTanimlari.h"
#include "constants/tanimlar/SabitTanimlar.h"
#include "constants/tanimlar/TazminatIsimleri.h"
#include "declarations/ekran/BildirgeEkranlari.h"
#include "declarations/web/SgkWebEkrani.h"
#include "deductions/ekran/BesEmekliListeEkranlari.h"
#include "deductions/ekran/IcraSendikaEkranlari.h"
#include "engine/AyAdlari.h"
#include "engine/DonemNesneleri.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/ekran/EkDersEkranOrtak.h"
#include "lists/GelirVergisiListesi.h"
#include "lists/ekran/ListeEkranlari.h"
#include "payrolls/ekran/BordroEkranlari.h"
#include "payrolls/ekran/OnayVeDefterEkranlari.h"
#include "personnel/ResimTasima.h"
#include "personnel/ekran/PersonelEkranlari.h"
#include "promotions/TerfiHesabi.h"
#include "payments/ekran/OdemeEkranlari.h"
#include "promotions/ekran/TerfiEkranlari.h"
#include "reporting/ekran/OnizlemeAraclari.h"
#include "runs/MaasHesabi.h"
#include "runs/ekran/HesapEkranlari.h"
#include "runs/ekran/SonucEkranlari.h"
#include "schema/VeriKontrolu.h"
#include "shell/kullanici/KullaniciEkranlari.h"
#include "shell/tanimlar/Tanimlar.h"
#include "vouchers/ekran/HarcamaEkranlari.h"
#include "vouchers/ekran/NakitFisiEkranlari.h"
#include "freelists/ekran/YukTablosuEkranlari.h"
#include "app/kurulum/TopluListelemeBaglantilari.h"
#include "freelists/ekran/TopluListelemeEkranlari.h"
#include "closing/ekran/KapanisEkranlari.h"
#include "closing/ekran/frmYedekAlAc.h"
#include "freelists/ekran/SerbestEkranlari.h"
#include "exchange/ekran/WebEkranlari.h"
#include "exchange/ekran/EpostaEkranlari.h"

namespace ProgramKurulumu {

namespace {

// The income-tax list of the base list's ticked rows over the salary kinds ticked on it.
std::unique_ptr<rpt::Report> vergiListesi(const GelirVergisiMatrahi::MatrahListesi& liste) {
  using L = GelirVergisiMatrahi::MatrahListesi;
  const mvx::grid::Sheet& t = liste.personel();
  QList<GelirVergisiListesi::Kisi> kisiler;
  for (int r = 1; r <= t.maxRows(); ++r)
    kisiler.append({t.text(r, L::sNo).trimmed().toInt(), t.text(r, L::sAdSoyad),
                    MGenel::NullToCurrency(t.text(r, L::sMatrah)), t.isTicked(r, L::sIsaret)});
  const GelirVergisiMatrahi::Kaynaklar& k = liste.kaynaklar();
  const GelirVergisiListesi::Sonuc sonuc =
      GelirVergisiListesi::Topla(liste.donem(), kisiler, {k.normal, k.fark, k.ekders, k.terfi, k.kistel});
  // A list that left out what a source holds would print wrong totals: it is not printed.
  if (!sonuc.uyarilar.isEmpty())
    throw IsHatasi(QStringLiteral("Vergi listesi hazırlanamadı:\n") + sonuc.uyarilar.join(u'\n'),
                   QStringLiteral("ArGelirVergisiListesi:General"));
  return GelirVergisiListesi::RaporYap(liste.donem(), sonuc, QDate::currentDate());
}

}  // namespace

void KancalariKur() {
  // The preview tools that open a window (exports, page settings).
  Active_Report_Ayar::OnizlemeAraclariniKur();

  genelmodule::VeritabaniKancalari& k = genelmodule::Kancalar();
  // A payroll database whose recorded schema version is older is checked when it is opened.
  k.acilisKontrolu = [](const Donem& d) {
    return Sema::BordroDbAcilisKontrolu(d.BordroDb, d.yil(), d.KurumNo, d.ProgramYolu, d.SabitDb).sorunlar;
  };
  // ... and whether it would find anything to do (the runs over institutions ask on their thread).
  k.guncel = [](const mvx::db::Database& db, int yil) { return Sema::BordroDbGuncel(db, yil); };
  // A payroll database made after January: the duty defaults (the user making it may write) ...
  k.gorevVarsayilan = [](const Donem& d) { SabitTanimlar::GorevVarsayilanGoster(d, nullptr, true); };
  // ... and January's constants in every month up to the working one.
  k.sabitAktar = [](const Donem& d, int kaynakAy, int hedefAy) { Kapanis::SabitAktar(d, kaynakAy, hedefAy); };

  // The promotion calculator the salary runs apply a pending promotion with.
  MaasHesabi::TerfiHesaplayiciKaydet([] { return std::make_shared<Terfi::TerfiHesaplayicisi>(); });

  // The month-bound objects of a period: the engine's (the extra lessons load their month where
  // they work on it).
  Kabuk::DonemKancasiEkle(&Motor::DonemNesneleriniYukle);

  // What the month's coefficients of another half-year are, which the main windows say on
  // entering the month (the runs refuse those to confirm; those confirmed are paid at).
  Kabuk::DonemKancasiEkle([](Donem& d, DonemOlayi) {
    d.KatsayiNotu = Sabitler::AyinKatsayiNotu(
        {d.BordroDb, d.SabitDb, SabitTanimlar::GorevGrubuNo(d.GorevGrubu), d.ProgramYolu, d.KurumNo, d.yil()}, d.Ay);
  });

  // Photo moves of a bulk run that a killed program left halfway are finished or undone.
  Kabuk::DonemKancasiEkle(&Personel::TasimaKancasi);

  // A save of the allowance names refreshes the names of the period in force at once.
  SabitTanimlar::TazminatListesiKancasiKaydet([](const SabitTanimlar::TazminatListeleri& l) {
    const Donem& d = durum().donem;
    auto adlar = d.Adlar ? std::make_shared<MGenel::AyAdlari>(*d.Adlar) : std::make_shared<MGenel::AyAdlari>();
    for (int i = 0; i < MGenel::kTazminatSayisi; ++i) {
      adlar->TazminatAdlari[size_t(i)] = i < l.adlar.size() ? l.adlar.at(i) : QString();
      adlar->TazminatTipleri[size_t(i)] = i < l.tipler.size() ? l.tipler.at(i) : QString();
    }
    ProgramDonemi::AdlariAyarla(std::move(adlar));
  });

  // The lists the bulk listings print, by catalogue row.
  TopluListelemeListeleriniKaydet();

  // "&Vergi Listesi (F8)" of the income-tax base list and of the child-count list.
  GelirVergisiMatrahi::VergiListesiKaydet(&vergiListesi);
}

void EkranlariKaydet() {
  KullaniciEkranlari::Kaydet();
  Tanimlar::EkranlariKaydet();
  SabitTanimlar::EkranlariKaydet();
  SabitEkranlari::Kaydet();
  KatsayiEkranlari::Kaydet();
  OnayVeDefterEkranlari::Kaydet();
  BordroEkranlari::Kaydet();
  PersonelEkranlari::Kaydet();
  HesapEkranlari::Kaydet();
  BankaListeEkranlari::Kaydet();
  BankaTanimEkranlari::Kaydet();
  HarcamaEkranlari::Kaydet();
  SonucEkranlari::Kaydet();
  IcraSendikaEkranlari::Kaydet();
  NakitFisiEkranlari::Kaydet();
  BesEmekliListeEkranlari::Kaydet();
  TerfiEkranlari::Kaydet();
  BildirgeEkranlari::Kaydet();
  EkDersEkrani::Kaydet();
  ListeEkranlari::Kaydet();
  TopluEkranlari::Kaydet();
  OdemeEkranlari::Kaydet();
  SgkWebEkrani::Kaydet();
  SerbestListeEkranlari::YukTablosuKaydet();
  SerbestListeEkranlari::TopluListelemeKaydet();
  KapanisEkranlari::Kaydet();
  YedekEkrani::Kaydet();
  SerbestEkranlari::Kaydet();
  WebEkranlari::Kaydet();
  EpostaEkranlari::Kaydet();
}

}  // namespace ProgramKurulumu
