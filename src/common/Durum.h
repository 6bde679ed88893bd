#pragma once
// Program-wide state of the payroll program, for the screens: the working period in force, the
// user and the rights of the menu item last dispatched, and the few values the screens hand one
// another. One instance, owned by the running Program (common/Program.h); tests start from a
// fresh Program.
//
// The working period is one value, `donem` (common/Donem.h); AktifKurumNo, AktifAy, BordroDb and
// the other period names below are that value's fields under the names the screens know, not
// copies of them: a new period is put in force by assigning `donem`. Logic is given the period as
// an argument, never this state.

#include <QDate>
#include <QString>
#include <array>
#include <memory>

#include "common/Donem.h"
#include "platform/db/Database.h"

struct Durum {
  Durum() = default;
  Durum(const Durum&) = delete;
  Durum& operator=(const Durum&) = delete;

  // The working period in force.
  Donem donem;

  // Its fields under their program-wide names.
  int& AktifKurumNo = donem.KurumNo;
  QString& AktifKurumAdi = donem.KurumAdi;
  QString& AktifGorevGrubu = donem.GorevGrubu;
  QString& CalismaYili = donem.CalismaYili;          // four characters, e.g. "2026"
  int& AktifAy = donem.Ay;                           // 1..12 months, 13..22 difference periods
  QDate& CalismaTarihi = donem.CalismaTarihi;        // last day of the working month after login
  mvx::db::Database& SabitDb = donem.SabitDb;
  mvx::db::Database& BordroDb = donem.BordroDb;
  std::shared_ptr<const ClsGenelParametreler>& GenelParametreler = donem.GenelParametreler;
  QString& ProgramYolu = donem.ProgramYolu;          // the program folder, without a trailing separator

  // User and rights of the menu item last dispatched.
  QString AktifKullanici;
  bool AktifGirisHakki = false;
  bool AktifYazmaHakki = false;
  QString AcilanFormAdi;

  // Currency unit names of the working year.
  QString ParaBirimiAdi = QStringLiteral("TL");
  QString KurusBirimiAdi = QStringLiteral("Krş");

  int HesapTuru = 0;             // kind of the calculation run in progress

  QString MenuSecimDosyasi;      // full path of SGK_MENU_SECIMI.INI
  QString KurumSecimKomutu;      // "ILK GIRIS", "OKUL DEGISTIR KOMUTU" or empty
  bool ProgramKapaniyor = false;
  long SifirlamaKatsayisi = 1;   // rounding coefficient of the common rounding
  bool TopluKurumModu = false;   // a screen working on all institutions drives the others
  std::array<QString, 13> PersonelTuruAdlari;  // by Per_Ucretli 0..12

  // The SGK period of the active month as an SGK screen last found it (Hesaplama::SgkDonemiBul):
  // start and end as yyyymmdd texts, both days included; the 15th-to-14th flag; its days.
  QString SGKDonemBaslangici, SGKDonemBitisi;
  bool SGKDonemi15_14Mu = false;
  int SGKDonemGunSayisi = 0;

  // Page settings read for the layout being printed (twips; paper code 0 keeps the layout's own).
  qint16 SayfaSolBosluk = 0;
  qint16 SayfaSagBosluk = 0;
  qint16 SayfaUstBosluk = 0;
  qint16 SayfaKagitBoyutu = 0;

};

// The state of the program in force.
Durum& durum();
// A freshly started program (common/Program.h: Program::yenidenBaslat): every database closed,
// every registry and program object dropped.
void resetDurum();
