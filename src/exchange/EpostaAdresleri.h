#pragma once
// The addresses the mail senders send to: the institutions' e-mail addresses and MEB school codes
// (Okullar) and the bank branches' e-mail addresses (BankaSubeleri), all in the shared database.

#include "platform/db/Database.h"

#include <QList>
#include <QString>

namespace Eposta {

// What the address list edits.
enum class AdresTuru {
  KurumEposta = 0,  // Okullar.OkulEmailAdresi
  BankaEposta = 1,  // BankaSubeleri.BankaEmailAdresi
  MebKodu = 2,      // Okullar.OkulMebsisNo (at most 15 characters)
};

struct AdresSatiri {
  int no = 0;     // OkulNo or BankaSiraNo
  QString ad;     // OkulAdi, or BankaAdi and BankaSubesi joined by one blank
  QString deger;  // the edited value, trimmed
  bool operator==(const AdresSatiri&) const = default;
};

// Institutions by number, branches by bank code and number.
QList<AdresSatiri> AdresleriYukle(const mvx::db::Database& sabitDb, AdresTuru tur);

// Writes every row with a number above 0 to its record (a number without a record is passed
// over), in one unit of work: a failure throws DbError and leaves every record as it was.
void AdresleriKaydet(const mvx::db::Database& sabitDb, AdresTuru tur, const QList<AdresSatiri>& satirlar);

}  // namespace Eposta
