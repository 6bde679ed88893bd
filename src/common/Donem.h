#pragma once
// The working period: which institution, year and month the work is about, with the databases it
// reads and writes and the month-bound objects every calculation and list needs.
//
// Logic receives the period as an argument (const Donem&) and keeps no state of its own; the
// screens find the period in force in the program state (durum(), whose AktifKurumNo, AktifAy,
// BordroDb, ... name the fields of this one value). A loop over institutions builds one period per
// institution (KurumDongusu), a salary run may copy one and open its own connections.
//
// Month index: 1..12 the calendar months, 13..22 the difference periods "FARK 1".."FARK 10".

#include <QDate>
#include <QString>
#include <memory>

#include "platform/db/Database.h"

class ClsGenelParametreler;  // the engine's general parameters of the month
namespace MGenel {
struct AyAdlari;  // the month's allowance names and letters, other-deduction names (engine)
}

enum class DonemTuru {
  NormalAy,    // a calendar month 1..12
  FarkDonemi,  // a difference period 13..22
};

struct Donem {
  QString ProgramYolu;   // the program folder, without a trailing separator
  int KurumNo = 0;
  QString KurumAdi;
  // The institution's identity (Okullar.OkulKimligi) as it was chosen or listed: its payroll
  // database is opened only while the institution is still at KurumNo and the file is its own
  // (common/KurumKimligi.h). Empty: not known (a period a test made by hand).
  QString KurumKimligi;
  QString GorevGrubu;    // the institution's duty group, as text ("1" when none is stored)
  QString CalismaYili;   // four characters, e.g. "2026"
  int Ay = 1;            // 1..12 months, 13..22 difference periods
  QDate CalismaTarihi;   // the last day of the working calendar month

  mvx::db::Database SabitDb;   // the shared database SABIT.MDB
  mvx::db::Database BordroDb;  // the payroll database of the institution and year

  // The month-bound objects, made when the period is opened or its month changes (DonemKancalari).
  std::shared_ptr<const ClsGenelParametreler> GenelParametreler;
  std::shared_ptr<const MGenel::AyAdlari> Adlar;
  // The month's coefficients of another half-year, as the main windows say them on entering the
  // month: those to confirm (which stop the payments) or those confirmed (the month is paid at
  // them and the difference is owed); empty for none.
  QString KatsayiNotu;

  DonemTuru tur() const { return Ay >= 13 ? DonemTuru::FarkDonemi : DonemTuru::NormalAy; }
  int yil() const { return CalismaYili.trimmed().toInt(); }
};

// The calendar month (1..12) of month index `ay`: itself for 1..12; for a difference period
// (13..22) the month it belongs to (Sb_Ay of its Sabit_Fark_Bilgileri row), `tanimsizsa` when the
// period has no definition. Database errors throw.
int TakvimAyi(const mvx::db::Database& bordroDb, int ay, int tanimsizsa = 12);
// The same for the period; without a definition, the month of the working date.
int TakvimAyi(const Donem& donem);

// Events after which the month-bound objects are made anew.
enum class DonemOlayi {
  KurumSecildi,  // an institution was chosen (or a loop over institutions took it up)
  AnaPencere,    // the main window's load, after the login and the institution selection
  AyDegisti,     // the month changed
};
