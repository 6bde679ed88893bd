#pragma once
// Program-wide state of the payroll program, for the screens: the working period in force, the
// user and the rights of the menu item last dispatched, and the few values the screens hand one
// another. One instance, owned by the running Program (common/Program.h); tests start from a
// fresh Program.
//
// The working period is one value, `donem` (common/Donem.h); AktifKurumNo, AktifAy, BordroDb and
// the other period names below are that value's fields under the names the screens know, not
// copies of them. They are read here and written only by the period change (common/durum/ProgramDonemi.h):
// a screen or a loop that works on another institution builds that institution's period as a value
// of its own and hands it on; it never puts it in force. Logic is given the period as an argument,
// never this state.

#include <QDate>
#include <QString>
#include <array>
#include <memory>

#include "common/Donem.h"
#include "platform/db/Database.h"

class ProgramDonemi;  // common/durum/ProgramDonemi.h: the one writer of the period in force
struct TestDonemi;    // tests/support/TestDonemi.h: a test sets up the period it works in

struct Durum {
 private:
  friend class ProgramDonemi;
  friend struct TestDonemi;
  Donem donem_;

 public:
  Durum() = default;
  Durum(const Durum&) = delete;
  Durum& operator=(const Durum&) = delete;

  // The working period in force.
  const Donem& donem = donem_;

  // Its fields under their program-wide names.
  const int& AktifKurumNo = donem_.KurumNo;
  const QString& AktifKurumAdi = donem_.KurumAdi;
  const QString& AktifGorevGrubu = donem_.GorevGrubu;
  const QString& CalismaYili = donem_.CalismaYili;    // four characters, e.g. "2026"
  const int& AktifAy = donem_.Ay;                     // 1..12 months, 13..22 difference periods
  const QDate& CalismaTarihi = donem_.CalismaTarihi;  // last day of the working month after login
  const mvx::db::Database& SabitDb = donem_.SabitDb;
  const mvx::db::Database& BordroDb = donem_.BordroDb;
  const std::shared_ptr<const ClsGenelParametreler>& GenelParametreler = donem_.GenelParametreler;
  const QString& ProgramYolu = donem_.ProgramYolu;    // the program folder, without a trailing separator

  // User and rights of the menu item last dispatched.
  QString AktifKullanici;
  bool AktifGirisHakki = false;
  bool AktifYazmaHakki = false;
  QString AcilanFormAdi;

  // Currency unit names of the working year.
  QString ParaBirimiAdi = QStringLiteral("TL");
  QString KurusBirimiAdi = QStringLiteral("Krş");

  int HesapTuru = 0;             // kind of the calculation run in progress

  QString MenuSecimDosyasi;      // full path of the user's own SGK_MENU_SECIMI.INI (Kabuk::MenuSecimDosyasi)
  // The simplified tabbed window is the main window in use: set once by the start form from the
  // user's choice, never changed while the program runs. The screens that open differently under
  // it (the bank list's "Normal Maaş" unticked ...) read this, never the choice file, which the
  // user may change meanwhile for his next start.
  bool SadeMenuKullan = false;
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

  // The current person of the screens that work on one person (the letter editor's F10 sets it).
  long AktifPersonelNo = 0;
  QString AktifPersonelAdi;
  QString AktifPersonelSoyadi;

};

// The state of the program in force.
Durum& durum();
// A freshly started program (common/Program.h: Program::yenidenBaslat): every database closed,
// every registry and program object dropped.
void resetDurum();

// The screens' shorthands that read this state.
#include "common/durum/DonemKisayollari.h"
