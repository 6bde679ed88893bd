#pragma once
// The union mailer's run: for each chosen union its member list over the ticked institutions,
// exported as that union's PDF, and one mail row per union with a file and an address.

#include "bank/BankaListesiIslemleri.h"
#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace rpt {
class Report;
}
namespace SendikaListeleri {
class KrmSendikaListesi;
}

namespace Eposta {

struct SendikaPostasi {
  int kod = 0;     // Sendika_Kodu
  QString ad;      // Sendika_Adi
  QString adres;   // SendikaEmailAdresi
};

// The unions of the shared database with their addresses, by code (names and addresses trimmed).
// Database errors throw.
QList<SendikaPostasi> SendikaPostalari(const mvx::db::Database& sabitDb);

struct PostaHazirligi {
  QList<Banka::EPostaAlicisi> alicilar;  // the mail rows, in the order of the unions
  QStringList gonderilmeyenler;          // "<code> - <name>: <why>" of the unions left without a mail
  QStringList atlananKurumlar;           // the institutions the lists had to skip
  QStringList dosyalar;                  // the files made
  bool iptalEdildi = false;              // stopped: the files made were deleted again
};

inline const QString kSendikaKonusu = QStringLiteral("Sendika Listesi");

// A document exported to `yol` whole: written under a temporary name beside it and put in its
// place (only that file is replaced). False with the reason in `hata`.
bool pdfYaz(const rpt::Report& rapor, const QString& yol, QString* hata);

// The union's file in `klasor`: "Sendika<code>.PDF".
QString sendikaDosyasi(const QString& klasor, int kod);

// `liste` carries the institutions (ticked as the mailer's grid) and the sources; its union grid
// is loaded. Each union of `sendikalar` is the only one ticked there while its list is made
// (`nusha` copies); its pages replace that union's own file only, written whole. A union without
// pages gets no file; one without an address gets its file but no row; both are named. `sendikaBari`
// receives the union bar ("N/D (code-name)", part done). Each institution's period is made from the
// chosen period `secili`.
PostaHazirligi SendikaListeleriniHazirla(const Donem& secili, SendikaListeleri::KrmSendikaListesi& liste,
                                         const QList<SendikaPostasi>& sendikalar, int nusha, const QString& klasor,
                                         mvx::liste::ListeIlerleme& ilerleme,
                                         const std::function<void(const QString&, double)>& sendikaBari = {});

}  // namespace Eposta
