#pragma once
// The one writer of the program's working period (durum().donem and the names that show it:
// AktifKurumNo, AktifAy, BordroDb, ...). The period in force changes only through the period
// change: the program's start (its folder), the login (user, year and month), the institution
// selection, the month menus (all run by Kabuk::DonemiDegistir, which first asks, closes and
// afterwards opens anew the screens that follow the period), and the few refreshes of the period's
// own objects after a save of the institution in force (its name, its month's parameters and
// names).
//
// A screen or a loop that reads another institution never comes here: it builds that
// institution's period as a value of its own (KurumDongusu::kurumDonemi) and hands it to the
// functions and detail screens it calls, so a screen open beside it keeps saving into its own
// institution.

#include <QString>
#include <memory>

#include "common/Donem.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Database.h"

class ProgramDonemi {
 public:
  // The program folder (without a trailing separator), at the start.
  static void KlasorAyarla(const QString& klasor);
  // The month and year of the login: the working date (the month's last day), the month, the year
  // and the year's currency unit names.
  static void AyVeYilAyarla(int ay, int yil);
  // The year-end's move: month `ay` (January unless given) of year `yil` becomes the period, noted
  // as the user's last period. The caller opens the year's payroll database and makes the
  // month-bound objects (Kabuk::YeniYilaGec).
  static void YeniYilaGec(int yil, int ay = 1);
  // The institution chosen by the institution selection (its database is opened afterwards);
  // number 0 with empty texts: no institution. `kimlik`: its identity as the selection read it with
  // its name (empty: the identity of the institution at `no` now, read here).
  static void KurumAyarla(int no, const QString& ad, const QString& gorevGrubu, const QString& kimlik = {});
  // The name of the institution in force, as the constants screens saved it.
  static void KurumAdiAyarla(const QString& ad);
  // A month menu's change (CalismaDonemi::AyDegistir / AyiAyarla on the period in force).
  static bool AyDegistir(int ay);
  static bool AyiAyarla(int ay);

  // The shared database; a closed handle clears it.
  static void SabitDbAyarla(const mvx::db::Database& db);
  // Opens the payroll database of the period in force (institution 1 when none is chosen, the
  // year of the working date; genelmodule::BordroDbAc).
  static void BordroDbAc(const QString& baglanti, bool olustur, const genelmodule::TekrarSorusu& tekrar);
  // Clears the payroll database's handle (its connection closed by the caller).
  static void BordroDbBirak();

  // Notes the period in force as the one the user in force last worked in (the login offers it
  // to that user next time; common/ProgramKlasoru.h). The month changes note it themselves.
  static void KullaniciDoneminiSakla();

  // The month-bound objects of the period in force made anew (Kabuk::DonemNesneleriniYukle).
  static void NesneleriYukle(DonemOlayi olay);
  // The general parameters of the month in force, read anew after a save of them.
  static void GenelParametrelerAyarla(std::shared_ptr<const ClsGenelParametreler> parametreler);
  // The month's names of the period in force, after a save of the allowance names.
  static void AdlariAyarla(std::shared_ptr<const MGenel::AyAdlari> adlar);

 private:
  static Donem& donem();
};
