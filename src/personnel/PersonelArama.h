#pragma once
// Finding a person by identity number in the other payroll databases of the program folder (every
// institution of Okullar, every year from the working year back to 2004, the working period's own
// database left out) and copying the person's latest month row into the working database as a new
// person.
//
// The search only reads: each database is opened read-only, one at a time, and the identity number
// is bound, never pasted into the query; it must be an identity number of 11 digits first. A
// database that cannot be read is passed over and named in the result.
//
// The copy carries the person's master data (identity, registry, contact, post, grade, kind,
// family and the standing deduction settings), not the accumulators of another year or
// institution (extra tax bases, garnishment and debt totals, absences, report days, the process
// code and leaving dates, the social-security dates, the promotion state): those start empty. The
// new number is allocated inside the unit of work, and the promotion plan is made for the person.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/Donem.h"

namespace Personel {

inline constexpr int kAramaIlkYil = 2004;
inline const QString kTcKimlikHatali =
    QStringLiteral("T.C. Kimlik Numarası 11 haneli olmalı ve 0 ile başlamamalıdır.");

// Eleven digits, the first not 0.
bool TcKimlikNoGecerli(const QString& metin);

struct AramaSatiri {
  int kurumNo = 0;
  QString kurumAdi;
  QString kurumKimligi;  // the institution's identity as the search listed it (empty: by its name)
  int yil = 0;
  int siraNo = 0;
  QString ad, soyad;
  QString adSoyad() const { return ad + u' ' + soyad; }
};

struct AramaSonucu {
  QList<AramaSatiri> satirlar;
  QStringList okunamayanlar;  // "<path>: <reason>" of the databases passed over
};

// Called before each database is opened with its institution and year; false stops the search.
using AramaIlerleme = std::function<bool(int kurumNo, int yil)>;

// One row per distinct number and name under which the identity number occurs, institution by
// institution in number order and, within each, from the newest year to the oldest. Throws
// IsHatasi (kTcKimlikHatali) for a text that is no identity number.
AramaSonucu TcKimlikNoAra(const Donem& donem, const QString& tcKimlikNo, const AramaIlerleme& ilerleme = {});

// The columns of Personel_Genel the copy carries.
const QStringList& KopyalananSutunlar();

struct KopyaSonucu {
  int siraNo = 0;
  QString ad, soyad;
};

// Copies the latest month row (highest month index) of the person `kaynak` with the identity
// number `tcKimlikNo` into month donem.Ay of the working database under the next free number,
// with a promotion plan. std::nullopt when the source database or the row is no longer there.
// Throws IsHatasi when the identity number is not valid or the copy fails (nothing is written).
std::optional<KopyaSonucu> PersonelKopyala(const Donem& donem, const AramaSatiri& kaynak, const QString& tcKimlikNo);

}  // namespace Personel
