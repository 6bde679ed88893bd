#pragma once
// A list acts on the persons it shows.
//
// A screen that lists persons of a month and later acts on its rows (prints a bank list, writes a
// bank file, makes a spending order, prints a list or mails it) finds each row's amounts by the
// row's person number. A number is no identity: another copy's cancellation, transfer,
// renumbering or restore moves the numbers while the list is on screen, and a row's number then
// belongs to someone else, whose amounts would be paid to the account, the name and the mail of
// the person the row shows. So a list takes its rows as persons:
//
//   * ListeYuklemesi: taken before the list reads its own rows, it holds the numbering generation
//     and every person of the month as he stood (Numaralama::AyYukle); a row's number names the
//     person listed at it.
//   * ListeEylemi: the act. Given the load and the numbers of the rows it acts on (the ticked
//     rows), it runs the act's reads only while each of those persons still holds the number he
//     was listed at: before the act it sorts them against the month as it stands (ListeDenetle)
//     and refuses the whole act with NumaraKaydi naming every person who moved and where he is
//     now (nothing is made: no list, file or mail holds half a list); after the act, when the
//     generation moved while it read, it sorts them again and refuses likewise. A listed person
//     merely gone from the month while nothing moved numbers since the load (his number held by
//     nobody) is no one else's: the act goes on and the list names him as it names any person
//     without a row; once numbers moved, he is named in the refusal too. Its constructor
//     is private: only ListeEylemi::calistir makes one, and the readers of persons' amounts by
//     number take one (Banka::TutarKaynaklari, the spending order's persons), so that they read
//     nothing outside an act. The list pattern (mvx::liste::ListeMotoru) opens it around every
//     print of every list itself, so a new list of the pattern is held without a line of its own.
//
//   const Numaralama::ListeYuklemesi yukleme = Numaralama::ListeYuklemesi::ayin(db, ay);
//   ... the list's rows read and shown; the officer ticks and starts ...
//   Numaralama::ListeEylemi::calistir(yukleme, isaretliNumaralar, rutin, [&](const Numaralama::ListeEylemi& e) {
//     Banka::TutarKaynaklari kaynak(e, donem, secenekler);  // reads by number, inside the act
//     ...
//   });

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "common/CakismaDenetimi.h"
#include "common/NumaraKusagi.h"
#include "platform/db/Database.h"

namespace Numaralama {

class ListeYuklemesi {
 public:
  ListeYuklemesi() = default;  // never loaded: every act on it is refused
  // Every person of month `ay` of the payroll database as he stands now, with the generation:
  // taken before the list reads its own rows.
  static ListeYuklemesi ayin(const mvx::db::Database& bordroDb, int ay);
  // Persons a caller listed itself from its own load (their identity numbers and names as loaded):
  // they decide alone where they are (Kimlikle).
  static ListeYuklemesi kimlikle(const mvx::db::Database& bordroDb, int ay, QList<Cakisma::Kisi> kisiler);
  // The same with the generation the caller read before its persons (`kusak`; -1: not read, as
  // kimlikle): while it stands, a number still names the person listed at it.
  static ListeYuklemesi yuklemeyle(const mvx::db::Database& bordroDb, int ay, qint64 kusak, QList<Cakisma::Kisi> kisiler);

  bool yuklendi() const { return db_.isOpen() && yukleme_.kusak != -1; }
  const mvx::db::Database& db() const { return db_; }
  int ay() const { return ay_; }
  const Yukleme& yukleme() const { return yukleme_; }
  // The person listed at `no`; nullptr when the list named nobody there.
  const Cakisma::Kisi* kisi(qint32 no) const;
  // For each number of this load, the number at which the same person stood in the earlier load
  // `onceki` of the same list (a refill keeps the ticks of the persons listed before): the same
  // number while the generation is the same, otherwise found by identity number, else by a name
  // no other person without one bears in either load. A person new to the list has none.
  QHash<qint32, qint32> oncekiNumaralar(const ListeYuklemesi& onceki) const;

 private:
  mvx::db::Database db_;
  int ay_ = 0;
  Yukleme yukleme_;
  QHash<qint32, qsizetype> sira_;  // number -> index into yukleme_.kisiler
};

// What a refused act did not do and how the officer goes on; `yenidenYuklendi`: the screen has
// read its list anew already.
QString ListeRetSonucu(bool yenidenYuklendi = false);

class ListeEylemi {
 public:
  // Runs the act `is` on the persons listed at `numaralar` (rows of `yuklenen`), see above. Throws
  // NumaraKaydi (a foreseen refusal, ListeRetSonucu) naming the persons who moved; an act on a load
  // never made is refused too.
  static void calistir(const ListeYuklemesi& yuklenen, const QList<qint32>& numaralar, const QString& rutin,
                       const std::function<void(const ListeEylemi&)>& is);

  const ListeYuklemesi& yukleme() const { return yukleme_; }
  const QList<qint32>& numaralar() const { return numaralar_; }
  const mvx::db::Database& db() const { return yukleme_.db(); }

  ListeEylemi(const ListeEylemi&) = delete;
  ListeEylemi& operator=(const ListeEylemi&) = delete;

 private:
  ListeEylemi(const ListeYuklemesi& yuklenen, const QList<qint32>& numaralar)
      : yukleme_(yuklenen), numaralar_(numaralar) {}
  const ListeYuklemesi& yukleme_;
  const QList<qint32>& numaralar_;
};

}  // namespace Numaralama
