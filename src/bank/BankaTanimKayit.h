#pragma once
// The rules of the bank definition screens: the bank list (Bankalar) saved as a whole, the
// branches (BankaSubeleri) one at a time, the institution's two banks (Sabit_BankaBilgileri), and
// the checks that keep them from pointing at nothing.
//
// Every refusal throws IsHatasi with the Turkish message the screen shows; nothing is then written.
// Every write runs in one unit of work. Database errors throw mvx::db::DbError.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "bank/BankaTanimlari.h"
#include "platform/db/Database.h"

namespace Banka {

// ---- banks ----------------------------------------------------------------------------------------

// One row of the banks grid as typed.
struct BankaSatiri {
  QString kodu, adi, dosyaAdi;
  bool bos() const { return kodu.trimmed().isEmpty() && adi.trimmed().isEmpty() && dosyaAdi.trimmed().isEmpty(); }
};

// The banks the rows give, in row order. Empty rows are passed over; refused: a code that is no
// whole number 1..9999, a code given twice, a code without a name or a name (or file name)
// without a code, a file name that is no plain file name (letters, digits, ".", "_", "-").
QList<BankaKaydi> BankaSatirlariniDenetle(const QList<BankaSatiri>& satirlar);

// Institutions whose payroll database of year `yil` has a row of Sabit_BankaBilgileri whose
// `sutun` (BankaKodu or BankaSubeSiraNo) equals `deger`: their "<no>-<name>" lines, and those of
// the databases that could not be read. Each database is opened read-only.
struct KurumKullanimi {
  QStringList kurumlar;
  QStringList okunamayanlar;
  bool bos() const { return kurumlar.isEmpty() && okunamayanlar.isEmpty(); }
};
KurumKullanimi KurumBankasiKullanimi(const mvx::db::Database& sabitDb, const QString& programYolu, int yil,
                                     const QString& sutun, const QVariant& deger);

// Why bank `kodu` cannot be dropped: it has branches, or a bank-file layout with items, or it is
// an institution's bank in a payroll database of year `yil` (those institutions named). Empty
// when it can.
QString BankaSilinemezNedeni(const mvx::db::Database& sabitDb, int kodu, const QString& programYolu, int yil);

// Replaces Bankalar by the rows (checked as above) in one unit of work; a stored bank the rows no
// longer hold must be one that can be dropped (its empty layout row goes with it).
void BankalariKaydet(const mvx::db::Database& sabitDb, const QList<BankaSatiri>& satirlar,
                     const QString& programYolu, int yil);

// The banks of the shared database's template (SABIT.MDX) in code order. Throws IsHatasi when
// there is no template.
QList<BankaKaydi> SablonBankalari();

// ---- branches -------------------------------------------------------------------------------------

inline constexpr int kEnBuyukSubeNo = 999;
inline const QString kBankaAdiSeciniz = QStringLiteral("Lütfen banka adını seçiniz.");

// The number a branch box holds (a whole number; 0 for anything else).
int SubeNoOku(const QString& metin);
// The highest branch number plus one; 1 when there is none.
qint32 SonrakiBosSubeNo(const mvx::db::Database& sabitDb);
// The nearest branch below (above) `no`.
std::optional<SubeKaydi> OncekiSube(const mvx::db::Database& sabitDb, qint32 no);
std::optional<SubeKaydi> SonrakiSube(const mvx::db::Database& sabitDb, qint32 no);
// Adds or changes branch `sube.siraNo`. Refused: a number outside 1..999, no bank chosen
// (kBankaAdiSeciniz), no branch name.
void SubeKaydet(const mvx::db::Database& sabitDb, const SubeKaydi& sube);
// Deletes branch `no`, unless an institution's payroll database of year `yil` takes it as its
// bank (those institutions named) or cannot be read.
void SubeSil(const mvx::db::Database& sabitDb, qint32 no, const QString& programYolu, int yil);

// ---- the institution's banks -----------------------------------------------------------------------

inline const QString kKurumBankaNoMesaji =
    QStringLiteral("Kurumun çalıştığı banka sayısı en fazla 2 tane girilebilir. 1 ve 2 rakamlarını deneyiniz.");
inline const QString kKurumBankasiYok = QStringLiteral("Bu numarada kurum bankası yok.");

// True for exactly "1" or "2".
bool KurumBankaNoGecerli(const QString& metin);
// Adds or changes the institution's bank `banka.siraNo` (1 or 2) with all its columns.
void KurumBankasiKaydet(const mvx::db::Database& bordroDb, const KurumBankasi& banka);
// Deletes the institution's bank `no`; refused with kKurumBankasiYok when there is none.
void KurumBankasiSil(const mvx::db::Database& bordroDb, int no);

}  // namespace Banka
