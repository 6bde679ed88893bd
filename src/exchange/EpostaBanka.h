#pragma once
// The bank branch mailer's runs: for each ticked branch with a file name and an address, the bank
// list files of every ticked institution that banks with it (matched by the branch's number, the
// matched bank's documents), one mail row per file; and Halk Bankası's payment rows of all
// institutions gathered into one grid for its list.

#include "bank/KrmBankaListeleri.h"
#include "exchange/EpostaSendika.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <functional>

namespace Eposta {

struct BankaSubePostasi {
  qint32 no = 0;     // BankaSiraNo of the shared branch list
  QString adSube;    // bank and branch joined by a blank
  QString bankaAdi;  // BankaAdi
  QString subesi;    // BankaSubesi
  QString dosyaAdi;  // the bank's file name (Bankalar)
  QString adres;     // BankaEmailAdresi
  QString subeKodu;  // BankaSubeKodu
};

// The branches of the shared branch list with their bank's file name, by bank code and branch
// number: every bank's for `bankaKodu` < 0, else that bank's. Texts trimmed. Database errors throw.
QList<BankaSubePostasi> BankaSubePostalari(const mvx::db::Database& sabitDb, int bankaKodu);

struct BankaPostaSecenekleri {
  Banka::KrmMaasSecenekleri maas;
  bool liste = true;         // "Banka Listesi"
  bool icmal = false;        // "İcmal Liste"
  bool bankaDosyasi = false; // "Banka Dosyası (Banka Formatı)"
  QString odemeTuru = QStringLiteral("Maaş");
  QString tarih;             // "İşlem Tarihi" as typed
  bool bordroNoArttir = false;  // "Bordro no'yu otomatik arttır."
};

inline const QString kBankaListeAdi = QStringLiteral("frmKrmBankaEmail");

// The branch bar: "M/k (bank and branch)" and the part done.
using SubeBari = std::function<void(const QString& metin, double oran)>;

// Runs `adim` over the ticked institutions (each institution's period made from the chosen period
// `secili`) for every branch `sec` takes (the others only advance
// the branch bar), the institutions skipped gathered into `atlananKurumlar`. False when stopped.
bool SubelerUzerinde(const Donem& secili, const QList<BankaSubePostasi>& subeler, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                     mvx::liste::ListeIlerleme& ilerleme, const SubeBari& subeBari,
                     const mvx::liste::KurumDongusu::DonemKurucu& kurucu,
                     const std::function<bool(const BankaSubePostasi&)>& sec,
                     const std::function<void(const BankaSubePostasi&, const Donem&)>& adim,
                     QStringList& atlananKurumlar);

// The mail run. Each branch's files are written by the bank list's own e-mail step into the
// branch's folder under `geciciKlasor`; a ticked branch without a file name or an address makes
// nothing and is named. With bordroNoArttir each Ziraat file of the run takes the next value of
// `bordroNoSayaci`. A stop deletes the files of the run.
PostaHazirligi BankaSubeleriniHazirla(const Donem& secili, const QList<BankaSubePostasi>& subeler,
                                      const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                                      const BankaPostaSecenekleri& secenekler, const QString& geciciKlasor,
                                      qint64& bordroNoSayaci, mvx::liste::ListeIlerleme& ilerleme,
                                      const SubeBari& subeBari = {},
                                      const mvx::liste::KurumDongusu::DonemKurucu& kurucu =
                                          &mvx::liste::KurumDongusu::kurumDonemi);

// Halk Bankası's rows: for the ticked Halk Bankası branches with a file name and an address, each
// matched institution's list rows, columns 18, 19 and 20 its first bank's firm code, branch code and
// account. The grid `bilgi` is emptied first.
struct HalkToplamaSonucu {
  QStringList atlananKurumlar;
  QStringList hesapsizlar;  // "<no> - <institution> (<branch>): <the persons without an account>"

  bool iptalEdildi = false;
};
HalkToplamaSonucu HalkBankasiSatirlari(const Donem& secili, const QList<BankaSubePostasi>& subeler,
                                       const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                                       const Banka::KrmMaasSecenekleri& maas, mvx::grid::Sheet& bilgi,
                                       mvx::liste::ListeIlerleme& ilerleme, const SubeBari& subeBari = {},
                                       const mvx::liste::KurumDongusu::DonemKurucu& kurucu =
                                           &mvx::liste::KurumDongusu::kurumDonemi);

}  // namespace Eposta
