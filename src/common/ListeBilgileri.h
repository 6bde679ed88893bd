#pragma once
// The print settings a list keeps in ListeBilgileri of the shared database, under the list
// form's name (ListeAdi): the number of copies and the approval blocks it prints; and the
// approval texts of the month (SB_ONAY1..SB_ONAY5 of Sabit_Bilgiler in the payroll database).
//
// Columns used: ListeBilgileri.ListeAdi, ListeAltSira, ListeNushaSayisi, ListeIsaretli,
// ListeOnay1..ListeOnay5; Sabit_Bilgiler.Sb_Ay, SB_ONAY1..SB_ONAY5. When a list has several rows
// (sub-numbers ListeAltSira), the one with the lowest sub-number is the list's.

#include "platform/db/Database.h"

#include <QString>
#include <array>

namespace mvx::liste {

// The approval blocks a list prints, packed: slot 1 holds the first ticked block, slot 2 the
// next, and so on; slots after the last ticked block are empty. A layout copies slot k into its
// k-th approval position counted from the left.
struct OnayMetinleri {
  std::array<std::array<QString, 3>, 5> slotlar;  // [slot 0..4][line 0..2]
  int sayi = 0;                                   // filled slots

  // Line 1..3 of slot 1..5; empty outside.
  QString satir(int slot, int satirNo) const;
};

namespace ListeBilgisi {

// Copies of the list: ListeNushaSayisi of its row; a stored 0 (or Null) reads as 1, and so does
// a list without a row (the designed "1").
int nushaSayisiOku(const mvx::db::Database& sabitDb, const QString& listeAdi);
// Stores the copies typed in the copies box: a text that is no whole number above 0 (empty, "0")
// is stored as 1. A missing row is added (ListeAltSira 0, ListeIsaretli 1). Returns the number
// stored. Database errors throw mvx::db::DbError.
int nushaSayisiKaydet(const mvx::db::Database& sabitDb, const QString& listeAdi,
                      const QString& kutuMetni);

// The ticks of approval blocks 1..5 of the list (ListeOnay1..5 read as Booleans); all false
// without a row.
std::array<bool, 5> onaySecimleri(const mvx::db::Database& sabitDb, const QString& listeAdi);

// Cuts an approval text into its three lines: the text trimmed, lines at positions 1, 31 and 61
// of 30 characters each, each trimmed; characters after the 90th are not shown.
std::array<QString, 3> onaySatirlari(const QString& metin);

// Loads the approval blocks the list prints for the month: its ticks and the month's texts,
// packed into slots. Never fails: what cannot be read stays empty (no row of the list: nothing
// ticked; no constants row of the month: empty lines).
OnayMetinleri onaylariYukle(const mvx::db::Database& sabitDb, const mvx::db::Database& bordroDb,
                            const QString& listeAdi, int ay);

}  // namespace ListeBilgisi

}  // namespace mvx::liste
