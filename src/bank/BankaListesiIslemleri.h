#pragma once
// The bank list form's rules that need no window: where the work files of a bank go and what an e-mail to the branch carries.
//
// Work files live in a folder of the program instance's temporary folder named after the
// branch's number ({temporary folder}/{BankaSubeSiraNo}/), readable by the owner only; their names
// follow the bank chosen at the time. A file name that comes from the bank definitions is used
// only when it is a plain name (letters, digits, ".", "_", "-"), so it can never lead out of
// that folder.

#include <QList>
#include <QString>

#include "engine/SecimListeleri.h"

namespace Banka {

// The message refusing a bank file name that is not plain (DuzDosyaAdiMi); empty when it is.
QString dosyaAdiDenetle(const QString& ad);

// The work files of a bank.
struct BankaDosyaYollari {
  QString isKlasoru;     // {temporary folder}/{BankaSubeSiraNo}
  QString bankaDosyasi;  // {isKlasoru}/{institution}{BankaDisketDosyaAdi}; empty for Halk Bankası
                         // and for a file name that is not plain
  QString pdf;           // {isKlasoru}/{institution}MaasListesi.pdf
  QString halkExcel;     // {isKlasoru}/{institution}MaasListesi.xlsx; Halk Bankası only
};
BankaDosyaYollari dosyaYollari(const QString& geciciKlasor, int kurumNo, const genelmodule::SeciliBanka& b);
// Makes the work folder (owner-only) and deletes the leftovers of an earlier run. False when the
// folder cannot be made.
bool isKlasorunuHazirla(const BankaDosyaYollari& y);

// One mail of the bulk e-mail sender: recipient, address, attachment, description.
struct EPostaAlicisi {
  QString ad, adres, dosya, aciklama;
  bool operator==(const EPostaAlicisi&) const = default;
};
// What must hold before anything is produced for an e-mail: the branch's address when the bank
// file is sent, a plain file name for that file. The message, or empty.
QString epostaDenetle(bool bankaDosyasi, const genelmodule::SeciliBanka& b);
// The recipient rows for the files that exist, in order: the bank file (Halk Bankası: its
// spreadsheet) "Maaş Bilgi Dosyası", the list "Maaş Listesi".
QList<EPostaAlicisi> epostaAlicilari(const genelmodule::SeciliBanka& b, const BankaDosyaYollari& y);

}  // namespace Banka
