#pragma once
// The files of a bank list's e-mail and the rows that carry them, without a window: the list
// and/or the institution summary as one PDF, Halk Bankası's list as a spreadsheet, the bank file
// with the layout's proposed values (no dialog), all in the branch's work folder. The bank list
// form and the sender of all institutions' bank mails both call it.

#include <QList>
#include <QString>
#include <optional>

#include "bank/BankaListesiIslemleri.h"
#include "bank/BankaRaporu.h"
#include "common/Donem.h"

namespace Banka {

class BankaListesi;

struct EpostaDosyaSecimi {
  bool liste = true;          // chkListe: the list
  bool icmal = false;         // chkIcmal: the institution summary
  bool bankaDosyasi = false;  // chkFormat: the bank file (Halk Bankası: its spreadsheet)
  QString odemeTuru;          // the payment kind typed in the form
  // The Ziraat file's payroll number (the sender of all branches numbers the files it sends).
  std::optional<qint64> bordroNo;
};

struct EpostaDosyaSonucu {
  // Nothing is mailed when one of these holds a message: a file that could not be written, or a
  // refusal of the bank file (a text of DisketYazici.h, which the screens explain further).
  QString hata;
  QString bankaDosyasiReddi;
  QList<EPostaAlicisi> alicilar;  // the rows of the files that exist
  bool tamam() const { return hata.isEmpty() && bankaDosyasiReddi.isEmpty(); }
};

// Writes the files into `yollar` (the bank file's path is updated to the file made) and gives the
// recipient rows. `geciciKlasor` is the program's temporary folder (the bank file's work copy).
EpostaDosyaSonucu EpostaDosyalariniYaz(const Donem& donem, const BankaListesi& liste, const BankaListesiBaskisi& baski,
                                       const EpostaDosyaSecimi& secim, BankaDosyaYollari& yollar,
                                       const QString& geciciKlasor);

}  // namespace Banka
