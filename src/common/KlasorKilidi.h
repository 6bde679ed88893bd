#pragma once
// A mark of the program folder: a lock file a copy of the program holds while it does what the
// other copies must know of or must not do at the same time (a restore: yedek_acma.lock; a design
// window: Rapor.lock; an institution open or the institution selection on screen:
// Oturumlar/*.lock; an institution cancellation: kurum.lock; a year-end: <n>/<year>/yilsonu.lock).
// The file is the shared folder door's lock (platform/io/SharedLock.h: taken at once or not at
// all, held through the system's locks while its copy runs, read within a bound, never through a
// link, a FIFO or a device) with a note beside it (<file>.not): the program user who holds it and,
// for some marks, what he holds.
//
// A mark left by a copy that died on this computer is taken over at once. One written on another
// computer of a shared program folder and not held through the system's locks, or one whose record
// cannot be read (an empty file, NUL bytes), the program cannot judge. Such a mark is "not judged"
// (Sahip::belirsiz): it is named as it records itself (user, computer, since when), the officer is
// told how to go on, and it is taken over only when he says so, and only while it is still the
// very mark he was shown (Kaldir, devral). Something else than a plain file at a mark's name (a
// link, FIFO, device, folder, or a file far larger than a mark) is no mark: it is refused and
// named (Kilit::Durum::Hatali, Sahip::sorun), with what to do.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace mvx::io {
class SharedLock;
}

namespace KlasorKilidi {

// Who holds a mark, as the mark records it.
struct Sahip {
  bool var = false;             // a mark lies there
  QString sorun;                // no mark but something else at its name: the message naming it
  bool okunabildi = false;      // its record was read (a process id on its first line)
  qint64 pid = 0;
  QString bilgisayar;           // the computer it was written on
  QString uygulama;
  QStringList not_;             // the note: the program user first, then what the mark is of
  QDateTime zaman;              // since when (the time of the lock file)
  bool buBilgisayarda = false;  // written on this computer
  bool yasiyor = false;         // on this computer, and its process runs
  QByteArray icerik;            // the lock file's bytes as read: a takeover removes only these

  QString kullanici() const { return not_.value(0).trimmed(); }
  // The program cannot tell whether its holder still works: written on another computer, or a
  // record that cannot be read.
  bool belirsiz() const { return var && sorun.isEmpty() && !yasiyor && (!okunabildi || !buBilgisayarda); }
  // "MEMUR2 (bilgisayar PC2, 17.12.2026 01:10 tarihinden beri)"; `ne` is put before the computer
  // ("3 - UCUNCU OKUL"). A mark that cannot be read: "kimin bıraktığı okunamayan bir kilit (...)".
  QString metin(const QString& ne = {}) const;
};

// The holder of the mark at `kilitYolu` (nothing there: var is false).
Sahip SahibiOku(const QString& kilitYolu);

// What the officer is told about marks the program cannot judge, with the question whether to
// take them over (Yes: devral / Kaldir). `islem` names what the marks stop ("Yedek açma",
// "Kurum iptali", ...); each mark is named with its path and holder (`adlar`, as metin() gives
// them, in the order of `sahipler`).
QString DevralmaSorusu(const QString& islem, const QList<Sahip>& sahipler, const QStringList& yollar,
                       const QStringList& adlar);
QString DevralmaSorusu(const QString& islem, const Sahip& sahip, const QString& yol);

// Removes the mark at `kilitYolu` (and its note) when it still holds what `gosterilen` read: the
// officer agreed to take over that mark, not one another copy took since. A mark a copy running on
// this computer holds is never removed. True when removed (or gone already).
bool Kaldir(const QString& kilitYolu, const Sahip& gosterilen);

class Kilit {
 public:
  enum class Durum {
    Alindi,     // held now
    Tutuluyor,  // a copy that runs on this computer holds it (sahip())
    Belirsiz,   // a mark the program cannot judge (sahip(); devral() after the officer's Yes)
    Hatali,     // the lock file cannot be made (hata())
  };
  // `not_`: the note written beside the lock while it is held (the program user first).
  explicit Kilit(QString yol, QStringList not_ = {});
  ~Kilit();
  Kilit(const Kilit&) = delete;
  Kilit& operator=(const Kilit&) = delete;

  // Takes the mark without waiting; a mark whose process is gone on this computer is taken over.
  Durum al();
  bool alindi() const;
  void birak();
  // Takes over the mark al() found (sahip()), when the program cannot judge it (never one a copy
  // running here holds) and it is still that one. True when held now.
  bool devral();

  const Sahip& sahip() const { return sahip_; }
  const QString& yol() const { return yol_; }
  QString hata() const;
  // Why al() found something else than a plain file at the lock's name or could not write the note
  // beside the lock (a link, FIFO or device there), or could not make the lock file, in Turkish;
  // empty otherwise. al() then gives up the lock (Hatali).
  const QString& notHatasi() const { return hata_; }

 private:
  QString yol_;
  QStringList not_;
  std::unique_ptr<mvx::io::SharedLock> kilit_;
  Sahip sahip_;
  QString hata_;             // why the note, or the lock itself, could not be written
  bool kilitHatasi_ = false; // hata_ is about the lock file itself (its own whole message)
};

}  // namespace KlasorKilidi
