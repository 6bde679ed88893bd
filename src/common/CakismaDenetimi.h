#pragma once
// A save that never overwrites silently what another user saved since the screen loaded it.
//
// The screen keeps the stored state of everything its save writes as it loaded it (a "view": the
// rows and columns the save writes, as one comparable value). At save time the same view is read
// again; when it differs, the caller's question decides: Yes writes the screen's values, No writes
// nothing. The question is asked outside any unit of work, so no lock is held while the user
// answers; the view is read once more inside the unit of work, and a change in between asks again.
//
//   const auto sonuc = Cakisma::Kaydet({&bordroDb}, yuklenen,
//       [&] { return GorunumOku(bordroDb); },              // the view as stored now
//       [&](const auto& a, const auto& b) { return a != b; },
//       soru,                                               // kSoru, Yes/No
//       [&](const auto& saklanan) { yaz(); return true; }); // inside the unit of work
//
// A save that writes only the fields the user changed compares only those (its view holds them
// alone), so another user's change of other fields is kept without a question.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "common/Hata.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "platform/db/WriteGuard.h"
#include "common/YazmaTurleri.h"

namespace Cakisma {

inline const QString kSoru = QStringLiteral(
    "Bu kayıt siz açtıktan sonra başka bir kullanıcı tarafından değiştirildi. Kendi bilgilerinizle değiştirilsin mi?");
inline const QString kDegismeyeDevamEdiyor = QStringLiteral(
    "Kayıt başka bir kullanıcı tarafından değiştirilmeye devam ediyor. Lütfen daha sonra tekrar deneyiniz.");

// Asked when what the save writes was changed by another user since it was loaded: true writes
// the screen's values.
using Soru = std::function<bool()>;

enum class Sonuc {
  Kaydedildi,  // written
  Vazgecildi,  // another user's change was kept: nothing was written
  Yazilmadi,   // the writer found nothing to write to (a row gone): nothing was written
};

namespace detay {
// The databases behind the pointers, for one unit of work over them all.
inline std::vector<mvx::db::Database> Dbler(std::initializer_list<const mvx::db::Database*> dbler) {
  std::vector<mvx::db::Database> v;
  for (const mvx::db::Database* db : dbler) v.push_back(*db);
  return v;
}
}  // namespace detay

// The rows a query gives, each as its values: a table's part that a save writes, as a view.
QList<QVariantList> Satirlar(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& params = {});

// The person whose month row a save writes, as the screen loaded him. The row is found by his
// number and the month; the number may move to someone else while the screen is open (a
// cancellation renumbers the persons after the one cancelled, a transfer moves him), so the row
// is his only while it carries his identity number; where the row as loaded or as stored has
// none, while it carries his first name and surname as loaded (letter case and extra blanks
// aside).
struct Kisi {
  qint32 siraNo = 0;
  int ay = 0;
  QString tcKimlikNo, ad, soyad;  // as loaded (a list that shows "ad soyad" in one may give it as `ad`)
  // False when, in the month as loaded, another person without an identity number had the same
  // name (Numaralama's loads tell): his name then proves nothing once the numbers moved.
  bool adTek = true;
  QString adSoyad() const { return (ad.trimmed() + u' ' + soyad.trimmed()).trimmed(); }
};

// The person of month `ay` who holds number `siraNo` now, as Kisi; std::nullopt when nobody does.
std::optional<Kisi> KisiOku(const mvx::db::Database& bordroDb, qint32 siraNo, int ay);
// The person described by the stored values of the row.
Kisi KisiYap(qint32 siraNo, int ay, const QString& tcKimlikNo, const QString& ad, const QString& soyad);
// A name as the lists show it: blanks of every kind (the no-break space too) around and within it
// as single blanks.
QString AdBicimi(const QString& ad);
// Whether two person names are one, compared as the lists show them (AdBicimi), letter case the
// Turkish way in every case: "ali" is "ALİ", "IŞIK" is "ışık"; dotted and dotless i are two
// letters whatever their case ("IŞIK" is not "İŞİK", "ilgaz" is not "ılgaz"). Every match of a
// person by his name goes through it.
bool AyniAd(const QString& a, const QString& b);
// A key equal for every two names AyniAd holds one (and for a few more: dotted and dotless i are
// one letter in it), to count or group namesakes; never to tell that two names are one.
QString AdAnahtari(const QString& ad);
// Whether `simdiki` (the row's holder as stored now) is the person `yuklenen` as loaded.
bool AyniKisi(const Kisi& yuklenen, const Kisi& simdiki);
// Whether the person's month row is there and still his.
bool SatirOnun(const mvx::db::Database& bordroDb, const Kisi& kisi);

namespace detay {
template <class Gorunum, class Oku, class Farkli, class Yaz>
Sonuc Kaydet(std::initializer_list<const mvx::db::Database*> dbler, const Gorunum& yuklenen, Oku&& oku,
             Farkli&& farkli, const Soru& soru, Yaz&& yaz, const QString& rutin,
             const std::function<bool()>& satirOnun, const mvx::db::Database* kisiDb = nullptr) {
  std::optional<Gorunum> kabul;  // the stored view the user chose to overwrite
  for (int deneme = 0; deneme < 3; ++deneme) {
    // A row that is gone or is now another person's is no change to ask about: nothing is written.
    if (satirOnun && !satirOnun()) return Sonuc::Yazilmadi;
    const Gorunum simdiki = oku();
    if (farkli(simdiki, kabul ? *kabul : yuklenen)) {
      if (!soru || !soru()) return Sonuc::Vazgecildi;
      kabul = simdiki;
      continue;  // read once more: it may have changed while the question was open
    }
    mvx::db::UnitOfWork birimler(detay::Dbler(dbler));
    if (satirOnun && !satirOnun()) return Sonuc::Yazilmadi;
    // The person's row was found his inside the unit of work: a checked person unit.
    std::optional<mvx::db::KindScope> denetli;
    if (kisiDb) denetli.emplace(*kisiDb, int(Numaralama::Birim::Kisi));
    const Gorunum son = oku();
    if (farkli(son, simdiki)) continue;  // changed between the two reads
    if (!yaz(son)) return Sonuc::Yazilmadi;
    birimler.commit();
    return Sonuc::Kaydedildi;
  }
  throw IsHatasi(kDegismeyeDevamEdiyor, rutin);
}
}  // namespace detay

// Saves through `yaz` when the stored view (read by `oku`) is the one loaded (`farkli` false), or
// the user says Yes to `soru`. `yaz` runs inside one unit of work over the databases of `dbler`
// (mvx::db::UnitOfWork over several: one transaction, every file written or none) and is given
// the view as stored then; it
// returns false when it wrote nothing (everything is then rolled back).
// Exceptions of `oku` and `yaz` reach the caller with the units rolled back. A view changed by
// others three times in a row throws IsHatasi (kDegismeyeDevamEdiyor, `rutin`).
template <class Gorunum, class Oku, class Farkli, class Yaz>
Sonuc Kaydet(std::initializer_list<const mvx::db::Database*> dbler, const Gorunum& yuklenen, Oku&& oku,
             Farkli&& farkli, const Soru& soru, Yaz&& yaz, const QString& rutin = {}) {
  return detay::Kaydet(dbler, yuklenen, std::forward<Oku>(oku), std::forward<Farkli>(farkli), soru,
                       std::forward<Yaz>(yaz), rutin, {});
}

// The save of an existing person's month row (or of what hangs on it): as above, and first, before
// any question and once more inside the unit of work, the row `kisi` names must still be his
// (SatirOnun on `bordroDb`). When it is gone or now another person's, nothing is written, no
// question is asked and the result is Yazilmadi; the screen then asks SatirYokSorusu.
template <class Gorunum, class Oku, class Farkli, class Yaz>
Sonuc KisiKaydet(const mvx::db::Database& bordroDb, const Kisi& kisi,
                 std::initializer_list<const mvx::db::Database*> dbler, const Gorunum& yuklenen, Oku&& oku,
                 Farkli&& farkli, const Soru& soru, Yaz&& yaz, const QString& rutin = {}) {
  return detay::Kaydet(dbler, yuklenen, std::forward<Oku>(oku), std::forward<Farkli>(farkli), soru,
                       std::forward<Yaz>(yaz), rutin, [&] { return SatirOnun(bordroDb, kisi); }, &bordroDb);
}

}  // namespace Cakisma
