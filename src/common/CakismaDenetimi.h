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
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>

#include "common/Hata.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"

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
// Units of work on several databases, ended in the reverse order of their opening.
class Birimler {
 public:
  explicit Birimler(std::initializer_list<const mvx::db::Database*> dbler) {
    for (const mvx::db::Database* db : dbler) birimler_.emplace_back(*db);
  }
  ~Birimler() {
    while (!birimler_.empty()) birimler_.pop_back();
  }
  Birimler(const Birimler&) = delete;
  Birimler& operator=(const Birimler&) = delete;
  void commit() {
    while (!birimler_.empty()) {
      birimler_.back().commit();
      birimler_.pop_back();
    }
  }

 private:
  std::deque<mvx::db::UnitOfWork> birimler_;
};
}  // namespace detay

// The rows a query gives, each as its values: a table's part that a save writes, as a view.
QList<QVariantList> Satirlar(const mvx::db::Database& db, const QString& sql, const mvx::db::Params& params = {});

// Saves through `yaz` when the stored view (read by `oku`) is the one loaded (`farkli` false), or
// the user says Yes to `soru`. `yaz` runs inside one unit of work per database of `dbler` (opened
// in that order, committed in the reverse order, so the first commits last) and is given the view
// as stored then; it returns false when it wrote nothing (everything is then rolled back).
// Exceptions of `oku` and `yaz` reach the caller with the units rolled back. A view changed by
// others three times in a row throws IsHatasi (kDegismeyeDevamEdiyor, `rutin`).
template <class Gorunum, class Oku, class Farkli, class Yaz>
Sonuc Kaydet(std::initializer_list<const mvx::db::Database*> dbler, const Gorunum& yuklenen, Oku&& oku,
             Farkli&& farkli, const Soru& soru, Yaz&& yaz, const QString& rutin = {}) {
  std::optional<Gorunum> kabul;  // the stored view the user chose to overwrite
  for (int deneme = 0; deneme < 3; ++deneme) {
    const Gorunum simdiki = oku();
    if (farkli(simdiki, kabul ? *kabul : yuklenen)) {
      if (!soru || !soru()) return Sonuc::Vazgecildi;
      kabul = simdiki;
      continue;  // read once more: it may have changed while the question was open
    }
    detay::Birimler birimler(dbler);
    const Gorunum son = oku();
    if (farkli(son, simdiki)) continue;  // changed between the two reads
    if (!yaz(son)) return Sonuc::Yazilmadi;
    birimler.commit();
    return Sonuc::Kaydedildi;
  }
  throw IsHatasi(kDegismeyeDevamEdiyor, rutin);
}

}  // namespace Cakisma
