#pragma once
// The per-person tables beside the month record that the personnel screens write: the
// collective-agreement flag (Personel_Sendika_Aidat) and the promotion plan
// (Personel_Terfi_Bilgileri). Both hold one row per person for all months.

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/Database.h"
#include "platform/db/RecordBinding.h"

namespace Personel {

// ---- collective-agreement flag ---------------------------------------------------------------------
// "1": the person receives the collective-agreement payment; "0": not. A person without a row
// counts as "1".
bool SendikaDrOku(const mvx::db::Database& db, int siraNo);
// Edits the person's row, or adds one when there is none.
void SendikaDrYaz(const mvx::db::Database& db, int siraNo, bool aliyor);

// ---- promotion plan -----------------------------------------------------------------------------------
struct TerfiBilgileri {
  int Per_Sira_No = 0;
  QString Per_Ad_Soyad;
  QDate Per_Fiili_Bas_Tar, Per_Emekli_Bas_Tar, Per_Kidem_Bas_Tar;
  // Next promotion dates as "dd.MM.yyyy" texts (empty when none).
  QString Per_Terfi_Tar_Fiili, Per_Terfi_Tar_Emekli, Per_Terfi_Tar_Kidem;
  QString Per_YUnvan;
  int Per_YDerece = 0, Per_YKademe = 0, Per_YEmekli_Derece = 0, Per_YEmekli_Kademe = 0;
  int Per_YGosterge = 0, Per_YEkgosterge = 0, Per_YEmekli_Gosterge = 0, Per_YEmekli_Ekgosterge = 0;
  int Per_YKidemYili = 0;
  QString Per_Terfi_Kodu;
  int Per_TerfiBitisVar = 0;

  bool operator==(const TerfiBilgileri&) const = default;
};

const mvx::db::RecordBinding<TerfiBilgileri>& TerfiBaglantisi();
std::optional<TerfiBilgileri> TerfiBilgileriOku(const mvx::db::Database& db, int siraNo);
// Writes the named columns of the person's row (adding it when missing). An older database
// without a named column passes it over.
void TerfiBilgileriYaz(const mvx::db::Database& db, const TerfiBilgileri& k, const QStringList& sutunlar);
// The columns a new person's plan receives.
const QStringList& YeniTerfiSutunlari();

// A next-promotion date text: the day and month of `tarih` in year `yil`, "dd.MM.yyyy"; empty for
// an invalid date. 29 February in a year without it becomes 28 February.
QString TerfiTarihiMetni(const QDate& tarih, int yil);
// A next-promotion date text read back ("dd.MM.yyyy", also "d.M.yyyy"); std::nullopt when it is
// no date.
std::optional<QDate> TerfiTarihiOku(const QString& metin);

}  // namespace Personel
