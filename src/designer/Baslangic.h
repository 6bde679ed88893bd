#pragma once
// What the designer does for the operation the payroll program asked for in its hand-over.
// Operation 5 runs a design in the criteria form alone; every other operation shows the design
// window and, for 1-4 and 6-9, opens one of its dialogs over it. A dialog opened this way is the
// purpose of the program's run (`bytAnaMenuden` = 1): closing it ends the program.

#include <QtGlobal>

namespace Dizayn {

enum class BaslangicEylemi {
  BosPencere,     // any other code: the empty design window
  YeniDizayn,     // 1: "&Yeni", frmYeniDizayn
  RaporSecim,     // 2, 3, 4: frmRaporSecim with bytIslem 0 open, 1 delete, 2 restore
  Kriter,         // 5: frmKriter for the design of line 5
  DizaynAktarim,  // 6, 7, 8: frmDizaynAktarim with bytIslem 2 standard, 0 export, 1 import
  Grup,           // 9: frmGrup
};

struct BaslangicPlani {
  BaslangicEylemi eylem = BaslangicEylemi::BosPencere;
  bool pencereGoster = true;   // the design window is shown (every operation but 5)
  int bytIslem = 0;            // the dialog's mode
  bool anaMenuden = false;     // bytAnaMenuden of the dialog
  bool kilitGerekli = true;    // the designer holds Rapor.lock (every operation but 5)
  // The operation exists to change designs (new, delete, restore, standard load, import,
  // groups): refused at the start without the user's write right.
  bool yazmaGerekli = false;
};

BaslangicPlani Planla(int islemKodu);

// Puts the hand-over into the designer's state: the period (lines 1-3 as read), and for operation
// 5 the design number of line 5 as AktifDizaynNo (0 for every other operation).
void DurumaYaz(int kurumNo, int yil, int ay, int islemKodu, qint32 dizaynNo);

}  // namespace Dizayn
