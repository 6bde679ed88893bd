#pragma once
// The approval selection of a printed list, without a window: the five approval texts of the
// month (SB_ONAY1..SB_ONAY5 of the month's Sabit_Bilgiler row, three lines of 30 characters each)
// and the list's choice of blocks (ListeOnay1..ListeOnay5, ListeOnaySayisi, ListeOnayOrtala of its
// ListeBilgileri row in the shared database). The dialog Form_Onay shows and edits them; lists
// that need only the number of ticked blocks read it with SeciliOnaySayisi.
//
// Rules kept here:
//   * a block is shown as printing reads it (ListeBilgisi::onaySatirlari): the text trimmed,
//     padded to 90, cut at 1, 31 and 61, each line trimmed;
//   * a block is stored as the constants editor stores it: each line trimmed, padded to 30, the
//     three run together (90 characters);
//   * the texts belong to the month's constants row, which is never created here: a month without
//     constants keeps its (empty) texts, and only the list's choice is saved;
//   * a list without a row gets one when its choice is saved (sub-number 0, one copy, ticked);
//   * every read and write failure throws IsHatasi: nothing is passed over.

#include <QString>
#include <array>

#include "common/Donem.h"
#include "platform/db/Database.h"

namespace OnaySecimi {

inline constexpr int kBlokSayisi = 5;
inline constexpr int kSatirSayisi = 3;
inline constexpr int kSatirGenisligi = 30;

using BlokMetni = std::array<QString, kSatirSayisi>;
using Metinler = std::array<BlokMetni, kBlokSayisi>;
using Secimler = std::array<bool, kBlokSayisi>;

// What the dialog shows for one list in one month.
struct Onaylar {
  Metinler metinler;       // [block 0..4][line 0..2], as shown
  Secimler secili{};       // the blocks the list prints
  bool ortala = false;     // "Yazdırırken Onayları Ortala"
  bool sabitSatiriVar = false;  // the month has its constants row: its texts can be changed

  int seciliSayisi() const;
};

// The number of ticked blocks.
int SeciliSayisi(const Secimler& secili);

// Loads the month's texts (period donem.Ay of donem.BordroDb) and the choice of list `listeAdi`
// (donem.SabitDb). No constants row: empty texts, sabitSatiriVar false. No list row: nothing
// ticked, not centred. A failed read throws IsHatasi ("Form_Onay:OnaylariYukle").
Onaylar OnaylariYukle(const Donem& donem, const QString& listeAdi);

// The number of ticked approval blocks of list `listeAdi` (its ListeOnay1..5 read as Booleans; 0
// when the list has no row), as the dialog shows it, for the lists that decide from it how many
// blocks they print. A failed read throws IsHatasi ("Form_Onay:SeciliOnaySayisi").
int SeciliOnaySayisi(const mvx::db::Database& sabitDb, const QString& listeAdi);

// A line as it is stored: trimmed, cut to 30 characters and padded with blanks to 30.
QString SatirHazirla(const QString& satir);
// A block as it is stored: its three lines (SatirHazirla) run together, 90 characters.
QString BlokHazirla(const BlokMetni& satirlar);

// Writes the five texts into the month's constants row (SB_ONAY1..SB_ONAY5). A month without a
// row is left without one and false is returned; true when written. A failed write throws
// IsHatasi ("Form_Onay:OnaylariKaydet") and changes nothing.
bool MetinleriKaydet(const Donem& donem, const Metinler& metinler);

// Writes the list's choice (ListeOnay1..5, ListeOnaySayisi = the ticks counted, ListeOnayOrtala 1
// or 0) into its row, adding the row when it has none. A failed write throws IsHatasi
// ("Form_Onay:OnaylariKaydet") and changes nothing.
void SecimleriKaydet(const mvx::db::Database& sabitDb, const QString& listeAdi, const Secimler& secili,
                     bool ortala);

// The dialog's save: the texts (when `metinler` changed and the month has its row) and the list's
// choice (when `secim` changed), in one unit of work over the payroll and the shared database:
// both are written or neither (another user holding either file: nothing changed, IsHatasi
// "Form_Onay:OnaylariKaydet" thrown). What it wrote, for the note the dialog ends with.
struct KayitSonucu {
  bool metinler = false;  // the month's approval texts were written
  bool secim = false;     // the list's choice was written
};
KayitSonucu Kaydet(const Donem& donem, const QString& listeAdi, const Onaylar& onaylar, bool metinler, bool secim);
// "OCAK ayının onay metinleri ve bu listenin onay seçimi (2 onay) kaydedildi."; empty when
// nothing was written.
QString KayitNotu(const KayitSonucu& kayit, const QString& ayAdi, const Onaylar& onaylar);

}  // namespace OnaySecimi
