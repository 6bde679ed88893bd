#pragma once
// Restoring a backup archive: its members unpacked into an emptied TEMPYED/YDK (bare names only,
// the archive layer's checks and limits; SQLite journals, WAL and SHM files and a member named
// like the restore's journal refused), every database member validated, the questions asked
// before anything changes, then the targets put back under a journal, so that a restore killed
// half-way is completed at the next start.
//
// Where a member goes: SABIT.MDB and RAPOR.MDB (letter case ignored) into the program folder;
// "<number><yyyy>BO.MDB" (an all-institutions member) to BORDRO.MDB of that institution and
// year, its folder made when missing; any other member of a whole-data or record archive into the
// active institution-year folder; of a constants or designs archive into the program folder.
//
// Putting back: existing databases are first probed for exclusive access (a busy one is named
// and nothing changes); the journal of member and target is written and synced; each database
// receives its member through SQLite's backup API (other connections see whole states), a
// missing target is the member renamed into place (a stray
// journal, WAL or SHM file beside it removed first, so that SQLite never applies it to the member), other files are replaced atomically.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "closing/YedekAdlari.h"
#include "closing/YedekDosyalari.h"

namespace Yedek {

// The restore journal, in a folder of its own where no member is ever unpacked (a member of that
// name is refused all the same).
inline const QString kAcmaGunlukKlasoru = QStringLiteral("TEMPYED/YDKJRN");
inline const QString kAcmaGunlugu = QStringLiteral("YEDEK_ACMA.JRN");

struct AcmaIstegi {
  QString programYolu;
  int kurumNo = 0;      // the active institution
  int calismaYili = 0;  // the working year
  Tur tur = Tur::Kayit;
  QString arsiv;        // the archive to restore (a copy in TEMPYED)
};

struct AcmaGeriBildirimi {
  std::function<void(int yuzde)> ilerleme;
  // Asked between the steps before anything is put back: true stops (nothing changed).
  std::function<bool()> iptal;
  // A Yes/No question (default No); no function: No.
  std::function<bool(const QString& soru)> sor;
  // A step of putting back failed: true tries it again, false gives up (the journal stays and the
  // restore is completed at the next start). No function: give up.
  std::function<bool(const QString& neden)> tekrar;
};

// One target of a restore.
struct AcmaHedefi {
  QString uye;    // the member's path in TEMPYED/YDK
  QString hedef;  // the file it replaces (or becomes)
  bool veritabani = false;
};

enum class AcmaSonucu {
  Tamamlandi,  // everything put back: the program ends
  Vazgecildi,  // stopped before anything changed
};

// Restores the archive. Throws YedekHatasi with "YEDEKLER GERİ ALINAMADI." and the reason when
// the archive or a member is refused (nothing changed then), or when putting back was given up
// (the journal stays for the next start).
AcmaSonucu GeriYukle(const AcmaIstegi& istek, const AcmaGeriBildirimi& geri = {});

// Completes a restore a kill stopped: the journal's targets not yet put back are put back, the
// journal and the unpacked members removed. Every line of the journal is checked first: a member
// must be a bare name in TEMPYED/YDK, a target SABIT.MDB or RAPOR.MDB of the program folder or a
// file of one of its institution-year folders; a journal with any other line is removed with the
// unpacked members, nothing put back, and YedekHatasi thrown. True when there was one (the caller says so:
// "Yarıda kalan yedek açma işlemi tamamlandı."). Throws YedekHatasi when a target cannot be put
// back; the journal then stays.
bool YarimKalanAcmayiTamamla(const QString& programYolu);
inline const QString kYarimKalanTamamlandi = QStringLiteral("Yarıda kalan yedek açma işlemi tamamlandı.");

}  // namespace Yedek
