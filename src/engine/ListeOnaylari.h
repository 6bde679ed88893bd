#pragma once
// The approval blocks of a printed list and the page count of a list's print grid.
//
// A list prints up to five approval blocks: which of them is a setting of the list
// (ListeBilgileri of the shared database, under the list form's name), their texts are the
// month's SB_ONAY1..SB_ONAY5 (three lines of 30 characters each). A list form loads them just
// before it prints and hands them to its layout: every print gets its own, so a layout never
// prints the blocks of another list.

#include <QString>
#include <QStringList>
#include <array>

#include "common/Donem.h"
#include "platform/db/Database.h"

namespace mvx::grid {
class Sheet;
}

namespace genelmodule {

struct OnayBilgileri {
  // Whether block k (1..5) is ticked for the list: OnayVar[k - 1].
  std::array<bool, 5> OnayVar{};
  // Line `satir` (1..3) of the `sutun`-th ticked block (1..5), packed to the left: column c holds
  // the c-th ticked block in the order 1..5; columns after the last ticked block are empty. Empty
  // outside the ranges.
  QString OnayMetni(int satir, int sutun) const;

  std::array<std::array<QString, 5>, 3> metinler;  // [line - 1][column - 1]
};

// The approval blocks of list `listeAdi` in the period's month. Never fails: what cannot be read
// stays unticked or empty (no settings row of the list: nothing ticked; no constants row of the
// month: the ticks, with empty lines).
OnayBilgileri OnayBilgileriniYukle(const Donem& donem, const QString& listeAdi);

// The printed lists that receive default approval settings, in the order they are given them
// ("Frm_EkdersBordrosu" stands twice).
const QStringList& VarsayilanOnayListeleri();

// Makes sure list `listeAdi` (trimmed) has a ListeBilgileri row (added with sub-number 0, one
// copy, ticked) and resets its approval settings: five blocks, not centred, all five shown. Of a
// list with several sub-numbers only its first row is reset.
void ListeBilgisiVarsayilan(const mvx::db::Database& sabitDb, const QString& listeAdi);
// Gives every list of VarsayilanOnayListeleri its default approval settings, in one unit of work:
// a failure leaves every list as it was and throws IsHatasi ("General:ListeBilgileriVarsayilan").
void ListeBilgileriVarsayilan(const mvx::db::Database& sabitDb);
// "Onayları Listelere Aktar": every standard list gets its row (ListeBilgileriVarsayilan), then
// every list's row its approval choices reset to all five approvals (ListeOnaySayisi 5,
// ListeOnayOrtala 0, ListeOnay1..5 true), in one unit of work. Returns the number of rows reset.
// Throws DbError or IsHatasi; every list is then as it was.
int ListeOnaylariniVarsayilanYap(const mvx::db::Database& sabitDb);

// The pages of a list: the rows 1..maxRows of `izgara` whose cell of column `sutun` reads exactly
// "1", divided by the rows per page and rounded up; a rows-per-page of 0 or less counts as 1. No
// ticked row gives 0 pages.
int SayfaSayisiHesapla(const mvx::grid::Sheet& izgara, int sutun, int sayfaSatiri);

}  // namespace genelmodule
