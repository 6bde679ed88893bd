#pragma once
// Moving many personnel photos as one step that follows a unit of work of a payroll database:
// a renumbering, a cancellation, a move of persons to another institution. The photos and the
// database never disagree, even when the program is killed halfway.
//
//   ResimTasimasi t(resimKlasoru);            // the photo folder of the institution worked on
//   t.ekle(eskiYol, yeniYol);                 // every move, planned first
//   t.hazirla(bordroDb);                      // journal written, photos moved aside
//   { UnitOfWork is(bordroDb); ...; t.isaretle(bordroDb); is.commit(); }
//   t.tamamla();                              // photos into place, mark and journal gone
//   // an exception before the commit: the destructor (or geriAl) puts every photo back
//
// How: hazirla writes a journal (Resim/.tasima/<token>/gunluk.txt, every move and the database
// that will hold the token) and then moves each photo into that folder under a name of its own.
// isaretle stores the token in MVX_RESIM_TASIMA of the database inside the caller's unit of work,
// so the token is there exactly when the unit committed. tamamla puts the photos into their new
// places and then forgets the token and the journal. A journal found later (TasimalariBitir: at the
// next opening of the institution, or before the next bulk run) is finished when its token is
// stored, else undone (the photos go back where they were).
//
// A photo is never overwritten: a file already standing where a photo goes is moved first to the
// folder "Sahipsiz" beside it, under a dated name.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/Donem.h"
#include "platform/db/Database.h"

namespace Personel {

class ResimTasimasi {
 public:
  // `klasor`: the photo folder whose ".tasima" holds the journal and the photos on their way.
  explicit ResimTasimasi(QString klasor);
  ~ResimTasimasi();
  ResimTasimasi(const ResimTasimasi&) = delete;
  ResimTasimasi& operator=(const ResimTasimasi&) = delete;

  // A photo to move from `kaynak` to `hedef` (files; `hedef` may lie in another folder).
  void ekle(const QString& kaynak, const QString& hedef);
  int sayi() const { return int(tasimalar_.size()); }
  bool bos() const { return tasimalar_.isEmpty(); }
  const QString& anahtar() const { return anahtar_; }

  // Writes the journal (naming `db`'s file as the holder of the token) and moves every photo into
  // the journal's folder. Throws IsHatasi naming the file when a photo cannot be moved; the photos
  // already moved are then put back. Nothing to do when there is no move.
  void hazirla(const mvx::db::Database& db);
  // Inside the caller's unit of work on `db`: stores the token (the table made when missing).
  void isaretle(const mvx::db::Database& db);
  // After the commit: every photo into its new place, then the token and the journal forgotten.
  // Returns what could not be done (the journal then stays and is finished at the next opening).
  QStringList tamamla(const mvx::db::Database& db);
  // Before a commit, or after a failed one: every photo back where it was, the journal gone.
  void geriAl();

  // Told after each photo moved: into the journal's folder (yerlestirme false) or into its place.
  void setAdimBildirimi(std::function<void(bool yerlestirme, int yapilan, int toplam)> bildirim) {
    bildirim_ = std::move(bildirim);
  }

  // The table of the tokens.
  static const QString& kTablo();

 private:
  struct Tasima {
    QString kaynak, hedef, ara;  // ara: the name in the journal's folder
  };
  QString klasor_, anahtar_, gunlukKlasoru_;
  QList<Tasima> tasimalar_;
  bool hazir_ = false, bitti_ = false;
  std::function<void(bool, int, int)> bildirim_;
};

// Finishes or undoes every journal left in the photo folder `klasor` (see above); the journal's
// database is opened by its path under a connection of its own. Returns what could not be done.
QStringList TasimalariBitir(const QString& klasor);

// The period hook (registered by the program): when an institution is chosen or a main window
// loads, the journals of the period's photo folder are finished or undone. Never throws.
void TasimaKancasi(Donem& donem, DonemOlayi olay);

// A free name for `dosya` in the folder "Sahipsiz" (or `altKlasor`) beside it:
// "<name>_<yyyyMMddHHmmss>[_n].<ext>".
QString TarihliAd(const QString& klasor, const QString& dosyaAdi);

}  // namespace Personel
