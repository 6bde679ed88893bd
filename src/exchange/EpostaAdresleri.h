#pragma once
// The addresses the mail senders send to: the institutions' e-mail addresses and MEB school codes
// (Okullar) and the bank branches' e-mail addresses (BankaSubeleri), all in the shared database.

#include "common/NumaraKusagi.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// What the list showed when it was read: its rows and, for the institutions, the shared database's
// numbering generation read before them (an institution's number moves when another is cancelled).
struct AdresListesi {
  QList<AdresSatiri> satirlar;
  Numaralama::KurumYuklemesi kurumlar;  // the institutions as listed (number, name)
};
AdresListesi AdresListesiniYukle(const mvx::db::Database& sabitDb, AdresTuru tur);

struct AdresKaydi {
  QStringList yazilanlar;  // the names of the rows written
  QStringList gecilenler;  // institutions whose number moved since the list was read, where they are now
  // The note the list's save ends with: how many rows were written, and who was passed over.
  QString metin() const;
};
// Writes the rows whose value the user changed (`satirlar` against the list as loaded, by number),
// in one unit of work: an institution whose number another user's cancellation or restore moved
// since the list was read is passed over and named, never written under its old number (nor is
// anything written over a row the user did not change). A failure throws DbError and leaves every
// record as it was.
AdresKaydi AdresleriKaydet(const mvx::db::Database& sabitDb, AdresTuru tur, const AdresListesi& yuklenen,
                            const QList<AdresSatiri>& satirlar);

}  // namespace Eposta
