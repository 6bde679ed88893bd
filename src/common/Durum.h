#pragma once
// Program-wide state of the payroll program: the working period, the user and the open databases.
// One instance, set at login, at institution selection and at a month change, read everywhere.
// Tests reset it through resetDurum().

#include <QDate>
#include <QString>
#include <array>
#include <memory>

#include "platform/db/Database.h"

class ClsGenelParametreler;  // the general-parameters object of the active month

// The code picker's record: the caller names the table, the picker fills the choice.
struct TanimSecimiKaydi {
  QString TabloAdi;
  QString SecilenKod;
  QString SecilenTanim;
};

struct Durum {
  // Working period and institution.
  int AktifKurumNo = 0;
  QString AktifKurumAdi;
  QString AktifGorevGrubu;
  QString CalismaYili;           // four characters, e.g. "2026"
  int AktifAy = 1;               // 1..12 months, 13..22 difference periods
  QDate CalismaTarihi;           // last day of the working month after login

  // User and rights of the menu item last dispatched.
  QString AktifKullanici;
  bool AktifGirisHakki = false;
  bool AktifYazmaHakki = false;
  QString AcilanFormAdi;

  // Currency unit names of the working year.
  QString ParaBirimiAdi = QStringLiteral("TL");
  QString KurusBirimiAdi = QStringLiteral("Krş");

  // Open databases.
  mvx::db::Database SabitDb;
  mvx::db::Database BordroDb;

  std::shared_ptr<ClsGenelParametreler> GenelParametreler;
  int HesapTuru = 0;             // kind of the calculation run in progress
  QString ProgramYolu;           // the program folder, without a trailing separator

  QString MenuSecimDosyasi;      // full path of SGK_MENU_SECIMI.INI
  QString KurumSecimKomutu;      // "ILK GIRIS", "OKUL DEGISTIR KOMUTU" or empty
  bool ProgramKapaniyor = false;
  long SifirlamaKatsayisi = 1;   // rounding coefficient of the common rounding
  bool TopluKurumModu = false;   // a screen working on all institutions drives the others
  QString SecilenKlasor;         // folder chosen in the modal folder picker
  std::array<QString, 13> PersonelTuruAdlari;  // by Per_Ucretli 0..12
  long SecilenPersonelNo = 0;

  // Page settings read for the layout being printed (twips; paper code 0 keeps the layout's own).
  qint16 SayfaSolBosluk = 0;
  qint16 SayfaSagBosluk = 0;
  qint16 SayfaUstBosluk = 0;
  qint16 SayfaKagitBoyutu = 0;

  TanimSecimiKaydi TanimSecimi;
  bool IcraDaireleriYeni = false;
};

// The one instance.
Durum& durum();
// Back to a freshly started program (closes nothing: callers close the databases first).
void resetDurum();
